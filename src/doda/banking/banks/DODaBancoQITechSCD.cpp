#include "DODaBancoQITechSCD.h"

namespace doda {

TDODaBancoQITechSCD::TDODaBancoQITechSCD(TDODaBanco* AOwner) : TDODaBancoBradesco(AOwner)
{
    Numero = 329;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("QI SCD");
}

} // namespace doda
