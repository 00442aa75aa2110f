#include "DODaBancoVotorantim.h"

namespace doda {

TDODaBancoVotorantim::TDODaBancoVotorantim(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 655;
    Digito = 6;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 5;
    TamanhoConta = 10;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
    Nome = QStringLiteral("Banco Votorantim");
}

} // namespace doda
