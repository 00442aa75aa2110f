#include "DODaBancoAlfa.h"

namespace doda {

TDODaBancoAlfa::TDODaBancoAlfa(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 25;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 5;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("BANCO ALFA S.A.");
}

} // namespace doda
