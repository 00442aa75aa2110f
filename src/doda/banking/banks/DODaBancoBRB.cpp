#include "DODaBancoBRB.h"

namespace doda {

TDODaBancoBRB::TDODaBancoBRB(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 70;
    Digito = 1;
    TamanhoMaximoNossoNum = 12;
    TamanhoAgencia = 3;
    TamanhoConta = 6;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 75;
}

} // namespace doda
