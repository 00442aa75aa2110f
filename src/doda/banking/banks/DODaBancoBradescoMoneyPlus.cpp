#include "DODaBancoBradescoMoneyPlus.h"

namespace doda {

TDODaBancoBradescoMoneyPlus::TDODaBancoBradescoMoneyPlus(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 274;
    Digito = 7;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 84;
    LayoutVersaoLote = 42;
    Nome = QStringLiteral("MONEYPLUS");
}

} // namespace doda
