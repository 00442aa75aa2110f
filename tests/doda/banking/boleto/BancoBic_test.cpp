// BIC Banco (slips of bank 237, remittance of bank 320): the printed and the remitted nosso-número
// digits, the free field, the instruction field of the detail, and the code book.
#include "doda/banking/banks/DODaBancoBic.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoBic& Bic(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBicBanco);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("123");
    c.Modalidade = QStringLiteral("019");
    c.CodigoTransmissao = QStringLiteral("1234567890");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoBic&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& carteira, const QString& nosso)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    return t;
}

} // namespace

TEST(BancoBic, PrintedAndRemittedDigits)
{
    TDODaBoleto boleto;
    TDODaBancoBic& bic = Bic(boleto);
    const struct {
        const char *nosso, *impresso, *remessa;
    } casos[] = {
        {"7", "09/19123000007-P", "4"}, // remainder 1 prints P
        {"1", "09/19123000001-0", "5"}, // remainder 0 prints 0
        {"4", "09/19123000004-5", "0"}, // remitted: remainder 1 gives 0
        {"9", "09/19123000009-6", "1"}, // remitted: remainder 0 gives 1
        {"3", "09/19123000003-7", "1"}, // remitted: remainder 10 gives 1
    };
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, QStringLiteral("09"), QLatin1String(c.nosso));
        EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QLatin1String(c.impresso));
        EXPECT_EQ(bic.CalcularDigitoNossoNumeroRemessa(t), QLatin1String(c.remessa)) << c.nosso;
    }
    const QString codigo = boleto.Banco().CodigoBarras44(boleto.ListadeBoletos(0));
    EXPECT_TRUE(codigo.startsWith(QStringLiteral("2379")));
    EXPECT_EQ(codigo.mid(19), QStringLiteral("1234091912300000700123450"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(boleto.ListadeBoletos(0)), QStringLiteral("1234-/0012345-6"));

    // A beneficiary code of another width would shift the free field: no such barcode.
    boleto.Cedente().CodigoCedente = QStringLiteral("1234");
    EXPECT_THROW(boleto.Banco().CodigoBarras44(boleto.ListadeBoletos(0)), EDODaBoleto);
}

TEST(BancoBic, DetailCarteiraCodeAndInstructions)
{
    const struct {
        const char* carteira;
        int ocorrencia, protesto; // protest days after the due date; -1 none
        const char *instrucao1, *esperado; // column 108, 109-110, 157-160, 392-393
    } casos[] = {
        {"9", 1, 10, "06", "4|01|0700|10"},
        {" 09", 1, 0, " 6", "4|01|0600|  "}, // protest on the due date: the slip's instructions
        {"09", 31, -1, "", "4|31|9999|  "},
        {"09", 31, 3, "", "4|31|0700|03"},
        {"01", 2, -1, "1", "1|02|0100|  "},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Bic(boleto);
        TDODaTitulo& t = Titulo(boleto, QLatin1String(c.carteira), QStringLiteral("7"));
        t.OcorrenciaOriginal().Tipo = boleto.Banco().BancoClass().CodigoParaTipoOcorrenciaRemessa(c.ocorrencia);
        t.Instrucao1 = QLatin1String(c.instrucao1);
        if (c.protesto >= 0)
            t.SetDataProtesto(t.Vencimento().addDays(c.protesto));
        QStringList linhas{QStringLiteral("header")};
        boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
        ASSERT_EQ(linhas.size(), 3);
        const QString& l = linhas.at(1);
        EXPECT_EQ(QStringList({l.mid(107, 1), l.mid(108, 2), l.mid(156, 4), l.mid(391, 2)}).join(u'|'), QLatin1String(c.esperado))
            << c.carteira << "/" << c.ocorrencia;
        EXPECT_EQ(l.mid(394), QStringLiteral("000002"));
        EXPECT_EQ(linhas.at(2).mid(394), QStringLiteral("000003"));
        EXPECT_EQ(linhas.at(2).size(), 400);
        EXPECT_EQ(l.mid(63, 7), QStringLiteral("0000074"));
    }
}

TEST(BancoBic, CodeBook)
{
    TDODaBoleto boleto;
    Bic(boleto);
    TDODaBancoClass& b = boleto.Banco().BancoClass();
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(99), T::toRetornoRegistroRecusado);
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoRegistroRecusado), QStringLiteral("03"));
    for (int codigo : {1, 25, 31, 40}) {
        EXPECT_EQ(b.CodigoParaTipoOcorrencia(codigo), T::toRetornoOutrasOcorrencias);
    }
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoOutrasOcorrencias), QStringLiteral("01"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoTituloPagamentoCancelado), QStringLiteral("22-Titulo com Pagamento Cancelado"));
    const struct {
        T tipo;
        int motivo;
        const char* texto;
    } motivos[] = {
        {T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
        {T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {T::toRetornoLiquidado, 5, "05 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, 0, "00 - Outros Motivos"},
        {T::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
        {T::toRetornoLiquidado, 116, "11 - Outros Motivos"},
        {T::toRetornoDebitoTarifas, 107, "107-Extrato de protesto"},
    };
    for (const auto& m : motivos)
        EXPECT_EQ(b.DescricaoMotivoRejeicao(m.tipo, m.motivo), QString::fromUtf8(m.texto)) << m.motivo;
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(31), T::toRemessaOutrasOcorrencias);
}

TEST(BancoBic, ReturnCutBeforeItsTrailerIsRefused)
{
    TDODaBoleto boleto;
    Bic(boleto);
    boleto.AdicionarTitulo();
    QString header(400, u' '), detalhe(400, u' ');
    header.replace(0, 9, QStringLiteral("02RETORNO")).replace(76, 3, QStringLiteral("237"));
    detalhe.replace(0, 1, QStringLiteral("1"));
    QBuffer in;
    in.setData((header + QStringLiteral("\r\n") + detalhe + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("bic.ret");
    try {
        boleto.LerRetorno(&in);
        ADD_FAILURE() << "a file without its trailer was read";
    } catch (const EDODaBoleto& e) {
        EXPECT_EQ(e.message(), QStringLiteral("bic.ret: a última linha não é o trailer do arquivo de retorno"));
    }
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
}
