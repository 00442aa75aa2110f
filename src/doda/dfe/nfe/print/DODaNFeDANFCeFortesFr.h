#pragma once
// TDODaNFeDANFCeFortesFr: the DANFCe form with its two reports, the sale receipt rlVenda and the
// cancellation receipt rlCancelamento.
#include "platform/report/Report.h"

#include <memory>

namespace doda {

class TDODaNFeDANFCeFortes;

class TDODaNFeDANFCeFortesFr {
public:
    explicit TDODaNFeDANFCeFortesFr(TDODaNFeDANFCeFortes& componente);
    virtual ~TDODaNFeDANFCeFortesFr();
    TDODaNFeDANFCeFortesFr(const TDODaNFeDANFCeFortesFr&) = delete;
    TDODaNFeDANFCeFortesFr& operator=(const TDODaNFeDANFCeFortesFr&) = delete;

    std::unique_ptr<platform::report::TReport> rlVenda;
    std::unique_ptr<platform::report::TReport> rlCancelamento;

protected:
    TDODaNFeDANFCeFortes& FComponente;
};

} // namespace doda
