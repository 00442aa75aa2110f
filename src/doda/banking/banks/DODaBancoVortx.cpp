#include "DODaBancoVortx.h"

namespace doda {

TDODaBancoVortx::TDODaBancoVortx(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 310;
    Digito = 7;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 9;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("VORTX");
}

} // namespace doda
