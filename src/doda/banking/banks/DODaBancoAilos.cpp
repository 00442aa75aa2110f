#include "DODaBancoAilos.h"

namespace doda {

TDODaBancoAilos::TDODaBancoAilos(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 85;
    Digito = 0;
    TamanhoMaximoNossoNum = 17;
    TamanhoAgencia = 4;
    TamanhoConta = 8;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
    Nome = QStringLiteral("AILOS");
}

} // namespace doda
