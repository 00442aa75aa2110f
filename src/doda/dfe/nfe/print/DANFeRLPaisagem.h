#pragma once
// TfrlDANFeRLPaisagem: the landscape DANFE layout (A4), with the canhoto turned at the left.
#include "doda/dfe/nfe/print/DANFeRL.h"

namespace doda {

class TfrlDANFeRLPaisagem : public TfrlDANFeRL {
public:
    TfrlDANFeRLPaisagem();
    ~TfrlDANFeRLPaisagem() override;
};

} // namespace doda
