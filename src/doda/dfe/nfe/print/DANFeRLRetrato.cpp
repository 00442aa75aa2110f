#include "doda/dfe/nfe/print/DANFeRLRetrato.h"

#include "doda/dfe/nfe/print/DANFeRLMontagem.h"

namespace doda {

TfrlDANFeRLRetrato::TfrlDANFeRLRetrato() : FMontagem(std::make_unique<danfe_rl::TMontagem>(*this, false))
{
    RLNFe->BeforePrint = [this](platform::report::TReport&, bool&) { FMontagem->Preparar(); };
}

TfrlDANFeRLRetrato::~TfrlDANFeRLRetrato() = default;

} // namespace doda
