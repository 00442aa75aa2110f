#include "DODaBancoSicredi.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>

namespace doda {

using namespace DODaBoletoUtil;

namespace {

using SicrediT = TDODaTipoOcorrencia;

qint64 Centavos(double valor)
{
    return RoundToEven(valor * 100);
}

// A digits-only field: more digits than columns is an error naming the field, never a cut.
void SicrediDigitos(TDODaRegistroCNAB& r, int de, int ate, const QString& texto, const QString& campo)
{
    const QString digitos = OnlyNumber(texto);
    if (digitos.size() > ate - de + 1)
        throw EDODaBoleto(QStringLiteral("Registro \"%1\": o valor %2 não cabe no campo \"%3\" (colunas %4 a %5)")
                              .arg(r.Nome(), digitos, campo)
                              .arg(de)
                              .arg(ate));
    r.Num(de, ate, digitos, campo);
}

// yyyymmdd; zeros for a date not set.
QString DataAAAAMMDD(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000");
}

// ddmmyy, zeros for a date not set or before 2000.
QString DataDesde2000(const QDate& data)
{
    return data.isValid() && data >= QDate(2000, 1, 1) ? data.toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000");
}

QDate LerAAAAMMDD(const QString& texto)
{
    const QDate data = QDate::fromString(texto, QStringLiteral("yyyyMMdd"));
    return data.isValid() ? data : QDate();
}

// "ddmmyyyy" at the column (day, month, four-digit year); not set when the text is no date.
QDate SicrediLerDDMMAAAA(const TDODaLinhaCNAB& l, int de)
{
    return l.Data(de, de + 7);
}

bool Vazio(const QString& texto)
{
    return TrimCtrl(texto).isEmpty();
}

// The protest or negative-listing pair of the CNAB 400 detail: "06" and the days when the date
// lies at least three days after the due date.
QString ParProtesto(const QDate& data, const QDate& vencimento)
{
    if (!data.isValid() || !vencimento.isValid() || data < vencimento.addDays(3))
        return QStringLiteral("0000");
    return QStringLiteral("06") + IntToStrZeroCampo(vencimento.daysTo(data), 2, QStringLiteral("Prazo de protesto"));
}

struct TMotivoTabela {
    const char* tabela;
    TDODaTipoOcorrencia tipo;
    bool numerico;
    int numero;
    const char* letra;
    const char* texto;
};

const TMotivoTabela kMotivos[] = {
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 1, nullptr, "01 - Código do banco inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 2, nullptr, "02 - Código do registro detalhe inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 3, nullptr, "03 - Código do segmento inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 4, nullptr, "04 - Código de movimento não permitido para carteira"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 5, nullptr, "05 - Código de movimento inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 6, nullptr, "06 - Tipo/Número de inscrição do cedente inválidos"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 7, nullptr, "07 - Agência/Conta/DV inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 8, nullptr, "08 - Nosso número inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 9, nullptr, "09 - Nosso número duplicado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 10, nullptr, "10 - Carteira inválida"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 11, nullptr, "11 - Forma de cadastramento do título inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 12, nullptr, "12 - Tipo de documento inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 13, nullptr, "13 - Identificação da emissão do bloqueto inválida"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 14, nullptr, "14 - Identificação da distribuição do bloqueto inválida"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 15, nullptr, "15 - Características da cobrança incompatíveis"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 16, nullptr, "16 - Data de vencimento inválida"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 17, nullptr, "17 - Data de vencimento anterior à data de emissão"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 18, nullptr, "18 - Vencimento fora do prazo de operação"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 19, nullptr, "19 - Título a cargo de bancos correspondentes com vencimento inferior a XX dias"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 20, nullptr, "20 - Valor do título inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 21, nullptr, "21 - Espécie do título inválida"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 22, nullptr, "22 - Espécie do título não permitida para a carteira"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 23, nullptr, "23 - Aceite inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 24, nullptr, "24 - Data da emissão inválida"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 25, nullptr, "25 - Data da emissão posterior a data de entrada"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 26, nullptr, "26 - Código de juros de mora inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 27, nullptr, "27 - Valor/Taxa de juros de mora inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 28, nullptr, "28 - Código do desconto inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 29, nullptr, "29 - Valor do desconto maior ou igual ao valor do título"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 30, nullptr, "30 - Desconto a conceder não confere"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 31, nullptr, "31 - Concessão de desconto - já existe desconto anterior"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 32, nullptr, "32 - Valor do IOF inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 33, nullptr, "33 - Valor do abatimento inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 34, nullptr, "34 - Valor do abatimento maior ou igual ao valor do título"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 35, nullptr, "35 - Valor a conceder não confere"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 36, nullptr, "36 - Concessão de abatimento - já existe abatimento aAnterior"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 37, nullptr, "37 - Código para protesto inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 38, nullptr, "38 - Prazo para protesto/negativação inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 39, nullptr, "39 - Pedido de protesto não permitido para o título"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 40, nullptr, "40 - Título com ordem de protesto/pedido de negativação emitido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 41, nullptr, "41 - Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 42, nullptr, "42 - Código para baixa/devolução inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 43, nullptr, "43 - Prazo para baixa/devolução inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 44, nullptr, "44 - Código da moeda inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 45, nullptr, "45 - Nome do sacado não informado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 46, nullptr, "46 - Tipo/Número de inscrição do sacado inválidos"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 47, nullptr, "47 - Endereço do sacado não informado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 48, nullptr, "48 - CEP inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 49, nullptr, "49 - CEP sem praça de cobrança (Não localizado)"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 50, nullptr, "50 - CEP referente a um banco correspondente"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 51, nullptr, "51 - CEP incompatível com a Unidade da Federação"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 52, nullptr, "52 - Unidade da Federação inválida"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 53, nullptr, "53 - Tipo/Número de inscrição do sacador/avalista inválidos"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 54, nullptr, "54 - Sacador/Avalista não informado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 55, nullptr, "55 - Nosso número no banco correspondente não informado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 56, nullptr, "56 - Código do banco correspondente não informado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 57, nullptr, "57 - Código da multa inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 58, nullptr, "58 - Data da multa inválida"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 59, nullptr, "59 - Valor/Percentual da multa inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 60, nullptr, "60 - Movimento para título não cadastrado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 61, nullptr, "61 - Alteração da agência cobradora/DV inválida"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 62, nullptr, "62 - Tipo de impressão inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 63, nullptr, "63 - Entrada para título já cadastrado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 64, nullptr, "64 - Número da linha inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 79, nullptr, "79 - Data juros de mora inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 80, nullptr, "80 - Data do desconto inválida"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 84, nullptr, "84 - Número autorização inexistente"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 85, nullptr, "85 - Título com pagamento vinculado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 86, nullptr, "86 - Seu Número inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 87, nullptr, "87 - e-mail/SMS enviado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 88, nullptr, "88 - e-mail Lido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 89, nullptr, "89 - e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 90, nullptr, "90 - e-mail devolvido - caixa postal cheia "},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 91, nullptr, "91 - e-mail/número do celular do sacado não informado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 92, nullptr, "92 - Sacado optante por Bloqueto Eletrônico - e-mail não enviado"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 93, nullptr, "93 - Código para emissão de bloqueto não permite envio de e-mail "},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 94, nullptr, "94 - Código da Carteira inválido para envio e-mail"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 95, nullptr, "95 - Contrato não permite o envio de e-mail"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 96, nullptr, "96 - Número de contrato inválido"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 97, nullptr, "97 - Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 98, nullptr, "98 - Rejeição de dispensa de prazo limite de recebimento"},
    {"240-A", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 99, nullptr, "99 - Rejeição da alteração do número do título dado pelo cedente"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A1", "A1 - Rejeição da alteração do número controle do participante"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A2", "A2 - Rejeição da alteração dos dados do sacado"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A3", "A3 - Rejeição da alteração dos dados do sacador/avalista"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A4", "A4 - Sacado DDA"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A5", "A5 - Registro Rejeitado – Título já Liquidado"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A6", "A6 -  Código do Convenente Inválido ou Encerrado"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A7", "A7 -  Título já se encontra na situação Pretendida"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A8", "A8 -  Valor do Abatimento inválido para cancelamento"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "P1", "P1 -  Confirmado COM QrCode"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "P2", "P2 -  Confirmado SEM QrCode"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "P3", "P3 -  Chave Inválida"},
    {"240-B", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "P6", "P6 -  txid em duplicidade/invalido"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 1, nullptr, "01 - Por saldo"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 2, nullptr, "02 - Por conta"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 3, nullptr, "03 - Liquidação no guichê de caixa em dinheiro"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 4, nullptr, "04 - Compensação eletrônica"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 5, nullptr, "05 - Compensação convencional"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 6, nullptr, "06 - Por meio eletrônico"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 7, nullptr, "07 - Após feriado local"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 8, nullptr, "08 - Em cartório"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 30, nullptr, "30 - Liquidação no guichê de caixa em cheque"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 31, nullptr, "31 - Liquidação em banco correspondente"},
    {"240-C", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 61, nullptr, "61 - Liquidação PIX "},
    {"240-D", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 9, nullptr, "09 - Comandada banco"},
    {"240-D", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 10, nullptr, "10 - Comandada cliente arquivo"},
    {"240-D", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 11, nullptr, "11 - Comandada cliente on-line"},
    {"240-D", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 12, nullptr, "12 - Decurso prazo - cliente"},
    {"240-D", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 13, nullptr, "13 - Decurso prazo - banco"},
    {"240-D", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 14, nullptr, "14 - Protestado"},
    {"240-D", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 15, nullptr, "15 - Título excluído"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 1, nullptr, "01 - Tarifa de extrato de posição"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 2, nullptr, "02 - Tarifa de manutenção de título vencido"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 3, nullptr, "03 - Tarifa de sustação"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 4, nullptr, "04 - Tarifa de protesto"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 5, nullptr, "05 - Tarifa de outras instruções"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 6, nullptr, "06 - Tarifa de outras ocorrências"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 8, nullptr, "08 - Custas de protesto"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 9, nullptr, "09 - Custas de sustação de protesto"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 10, nullptr, "10 - Custas de cartório distribuidor"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 11, nullptr, "11 - Custas de edital"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 12, nullptr, "12 - Tarifa sobre devolução de título vencido"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 13, nullptr, "13 - Tarifa sobre registro cobrada na baixa/liquidação"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 17, nullptr, "17 - Tarifa sobre prorrogação de vencimento"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 18, nullptr, "18 - Tarifa sobre alteração de abatimento/desconto"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 19, nullptr, "19 - Tarifa sobre arquivo mensal (Em ser)"},
    {"240-E", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 20, nullptr, "20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco"},
    {"240-F", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "S4", "S4 - Tarifa de Inclusão Negativação"},
    {"240-F", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "S5", "S5 - Tarifa de Exclusão Negativação"},
    {"400-1", TDODaTipoOcorrencia::toRetornoAbatimentoCancelado, true, 0, nullptr, "00-Ocorrência aceita, abatimento cancelado"},
    {"400-1", TDODaTipoOcorrencia::toRetornoAbatimentoConcedido, true, 0, nullptr, "00-Ocorrência aceita, abatimento concedido"},
    {"400-1", TDODaTipoOcorrencia::toRetornoBaixadoViaArquivo, true, 0, nullptr, "00-Ocorrência aceita, baixado automaticamente via arquivo"},
    {"400-1", TDODaTipoOcorrencia::toRetornoLiquidadoEmCartorio, true, 0, nullptr, "00-Ocorrência aceita, liquidação em cartório"},
    {"400-1", TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoSustarProtesto, true, 0, nullptr, "00-Ocorrência aceita, sustação de protesto"},
    {"400-1", TDODaTipoOcorrencia::toRetornoRegistroConfirmado, true, 0, nullptr, "00-Ocorrência aceita, entrada confirmada"},
    {"400-1", TDODaTipoOcorrencia::toRetornoVencimentoAlterado, true, 0, nullptr, "00-Ocorrência aceita, vencimento alterado"},
    {"400-1", TDODaTipoOcorrencia::toRetornoEntradaRejeitaCEPIrregular, true, 48, nullptr, "48-CEP irregular"},
    {"400-1", TDODaTipoOcorrencia::toRetornoBaixadoInstAgencia, true, 0, nullptr, "00-Ocorrência aceita, baixado cfe. instruções na agência"},
    {"400-1", TDODaTipoOcorrencia::toRetornoBaixadoInstAgencia, true, 14, nullptr, "14-Titulo protestado"},
    {"400-2", TDODaTipoOcorrencia::toRetornoAlteracaoDadosNovaEntrada, false, 0, "H4", "H4-Alteração de Carteira"},
    {"400-2", TDODaTipoOcorrencia::toRetornoEntradaEmCartorio, false, 0, "G2", "G2-Título aceito: sem a assinatura do sacado"},
    {"400-2", TDODaTipoOcorrencia::toRetornoEntradaEmCartorio, false, 0, "G3", "G3-Título aceito: rasurado ou rasgado"},
    {"400-2", TDODaTipoOcorrencia::toRetornoEntradaEmCartorio, false, 0, "G4", "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {"400-2", TDODaTipoOcorrencia::toRetornoEntradaEmCartorio, false, 0, "G6", "G6-Título aceito: sem endosso ou cedente irregular"},
    {"400-2", TDODaTipoOcorrencia::toRetornoEntradaEmCartorio, false, 0, "G7", "G7-Título aceito: valor por extenso diferente do valor numérico"},
    {"400-2", TDODaTipoOcorrencia::toRetornoOcorrenciasDoSacado, false, 0, "M2", "M2-Não reconhecimento da dívida pelo sacado"},
    {"400-2", TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoProtestar, false, 0, "A", "A-Aceito"},
    {"400-2", TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoProtestar, false, 0, "D", "D-Desprezado"},
    {"400-2", TDODaTipoOcorrencia::toRetornoExcusaoNegativacaoOutrosMotivos, false, 0, "N1", "N1-Decurso de Prazo"},
    {"400-2", TDODaTipoOcorrencia::toRetornoExcusaoNegativacaoOutrosMotivos, false, 0, "N2", "N2-Determinação Judicial"},
    {"400-2", TDODaTipoOcorrencia::toRetornoExcusaoNegativacaoOutrosMotivos, false, 0, "N3", "N3-Solicitação de Empresa Conveniada"},
    {"400-2", TDODaTipoOcorrencia::toRetornoExcusaoNegativacaoOutrosMotivos, false, 0, "N4", "N4-Devolução de Comunicado pelos Correios"},
    {"400-2", TDODaTipoOcorrencia::toRetornoExcusaoNegativacaoOutrosMotivos, false, 0, "N5", "N5-Diversos"},
    {"400-2", TDODaTipoOcorrencia::toRetornoOcorrenciaInfOutrosMotivos, false, 0, "N4", "N4-Devolução de Comunicado pelos Correios"},
    {"400-2", TDODaTipoOcorrencia::toRetornoOcorrenciaInfOutrosMotivos, false, 0, "N5", "N5-Diversos"},
    {"400-2", TDODaTipoOcorrencia::toRetornoIntensaoPagamento, false, 0, "H5", "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C5", "C5-Título rejeitado pela centralizadora"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C6", "C6-Título já liquidado"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C7", "C7-Título já baixado"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 1, nullptr, "01-Código do Banco inválido"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 5, nullptr, "05-Código da ocorrência não numérico"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 8, nullptr, "08-Nosso número inválido"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 15, nullptr, "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 28, nullptr, "28-Não implementado"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 29, nullptr, "29-Valor do desconto maior/igual ao valor do título"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 33, nullptr, "33-Valor do abatimento inválido"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 34, nullptr, "34-Valor do abatimento maior/igual ao valor do título"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 38, nullptr, "38-Prazo para protesto inválido"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 39, nullptr, "39-Pedido de protesto não permitido para o título"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 40, nullptr, "40-Título com ordem de protesto emitido"},
    {"400-4", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 60, nullptr, "60-Movimento para título não cadastrado"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A1", "A1-Praça do sacado não cadastrada"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C6", "C6-Título já liquidado"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C5", "C5-Título rejeitado pela centralizadora"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C7", "C7-Título já baixado"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 0, nullptr, "00-Ocorrência aceita, baixa rejeitada"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 7, nullptr, "07-Agência\\Conta\\dígito inválidos"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 8, nullptr, "08-Nosso número inválido"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 10, nullptr, "10-Carteira inválida"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 15, nullptr, "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 40, nullptr, "40-Título com ordem de protesto emitida"},
    {"400-5", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 60, nullptr, "60-Movimento para título não cadastrado"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A9", "A9-Tarifa de manutenção de título vencido"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B1", "B1-Tarifa de baixa da carteira"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B2", "B2-Não implementado"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B3", "B3-Tarifa de registro de entrada do título"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "E1", "E1-Não implementado"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "F5", "F5-Tarifa de entrada na rede SICREDI"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "S4", "S4-Tarifa de inclusão negativação"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "S5", "S5-Tarifa de exclusão negativação"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 3, nullptr, "03-Tarifa de sustação"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 4, nullptr, "04-Tarifa de protesto"},
    {"400-6", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 8, nullptr, "08-Tarifa de custas de protesto"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A8", "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C7", "C7-Título já baixado"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "H5", "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "H6", "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - Via compensação"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "H8", "H8-Recebimento de liquidação fora da rede Sicredi - Contingência Via Compe"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "X1", "X1-Regularização centralizadora - Rede Sicredi"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "X2", "X2-Regularização centralizadora - Compensação"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "X3", "X3-Regularização centralizadora - Banco correspondente"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "X4", "X4-Regularização centralizadora - VLB Inferior - via Compensação"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "X5", "X5-Regularização centralizadora - VLB Superior - via Compensação"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "X0", "X0-Pago com cheque"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "X6", "X6-Pago com cheque - bloqueado 24 horas"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "X7", "X7-Pago com cheque - bloqueado 48 horas"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "X8", "X8-Pago com cheque - bloqueado 72 horas"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "X9", "X9-Pago com cheque - bloqueado 96 horas"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "XA", "XA-Pago com cheque - bloqueado 120 horas"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "XB", "XB-Pago com cheque - bloqueado 144 horas"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C6", "C6-Título já Liquidado"},
    {"400-7", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 0, nullptr, "00-Ocorrência aceita, liquidação normal"},
    {"400-8", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A8", "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
    {"400-8", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C6", "C6-Título já liquidado"},
    {"400-8", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "H5", "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - via compensação"},
    {"400-8", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "H6", "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - via compensação"},
    {"400-8", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "H8", "H8-Recebimento de liquidação fora da rede Sicredi - Contingência via compe"},
    {"400-8", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C7", "C7-Título já baixado"},
    {"400-8", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 0, nullptr, "00-Ocorrência aceita, liquidação após baixa"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A1", "A1-Praça do sacado não cadastrada"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A2", "A2-Tipo de cobrança do título divergente com a praça do sacado"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A4", "A4-Cedente não cadastrado ou possui CNPJ/CPF inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A5", "A5-Sacado não cadastrado"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A6", "A6-Data da instrução/ocorrência inválida"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B4", "B4-Tipo de moeda inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B5", "B5-Tipo de desconto/juros inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B6", "B6-Mensagem padrão não cadastrada"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B7", "B7-Seu número inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B8", "B8-Percentual de multa inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B9", "B9-Valor ou percentual de juros inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C4", "C4-Título ainda não foi confirmado pela centralizadora"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C5", "C5-Título rejeitado pela centralizadora"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C6", "C6-Título já liquidado"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C7", "C7-Título já baixado"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "D2", "D2-Espécie de documento não permite protesto/negativação de título"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "F3", "F3-Instrução inválida, este título está caucionado/descontado"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "F7", "F7-Falta de comprovante de prestação de serviço"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "F8", "F8-Nome do cedente incompleto/incorreto"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "F9", "F9-CNPJ/CPF incompatível com o nome do sacado/sacador avalista"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "G1", "G1-CNPJ/CPF do sacador incompatível com a espécie"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "G5", "G5-Praça de pagamento incompatível com o endereço"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "G8", "G8-Linha digitável maior que o valor do título"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "G9", "G9-Tipo de endosso inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "H1", "H1-Nome do sacador incompleto/incorreto"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "L3", "L3-Apresentante não aceita publicação de edital"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "L4", "L4-Dados do sacado em branco ou inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J8", "J8-Erro de preenchimento do título"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "I9", "I9-Não previsto no manual"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K9", "K9-Título de outra jurisdição territorial"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A3", "A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência beneficiária"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C8", "C8-Existe mesma instrução pendente de confirmação para este título"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C9", "C9-Instrução prévia de concessão de abatimento não existe ou não confirmada"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J3", "J3-Rua/Número inexistente no endereço"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "D1", "D1-Título dentro do prazo de vencimento (em dia)"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K1", "K1-Título apresentado em duplicidade"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "G4", "G4-Título aceito: Falta título (cooperativa/ag. beneficiária deverá enviá-lo)"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "L6", "L6-Tipo de comando de instrução inválida para beneficiário pessoa física."},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 1, nullptr, "01-Código do Banco inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 2, nullptr, "02-Código do registro detalhe inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 3, nullptr, "03-Código da ocorrência inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 4, nullptr, "04-Código de ocorrência não permitida para a carteira"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 5, nullptr, "05-Código de ocorrência não numérico"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 7, nullptr, "07-Agência\\Conta\\dígito inválidos"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 8, nullptr, "08-Nosso número inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 10, nullptr, "10-Carteira inválida"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 15, nullptr, "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 16, nullptr, "16-Data de vencimento inválida"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 17, nullptr, "17-Data de vencimento anterior à data de emissão"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 21, nullptr, "21-Espécie do título inválida"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 22, nullptr, "22-Espécie não permitida para a carteira"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 24, nullptr, "24-Data de emissão inválida"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 29, nullptr, "29-Valor do desconto maior/igual ao valor do título"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 31, nullptr, "31-Concessão de desconto - existe desconto anterior"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 33, nullptr, "33-Valor do abatimento inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 34, nullptr, "34-Valor do abatimento maior/igual ao valor do título"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 36, nullptr, "36-Concessão de abatimento - existe abatimento anterior"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 38, nullptr, "38-Prazo para protesto inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 39, nullptr, "39-Pedido de protesto não permitido para o título"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 40, nullptr, "40-Título com ordem de protesto emitido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 41, nullptr, "41-Pedido cancelamento/sustação sem instrução de protesto"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 45, nullptr, "45-Nome do sacado inválido"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 46, nullptr, "46-Tipo/número de inscrição do sacado inválidos"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 47, nullptr, "47-Endereço do sacado não informado"},
    {"400-9", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 60, nullptr, "60-Movimento para título não cadastrado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A1", "A1-Praça do sacado não cadastrada"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A2", "A2-Tipo de cobrança do título divergente com a praça do sacado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A3", "A3-Agência depositária divergente: atualiza o cadastro de praças da agência cedente"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A4", "A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo Sacado e Emitente iguais)"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B4", "B4-Tipo de moeda inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B5", "B5-Tipo de desconto/juros inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B6", "B6-Mensagem padrão não cadastrada"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B7", "B7-Seu número inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B8", "B8-Percentual de multa inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "B9", "B9-Valor ou percentual de juros inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C5", "C5-Título rejeitado pela centralizadora"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C6", "C6-Título já liquidado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "D5", "D5-Quantidade inválida no pedido de bloquetos pré-impressos da cobrança sem registro"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "D7", "D7-Cidade ou Estado do sacado não informado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "F6", "F6-Nosso número/Número da parcela fora de sequência - total de parcelas inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "H7", "H7-Espécie de documento necessita cedente ou avalista PJ"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "H9", "H9-Dados do título não conferem com disquete"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "I1", "I1-Sacado e sacador avalista são a mesma pessoa"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "I2", "I2-Aguardar um dia útil após o vencimento para protestar"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "I3", "I3-Data do vencimento rasurada"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "I4", "I4-Vencimento - extenso não confere com número"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "I5", "I5-Falta data de vencimento no título"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "I6", "I6-DM/DMI sem comprovante autenticado ou declaração"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "I7", "I7-Comprovante ilegível para conferência e microfilmagem"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "I8", "I8-Nome solicitado não confere com emitente ou sacado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "I9", "I9-Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J1", "J1-Endereço do sacado igual ao do sacador ou do portador"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J2", "J2-Endereço do apresentante incompleto ou não informado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J3", "J3-Rua/número inexistente no endereço"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J4", "J4-Falta endossodo favorecido para o apresentante"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J5", "J5-Data da emissão rasurada"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J6", "J6-Falta assinatura do sacador do título"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J7", "J7-Nome do apresentante não informado/incompleto/incorreto"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J8", "J8-Erro de preenchimento do título"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "J9", "J9-Título com direito de regresso vencido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K1", "K1-Título apresentado em duplicidade"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K2", "K2-Título ja protestado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K3", "K3-Letra de cambio vencida - falta aceite do sacado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K4", "K4-Falta declaração do saldo assinada no título"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K5", "K5-Contrato de cambio - Falta conta gráfica"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K6", "K6-Ausência do documento físico"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K7", "K7-Sacado falecido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K8", "K8-Sacado apresentou quitação do título"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "K9", "K9-Título de outra jurisdição territorial"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "L1", "L1-Título com emissão anterior a concordata do sacado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "L2", "L2-Sacado consta na lista de falência"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "L3", "L3-Apresentante não aceita publicação de edital"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "L4", "L4-Dados do sacado em branco ou inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C1", "C1-Data limite para concessão de desconto inválida"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C2", "C2-Aceite do título inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C3", "C3-Campo alterado na instrução “31 – alteração de outros dados” inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C4", "C4-Título ainda não foi confirmado pela centralizadora"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C7", "C7-Título já baixado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C8", "C8-Existe mesma instrução pendente de confirmação para este título"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "C9", "C9-Instrução prévia de concessão de abatimento não existe ou não confirmada"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "A6", "A6-Data da instrução/ocorrência inválida"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "L7", "L7-Não permitido cadastro de boleto com negativação automática e protesto automático simultaneamente"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, false, 0, "D9", "D9-Registro mensagem para título não cadastrado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 2, nullptr, "02-Código do registro detalhe inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 3, nullptr, "03-Código da ocorrência inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 4, nullptr, "04-Código da ocorrência não permitida para a carteira"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 5, nullptr, "05-Código de ocorrência não numérico"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 8, nullptr, "08-Nosso número inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 9, nullptr, "09-Nosso número duplicado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 10, nullptr, "10-Carteira inválida"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 16, nullptr, "16-Data de vencimento inválida"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 18, nullptr, "18-Vencimento fora do prazo de operação"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 20, nullptr, "20-Valor do título inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 21, nullptr, "21-Espécie do título inválida"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 22, nullptr, "22-Espécie não permitida para a carteira"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 24, nullptr, "24-Data de emissão inválida"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 38, nullptr, "38-Prazo para protesto inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 44, nullptr, "44-Agência cedente não prevista"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 45, nullptr, "45-Nome do sacado inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 46, nullptr, "46-Tipo/número de inscrição do sacado inválidos"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 47, nullptr, "47-Endereco do sacado não informado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 48, nullptr, "48-CEP inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 49, nullptr, "49-Número de Inscrição do sacador/avalista inválido"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 50, nullptr, "50-Sacador/avalista não informado"},
    {"400-10", TDODaTipoOcorrencia::toTipoOcorrenciaNenhum, true, 63, nullptr, "63-Entrada para título já cadastrado"},
};

// The text of the table's row for the code: letters compared exactly, numbers by value.
const char* ProcurarMotivo(const char* tabela, TDODaTipoOcorrencia tipo, bool porTipo, const QString& codigo,
                           bool numerico, int numero)
{
    for (const TMotivoTabela& m : kMotivos) {
        if (qstrcmp(m.tabela, tabela) != 0 || (porTipo && m.tipo != tipo))
            continue;
        if (numerico ? (m.numerico && m.numero == numero) : (!m.numerico && codigo == QLatin1String(m.letra)))
            return m.texto;
    }
    return nullptr;
}

QString Padrao(const QString& codigo, const QString& sufixo)
{
    return PadLeft(codigo, 2, u'0').left(2) + sufixo;
}

} // namespace

TDODaBancoSicredi::TDODaBancoSicredi(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 748;
    Digito = 10;
    Nome = QStringLiteral("Sicredi");
    TamanhoMaximoNossoNum = 5;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 1;
    CodigosMoraAceitos = QStringLiteral("ABC0123");
    LayoutVersaoArquivo = 81;
    LayoutVersaoLote = 40;
}

// ---------------------------------------------------------------- identity

QString TDODaBancoSicredi::CodigoPosto() const
{
    const QString posto = Cedente().AgenciaDigito;
    for (const QChar c : posto)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            return QStringLiteral("00");
    return posto;
}

QString TDODaBancoSicredi::AnoByte(const TDODaTitulo& titulo) const
{
    if (Cedente().ResponEmissao == TDODaResponEmissao::tbBancoEmite && titulo.ByteGeracao.size() == 3)
        return titulo.ByteGeracao;
    // A slip without an issue date carries the year of the zero date, as the bank has always received it.
    const QString ano = titulo.DataDocumento.isValid() ? titulo.DataDocumento.toString(QStringLiteral("yy"))
                                                        : QStringLiteral("99");
    return ano + titulo.ByteGeracao;
}

QString TDODaBancoSicredi::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    CalcDigito.Reset();
    CalcDigito.Documento = cedente.Agencia() + PadLeft(OnlyNumber(CodigoPosto()), 2, u'0')
                           + PadLeft(cedente.CodigoCedente, 5, u'0') + AnoByte(titulo) + titulo.NossoNumero().right(5);
    CalcDigito.Calcular();
    const int digito = CalcDigito.DigitoFinal();
    return digito > 9 ? QStringLiteral("0") : QString::number(digito);
}

QString TDODaBancoSicredi::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const bool bancoEmite = Cedente().ResponEmissao == TDODaResponEmissao::tbBancoEmite;
    const QString nossoNumero = titulo.NossoNumero();
    const QString numero = TrimCtrl(nossoNumero);
    if (bancoEmite && (numero.isEmpty() || numero == QLatin1String("00000")))
        return QString();
    const QString anoByte = AnoByte(titulo);
    return anoByte.left(2) + u'/' + anoByte.mid(2) + nossoNumero.right(5) + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoSicredi::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'.' + PadLeft(OnlyNumber(c.AgenciaDigito), 2, u'0') + u'.' + PadLeft(c.CodigoCedente, 5, u'0');
}

QString TDODaBancoSicredi::TextoLocalPagamento()
{
    return QStringLiteral("Pagável preferencialmente nas cooperativas de crédito do %1").arg(Nome);
}

QString TDODaBancoSicredi::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const QString modalidade = TrimCtrl(cedente.Modalidade);
    const QString campo = (modalidade.isEmpty() ? QStringLiteral("1") : modalidade.left(1)) + QStringLiteral("1")
                          + OnlyNumber(NossoNumeroFormatado(t)) + PadLeft(OnlyNumber(cedente.Agencia()), 4, u'0')
                          + PadLeft(OnlyNumber(CodigoPosto()), 2, u'0')
                          + PadLeft(OnlyNumber(cedente.CodigoCedente), 5, u'0') + QStringLiteral("10");
    CalcDigito.Reset();
    CalcDigito.MultiplicadorFinal = 9;
    CalcDigito.Documento = campo;
    CalcDigito.Calcular();
    const QString campoLivre = campo + QString::number(CalcDigito.DigitoFinal() > 9 ? 0 : CalcDigito.DigitoFinal());
    // A slip the bank has not numbered yet has no barcode: a short free field would give a code no
    // bank reads.
    bool soDigitos = campoLivre.size() == 25;
    for (const QChar c : campoLivre)
        soDigitos = soDigitos && c >= u'0' && c <= u'9';
    if (!soDigitos)
        throw EDODaBoleto(QStringLiteral("O layout do banco %1 - %2 não monta o campo livre do código de barras "
                                         "(25 dígitos)")
                              .arg(IntToStrZero(Numero, 3), Nome));
    const QString codigo = QStringLiteral("7489") + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10,
                                               QStringLiteral("Valor do documento"))
                           + campoLivre;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoSicredi::NomeArquivoRemessa()
{
    TDODaBoleto& boleto = Boleto();
    const QDir pasta(boleto.DirArqRemessa);
    if (!boleto.NomeArqRemessa.isEmpty())
        return pasta.filePath(boleto.NomeArqRemessa);
    const QDate hoje = boleto.Agora().date();
    static const char kMeses[] = "123456789OND";
    const QString base = pasta.filePath(PadLeft(Cedente().CodigoCedente, 5, u'0').left(5)
                                        + QLatin1Char(kMeses[hoje.month() - 1]) + hoje.toString(QStringLiteral("dd")));
    QString nome = base + QStringLiteral(".crm");
    for (int n = 1; QFileInfo::exists(nome); ++n) {
        if (n > 99999)
            throw EDODaBoleto(QStringLiteral("Não há nome livre para o arquivo de remessa de hoje na pasta:\r\n")
                              + boleto.DirArqRemessa);
        const QString extensao = n < 10 ? QStringLiteral(".rm") : n < 100 ? QStringLiteral(".m") : QStringLiteral(".");
        nome = base + extensao + QString::number(n);
    }
    return nome;
}

QString TDODaBancoSicredi::FormatarDataValorDesconto(const TDODaTitulo& titulo, const QString& formatoData)
{
    const bool ateData = titulo.TipoDesconto == TDODaTipoDesconto::tdValorFixoAteData
                         || titulo.TipoDesconto == TDODaTipoDesconto::tdPercentualAteData;
    if (Positivo(titulo.ValorDesconto) && titulo.DataDesconto.isValid() && ateData) {
        QString formato = formatoData;
        formato.replace(QStringLiteral("mm"), QStringLiteral("MM"));
        return titulo.DataDesconto.toString(formato);
    }
    return QString(formatoData.size(), u'0');
}

QString TDODaBancoSicredi::CodigoTipoDesconto(TDODaTipoDesconto tipo) const
{
    const int digito = static_cast<int>(tipo);
    if (IsCNAB240())
        return QString::number(digito);
    const bool percentual = tipo == TDODaTipoDesconto::tdPercentualAteData
                            || tipo == TDODaTipoDesconto::tdPercentualDiaCorrido
                            || tipo == TDODaTipoDesconto::tdPercentualDiaUtil;
    return percentual ? QStringLiteral("B") : QStringLiteral("A");
}

QString TDODaBancoSicredi::CodigoMoraCNAB400(const TDODaTitulo& titulo) const
{
    QString codigo = titulo.CodigoMora();
    if (!codigo.isEmpty() && QStringLiteral("12").contains(codigo))
        codigo = QChar(64 + codigo.toInt());
    if (!codigo.isEmpty() && QStringLiteral("ABC").contains(codigo))
        return codigo;
    switch (titulo.CodigoMoraJuros) {
    case TDODaCodigoJuros::cjTaxaMensal: return QStringLiteral("C");
    case TDODaCodigoJuros::cjTaxaDiaria: return QStringLiteral("B");
    default: return QStringLiteral("A");
    }
}

QString TDODaBancoSicredi::CodigoMoraCNAB240(const TDODaTitulo& titulo) const
{
    const QString codigo = titulo.CodigoMora();
    if (!codigo.isEmpty()) {
        if (codigo == QLatin1String("A"))
            return QStringLiteral("1");
        if (QStringLiteral("BC").contains(codigo))
            return QStringLiteral("2");
        return codigo;
    }
    if (titulo.ValorMoraJuros > 0)
        return (titulo.CodigoMoraJuros == TDODaCodigoJuros::cjTaxaMensal
                || titulo.CodigoMoraJuros == TDODaCodigoJuros::cjValorMensal)
                   ? QStringLiteral("2")
                   : QStringLiteral("1");
    return QStringLiteral("3");
}

double TDODaBancoSicredi::CalcularValorMoraDia(const TDODaTitulo& titulo) const
{
    switch (titulo.CodigoMoraJuros) {
    case TDODaCodigoJuros::cjValorDia:
    case TDODaCodigoJuros::cjTaxaDiaria: return titulo.ValorMoraJuros;
    case TDODaCodigoJuros::cjTaxaMensal:
    case TDODaCodigoJuros::cjValorMensal: return titulo.ValorMoraJuros / 30;
    default: return 0;
    }
}

double TDODaBancoSicredi::CalcularValorMulta(const TDODaTitulo& titulo) const
{
    if (titulo.MultaValorFixo)
        return titulo.PercentualMulta;
    return titulo.PercentualMulta / 100 * titulo.ValorDocumento().toDouble();
}

double TDODaBancoSicredi::CalcularPercentualMulta(const TDODaTitulo& titulo) const
{
    if (!titulo.MultaValorFixo)
        return titulo.PercentualMulta;
    const double valor = titulo.ValorDocumento().toDouble();
    return valor > 0 ? titulo.PercentualMulta / valor * 100 : 0;
}

QString TDODaBancoSicredi::CodigoMultaCNAB400(const TDODaTitulo& titulo) const
{
    return titulo.PercentualMulta > 0 && titulo.MultaValorFixo ? QStringLiteral("A") : QStringLiteral("B");
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoSicredi::CodigoParaTipoOcorrencia(int codigo)
{
    if (IsCNAB240()) {
        switch (codigo) {
        case 7: return SicrediT::toRetornoRecebimentoInstrucaoConcederDesconto;
        case 8: return SicrediT::toRetornoRecebimentoInstrucaoCancelarDesconto;
        case 24: return SicrediT::toRetornoRetiradoDeCartorio;
        case 25: return SicrediT::toRetornoBaixaPorProtesto;
        case 26: return SicrediT::toRetornoInstrucaoRejeitada;
        case 27: return SicrediT::toRetornoAlteracaoUsoCedente;
        case 36: return SicrediT::toRetornoBaixaRejeitada;
        case 51: return SicrediT::toRetornoTituloDDAReconhecidoPagador;
        case 52: return SicrediT::toRetornoTituloDDANaoReconhecidoPagador;
        case 91: return SicrediT::toRetornoIntensaoPagamento;
        default: break;
        }
    } else {
        switch (codigo) {
        case 7: return SicrediT::toRetornoIntensaoPagamento;
        case 10: return SicrediT::toRetornoBaixadoInstAgencia;
        case 15: return SicrediT::toRetornoLiquidadoEmCartorio;
        case 24: return SicrediT::toRetornoEntradaRejeitaCEPIrregular;
        case 27: return SicrediT::toRetornoBaixaRejeitada;
        case 29: return SicrediT::toRetornoRejeicaoSacado;
        case 32: return SicrediT::toRetornoInstrucaoRejeitada;
        case 33: return SicrediT::toRetornoAlteracaoDadosNovaEntrada;
        case 34: return SicrediT::toRetornoRetiradoDeCartorio;
        case 35: return SicrediT::toRetornoAceiteSacado;
        default: break;
        }
    }
    switch (codigo) {
    case 2: return SicrediT::toRetornoRegistroConfirmado;
    case 3: return SicrediT::toRetornoRegistroRecusado;
    case 6: return SicrediT::toRetornoLiquidado;
    case 9: return SicrediT::toRetornoBaixadoViaArquivo;
    case 10: return SicrediT::toRetornoBaixadoInstAgencia;
    case 12: return SicrediT::toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return SicrediT::toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return SicrediT::toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 17: return SicrediT::toRetornoLiquidadoAposBaixaOuNaoRegistro;
    case 19: return SicrediT::toRetornoRecebimentoInstrucaoProtestar;
    case 20: return SicrediT::toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return SicrediT::toRetornoEntradaEmCartorio;
    case 28: return SicrediT::toRetornoDebitoTarifas;
    case 30: return SicrediT::toRetornoAlteracaoDadosRejeitados;
    case 78: return SicrediT::toRetornoConfRecPedidoNegativacao;
    case 79: return SicrediT::toRetornoConfRecPedidoExclusaoNegativacao;
    case 80: return SicrediT::toRetornoConfEntradaNegativacao;
    case 81: return SicrediT::toRetornoEntradaNegativacaoRejeitada;
    case 82: return SicrediT::toRetornoConfExclusaoNegativacao;
    case 83: return SicrediT::toRetornoExclusaoNegativacaoRejeitada;
    case 84: return SicrediT::toRetornoExcusaoNegativacaoOutrosMotivos;
    case 85: return SicrediT::toRetornoOcorrenciaInfOutrosMotivos;
    default: return SicrediT::toRetornoOutrasOcorrencias;
    }
}

QString TDODaBancoSicredi::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    struct TLinha {
        SicrediT tipo;
        const char* c240;
        const char* c400;
    };
    static const TLinha kProprios[] = {
        {SicrediT::toRetornoAlteracaoDadosNovaEntrada, nullptr, "33"},
        {SicrediT::toRetornoAlteracaoUsoCedente, "27", nullptr},
        {SicrediT::toRetornoBaixadoInstAgencia, nullptr, "10"},
        {SicrediT::toRetornoBaixaPorProtesto, "25", nullptr},
        {SicrediT::toRetornoBaixaRejeitada, "36", "27"},
        {SicrediT::toRetornoEntradaRejeitaCEPIrregular, nullptr, "24"},
        {SicrediT::toRetornoInstrucaoRejeitada, "26", "32"},
        {SicrediT::toRetornoLiquidadoEmCartorio, nullptr, "15"},
        {SicrediT::toRetornoRecebimentoInstrucaoCancelarDesconto, "08", nullptr},
        {SicrediT::toRetornoRecebimentoInstrucaoConcederDesconto, "07", nullptr},
        {SicrediT::toRetornoRetiradoDeCartorio, "24", "34"},
        {SicrediT::toRetornoTituloDDANaoReconhecidoPagador, "52", nullptr},
        {SicrediT::toRetornoTituloDDAReconhecidoPagador, "51", nullptr},
        {SicrediT::toRetornoRejeicaoSacado, nullptr, "29"},
        {SicrediT::toRetornoAceiteSacado, nullptr, "35"},
        {SicrediT::toRetornoIntensaoPagamento, "91", "07"},
    };
    static const struct {
        SicrediT tipo;
        const char* codigo;
    } kComuns[] = {
        {SicrediT::toRetornoAlteracaoDadosRejeitados, "30"},
        {SicrediT::toRetornoBaixado, "09"},
        {SicrediT::toRetornoBaixadoViaArquivo, "09"},
        {SicrediT::toRetornoDebitoTarifas, "28"},
        {SicrediT::toRetornoEntradaEmCartorio, "23"},
        {SicrediT::toRetornoLiquidado, "06"},
        {SicrediT::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17"},
        {SicrediT::toRetornoRecebimentoInstrucaoAlterarVencimento, "14"},
        {SicrediT::toRetornoRecebimentoInstrucaoCancelarAbatimento, "13"},
        {SicrediT::toRetornoRecebimentoInstrucaoConcederAbatimento, "12"},
        {SicrediT::toRetornoRecebimentoInstrucaoProtestar, "19"},
        {SicrediT::toRetornoRecebimentoInstrucaoSustarProtesto, "20"},
        {SicrediT::toRetornoRegistroConfirmado, "02"},
        {SicrediT::toRetornoRegistroRecusado, "03"},
        {SicrediT::toRetornoConfRecPedidoNegativacao, "78"},
        {SicrediT::toRetornoConfRecPedidoExclusaoNegativacao, "79"},
        {SicrediT::toRetornoConfEntradaNegativacao, "80"},
        {SicrediT::toRetornoEntradaNegativacaoRejeitada, "81"},
        {SicrediT::toRetornoConfExclusaoNegativacao, "82"},
        {SicrediT::toRetornoExclusaoNegativacaoRejeitada, "83"},
        {SicrediT::toRetornoExcusaoNegativacaoOutrosMotivos, "84"},
        {SicrediT::toRetornoOcorrenciaInfOutrosMotivos, "85"},
    };
    const bool c240 = IsCNAB240();
    for (const TLinha& l : kProprios) {
        const char* codigo = c240 ? l.c240 : l.c400;
        if (l.tipo == tipo && codigo)
            return QLatin1String(codigo);
    }
    for (const auto& c : kComuns)
        if (c.tipo == tipo)
            return QLatin1String(c.codigo);
    return QStringLiteral("02");
}

QString TDODaBancoSicredi::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    if (IsCNAB240()) {
        switch (codigo) {
        case 7: return QStringLiteral("07-Confirmação do Recebimento da Instrução de desconto");
        case 8: return QStringLiteral("08-Confirmação do Recebimento do Cancelamento do desconto");
        case 24: return QStringLiteral("24-Retirada de Cartório e Manutenção em Carteira");
        case 25: return QStringLiteral("25-Protestado e Baixado");
        case 26: return QStringLiteral("26-Instrução Rejeitada");
        case 27: return QStringLiteral("27-Confirmação do Pedido de Alteração de Outros Dados");
        case 36: return QStringLiteral("36-Baixa Rejeitada");
        case 51: return QStringLiteral("51-Título Dda Reconhecido Pelo Pagador");
        case 52: return QStringLiteral("52-Título Dda não Reconhecido Pelo Pagador");
        case 91: return QStringLiteral("07-Intenção de pagamento");
        default: break;
        }
    } else {
        switch (codigo) {
        case 7: return QStringLiteral("07-Intenção de pagamento");
        case 10: return QStringLiteral("10-Baixado Conforme Instruções da Cooperativa de Crédito");
        case 15: return QStringLiteral("15-Liquidação em Cartório");
        case 24: return QStringLiteral("24-Entrada Rejeitada Por Cep Irregular");
        case 27: return QStringLiteral("27-Baixa Rejeitada");
        case 29: return QStringLiteral("29-Rejeição do Pagador");
        case 32: return QStringLiteral("32-Instrução Rejeitada");
        case 33: return QStringLiteral("33-Confirmação de Pedido de Alteração de Outros Dados");
        case 34: return QStringLiteral("34-Retirado de Cartório e Manutenção em Carteira");
        case 35: return QStringLiteral("35-Aceite do Pagador");
        default: break;
        }
    }
    switch (codigo) {
    case 2: return QStringLiteral("02-Entrada Confirmada");
    case 3: return QStringLiteral("03-Entrada Rejeitada");
    case 6: return QStringLiteral("06-Liquidação");
    case 9: return QStringLiteral("09-Baixa");
    case 12: return QStringLiteral("12-Confirmação do Recebimento Instrução de Abatimento");
    case 13: return QStringLiteral("13-Confirmação do Recebimento Instrução de Cancelamento Abatimento");
    case 14: return QStringLiteral("14-Confirmação do Recebimento Instrução Alteração de Vencimento");
    case 17: return QStringLiteral("17-Liquidação após Baixa ou Liquidação Título não Registrado");
    case 19: return QStringLiteral("19-Confirmação do Recebimento Instrução de Protesto");
    case 20: return QStringLiteral("20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto");
    case 23: return QStringLiteral("23-Entrada de Título em Cartório");
    case 28: return QStringLiteral("28-Débito de Tarifas Custas");
    case 30: return QStringLiteral("30-Alteração Rejeitada");
    case 78: return QStringLiteral("78-Confirmação de Recebimento de Pedido de Negativação");
    case 79: return QStringLiteral("79-Confirmação de Recebimento de Pedido Exclusão de Negativação");
    case 80: return QStringLiteral("80-Confirmação de Entrada de Negativação");
    case 81: return QStringLiteral("81-Entrada de Negativação Rejeitada");
    case 82: return QStringLiteral("82-Confirmação de Exclusão de Negativação");
    case 83: return QStringLiteral("83-Exclusão de Negativação Rejeitada");
    case 84: return QStringLiteral("84-Exclusão de Negativação por Outros Motivos");
    case 85: return QStringLiteral("85-Ocorrência Informacional por Outros Motivos");
    default: return QString();
    }
}

TDODaTipoOcorrencia TDODaBancoSicredi::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    switch (codigo) {
    case 2: return SicrediT::toRemessaBaixar;
    case 4: return SicrediT::toRemessaConcederAbatimento;
    case 5: return SicrediT::toRemessaCancelarAbatimento;
    case 6: return SicrediT::toRemessaAlterarVencimento;
    case 9: return SicrediT::toRemessaProtestar;
    case 18: return SicrediT::toRemessaCancelarInstrucaoProtestoBaixa;
    case 19: return SicrediT::toRemessaCancelarInstrucaoProtesto;
    case 31: return SicrediT::toRemessaOutrasOcorrencias;
    default: return SicrediT::toRemessaRegistrar;
    }
}

QString TDODaBancoSicredi::DescricaoTipoAlteracaoOutrosDados(int tipo)
{
    switch (tipo) {
    case 0: return QStringLiteral("Desconto");
    case 1: return QStringLiteral("Juros por dia");
    case 2: return QStringLiteral("Desconto por dia de antecipação ");
    case 3: return QStringLiteral("Data limite para concessão de desconto");
    case 4: return QStringLiteral("Cancelamento de protesto automático ");
    case 5: return QStringLiteral("Carteira de cobrança");
    case 6: return QStringLiteral("Cancelamento de negativação automática");
    default: return QString();
    }
}

QString TDODaBancoSicredi::CodigoTipoAlteracaoOutrosDados(int tipo)
{
    return tipo >= 0 && tipo <= 6 ? QString(QChar(u'A' + tipo)) : QStringLiteral(" ");
}

QString TDODaBancoSicredi::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    bool ok = false;
    const int numero = motivo.toInt(&ok);
    auto texto = [](const char* t) { return QString::fromUtf8(t); };

    if (IsCNAB240()) {
        const QString padrao = Padrao(motivo, QStringLiteral(" - Outros motivos"));
        switch (tipo) {
        case SicrediT::toRetornoAlteracaoDadosRejeitados:
        case SicrediT::toRetornoInstrucaoRejeitada:
        case SicrediT::toRetornoRegistroConfirmado:
        case SicrediT::toRetornoRegistroRecusado: {
            if (!ok) {
                const char* t = ProcurarMotivo("240-B", tipo, false, motivo, false, 0);
                return t ? texto(t) : QString();
            }
            const char* t = ProcurarMotivo("240-A", tipo, false, motivo, true, numero);
            return t ? texto(t) : padrao;
        }
        case SicrediT::toRetornoBaixado:
        case SicrediT::toRetornoBaixadoViaArquivo:
        case SicrediT::toRetornoLiquidado:
        case SicrediT::toRetornoLiquidadoAposBaixaOuNaoRegistro: {
            const int n = ok ? numero : 0;
            const char* t = ProcurarMotivo("240-C", tipo, false, motivo, true, n);
            QString resultado = t ? texto(t) : padrao;
            if (tipo == SicrediT::toRetornoBaixado || tipo == SicrediT::toRetornoBaixadoViaArquivo) {
                if (const char* d = ProcurarMotivo("240-D", tipo, false, motivo, true, n))
                    resultado = texto(d);
            }
            return resultado;
        }
        case SicrediT::toRetornoDebitoTarifas: {
            const char* t = !ok ? ProcurarMotivo("240-F", tipo, false, motivo, false, 0)
                                : ProcurarMotivo("240-E", tipo, false, motivo, true, numero);
            return t ? texto(t) : padrao;
        }
        default: return padrao;
        }
    }

    const QString outros = Padrao(motivo, QStringLiteral(" - Outros Motivos"));
    const QString naoIdentificados = Padrao(motivo, QStringLiteral(" - Motivos não identificados"));
    // Letters first, then the numeric value (what a code that is no number counts as differs by table).
    auto tabela = [&](const char* nome, int seNaoNumero) {
        if (const char* t = ProcurarMotivo(nome, tipo, false, motivo, false, 0))
            return texto(t);
        const char* t = ProcurarMotivo(nome, tipo, false, motivo, true, ok ? numero : seNaoNumero);
        return t ? texto(t) : outros;
    };
    switch (tipo) {
    case SicrediT::toRetornoAbatimentoCancelado:
    case SicrediT::toRetornoAbatimentoConcedido:
    case SicrediT::toRetornoBaixadoViaArquivo:
    case SicrediT::toRetornoLiquidadoEmCartorio:
    case SicrediT::toRetornoRecebimentoInstrucaoSustarProtesto:
    case SicrediT::toRetornoRegistroConfirmado:
    case SicrediT::toRetornoVencimentoAlterado:
    case SicrediT::toRetornoEntradaRejeitaCEPIrregular:
    case SicrediT::toRetornoBaixadoInstAgencia: {
        const char* t = ProcurarMotivo("400-1", tipo, true, motivo, true, ok ? numero : -1);
        return t ? texto(t) : outros;
    }
    case SicrediT::toRetornoAlteracaoDadosNovaEntrada:
    case SicrediT::toRetornoEntradaEmCartorio:
    case SicrediT::toRetornoOcorrenciasDoSacado:
    case SicrediT::toRetornoRecebimentoInstrucaoProtestar:
    case SicrediT::toRetornoExcusaoNegativacaoOutrosMotivos:
    case SicrediT::toRetornoOcorrenciaInfOutrosMotivos:
    case SicrediT::toRetornoIntensaoPagamento: {
        const char* t = ProcurarMotivo("400-2", tipo, true, motivo, false, 0);
        return t ? texto(t) : outros;
    }
    case SicrediT::toRetornoEntradaNegativacaoRejeitada:
    case SicrediT::toRetornoExclusaoNegativacaoRejeitada:
        return motivo == QLatin1String("S1") ? QStringLiteral("S1 – Rejeitado pela empresa de negativação parceira.")
                                             : naoIdentificados;
    case SicrediT::toRetornoAlteracaoDadosRejeitados: return tabela("400-4", 0);
    case SicrediT::toRetornoBaixaRejeitada: return tabela("400-5", -1);
    case SicrediT::toRetornoDebitoTarifas: return tabela("400-6", 0);
    case SicrediT::toRetornoLiquidado: return tabela("400-7", -1);
    case SicrediT::toRetornoLiquidadoAposBaixaOuNaoRegistro: return tabela("400-8", -1);
    case SicrediT::toRetornoInstrucaoRejeitada: return tabela("400-9", 0);
    case SicrediT::toRetornoRegistroRecusado: return tabela("400-10", 0);
    default: return naoIdentificados;
    }
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoSicredi::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    TDODaRegistroCNAB r = Registro(QStringLiteral("Header CNAB 400"), 400);
    r.Fixo(1, 11, QStringLiteral("01REMESSA01"), QStringLiteral("Identificação do arquivo"))
        .Alfa(12, 26, QStringLiteral("COBRANCA"), QStringLiteral("Literal do serviço"));
    SicrediDigitos(r, 27, 31, cedente.CodigoCedente, QStringLiteral("Código do beneficiário"));
    r.Num(32, 45, OnlyAlphaNum(cedente.CNPJCPF()).toUpper(), QStringLiteral("CNPJ/CPF do beneficiário"))
        .Brancos(46, 76)
        .Fixo(77, 79, QStringLiteral("748"), QStringLiteral("Número do banco"))
        .Alfa(80, 94, QStringLiteral("SICREDI"), QStringLiteral("Nome do banco"))
        .Fixo(95, 102, DataAAAAMMDD(Boleto().Agora().date()), QStringLiteral("Data de gravação"))
        .Brancos(103, 110)
        .Num(111, 117, numeroRemessa, QStringLiteral("Número da remessa"))
        .Brancos(118, 390)
        .Fixo(391, 394, QStringLiteral("2.00"), QStringLiteral("Versão do sistema"))
        .Num(395, 400, 1, QStringLiteral("Sequência do registro"));
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoSicredi::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const QString chavePix = const_cast<TDODaCedente&>(cedente).PIX().Chave;
    auto sequencia = [&linhas] { return static_cast<qint64>(linhas.size()) + 1; };

    const QString nn = OnlyNumber(NossoNumeroFormatado(titulo));
    const QString seu = PadRight(titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, 10);
    const bool registrada = StrToIntDef(TrimCtrl(cedente.Modalidade), 1) == 1;
    const QString cob = registrada ? QStringLiteral("A") : QStringLiteral("C");

    QString oco = QStringLiteral("01");
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case SicrediT::toRemessaBaixar: oco = QStringLiteral("02"); break;
    case SicrediT::toRemessaConcederAbatimento: oco = QStringLiteral("04"); break;
    case SicrediT::toRemessaCancelarAbatimento: oco = QStringLiteral("05"); break;
    case SicrediT::toRemessaAlterarVencimento: oco = QStringLiteral("06"); break;
    case SicrediT::toRemessaProtestar: oco = QStringLiteral("09"); break;
    case SicrediT::toRemessaCancelarInstrucaoProtestoBaixa: oco = QStringLiteral("18"); break;
    case SicrediT::toRemessaCancelarInstrucaoProtesto: oco = QStringLiteral("19"); break;
    case SicrediT::toRemessaOutrasOcorrencias: oco = QStringLiteral("31"); break;
    case SicrediT::toRemessaNegativacaoSerasa: oco = QStringLiteral("45"); break;
    case SicrediT::toRemessaExcluirNegativacaoSerasa: oco = QStringLiteral("75"); break;
    case SicrediT::toRemessaExcluirNegativacaoSerasaBaixar: oco = QStringLiteral("76"); break;
    default: break;
    }
    const QString alteracao = oco == QLatin1String("31")
                                  ? CodigoTipoAlteracaoOutrosDados(titulo.OcorrenciaOriginal().OutrosDados)
                                  : QStringLiteral(" ");
    const bool emissaoBanco = cedente.ResponEmissao != TDODaResponEmissao::tbCliEmite || titulo.EmissaoBanco;
    const QString emissor = emissaoBanco ? QStringLiteral("A") : QStringLiteral("B");
    const QString protesto = ParProtesto(titulo.DataProtesto(), titulo.Vencimento());
    const QString negativacao = ParProtesto(titulo.DataNegativacao, titulo.Vencimento());
    const QString documentoSacado = OnlyAlphaNum(sacado.CNPJCPF).toUpper();
    const QString documentoAvalista = OnlyAlphaNum(avalista.CNPJCPF).toUpper();
    const QString tipoSacado = documentoSacado.size() > 11 ? QStringLiteral("2") : QStringLiteral("1");

    static const struct {
        const char* especie;
        const char* letra;
    } kEspecies[] = {{"DMI", "A"}, {"DR", "B"}, {"NP", "C"}, {"NR", "D"}, {"NS", "E"},
                     {"RC", "G"},  {"LC", "H"}, {"ND", "I"}, {"DSI", "J"}, {"OS", "K"}};
    QString especie = QStringLiteral("A");
    for (const auto& e : kEspecies)
        if (titulo.EspecieDoc == QLatin1String(e.especie))
            especie = QLatin1String(e.letra);
    const QString aceite = titulo.Aceite == TDODaAceiteTitulo::atSim ? QStringLiteral("S") : QStringLiteral("N");

    titulo.SetCodigoMora(CodigoMoraCNAB400(titulo));
    const bool carne = titulo.TipoImpressao == 0;
    const QString hibrido = chavePix.isEmpty() ? QStringLiteral(" ") : QStringLiteral("H");

    TDODaRegistroCNAB r = Registro(QStringLiteral("Detalhe CNAB 400"), 400);
    r.Fixo(1, 1, QStringLiteral("1"), QStringLiteral("Tipo de registro"))
        .Fixo(2, 2, cob, QStringLiteral("Tipo de cobrança"))
        .Fixo(3, 3, registrada ? QStringLiteral("A") : QStringLiteral(" "), QStringLiteral("Tipo de carteira"))
        .Fixo(4, 4, carne ? QStringLiteral("B") : QStringLiteral("A"), QStringLiteral("Tipo de impressão"))
        .Brancos(5, 5)
        .Fixo(6, 6, hibrido, QStringLiteral("Boleto híbrido"))
        .Brancos(7, 16)
        .Fixo(17, 17, QStringLiteral("A"), QStringLiteral("Tipo de moeda"))
        .Fixo(18, 18, CodigoTipoDesconto(titulo.TipoDesconto), QStringLiteral("Tipo de desconto"))
        .Alfa(19, 19, TrimCtrl(titulo.CodigoMora()), QStringLiteral("Tipo de juros"))
        .Fixo(20, 20, CodigoMultaCNAB400(titulo), QStringLiteral("Tipo de multa"))
        .Fixo(21, 28, DataAAAAMMDD(titulo.DataMoraJuros), QStringLiteral("Data dos juros"))
        .Fixo(29, 36, DataAAAAMMDD(titulo.DataMulta), QStringLiteral("Data da multa"))
        .Brancos(37, 47);
    SicrediDigitos(r, 48, 56, nn, QStringLiteral("Nosso número"));
    auto parcela = [&](int de, int ate, int valor, const QString& campo) {
        if (carne && valor > 0)
            r.Num(de, ate, valor, campo);
        else
            r.Brancos(de, ate);
    };
    const QString emitido = titulo.EmissaoBanco ? QStringLiteral("S") : QStringLiteral("N");
    if (registrada) {
        r.Brancos(57, 62)
            .Fixo(63, 70, DataAAAAMMDD(Boleto().Agora().date()), QStringLiteral("Data da instrução"))
            .Fixo(71, 71, alteracao, QStringLiteral("Campo alterado"))
            .Fixo(72, 72, emitido, QStringLiteral("Postagem do título"))
            .Brancos(73, 73)
            .Fixo(74, 74, emissor, QStringLiteral("Emissão do boleto"));
    } else {
        r.Brancos(57, 57)
            .Fixo(58, 58, QStringLiteral("B"))
            .Brancos(59, 71)
            .Fixo(72, 72, emitido, QStringLiteral("Postagem do título"))
            .Brancos(73, 74);
    }
    parcela(75, 76, titulo.Parcela, QStringLiteral("Parcela"));
    parcela(77, 78, titulo.TotalParcelas, QStringLiteral("Total de parcelas"));
    r.Brancos(79, 82)
        .Valor(83, 92, titulo.ValorDescontoAntDia, QStringLiteral("Desconto por dia de antecipação"))
        .Num(93, 96, Centavos(CalcularPercentualMulta(titulo)), QStringLiteral("Percentual de multa"))
        .Num(97, 108, Centavos(CalcularValorMulta(titulo)), QStringLiteral("Valor da multa"))
        .Fixo(109, 110, oco, QStringLiteral("Código de ocorrência"))
        .Alfa(111, 120, seu, QStringLiteral("Seu número"))
        .Data(121, 126, titulo.Vencimento(), QStringLiteral("Vencimento"))
        .Valor(127, 139, titulo.ValorDocumento(), QStringLiteral("Valor do título"))
        .Brancos(140, 148)
        .Fixo(149, 149, especie, QStringLiteral("Espécie"))
        .Fixo(150, 150, registrada ? aceite : QStringLiteral(" "), QStringLiteral("Aceite"))
        .Data(151, 156, titulo.DataDocumento, QStringLiteral("Data de emissão"));
    if (registrada)
        r.Fixo(157, 160, protesto, QStringLiteral("Protesto"));
    else
        r.Brancos(157, 160);
    r.Num(161, 173, Centavos(CalcularValorMoraDia(titulo)), QStringLiteral("Juros por dia"))
        .Fixo(174, 179, DataDesde2000(titulo.DataDesconto), QStringLiteral("Data limite do desconto"))
        .Valor(180, 192, titulo.ValorDesconto, QStringLiteral("Valor do desconto"));
    if (registrada)
        r.Fixo(193, 196, negativacao, QStringLiteral("Negativação"))
            .Zeros(197, 205)
            .Valor(206, 218, titulo.ValorAbatimento, QStringLiteral("Valor do abatimento"));
    else
        r.Brancos(193, 196).Zeros(197, 218);
    r.Fixo(219, 219, tipoSacado, QStringLiteral("Tipo de pessoa do pagador"))
        .Fixo(220, 220, registrada ? QStringLiteral("0") : QStringLiteral(" "))
        .Num(221, 234, documentoSacado, QStringLiteral("CNPJ/CPF do pagador"))
        .Alfa(235, 274, TiraAcentos(sacado.NomeSacado), QStringLiteral("Nome do pagador"));
    const QString virgula = QStringLiteral(",");
    if (registrada) {
        r.Alfa(275, 314,
               TiraAcentos(sacado.Logradouro + virgula + sacado.Numero + virgula + sacado.Bairro + virgula
                           + sacado.Cidade + virgula + sacado.UF),
               QStringLiteral("Endereço do pagador"))
            .Zeros(315, 319)
            .Zeros(320, 325)
            .Brancos(326, 326)
            .Alfa(327, 334, OnlyNumber(sacado.CEP), QStringLiteral("CEP do pagador"))
            .Zeros(335, 339);
        if (documentoAvalista.isEmpty())
            r.Brancos(340, 353);
        else
            r.Num(340, 353, documentoAvalista, QStringLiteral("CNPJ/CPF do sacador avalista"));
        r.Alfa(354, 394, TiraAcentos(sacado.NomeSacadorAvalista()), QStringLiteral("Nome do sacador avalista"));
    } else {
        r.Alfa(275, 314, TiraAcentos(sacado.Logradouro + virgula + sacado.Numero + virgula + sacado.Bairro),
               QStringLiteral("Endereço do pagador"))
            .Zeros(315, 319)
            .Zeros(320, 325)
            .Brancos(326, 326)
            .Alfa(327, 334, OnlyNumber(sacado.CEP), QStringLiteral("CEP do pagador"))
            .Alfa(335, 359, TiraAcentos(sacado.Cidade), QStringLiteral("Cidade do pagador"))
            .Alfa(360, 361, sacado.UF, QStringLiteral("UF do pagador"))
            .Zeros(362, 366)
            .Brancos(367, 394);
    }
    r.Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
    linhas.append(Maiusculas(r.Texto()));

    if (!titulo.Mensagem.isEmpty() && titulo.OcorrenciaOriginal().Tipo != SicrediT::toRemessaBaixar) {
        auto linha = [&titulo](int i) { return i < titulo.Mensagem.size() ? titulo.Mensagem.at(i) : QString(); };
        TDODaRegistroCNAB m = Registro(QStringLiteral("Mensagem CNAB 400"), 400);
        m.Fixo(1, 1, QStringLiteral("2"), QStringLiteral("Tipo de registro")).Brancos(2, 12);
        SicrediDigitos(m, 13, 21, nn, QStringLiteral("Nosso número"));
        m.Alfa(22, 101, linha(0), QStringLiteral("Mensagem 1"))
            .Alfa(102, 181, linha(1), QStringLiteral("Mensagem 2"))
            .Alfa(182, 261, linha(2), QStringLiteral("Mensagem 3"))
            .Alfa(262, 341, linha(3), QStringLiteral("Mensagem 4"))
            .Alfa(342, 351, seu, QStringLiteral("Seu número"))
            .Brancos(352, 394)
            .Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
        linhas.append(Maiusculas(m.Texto()));
    }

    const QStringList& informativo = titulo.Informativo;
    for (int bloco = 0; bloco < 2; ++bloco) {
        const int primeira = bloco * 4;
        if (informativo.size() <= primeira || (bloco == 1 && informativo.size() < 5))
            continue;
        TDODaRegistroCNAB e = Registro(QStringLiteral("Informativo CNAB 400"), 400);
        e.Fixo(1, 2, QStringLiteral("5E"), QStringLiteral("Tipo de registro"));
        SicrediDigitos(e, 3, 7, cedente.CodigoCedente, QStringLiteral("Código do beneficiário"));
        if (registrada)
            e.Alfa(8, 17, seu, QStringLiteral("Seu número"));
        else
            SicrediDigitos(e, 8, 17, nn, QStringLiteral("Nosso número"));
        e.Brancos(18, 18).Fixo(19, 19, bloco == 0 ? cob : QStringLiteral("A"), QStringLiteral("Tipo de cobrança"));
        for (int i = 0; i < 4; ++i) {
            const int de = 20 + 82 * i;
            const int indice = primeira + i;
            e.Num(de, de + 1, indice + 1, QStringLiteral("Número da linha"))
                .Alfa(de + 2, de + 81, indice < informativo.size() ? informativo.at(indice) : QString(),
                      QStringLiteral("Linha do informativo"));
        }
        e.Brancos(348, 394).Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
        linhas.append(Maiusculas(e.Texto()));
    }

    const bool avalistaCompleto = !Vazio(avalista.NomeAvalista) && !Vazio(avalista.CNPJCPF)
                                  && !Vazio(avalista.Logradouro) && !Vazio(avalista.CEP) && !Vazio(avalista.UF)
                                  && !Vazio(avalista.Cidade);
    if (avalistaCompleto) {
        TDODaRegistroCNAB a = Registro(QStringLiteral("Sacador avalista CNAB 400"), 400);
        a.Fixo(1, 1, QStringLiteral("6"), QStringLiteral("Tipo de registro"))
            .AlfaDireita(2, 16, nn, QStringLiteral("Nosso número"))
            .Alfa(17, 26, seu, QStringLiteral("Seu número"))
            .Zeros(27, 31)
            .Num(32, 45, documentoAvalista, QStringLiteral("CNPJ/CPF do sacador avalista"))
            .Alfa(46, 86, TiraAcentos(avalista.NomeAvalista), QStringLiteral("Nome do sacador avalista"))
            .Alfa(87, 131,
                  TiraAcentos(avalista.Logradouro + virgula + avalista.Numero + virgula + avalista.Bairro + virgula
                              + avalista.Complemento),
                  QStringLiteral("Endereço do sacador avalista"))
            .Alfa(132, 151, TiraAcentos(avalista.Cidade), QStringLiteral("Cidade do sacador avalista"))
            .Alfa(152, 159, avalista.CEP, QStringLiteral("CEP do sacador avalista"))
            .Alfa(160, 161, avalista.UF, QStringLiteral("UF do sacador avalista"))
            .Brancos(162, 394)
            .Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
        linhas.append(Maiusculas(a.Texto()));
    }

    if (Positivo(titulo.ValorDesconto2) && titulo.DataDesconto2.isValid()) {
        TDODaRegistroCNAB d = Registro(QStringLiteral("Segundo desconto CNAB 400"), 400);
        d.Fixo(1, 1, QStringLiteral("7"), QStringLiteral("Tipo de registro"))
            .AlfaDireita(2, 16, nn, QStringLiteral("Nosso número"))
            .Alfa(17, 26, seu, QStringLiteral("Seu número"))
            .Num(27, 40, documentoSacado, QStringLiteral("CNPJ/CPF do pagador"))
            .Num(41, 54, documentoAvalista, QStringLiteral("CNPJ/CPF do sacador avalista"))
            .Fixo(55, 60, DataDesde2000(titulo.DataDesconto2), QStringLiteral("Data do desconto 2"))
            .Valor(61, 73, titulo.ValorDesconto2, QStringLiteral("Valor do desconto 2"))
            .Zeros(74, 79)
            .Zeros(80, 92)
            .Brancos(93, 394)
            .Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
        linhas.append(Maiusculas(d.Texto()));
    }

    if (!chavePix.isEmpty()) {
        TDODaRegistroCNAB p = Registro(QStringLiteral("Pix CNAB 400"), 400);
        p.Fixo(1, 1, QStringLiteral("8"), QStringLiteral("Tipo de registro"))
            .Alfa(2, 16, nn, QStringLiteral("Nosso número"))
            .Brancos(17, 17)
            .Fixo(18, 18, QStringLiteral("H"), QStringLiteral("Boleto híbrido"))
            .Brancos(19, 30)
            .Alfa(31, 40, seu, QStringLiteral("Seu número"))
            .AlfaDireita(41, 75, titulo.QrCode().txId, QStringLiteral("TXID"))
            .Brancos(76, 394)
            .Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
        linhas.append(Maiusculas(p.Texto()));
    }
}

void TDODaBancoSicredi::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(QStringLiteral("Trailer CNAB 400"), 400);
    r.Fixo(1, 5, QStringLiteral("91748"), QStringLiteral("Identificação do trailer"));
    SicrediDigitos(r, 6, 10, Cedente().CodigoCedente, QStringLiteral("Código do beneficiário"));
    r.Brancos(11, 394).Num(395, 400, static_cast<qint64>(linhas.size()) + 1, QStringLiteral("Sequência do registro"));
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoSicredi::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = Boleto().Agora();
    const QString tipoInscricao = cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? QStringLiteral("1")
                                                                                       : QStringLiteral("2");
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();

    TDODaRegistroCNAB a = Registro(QStringLiteral("Header de arquivo CNAB 240"), 240);
    a.Fixo(1, 8, QStringLiteral("74800000"), QStringLiteral("Banco, lote e tipo de registro"))
        .Brancos(9, 17)
        .Fixo(18, 18, tipoInscricao, QStringLiteral("Tipo de inscrição"))
        .Num(19, 32, documento, QStringLiteral("CNPJ/CPF"))
        .Brancos(33, 52);
    SicrediDigitos(a, 53, 57, cedente.Agencia(), QStringLiteral("Agência"));
    a.Brancos(58, 58);
    SicrediDigitos(a, 59, 70, cedente.Conta(), QStringLiteral("Conta"));
    a.Fixo(71, 71, PadRight(cedente.ContaDigito, 1, u'0'), QStringLiteral("Dígito da conta"))
        .Alfa(72, 72, cedente.DigitoVerificadorAgenciaConta, QStringLiteral("Dígito da agência e conta"))
        .Alfa(73, 102, cedente.Nome, QStringLiteral("Nome da empresa"))
        .Alfa(103, 132, QStringLiteral("SICREDI"), QStringLiteral("Nome do banco"))
        .Brancos(133, 142)
        .Fixo(143, 143, QStringLiteral("1"), QStringLiteral("Código remessa"))
        .Data(144, 151, agora.date(), QStringLiteral("Data de geração"))
        .Fixo(152, 157, agora.time().toString(QStringLiteral("HHmmss")), QStringLiteral("Hora de geração"))
        .Num(158, 163, numeroRemessa, QStringLiteral("Número da remessa"))
        .Num(164, 166, LayoutVersaoArquivo, QStringLiteral("Versão do layout do arquivo"))
        .Fixo(167, 171, QStringLiteral("01600"), QStringLiteral("Densidade de gravação"))
        .Brancos(172, 240);

    TDODaRegistroCNAB l = Registro(QStringLiteral("Header de lote CNAB 240"), 240);
    l.Fixo(1, 3, QStringLiteral("748"), QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0001"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("1"), QStringLiteral("Tipo de registro"))
        .Fixo(9, 9, QStringLiteral("R"), QStringLiteral("Tipo de operação"))
        .Fixo(10, 11, QStringLiteral("01"), QStringLiteral("Tipo de serviço"))
        .Brancos(12, 13)
        .Num(14, 16, LayoutVersaoLote, QStringLiteral("Versão do layout do lote"))
        .Brancos(17, 17)
        .Fixo(18, 18, tipoInscricao, QStringLiteral("Tipo de inscrição"))
        .Num(19, 33, documento, QStringLiteral("CNPJ/CPF"))
        .Brancos(34, 53);
    SicrediDigitos(l, 54, 58, cedente.Agencia(), QStringLiteral("Agência"));
    l.Brancos(59, 59);
    SicrediDigitos(l, 60, 71, cedente.Conta(), QStringLiteral("Conta"));
    l.Alfa(72, 72, cedente.ContaDigito, QStringLiteral("Dígito da conta"))
        .Alfa(73, 73, cedente.DigitoVerificadorAgenciaConta, QStringLiteral("Dígito da agência e conta"))
        .Alfa(74, 103, cedente.Nome, QStringLiteral("Nome da empresa"))
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, QStringLiteral("Número da remessa"))
        .Data(192, 199, agora.date(), QStringLiteral("Data de gravação"))
        .Zeros(200, 207)
        .Brancos(208, 240);
    return Maiusculas(a.Texto() + QStringLiteral("\r\n") + l.Texto());
}

QString TDODaBancoSicredi::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const QString chavePix = cedente.PIX().Chave;

    const QString aceite = titulo.Aceite == TDODaAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N");
    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {{"DMI", "03"}, {"DSI", "05"}, {"DR", "06"}, {"LC", "07"}, {"NP", "12"},
                     {"NPR", "13"}, {"NS", "16"},  {"RC", "17"}, {"ND", "19"}, {"BP", "32"}};
    QString especie = QStringLiteral("99");
    for (const auto& e : kEspecies)
        if (titulo.EspecieDoc == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    QString movimento = QStringLiteral("01");
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case SicrediT::toRemessaBaixar: movimento = QStringLiteral("02"); break;
    case SicrediT::toRemessaConcederAbatimento: movimento = QStringLiteral("04"); break;
    case SicrediT::toRemessaCancelarAbatimento: movimento = QStringLiteral("05"); break;
    case SicrediT::toRemessaAlterarVencimento: movimento = QStringLiteral("06"); break;
    case SicrediT::toRemessaConcederDesconto: movimento = QStringLiteral("07"); break;
    case SicrediT::toRemessaCancelarDesconto: movimento = QStringLiteral("08"); break;
    case SicrediT::toRemessaProtestar: movimento = QStringLiteral("09"); break;
    case SicrediT::toRemessaCancelarInstrucaoProtestoBaixa: movimento = QStringLiteral("10"); break;
    case SicrediT::toRemessaCancelarInstrucaoProtesto: movimento = QStringLiteral("11"); break;
    case SicrediT::toRemessaAlterarJurosMora: movimento = QStringLiteral("12"); break;
    case SicrediT::toRemessaDispensarJuros: movimento = QStringLiteral("13"); break;
    case SicrediT::toRemessaAlterarDesconto: movimento = QStringLiteral("16"); break;
    case SicrediT::toRemessaNaoConcederDesconto: movimento = QStringLiteral("17"); break;
    case SicrediT::toRemessaOutrasOcorrencias: movimento = QStringLiteral("31"); break;
    case SicrediT::toRemessaNegativacaoSerasa: movimento = QStringLiteral("45"); break;
    case SicrediT::toRemessaExcluirNegativacaoSerasa: movimento = QStringLiteral("75"); break;
    case SicrediT::toRemessaExcluirNegativacaoSerasaBaixar: movimento = QStringLiteral("76"); break;
    default: break;
    }

    QString codigoProtesto = QStringLiteral("3");
    qint64 diasProtesto = 0;
    const QDate vencimento = titulo.Vencimento();
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento) {
        codigoProtesto = QStringLiteral("1");
        diasProtesto = vencimento.daysTo(titulo.DataProtesto());
    } else if (titulo.DataNegativacao.isValid() && vencimento.isValid()
               && titulo.DataNegativacao >= vencimento.addDays(3)) {
        codigoProtesto = QStringLiteral("8");
        diasProtesto = vencimento.daysTo(titulo.DataNegativacao);
    }
    if (movimento == QLatin1String("75") || movimento == QLatin1String("76"))
        codigoProtesto = QStringLiteral("9");

    auto tipoPessoa = [](TDODaPessoa p, const QString& outro) {
        return p == TDODaPessoa::pFisica ? QStringLiteral("1") : p == TDODaPessoa::pJuridica ? QStringLiteral("2") : outro;
    };
    const QString tipoSacado = tipoPessoa(sacado.Pessoa, QStringLiteral("9"));
    const QString tipoAvalista = tipoPessoa(avalista.Pessoa, QStringLiteral("0"));

    QtdRegsCobranca = chavePix.isEmpty() ? 3 : 4;
    QString endereco = sacado.Logradouro;
    if (!sacado.Numero.isEmpty())
        endereco += QStringLiteral(", ") + sacado.Numero;
    endereco = TrimCtrl(endereco);

    QString emissao = QStringLiteral("22");
    switch (cedente.ResponEmissao) {
    case TDODaResponEmissao::tbCliEmite: emissao = QStringLiteral("22"); break;
    case TDODaResponEmissao::tbBancoEmite: emissao = QStringLiteral("11"); break;
    case TDODaResponEmissao::tbBancoReemite: emissao = QStringLiteral("41"); break;
    case TDODaResponEmissao::tbBancoNaoReemite: emissao = QStringLiteral("52"); break;
    case TDODaResponEmissao::tbBancoPreEmite: emissao = QStringLiteral("  "); break;
    }
    const double percentualMulta = CalcularPercentualMulta(titulo);
    const QString codigoMora = CodigoMoraCNAB240(titulo);

    qint64 posicao = 0;
    while (posicao < boleto.ListadeBoletosCount() && &boleto.ListadeBoletos(static_cast<int>(posicao)) != &titulo)
        ++posicao;
    const qint64 base = posicao * QtdRegsCobranca;

    QStringList segmentos;
    TDODaRegistroCNAB p = Registro(QStringLiteral("Segmento P CNAB 240"), 240);
    p.Fixo(1, 8, QStringLiteral("74800013"), QStringLiteral("Banco, lote e tipo de registro"))
        .Num(9, 13, base + 1, QStringLiteral("Número do registro no lote"))
        .Fixo(14, 14, QStringLiteral("P"), QStringLiteral("Segmento"))
        .Brancos(15, 15)
        .Fixo(16, 17, movimento, QStringLiteral("Código de movimento"));
    SicrediDigitos(p, 18, 22, cedente.Agencia(), QStringLiteral("Agência"));
    p.Brancos(23, 23);
    SicrediDigitos(p, 24, 35, cedente.Conta(), QStringLiteral("Conta"));
    p.Alfa(36, 36, cedente.ContaDigito, QStringLiteral("Dígito da conta"))
        .Brancos(37, 37)
        .Alfa(38, 57, PadRight(OnlyNumber(NossoNumeroFormatado(titulo)), 20, u'0'), QStringLiteral("Nosso número"))
        .Fixo(58, 58, QStringLiteral("1"), QStringLiteral("Carteira"))
        .Fixo(59, 59, QStringLiteral("1"), QStringLiteral("Forma de cadastramento"))
        .Fixo(60, 60, CodigoTipoDocumento(), QStringLiteral("Tipo de documento"))
        .Fixo(61, 62, emissao, QStringLiteral("Emissão e distribuição"))
        .Alfa(63, 77, titulo.NumeroDocumento, QStringLiteral("Número do documento"))
        .Data(78, 85, vencimento, QStringLiteral("Vencimento"))
        .Valor(86, 100, titulo.ValorDocumento(), QStringLiteral("Valor do título"))
        .Zeros(101, 105)
        .Brancos(106, 106)
        .Fixo(107, 108, especie, QStringLiteral("Espécie"))
        .Fixo(109, 109, aceite, QStringLiteral("Aceite"))
        .Data(110, 117, titulo.DataDocumento, QStringLiteral("Data de emissão"))
        .Alfa(118, 118, codigoMora, QStringLiteral("Código de juros"))
        .Data(119, 126, titulo.DataMoraJuros, QStringLiteral("Data dos juros"))
        .Num(127, 141, Centavos(titulo.ValorMoraJuros), QStringLiteral("Juros de mora"))
        .Fixo(142, 142, CodigoTipoDesconto(titulo.TipoDesconto), QStringLiteral("Código do desconto"))
        .Fixo(143, 150, FormatarDataValorDesconto(titulo, QStringLiteral("ddmmyyyy")), QStringLiteral("Data do desconto"))
        .Valor(151, 165, titulo.ValorDesconto, QStringLiteral("Valor do desconto"))
        .Valor(166, 180, titulo.ValorIOF, QStringLiteral("Valor do IOF"))
        .Valor(181, 195, titulo.ValorAbatimento, QStringLiteral("Valor do abatimento"))
        .Alfa(196, 220, titulo.SeuNumero, QStringLiteral("Uso da empresa"))
        .Fixo(221, 221, codigoProtesto, QStringLiteral("Código de protesto"))
        .Num(222, 223, diasProtesto, QStringLiteral("Prazo de protesto"))
        .Fixo(224, 224, QStringLiteral("1"), QStringLiteral("Código de baixa"))
        .Zeros(225, 227)
        .Fixo(228, 229, QStringLiteral("09"), QStringLiteral("Código da moeda"))
        .Zeros(230, 239)
        .Brancos(240, 240);
    segmentos.append(p.Texto());

    const QString cep = PadLeft(OnlyNumber(sacado.CEP), 8, u'0');
    TDODaRegistroCNAB q = Registro(QStringLiteral("Segmento Q CNAB 240"), 240);
    q.Fixo(1, 3, QStringLiteral("748"), QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0001"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("3"), QStringLiteral("Tipo de registro"))
        .Num(9, 13, base + 2, QStringLiteral("Número do registro no lote"))
        .Fixo(14, 14, QStringLiteral("Q"), QStringLiteral("Segmento"))
        .Brancos(15, 15)
        .Fixo(16, 17, movimento, QStringLiteral("Código de movimento"))
        .Fixo(18, 18, tipoSacado, QStringLiteral("Tipo de inscrição do pagador"));
    if (sacado.CNPJCPF.isEmpty())
        q.Brancos(19, 33);
    else
        q.Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), QStringLiteral("CNPJ/CPF do pagador"));
    q.Alfa(34, 73, TiraAcentos(sacado.NomeSacado), QStringLiteral("Nome do pagador"))
        .Alfa(74, 113, endereco, QStringLiteral("Endereço do pagador"))
        .Alfa(114, 128, TiraAcentos(sacado.Bairro), QStringLiteral("Bairro do pagador"))
        .Fixo(129, 133, cep.left(5), QStringLiteral("CEP do pagador"))
        .Fixo(134, 136, cep.mid(5, 3), QStringLiteral("Sufixo do CEP do pagador"))
        .Alfa(137, 151, TiraAcentos(sacado.Cidade), QStringLiteral("Cidade do pagador"))
        .AlfaDireita(152, 153, sacado.UF, QStringLiteral("UF do pagador"))
        .Fixo(154, 154, tipoAvalista, QStringLiteral("Tipo de inscrição do sacador avalista"));
    if (avalista.CNPJCPF.isEmpty())
        q.Brancos(155, 169);
    else
        q.Num(155, 169, OnlyAlphaNum(avalista.CNPJCPF).toUpper(), QStringLiteral("CNPJ/CPF do sacador avalista"));
    q.Alfa(170, 209, TiraAcentos(avalista.NomeAvalista), QStringLiteral("Nome do sacador avalista"))
        .Zeros(210, 212)
        .Brancos(213, 240);
    segmentos.append(q.Texto());

    TDODaRegistroCNAB r = Registro(QStringLiteral("Segmento R CNAB 240"), 240);
    r.Num(1, 3, Numero, QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0001"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("3"), QStringLiteral("Tipo de registro"))
        .Num(9, 13, base + 3, QStringLiteral("Número do registro no lote"))
        .Fixo(14, 14, QStringLiteral("R"), QStringLiteral("Segmento"))
        .Brancos(15, 15)
        .Fixo(16, 17, movimento, QStringLiteral("Código de movimento"))
        .Fixo(18, 18, CodigoTipoDesconto(titulo.TipoDesconto2), QStringLiteral("Código do desconto 2"))
        .Data(19, 26, Positivo(titulo.ValorDesconto2) ? titulo.DataDesconto2 : QDate(), QStringLiteral("Data do desconto 2"))
        .Valor(27, 41, titulo.ValorDesconto2, QStringLiteral("Valor do desconto 2"))
        .Fixo(42, 42, CodigoTipoDesconto(titulo.TipoDesconto3), QStringLiteral("Código do desconto 3"))
        .Data(43, 50, Positivo(titulo.ValorDesconto3) ? titulo.DataDesconto3 : QDate(), QStringLiteral("Data do desconto 3"))
        .Valor(51, 65, titulo.ValorDesconto3, QStringLiteral("Valor do desconto 3"))
        .Fixo(66, 66, QStringLiteral("2"), QStringLiteral("Código da multa"))
        .Data(67, 74, titulo.DataMulta, QStringLiteral("Data da multa"))
        .Num(75, 89, percentualMulta > 0 ? Centavos(percentualMulta) : 0, QStringLiteral("Multa"))
        .Brancos(90, 199)
        .Zeros(200, 207)
        .Zeros(208, 210)
        .Zeros(211, 215)
        .Fixo(216, 216, QStringLiteral("0"))
        .Zeros(217, 228)
        .Brancos(229, 230)
        .Fixo(231, 231, QStringLiteral("0"))
        .Brancos(232, 240);
    segmentos.append(r.Texto());

    if (chavePix.isEmpty())
        return Maiusculas(segmentos.join(QStringLiteral("\r\n")));

    TDODaRegistroCNAB y = Registro(QStringLiteral("Segmento Y CNAB 240"), 240);
    y.Num(1, 3, Numero, QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0001"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("3"), QStringLiteral("Tipo de registro"))
        .Num(9, 13, base + 4, QStringLiteral("Número do registro no lote"))
        .Fixo(14, 14, QStringLiteral("Y"), QStringLiteral("Segmento"))
        .Brancos(15, 15)
        .Fixo(16, 17, QStringLiteral("01"), QStringLiteral("Código de movimento"))
        .Fixo(18, 19, QStringLiteral("04"), QStringLiteral("Identificação do registro opcional"))
        .Brancos(20, 81)
        .Alfa(82, 158, chavePix, QStringLiteral("Chave Pix"))
        .Alfa(159, 193, titulo.QrCode().txId, QStringLiteral("TXID"))
        .Brancos(194, 240);
    segmentos.append(y.Texto());
    return segmentos.join(QStringLiteral("\r\n"));
}

QString TDODaBancoSicredi::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    const qint64 registros = (static_cast<qint64>(linhas.size()) - 1) * QtdRegsCobranca;
    TDODaRegistroCNAB l = Registro(QStringLiteral("Trailer de lote CNAB 240"), 240);
    l.Num(1, 3, Numero, QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0001"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("5"), QStringLiteral("Tipo de registro"))
        .Brancos(9, 17)
        .Num(18, 23, registros + 2, QStringLiteral("Quantidade de registros do lote"))
        .Zeros(24, 29)
        .Zeros(30, 46)
        .Zeros(47, 52)
        .Zeros(53, 69)
        .Zeros(70, 75)
        .Zeros(76, 92)
        .Zeros(93, 98)
        .Zeros(99, 115)
        .Brancos(116, 240);
    TDODaRegistroCNAB a = Registro(QStringLiteral("Trailer de arquivo CNAB 240"), 240);
    a.Fixo(1, 3, QStringLiteral("748"), QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("9999"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("9"), QStringLiteral("Tipo de registro"))
        .Brancos(9, 17)
        .Num(18, 23, 1, QStringLiteral("Quantidade de lotes"))
        .Num(24, 29, registros + 4, QStringLiteral("Quantidade de registros do arquivo"))
        .Zeros(30, 35)
        .Brancos(36, 240);
    return l.Texto() + QStringLiteral("\r\n") + a.Texto();
}

// ---------------------------------------------------------------- return files

int TDODaBancoSicredi::PosicaoNossoNumeroRetorno()
{
    return 48;
}

QString TDODaBancoSicredi::ExtrairNossoNumeroRetorno(const QString& linha)
{
    const int tamanho = Boleto().LerNossoNumeroCompleto ? TamanhoMaximoNossoNum : TamanhoMaximoNossoNum - 1;
    return Copy(linha, PosicaoNossoNumeroRetorno(), tamanho);
}

void TDODaBancoSicredi::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB header(linhas.first(), 0);
    if (header.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    // A file without its trailer was cut short: its last detail would be taken for the trailer.
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral(": a última linha não é o trailer do arquivo de retorno"));

    const QString codigo = header.Alfa(27, 31).trimmed();
    const QString documento = header.Alfa(32, 45).trimmed();
    boleto.NumeroArquivo = header.Num(111, 117);
    boleto.DataArquivo = LerAAAAMMDD(header.Alfa(95, 102));
    if (!boleto.LeCedenteRetorno && OnlyNumber(cedente.CodigoCedente) != codigo)
        throw EDODaBoleto(QStringLiteral("Agencia\\Conta do arquivo inválido"));

    cedente.TipoInscricao = TDODaPessoaCedente::pJuridica;
    if (documento.left(10) != QLatin1String("0000000000")) {
        QString texto = documento;
        try {
            ValidarCNPJ(documento);
        } catch (const EDODaBoleto&) {
            texto = documento.mid(3, 11);
            cedente.TipoInscricao = TDODaPessoaCedente::pFisica;
        }
        try {
            cedente.SetCNPJCPF(texto);
        } catch (const EDODaBoleto&) {
        }
    }
    cedente.CodigoCedente = codigo;

    boleto.LimparListadeBoletos();
    const int tamanhoNossoNumero = TamanhoMaximoNossoNum;
    TamanhoMaximoNossoNum = 9;
    struct Restaurar {
        TDODaBancoSicredi* layout;
        int tamanho;
        ~Restaurar() { layout->TamanhoMaximoNossoNum = tamanho; }
    } restaurar{this, tamanhoNossoNumero};

    TDODaTitulo* ultimo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const QString& linha = linhas.at(i);
        const TDODaLinhaCNAB l(linha, i);
        if (linha.startsWith(u'8')) {
            if (ultimo) {
                TDODaBoletoPIXQRCode& qr = ultimo->QrCode();
                qr.txId = TrimCtrl(l.Alfa(21, 55));
                qr.url = TrimCtrl(l.Alfa(57, 133));
                qr.emv = TrimCtrl(l.Alfa(135, 390));
            }
            continue;
        }
        if (!linha.startsWith(u'1'))
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        ultimo = &titulo;
        const QString carac = l.Alfa(2, 2);
        if (carac == QLatin1String("A"))
            titulo.CaracTitulo = TDODaCaracTitulo::tcSimples;
        else if (carac == QLatin1String("B"))
            titulo.CaracTitulo = TDODaCaracTitulo::tcCaucionada;
        else if (carac == QLatin1String("C"))
            titulo.CaracTitulo = TDODaCaracTitulo::tcDescontada;
        else if (carac == QLatin1String("D"))
            titulo.CaracTitulo = TDODaCaracTitulo::tcVinculada;
        titulo.SetCarteira(l.Alfa(14, 14));
        const bool simples = titulo.Carteira() == QLatin1String("1") || titulo.Carteira() == QLatin1String("A");
        int motivos = 1;
        if (simples) {
            titulo.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
            titulo.SetVencimento(l.Data(147, 152));
            const QString letra = TrimCtrl(l.Alfa(175, 175));
            static const struct {
                const char* letra;
                const char* especie;
            } kEspecies[] = {{"", "OS"},  {"K", "OS"}, {"A", "DMI"}, {"B", "DR"}, {"C", "NP"}, {"D", "NR"},
                             {"E", "NS"}, {"G", "RC"}, {"H", "LC"},  {"I", "ND"}, {"J", "DSI"}};
            for (const auto& e : kEspecies)
                if (letra == QLatin1String(e.letra))
                    titulo.EspecieDoc = QLatin1String(e.especie);
            titulo.ValorDespesaCobranca = l.Valor(176, 188);
            titulo.ValorOutrasDespesas = l.Valor(189, 201);
            motivos = 5;
        } else {
            titulo.SetNossoNumero(l.Alfa(48, 56));
        }
        titulo.SeuNumero = l.Alfa(117, 126);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        if (l.Num(329, 336) != 0)
            titulo.DataCredito = LerAAAAMMDD(l.Alfa(329, 336));

        const int ocorrencia = l.Num(109, 110);
        const TDODaTipoOcorrencia tipo = CodigoParaTipoOcorrencia(ocorrencia);
        titulo.OcorrenciaOriginal().Tipo = tipo;
        titulo.DataOcorrencia = l.Data(111, 116);

        if (ocorrencia == 19) {
            const QString aceite = l.Alfa(295, 295);
            titulo.MotivoRejeicaoComando.append(aceite);
            titulo.DescricaoMotivoRejeicaoComando.append(aceite == QLatin1String("A") ? QStringLiteral("A - Aceito")
                                                                                      : QStringLiteral("D - Desprezado"));
        } else {
            for (int m = 0; m < motivos; ++m) {
                const QString codigoMotivo = l.Alfa(319 + 2 * m, 320 + 2 * m);
                if (m > 0 && (codigoMotivo == QLatin1String("00") || Vazio(codigoMotivo)))
                    continue;
                titulo.MotivoRejeicaoComando.append(codigoMotivo);
                titulo.DescricaoMotivoRejeicaoComando.append(DescricaoMotivoRejeicaoCNAB240(tipo, codigoMotivo));
            }
        }
    }
}

void TDODaBancoSicredi::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB header(linhas.first(), 0);
    if (header.Num(1, 3, -1) != Numero)
        throw EDODaBoleto(u'"' + boleto.NomeArqRetorno + u'"' + QStringLiteral(" não é um arquivo de retorno do(a) ")
                          + Nome.toUpper());
    if (linhas.size() < 2 || TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != QLatin1String("9"))
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral(": a última linha não é o trailer do arquivo de retorno"));

    if (boleto.LeCedenteRetorno)
        cedente.TipoInscricao = header.Num(18, 18) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    const QString documento = cedente.TipoInscricao == TDODaPessoaCedente::pJuridica ? header.Alfa(19, 32)
                                                                                     : header.Alfa(22, 32);
    const QString codigo = header.Alfa(33, 37);
    const QString agencia = header.Alfa(54, 57);
    const QString agenciaDigito = header.Alfa(58, 58);
    const QString conta = header.Alfa(59, 70);
    const QString contaDigito = header.Alfa(71, 71);
    const QString nome = TrimCtrl(header.Alfa(73, 102));
    boleto.DataArquivo = SicrediLerDDMMAAAA(header, 144);
    boleto.NumeroArquivo = header.Num(158, 163);
    if (linhas.size() > 1) {
        const TDODaLinhaCNAB lote(linhas.at(1), 1);
        const QString dia = lote.Alfa(200, 201);
        if (dia != QLatin1String("00") && !Vazio(dia))
            boleto.DataCreditoLanc = SicrediLerDDMMAAAA(lote, 200);
    }

    ValidarCedenteRetorno(agencia, codigo, QString(), true);

    cedente.Nome = nome;
    if (documento.left(10) != QLatin1String("0000000000")) {
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const EDODaBoleto&) {
        }
    }
    cedente.CodigoCedente = codigo;
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = OnlyNumber(agenciaDigito);
    cedente.SetConta(conta);
    cedente.ContaDigito = contaDigito;
    cedente.TipoInscricao = TDODaPessoaCedente::pJuridica;

    boleto.LimparListadeBoletos();
    const int tamanhoNossoNumero = TamanhoMaximoNossoNum;
    TamanhoMaximoNossoNum = 9;
    struct Restaurar {
        TDODaBancoSicredi* layout;
        int tamanho;
        ~Restaurar() { layout->TamanhoMaximoNossoNum = tamanho; }
    } restaurar{this, tamanhoNossoNumero};

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB t(linhas.at(i), i);
        const TDODaLinhaCNAB u(linhas.at(i + 1), i + 1);
        if (t.Alfa(14, 14) != QLatin1String("T"))
            continue;
        QString y;
        if (i + 2 < linhas.size() && TDODaLinhaCNAB(linhas.at(i + 2)).Alfa(14, 14) == QLatin1String("Y"))
            y = linhas.at(i + 2);
        const TDODaLinhaCNAB ly(y, i + 2);

        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        TDODaSacado& sacado = titulo.Sacado();
        const QString pessoa = t.Alfa(133, 133);
        if (pessoa == QLatin1String("1")) {
            sacado.Pessoa = TDODaPessoa::pFisica;
            sacado.CNPJCPF = t.Alfa(138, 148);
        } else if (pessoa == QLatin1String("2")) {
            sacado.Pessoa = TDODaPessoa::pJuridica;
            sacado.CNPJCPF = t.Alfa(135, 148);
        } else {
            sacado.Pessoa = TDODaPessoa::pOutras;
            sacado.CNPJCPF = t.Alfa(134, 148);
        }
        sacado.NomeSacado = TrimCtrl(t.Alfa(149, 188));
        titulo.NumeroDocumento = TrimCtrl(t.Alfa(59, 73));
        titulo.SeuNumero = TrimCtrl(t.Alfa(106, 130));
        titulo.SetCarteira(t.Alfa(58, 58));
        titulo.SetNossoNumero(TrimCtrl(t.Alfa(38, boleto.LerNossoNumeroCompleto ? 46 : 45)));
        titulo.SetVencimento(SicrediLerDDMMAAAA(t, 74));
        titulo.SetValorDocumento(t.Valor(82, 96));
        titulo.ValorDespesaCobranca = t.Valor(199, 213);
        titulo.ValorMoraJuros = u.Valor(18, 32).toDouble();
        titulo.ValorDesconto = u.Valor(33, 47);
        titulo.ValorAbatimento = u.Valor(48, 62);
        titulo.ValorIOF = u.Valor(63, 77);
        titulo.ValorPago = u.Valor(78, 92);
        titulo.ValorRecebido = u.Valor(93, 107);
        titulo.ValorOutrasDespesas = u.Valor(108, 122);
        titulo.ValorOutrosCreditos = u.Valor(123, 137);
        titulo.DataOcorrencia = SicrediLerDDMMAAAA(u, 138);
        titulo.DataCredito = Vazio(u.Alfa(146, 147)) ? titulo.DataOcorrencia : SicrediLerDDMMAAAA(u, 146);
        const TDODaTipoOcorrencia tipo = CodigoParaTipoOcorrencia(t.Num(16, 17));
        titulo.OcorrenciaOriginal().Tipo = tipo;

        const QString url = TrimCtrl(ly.Alfa(82, 158));
        const QString txId = TrimCtrl(ly.Alfa(159, 193));
        if (!url.isEmpty() && !txId.isEmpty())
            titulo.QrCode().GerarQRCodeDinamico(url, txId, titulo);

        for (int c = 214; c <= 222; c += 2) {
            const QString motivo = t.Alfa(c, c + 1);
            if (Vazio(motivo))
                continue;
            titulo.MotivoRejeicaoComando.append(motivo);
            titulo.DescricaoMotivoRejeicaoComando.append(DescricaoMotivoRejeicaoCNAB240(tipo, motivo));
        }
    }
}

} // namespace doda
