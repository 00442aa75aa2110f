#include "DODaBancoUnicredSC.h"

namespace doda {

TDODaBancoUnicredSC::TDODaBancoUnicredSC(TDODaBanco* AOwner) : TDODaBancoUnicredRS(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("BRADESCO");
}

} // namespace doda
