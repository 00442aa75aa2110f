#include "DODaBancoBanrisul.h"

namespace doda {

TDODaBanrisul::TDODaBanrisul(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 41;
    Digito = 8;
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 20;
    Nome = QStringLiteral("Banrisul");
}

} // namespace doda
