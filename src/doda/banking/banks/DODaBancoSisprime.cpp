#include "DODaBancoSisprime.h"

namespace doda {

TDODaBancoSisprime::TDODaBancoSisprime(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 84;
    Digito = 1;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("SISPRIME");
}

} // namespace doda
