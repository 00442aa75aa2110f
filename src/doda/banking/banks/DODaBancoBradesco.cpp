#include "DODaBancoBradesco.h"

namespace doda {

TDODaBancoBradesco::TDODaBancoBradesco(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 84;
    LayoutVersaoLote = 42;
    Nome = QStringLiteral("BRADESCO");
}

} // namespace doda
