#pragma once
// TfrmNFeDAInutRLRetrato: the A4 print of a number-range voiding.
#include "doda/dfe/nfe/print/NFeDAInutRL.h"

namespace doda {

class TfrmNFeDAInutRLRetrato : public TfrmNFeDAInutRL {
public:
    TfrmNFeDAInutRLRetrato();
    ~TfrmNFeDAInutRLRetrato() override;
};

} // namespace doda
