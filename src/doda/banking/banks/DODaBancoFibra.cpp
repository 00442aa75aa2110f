#include "DODaBancoFibra.h"

namespace doda {

TDODaBancoFibra::TDODaBancoFibra(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 224;
    Digito = 0;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 9;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 22;
    LayoutVersaoLote = 0;
    Nome = QStringLiteral("FIBRA");
}

} // namespace doda
