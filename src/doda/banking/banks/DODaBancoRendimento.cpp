#include "DODaBancoRendimento.h"

namespace doda {

TDODaBancoRendimento::TDODaBancoRendimento(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 633;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("RENDIMENTO");
}

} // namespace doda
