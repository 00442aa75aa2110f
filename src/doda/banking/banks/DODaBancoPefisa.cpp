#include "DODaBancoPefisa.h"

namespace doda {

TDODaBancoPefisa::TDODaBancoPefisa(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 174;
    Digito = 0;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 12;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 22;
    LayoutVersaoLote = 0;
    Nome = QStringLiteral("PEFISA");
}

} // namespace doda
