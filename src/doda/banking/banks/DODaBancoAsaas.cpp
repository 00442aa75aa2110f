#include "DODaBancoAsaas.h"

namespace doda {

TDODaBancoAsaas::TDODaBancoAsaas(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 461;
    Digito = 8;
    TamanhoMaximoNossoNum = 9;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("ASAAS");
}

} // namespace doda
