#include "DODaBancoBrasilSicoob.h"

namespace doda {

TDODaBancoBrasilSICOOB::TDODaBancoBrasilSICOOB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 1;
    Digito = 9;
    TamanhoMaximoNossoNum = 7;
    TamanhoAgencia = 4;
    TamanhoConta = 8;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 756;
    Nome = QStringLiteral("Banco do Brasil");
}

} // namespace doda
