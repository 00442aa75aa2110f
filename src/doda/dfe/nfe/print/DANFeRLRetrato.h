#pragma once
// TfrlDANFeRLRetrato: the portrait DANFE layout (A4): canhoto, issuer and key header, the boxes of
// page 1, the item list over as many pages as it needs ("fl. page/pages"), the ISSQN and
// additional data of page 1 and the continuation of a complementary text longer than its box.
#include "doda/dfe/nfe/print/DANFeRL.h"

#include <memory>

namespace doda {

namespace danfe_rl {
class TMontagem;
}

class TfrlDANFeRLRetrato : public TfrlDANFeRL {
public:
    TfrlDANFeRLRetrato();
    ~TfrlDANFeRLRetrato() override;

private:
    std::unique_ptr<danfe_rl::TMontagem> FMontagem;
};

} // namespace doda
