#include "DODaBancoBanestes.h"

namespace doda {

TDODaBancoBanestes::TDODaBancoBanestes(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 21;
    Digito = 3;
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 3;
    TamanhoConta = 11;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 40;
    Nome = QStringLiteral("Banestes");
}

} // namespace doda
