#include "DODaBancoSofisaItau.h"

namespace doda {

TDODaBancoSofisaItau::TDODaBancoSofisaItau(TDODaBanco* AOwner) : TDODaBancoItau(AOwner)
{
    NumeroCorrespondente = 637;
    Nome = QStringLiteral("BANCO SOFISA SA");
}

} // namespace doda
