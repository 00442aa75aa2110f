#include "DODaBancoCredisis.h"

namespace doda {

TDODaBancoCredisis::TDODaBancoCredisis(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 97;
    Digito = 3;
    TamanhoMaximoNossoNum = 6;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("CrediSIS");
}

} // namespace doda
