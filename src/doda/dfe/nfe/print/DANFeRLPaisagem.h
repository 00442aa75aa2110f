#pragma once
// TfrlDANFeRLPaisagem: the landscape DANFE layout (A4): the canhoto turned along the left edge of
// page 1, section titles turned at the left of their boxes, the item list with the EAN (when
// asked) and the ICMS ST columns; later pages use the width the canhoto left.
#include "doda/dfe/nfe/print/DANFeRL.h"

#include <memory>

namespace doda {

namespace danfe_rl {
class TMontagem;
}

class TfrlDANFeRLPaisagem : public TfrlDANFeRL {
public:
    TfrlDANFeRLPaisagem();
    ~TfrlDANFeRLPaisagem() override;

private:
    std::unique_ptr<danfe_rl::TMontagem> FMontagem;
};

} // namespace doda
