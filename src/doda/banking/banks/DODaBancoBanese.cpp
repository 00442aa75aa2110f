#include "DODaBancoBanese.h"

namespace doda {

TDODaBancoBanese::TDODaBancoBanese(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 47;
    Digito = 7;
    TamanhoMaximoNossoNum = 9;
    TamanhoAgencia = 2;
    TamanhoConta = 9;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Banese");
}

} // namespace doda
