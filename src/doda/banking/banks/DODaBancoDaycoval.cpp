#include "DODaBancoDaycoval.h"

namespace doda {

TDODaBancoDaycoval::TDODaBancoDaycoval(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 707;
    Digito = 2;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("Banco Daycoval");
}

} // namespace doda
