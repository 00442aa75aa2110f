#include "DODaBancoBS2.h"

namespace doda {

TDODaBancoBS2::TDODaBancoBS2(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 218;
    Digito = 6;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 8;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 1;
    Nome = QStringLiteral("Banco Bs2");
}

} // namespace doda
