#include "DODaBancoAmazonia.h"

namespace doda {

TDODaBancoAmazonia::TDODaBancoAmazonia(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 3;
    Digito = 5;
    TamanhoMaximoNossoNum = 16;
    TamanhoAgencia = 3;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("Banco da Amazônia");
}

} // namespace doda
