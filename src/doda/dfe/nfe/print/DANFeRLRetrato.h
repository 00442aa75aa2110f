#pragma once
// TfrlDANFeRLRetrato: the portrait DANFE layout (A4).
#include "doda/dfe/nfe/print/DANFeRL.h"

namespace doda {

class TfrlDANFeRLRetrato : public TfrlDANFeRL {
public:
    TfrlDANFeRLRetrato();
    ~TfrlDANFeRLRetrato() override;
};

} // namespace doda
