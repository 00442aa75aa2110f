#include "DODaBancoCresolSCRS.h"

namespace doda {

TDODaBancoCresolSCRS::TDODaBancoCresolSCRS(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 5;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 133;
    Nome = QStringLiteral("Bradesco");
}

} // namespace doda
