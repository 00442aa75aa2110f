#include "DODaBancoBic.h"

namespace doda {

TDODaBancoBic::TDODaBancoBic(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 6;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Bradesco");
}

} // namespace doda
