#include "DODaBancoPineBradesco.h"

namespace doda {

TDODaBancoPineBradesco::TDODaBancoPineBradesco(TDODaBanco* AOwner) : TDODaBancoPine(AOwner)
{
    Numero = 237;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 6;
    TamanhoCarteira = 2;
    NumeroCorrespondente = 643;
    Nome = QStringLiteral("Bradesco");
}

} // namespace doda
