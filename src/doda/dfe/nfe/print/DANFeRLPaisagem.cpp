#include "doda/dfe/nfe/print/DANFeRLPaisagem.h"

#include "doda/dfe/nfe/print/DANFeRLMontagem.h"

namespace doda {

TfrlDANFeRLPaisagem::TfrlDANFeRLPaisagem() : FMontagem(std::make_unique<danfe_rl::TMontagem>(*this, true))
{
    RLNFe->Title = QStringLiteral("Danfe Paisagem");
    RLNFe->BeforePrint = [this](platform::report::TReport&, bool&) { FMontagem->Preparar(); };
}

TfrlDANFeRLPaisagem::~TfrlDANFeRLPaisagem() = default;

} // namespace doda
