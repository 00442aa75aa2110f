#include "DODaBancoSafra.h"

namespace doda {

TDODaBancoSafra::TDODaBancoSafra(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 422;
    Digito = 7;
    TamanhoMaximoNossoNum = 9;
    TamanhoAgencia = 5;
    TamanhoConta = 8;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
    Nome = QStringLiteral("Banco Safra");
}

} // namespace doda
