#include "DODaBancoSofisaSantander.h"

namespace doda {

TDODaBancoSofisaSantander::TDODaBancoSofisaSantander(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 33;
    Digito = 7;
    TamanhoMaximoNossoNum = 12;
    TamanhoConta = 10;
    TamanhoCarteira = 4;
    NumeroCorrespondente = 637;
    Nome = QStringLiteral("Banco Sofisa");
}

} // namespace doda
