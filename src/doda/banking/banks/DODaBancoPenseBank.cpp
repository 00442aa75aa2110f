#include "DODaBancoPenseBank.h"

namespace doda {

TDODaBancoPenseBank::TDODaBancoPenseBank(TDODaBanco* AOwner) : TDODaBancoBrasil(AOwner)
{
    Numero = 1;
    Digito = 9;
    TamanhoMaximoNossoNum = 0;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Pense Bank");
}

} // namespace doda
