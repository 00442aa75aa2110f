#include "DODaBancoSafraBradesco.h"

namespace doda {

TDODaBancoSafraBradesco::TDODaBancoSafraBradesco(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 9;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 422;
    Nome = QStringLiteral("Banco Safra");
}

} // namespace doda
