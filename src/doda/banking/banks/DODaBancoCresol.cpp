#include "DODaBancoCresol.h"

namespace doda {

TDODaBancoCresol::TDODaBancoCresol(TDODaBanco* AOwner) : TDODaBancoCresolSCRS(AOwner)
{
    Numero = 133;
    Digito = 3;
    NumeroCorrespondente = 0;
    LayoutVersaoArquivo = 84;
    LayoutVersaoLote = 42;
    Nome = QStringLiteral("Cresol");
}

} // namespace doda
