#include "DODaBancoUnicredES.h"

namespace doda {

TDODaBancoUnicredES::TDODaBancoUnicredES(TDODaBanco* AOwner) : TDODaBancoUnicredRS(AOwner)
{
    Numero = 136;
    Digito = 8;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 10;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 85;
    LayoutVersaoLote = 44;
    Nome = QStringLiteral("UNICRED DO BRASIL");
}

} // namespace doda
