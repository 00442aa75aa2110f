#include "DODaBancoUnicredRS.h"

namespace doda {

TDODaBancoUnicredRS::TDODaBancoUnicredRS(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 91;
    Digito = 4;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("UNICRED");
}

} // namespace doda
