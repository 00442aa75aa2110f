#include "DODaBancoInter.h"

namespace doda {

TDODaBancoInter::TDODaBancoInter(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 77;
    Digito = 9;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 9;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("INTER");
}

} // namespace doda
