#include "DODaBancoCora.h"

namespace doda {

TDODaBancoCora::TDODaBancoCora(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 403;
    Digito = 9;
    TamanhoMaximoNossoNum = 10;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("CORA");
}

} // namespace doda
