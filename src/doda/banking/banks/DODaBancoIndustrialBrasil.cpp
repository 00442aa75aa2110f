#include "DODaBancoIndustrialBrasil.h"

namespace doda {

TDODaBancoIndustrialBrasil::TDODaBancoIndustrialBrasil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 604;
    Digito = 1;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("BCO INDUSTRIAL");
}

} // namespace doda
