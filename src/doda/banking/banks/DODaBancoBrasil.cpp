#include "DODaBancoBrasil.h"

namespace doda {

TDODaBancoBrasil::TDODaBancoBrasil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 1;
    Digito = 9;
    TamanhoMaximoNossoNum = 0;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Banco do Brasil");
}

} // namespace doda
