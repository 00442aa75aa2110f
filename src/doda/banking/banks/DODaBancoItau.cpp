#include "DODaBancoItau.h"

namespace doda {

TDODaBancoItau::TDODaBancoItau(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 341;
    Digito = 7;
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 30;
    Nome = QStringLiteral("BANCO ITAU SA");
}

} // namespace doda
