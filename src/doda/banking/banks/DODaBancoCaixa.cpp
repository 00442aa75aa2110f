#include "DODaBancoCaixa.h"

namespace doda {

TDODaCaixaEconomica::TDODaCaixaEconomica(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 104;
    Digito = 0;
    TamanhoMaximoNossoNum = 15;
    TamanhoAgencia = 5;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 50;
    LayoutVersaoLote = 30;
    Nome = QStringLiteral("Caixa Economica Federal");
}

} // namespace doda
