#include "DODaBancoCredisan.h"

namespace doda {

TDODaBancoCredisan::TDODaBancoCredisan(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 89;
    Digito = 2;
    TamanhoMaximoNossoNum = 7;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 1;
    Nome = QStringLiteral("CREDISANCED");
}

} // namespace doda
