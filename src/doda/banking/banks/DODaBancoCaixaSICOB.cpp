#include "DODaBancoCaixaSICOB.h"

namespace doda {

TDODaCaixaEconomicaSICOB::TDODaCaixaEconomicaSICOB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 104;
    Digito = 0;
    TamanhoMaximoNossoNum = 0;
    TamanhoAgencia = 5;
    TamanhoConta = 8;
    Nome = QStringLiteral("Caixa Economica Federal");
}

} // namespace doda
