#include "DODaBancoSantander.h"

namespace doda {

TDODaBancoSantander::TDODaBancoSantander(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 33;
    Digito = 7;
    TamanhoMaximoNossoNum = 12;
    TamanhoConta = 11;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 30;
    Nome = QStringLiteral("BANCO SANTANDER");
}

} // namespace doda
