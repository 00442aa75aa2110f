#include "DODaBancoOriginal.h"

namespace doda {

TDODaBancoOriginal::TDODaBancoOriginal(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 212;
    Digito = 7;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("ORIGINAL");
}

} // namespace doda
