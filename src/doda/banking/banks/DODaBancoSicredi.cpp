#include "DODaBancoSicredi.h"

namespace doda {

TDODaBancoSicredi::TDODaBancoSicredi(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 748;
    Digito = 10;
    TamanhoMaximoNossoNum = 5;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 1;
    LayoutVersaoArquivo = 81;
    LayoutVersaoLote = 40;
    Nome = QStringLiteral("Sicredi");
}

} // namespace doda
