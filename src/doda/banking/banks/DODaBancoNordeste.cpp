#include "DODaBancoNordeste.h"

namespace doda {

TDODaBancoNordeste::TDODaBancoNordeste(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 4;
    Digito = 3;
    TamanhoMaximoNossoNum = 7;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("Banco do Nordeste");
}

} // namespace doda
