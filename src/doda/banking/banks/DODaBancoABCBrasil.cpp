#include "DODaBancoABCBrasil.h"

namespace doda {

TDODaBancoABCBrasil::TDODaBancoABCBrasil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 246;
    Digito = 2;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 8;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("ABC Brasil");
}

} // namespace doda
