#include "DODaBancoPine.h"

namespace doda {

TDODaBancoPine::TDODaBancoPine(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 643;
    Digito = 2;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 6;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("Pine");
}

} // namespace doda
