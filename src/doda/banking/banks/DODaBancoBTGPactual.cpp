#include "DODaBancoBTGPactual.h"

namespace doda {

TDODaBancoBTGPactual::TDODaBancoBTGPactual(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 208;
    Digito = 1;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 103;
    LayoutVersaoLote = 60;
    Nome = QStringLiteral("BTG Pactual");
}

} // namespace doda
