#include "DODaBancoSofisa.h"

namespace doda {

TDODaBancoSofisa::TDODaBancoSofisa(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 637;
    Digito = 9;
    TamanhoMaximoNossoNum = 10;
    TamanhoConta = 10;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("Banco Sofisa");
}

} // namespace doda
