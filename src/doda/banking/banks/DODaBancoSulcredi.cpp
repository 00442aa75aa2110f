#include "DODaBancoSulcredi.h"

namespace doda {

TDODaBancoSulcredi::TDODaBancoSulcredi(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 322;
    Digito = 0;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 103;
    LayoutVersaoLote = 60;
    Nome = QStringLiteral("SULCREDI");
}

} // namespace doda
