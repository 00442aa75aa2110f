#include "DODaBancoCitiBank.h"

namespace doda {

TDODaBancoCitiBank::TDODaBancoCitiBank(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 745;
    Digito = 5;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 5;
    TamanhoConta = 12;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("CITIBANK");
}

} // namespace doda
