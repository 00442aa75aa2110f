#include "DODaBancoMercantil.h"

namespace doda {

TDODaBancoMercantil::TDODaBancoMercantil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 389;
    Digito = 1;
    TamanhoMaximoNossoNum = 6;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Banco Mercantil");
}

} // namespace doda
