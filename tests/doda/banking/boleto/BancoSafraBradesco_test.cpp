// Safra slips with Bradesco's barcode: the digit over carteira, year and number, the remittance's
// count and total (each layout object its own), and the return reader's bank and motive.
#include "doda/banking/banks/DODaBancoSafraBradesco.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

void SafraBradesco(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobSafraBradesco);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("12340001234506");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso, double valor = 10)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(nosso);
    t.DataDocumento = QDate(2024, 3, 5);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(valor));
    return t;
}

QString Linha(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, u' ');
    for (const auto& [col, texto] : campos)
        Put(l, col, texto);
    return l;
}

} // namespace

TEST(BancoSafraBradesco, DigitPrintedNossoNumeroAndBarcode)
{
    TDODaBoleto boleto;
    SafraBradesco(boleto);
    const struct {
        const char *nosso, *impresso;
        bool comData;
    } casos[] = {
        {"123", "09/24 000000123-P", true},
        {"124", "09/24 000000124-8", true},
        {"123", "09/99 000000123-", false},
    };
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, QLatin1String(c.nosso));
        if (!c.comData)
            t.DataDocumento = QDate();
        EXPECT_TRUE(boleto.Banco().NossoNumeroFormatado(t).startsWith(QLatin1String(c.impresso))) << c.nosso;
        const QString codigo = boleto.Banco().CodigoBarras44(t);
        EXPECT_TRUE(codigo.startsWith(QStringLiteral("2379")));
        EXPECT_EQ(codigo.mid(19), QStringLiteral("123409") + QLatin1String(c.impresso).mid(3, 2)
                                      + QStringLiteral("000000") + QLatin1String(c.nosso) + QStringLiteral("00123450"));
    }
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(boleto.ListadeBoletos(0)), QStringLiteral("1234-/0012345-6"));
}

TEST(BancoSafraBradesco, CountAndTotalBelongToEachLayout)
{
    TDODaBoleto a, b;
    SafraBradesco(a);
    SafraBradesco(b);
    QStringList la, lb;
    a.Banco().GerarHeaderRemessaCNAB400(7, la);
    a.Banco().GerarDetalheRemessaCNAB400(Titulo(a, QStringLiteral("1"), 10), la);
    b.Banco().GerarHeaderRemessaCNAB400(8, lb);
    b.Banco().GerarDetalheRemessaCNAB400(Titulo(b, QStringLiteral("2"), 99), lb);
    a.Banco().GerarDetalheRemessaCNAB400(Titulo(a, QStringLiteral("3"), 20), la);
    a.Banco().GerarTrailerRemessaCNAB400(la);
    EXPECT_EQ(la.last().mid(368, 26), QStringLiteral("00000002000000000003000007"));
    // A second header starts again from zero even without a trailer before it.
    a.Banco().GerarHeaderRemessaCNAB400(9, la);
    a.Banco().GerarTrailerRemessaCNAB400(la);
    EXPECT_EQ(la.last().mid(368, 26), QStringLiteral("00000000000000000000000009"));
}

TEST(BancoSafraBradesco, DetailFields)
{
    TDODaBoleto boleto;
    SafraBradesco(boleto);
    TDODaTitulo& t = Titulo(boleto, QStringLiteral("1"));
    t.SetDataProtesto(t.Vencimento().addDays(10));
    t.Instrucao2 = QStringLiteral("10");
    t.Sacado().CEP = QStringLiteral("12345");
    QStringList linhas;
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    EXPECT_EQ(linhas.last().mid(105, 2), QStringLiteral("10"));
    EXPECT_EQ(linhas.last().mid(142, 5), QStringLiteral("12340"));
    EXPECT_EQ(linhas.last().mid(326, 8), QStringLiteral("12345000"));
    t.Instrucao2 = QStringLiteral("06");
    boleto.Cedente().AgenciaDigito = QStringLiteral("5");
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    EXPECT_EQ(linhas.last().mid(105, 2), QStringLiteral("00"));
    EXPECT_EQ(linhas.last().mid(142, 5), QStringLiteral("12345"));
    // A rebate of 10.00 does not fit the three digits the record has for it.
    t.ValorAbatimento = platform::Currency(10);
    EXPECT_TRUE(MessageOf<EDODaBoleto>([&] { boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas); })
                    .contains(QStringLiteral("Valor do abatimento")));
    EXPECT_EQ(linhas.size(), 2);
}

TEST(BancoSafraBradesco, ReturnBankMotiveAndRefusals)
{
    const QString header = Linha({{1, QStringLiteral("02RETORNO01")},
                                  {27, QStringLiteral("12340001234506")},
                                  {77, QStringLiteral("422")},
                                  {392, QStringLiteral("016")}});
    const QString detalhe = Linha({{1, QStringLiteral("1")},
                                   {2, QStringLiteral("02")},
                                   {63, QStringLiteral("000000123")},
                                   {105, QStringLiteral("019")},
                                   {108, QStringLiteral("9")},
                                   {109, QStringLiteral("06")},
                                   {147, QStringLiteral("000000")}});
    const QString trailer = Linha({{1, QStringLiteral("9")}});
    auto ler = [](TDODaBoleto& boleto, const QStringList& linhas) {
        QBuffer in;
        in.setData((doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("safra.ret");
        boleto.LerRetorno(&in);
    };
    TDODaBoleto boleto;
    SafraBradesco(boleto);
    ler(boleto, {header, detalhe, trailer});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList{QStringLiteral("019")});
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("019-Protesto Impraticavel")});
    EXPECT_FALSE(t.Vencimento().isValid());
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(boleto.NumeroArquivo, 16);

    const struct {
        QString linha0;
        const char* mensagem;
    } casos[] = {
        // Bank 237 is the barcode's, not the file's.
        {QString(header).replace(76, 3, QStringLiteral("237")), "safra.ret não é um arquivo de retorno do Banco Safra"},
        {QString(header).replace(26, 14, QStringLiteral("12340001234599")), "Código da Empresa do arquivo inválido."},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(MessageOf<platform::Exception>([&] { ler(boleto, {c.linha0, detalhe, trailer}); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }
    EXPECT_EQ(MessageOf<platform::Exception>([&] { ler(boleto, {header, detalhe}); }),
              QStringLiteral("safra.ret: a última linha não é o trailer do arquivo de retorno"));
}
