#include "DODaBancoBradescoSICOOB.h"

namespace doda {

TDODaBancoBradescoSICOOB::TDODaBancoBradescoSICOOB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 6;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 756;
    Nome = QStringLiteral("Bradesco");
}

} // namespace doda
