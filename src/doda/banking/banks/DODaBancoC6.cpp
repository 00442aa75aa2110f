#include "DODaBancoC6.h"

namespace doda {

TDODaBancoC6::TDODaBancoC6(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 336;
    Digito = 0;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 11;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 22;
    LayoutVersaoLote = 0;
    Nome = QStringLiteral("C6BANK");
}

} // namespace doda
