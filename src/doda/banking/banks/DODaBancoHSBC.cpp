#include "DODaBancoHSBC.h"

namespace doda {

TDODaBancoHSBC::TDODaBancoHSBC(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 399;
    Digito = 9;
    TamanhoMaximoNossoNum = 13;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("HSBC");
}

} // namespace doda
