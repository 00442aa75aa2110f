#include "DODaBancoUY3.h"

namespace doda {

TDODaBancoUY3::TDODaBancoUY3(TDODaBanco* AOwner) : TDODaBancoBradesco(AOwner)
{
    Numero = 457;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    Nome = QStringLiteral("UY3");
}

} // namespace doda
