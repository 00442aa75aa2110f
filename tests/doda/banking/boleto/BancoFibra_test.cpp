// Banco Fibra (bank 224): carteira codes and the modulo-10 digit, the free field, the CNAB 400
// detail with its message, invoice and guarantor records, the return reader and its tables.
#include "doda/banking/banks/DODaBancoFibra.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoFibra& Fibra(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoFibra);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.SetConta(QStringLiteral("123456789"));
    c.CodigoCedente = QStringLiteral("12345678");
    c.Operacao = QStringLiteral("1234567");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoFibra&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& carteira)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(carteira);
    t.SetNossoNumero(QStringLiteral("42"));
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    return t;
}

QStringList Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas;
}

QString Linha(int largura, std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(largura, u' ');
    for (const auto& [col, texto] : campos)
        Put(l, col, texto);
    return l;
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("fibra.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoFibra, CarteiraCodesDigitAndFreeField)
{
    TDODaBoleto boleto;
    Fibra(boleto);
    const struct {
        const char *carteira, *numerico, *letra, *campo;
    } casos[] = {
        {"D", "110", "D", "1234110123456700000000425"},
        {"121", "121", "6", "1234121123456700000000422"},
        // "6" is stored as 006 and matches neither rule.
        {"6", "006", "0", "1234006123456700000000425"},
    };
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, QLatin1String(c.carteira));
        SCOPED_TRACE(c.carteira);
        EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QLatin1String(c.campo));
        EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QLatin1String(c.numerico) + QStringLiteral("/0000000042-")
                                                               + QLatin1String(c.campo).right(1));
        EXPECT_EQ(Detalhe(boleto, t).at(1).mid(107, 1), QLatin1String(c.letra));
    }
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(boleto.ListadeBoletos(0)), QStringLiteral("1234/123456789"));
    EXPECT_EQ(boleto.Banco().BancoClass().OrientacoesBanco,
              QStringList{QStringLiteral("TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO.")});
}

TEST(BancoFibra, DetailFineAndExtraRecords)
{
    TDODaBoleto boleto;
    Fibra(boleto);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("D"));
    QStringList linhas = Detalhe(boleto, t);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas.at(1).mid(89, 16), QStringLiteral("0") + QString(13, u'0') + QStringLiteral("00"));

    t.PercentualMulta = 12.34;
    t.MultaValorFixo = true;
    t.DataMulta = QDate(2024, 4, 7);
    t.Sacado().CEP = QStringLiteral("70000-100");
    t.Mensagem = QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                             QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};
    for (int i = 0; i < 4; ++i)
        t.ListaDadosNFe().New().ChaveNFe = QString(44, QChar(u'1' + i));
    TDODaSacadoAvalista& a = t.Sacado().SacadoAvalista();
    a.CNPJCPF = QStringLiteral("123.456.789-09");
    a.CEP = QStringLiteral("70300-000");
    linhas = Detalhe(boleto, t);
    ASSERT_EQ(linhas.size(), 6);
    const QString d = linhas.at(1);
    EXPECT_EQ(d.mid(89, 16), QStringLiteral("2000000000123402"));
    EXPECT_EQ(d.mid(326, 8), QStringLiteral("70000-10"));
    // Lines 1 to 5 of the message, 69 columns each.
    EXPECT_EQ(linhas.at(2).left(3), QStringLiteral("201"));
    EXPECT_EQ(linhas.at(2).mid(278, 1), QStringLiteral("5"));
    EXPECT_EQ(linhas.at(2).mid(347, 47), QString(47, u' '));
    // Four invoices in two records, the second with one invoice and two empty slots.
    EXPECT_EQ(linhas.at(3).mid(1 + 80 * 2 + 36, 44), QString(44, u'3'));
    EXPECT_EQ(linhas.at(4).mid(1 + 36, 44), QString(44, u'4'));
    EXPECT_EQ(linhas.at(4).mid(81, 80), QString(15, u' ') + QString(65, u'0'));
    EXPECT_EQ(linhas.at(5).left(1), QStringLiteral("5"));
    EXPECT_EQ(linhas.at(5).mid(189, 8), QStringLiteral("70300000"));
    for (int i = 1; i < linhas.size(); ++i)
        EXPECT_EQ(linhas.at(i).mid(394).toInt(), i + 1);
}

TEST(BancoFibra, ReturnChecksAndRejectionText)
{
    const QString h = Linha(400, {{1, QStringLiteral("02RETORNO01")}, {27, QStringLiteral("12345678")}, {77, QStringLiteral("224")}});
    const QString d = Linha(400, {{1, QStringLiteral("114")},
                                  {63, QStringLiteral("0000000042")},
                                  {90, QStringLiteral("03")},
                                  {153, QStringLiteral("0000000012345")},
                                  {241, QStringLiteral("CEP INVALIDO")}});
    const QString t = Linha(400, {{1, QStringLiteral("9")}});
    TDODaBoleto boleto;
    Fibra(boleto);
    Ler(boleto, {h, d, t});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& r = boleto.ListadeBoletos(0);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo, T::toRetornoRegistroRecusado);
    EXPECT_TRUE(r.MotivoRejeicaoComando.isEmpty());
    ASSERT_EQ(r.DescricaoMotivoRejeicaoComando.size(), 1);
    EXPECT_EQ(r.DescricaoMotivoRejeicaoComando.at(0).trimmed(), QStringLiteral("CEP INVALIDO"));
    // The rejection text stands where discount, payment and interest do; they stay zero.
    EXPECT_EQ(r.ValorDesconto, platform::Currency());

    const struct {
        QStringList linhas;
        const char* mensagem;
    } casos[] = {
        {{QString(h).replace(26, 8, QStringLiteral("99999999")), d, t},
         "Convênio: 99999999 do arquivo não correspondem aos dados do Cedente!"},
        {{h, d}, "fibra.ret: a última linha não é o trailer do arquivo de retorno"},
        {{h, QString(d).replace(89, 2, QStringLiteral("06")).replace(152, 13, QStringLiteral("00000000-1234")), t}, nullptr},
    };
    for (const auto& c : casos) {
        const QString mensagem = MessageOf<platform::Exception>([&] { Ler(boleto, c.linhas); });
        if (c.mensagem) {
            EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
        }
    }
}

TEST(BancoFibra, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = Fibra(boleto);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(6), T::toRetornoLiquidado);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(11), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoLiquidado), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoRegistroRecusado), QStringLiteral("03-Entrada Rejeitada"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaProtestar), QStringLiteral("09"));
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaSustarProtesto), QStringLiteral("01"));
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(18), T::toRemessaCancelarInstrucaoProtestoBaixa);
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.EspecieDoc = QStringLiteral("rec");
    EXPECT_EQ(b.CodigoEspecieDocumento(t), QStringLiteral("05"));
    t.EspecieDoc = QStringLiteral("XX");
    EXPECT_EQ(b.CodigoEspecieDocumento(t), QStringLiteral("XX"));
}
