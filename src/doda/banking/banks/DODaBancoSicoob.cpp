#include "DODaBancoSicoob.h"

namespace doda {

TDODaBancoSicoob::TDODaBancoSicoob(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 756;
    Digito = 0;
    TamanhoMaximoNossoNum = 9;
    TamanhoConta = 12;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 81;
    LayoutVersaoLote = 40;
    Nome = QStringLiteral("SICOOB");
}

} // namespace doda
