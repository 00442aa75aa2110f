#pragma once
// TfrmNFeDAInutRLRetrato: the A4 print of a number-range voiding: heading, the voiding and the
// authority's answer, the issuer (filled from an NF-e when one is given) and the footer with the
// print time and the software.
#include "doda/dfe/nfe/print/NFeDAInutRL.h"

namespace doda {

class TfrmNFeDAInutRLRetrato : public TfrmNFeDAInutRL {
public:
    TfrmNFeDAInutRLRetrato();
    ~TfrmNFeDAInutRLRetrato() override;

private:
    struct TControles;
    std::unique_ptr<TControles> c;

    void ConfigurarFontesInutilizacao();
    void PreencherInutilizacao();
};

} // namespace doda
