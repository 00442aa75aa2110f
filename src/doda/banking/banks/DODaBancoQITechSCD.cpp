#include "DODaBancoQITechSCD.h"

namespace doda {

TDODaBancoQITechSCD::TDODaBancoQITechSCD(TDODaBanco* AOwner) : TDODaBancoBradesco(AOwner)
{
    Numero = 329;
    Digito = 2;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    Nome = QStringLiteral("QI SCD");
}

QString TDODaBancoQITechSCD::TextoLocalPagamento()
{
    return QStringLiteral("Pagável preferencialmente na QI SCD");
}

QString TDODaBancoQITechSCD::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    QString texto = TDODaBancoBradesco::DescricaoMotivoRejeicaoCNAB240(tipo, motivo);
    texto.replace(QStringLiteral("Bradesco Expresso"), QStringLiteral("QI Tech"), Qt::CaseInsensitive);
    texto.replace(QStringLiteral("Bradesco"), QStringLiteral("QI Tech"), Qt::CaseInsensitive);
    return texto;
}

} // namespace doda
