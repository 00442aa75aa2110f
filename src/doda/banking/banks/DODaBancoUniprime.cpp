#include "DODaBancoUniprime.h"

namespace doda {

TDODaBancoUniprime::TDODaBancoUniprime(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 99;
    Digito = 10;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Uniprime");
}

} // namespace doda
