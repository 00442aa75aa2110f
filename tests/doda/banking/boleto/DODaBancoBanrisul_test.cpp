// Banrisul (41): the two control digits, the free field, the printed forms and the CNAB 400
// remittance with its running total.
#include "BancoTeste.h"

#include "doda/banking/banks/DODaBancoBanrisul.h"
#include "platform/base/Cp1252.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using namespace doda::teste;

namespace {

struct Banrisul {
    TDODaBoleto boleto;
    Banrisul()
    {
        boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBanrisul);
        boleto.Relogio = [] { return QDateTime(QDate(2024, 6, 3), QTime(8, 0, 0)); };
        TDODaCedente& c = boleto.Cedente();
        c.Nome = QStringLiteral("Churrascaria Gaúcha");
        c.SetAgencia(QStringLiteral("1102"));
        c.CodigoCedente = QStringLiteral("900015013");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("1");
    }
    TDODaBanrisul& Layout() { return static_cast<TDODaBanrisul&>(boleto.Banco().BancoClass()); }
    TDODaTitulo& Titulo(const QString& valor = QStringLiteral("100.00"))
    {
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SetNossoNumero(QStringLiteral("22832563"));
        t.SetVencimento(QDate(2024, 7, 1));
        t.SetValorDocumento(platform::Currency::FromString(valor, u'.'));
        t.Sacado().NomeSacado = QStringLiteral("joão");
        t.Sacado().CEP = QStringLiteral("90010-000");
        return t;
    }
    QStringList Remessa400()
    {
        boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        boleto.GerarRemessaStream(1, b);
        return platform::FromCp1252(b.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

} // namespace

TEST(BancoBanrisul, ControlDigitsFreeFieldAndPrintedForms)
{
    const struct {
        const char* digitos;
        const char* dv;
    } casos[] = {{"00000001", "83"}, {"12345678", "25"}, {"00000016", "78"}, {"00000265", "06"},
                 {"21110290001502283256340", "59"}};
    for (const auto& c : casos)
        EXPECT_EQ(TDODaBanrisul::CalcularDigitoDuplo(QLatin1String(c.digitos)), QLatin1String(c.dv)) << c.digitos;
    EXPECT_THROW(TDODaBanrisul::CalcularDigitoDuplo(QStringLiteral("12a4")), EDODaBoleto);

    Banrisul b;
    TDODaTitulo& t = b.Titulo();
    b.boleto.Cedente().CodigoCedente = QStringLiteral("9000150");
    EXPECT_EQ(b.Layout().CodigoBarras44(t).mid(19), QStringLiteral("2111029000150228325634059"));
    t.SetNossoNumero(QStringLiteral("1"));
    EXPECT_EQ(b.Layout().NossoNumeroFormatado(t), QStringLiteral("00000001.83"));

    b.boleto.Cedente().CodigoCedente = QStringLiteral("123456789");
    EXPECT_EQ(b.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1102/1234567-89"));
    b.boleto.Cedente().AgenciaDigito = QStringLiteral("5");
    EXPECT_EQ(b.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1102-5/1234567-89"));
    b.Layout().LayoutVersaoArquivo = 103;
    EXPECT_EQ(b.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1102123456789"));
    b.boleto.Cedente().CodigoCedente = QStringLiteral("1102123456789");
    EXPECT_EQ(b.Layout().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1102123456789"));
    EXPECT_EQ(b.Layout().CodigoBarras44(t).mid(25, 7), QStringLiteral("1234567"));
}

TEST(BancoBanrisul, Cnab400Records)
{
    Banrisul b;
    TDODaTitulo& t = b.Titulo();
    t.Instrucao1 = QStringLiteral("10"); // no protest nor write-off: always 23
    t.PercentualMulta = 2;
    t.DataMoraJuros = t.Vencimento().addDays(5);
    TDODaTitulo& protesto = b.Titulo(QStringLiteral("23.45"));
    protesto.SetDataProtesto(protesto.Vencimento().addDays(10));
    protesto.DataBaixa = protesto.Vencimento().addDays(30);
    TDODaTitulo& baixa = b.Titulo(QStringLiteral("0.01"));
    baixa.DataBaixa = baixa.Vencimento().addDays(30);
    baixa.Instrucao1 = QStringLiteral("07");
    const QStringList l = b.Remessa400();
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Col(l[0], 1, 39), QStringLiteral("01REMESSA") + QString(17, u' ') + QStringLiteral("1102900015013"));
    EXPECT_EQ(Col(l[0], 77, 100), QStringLiteral("041BANRISUL       030624"));
    const QString& d = l[1];
    EXPECT_EQ(Col(d, 18, 30), QStringLiteral("1102900015013"));
    EXPECT_EQ(Col(d, 63, 72), QStringLiteral("22832563") + TDODaBanrisul::CalcularDigitoDuplo(QStringLiteral("22832563")));
    EXPECT_EQ(Col(d, 108, 110), QStringLiteral("101"));
    EXPECT_EQ(Col(d, 148, 161), QStringLiteral("08N00000023180"));
    EXPECT_EQ(Col(d, 235, 238), QString::fromUtf8("JOãO"));
    EXPECT_EQ(Col(d, 322, 334), QStringLiteral("0200590010000"));
    EXPECT_EQ(Col(d, 370, 371), QStringLiteral("  "));
    EXPECT_EQ(Col(l[2], 157, 158), QStringLiteral("09"));
    EXPECT_EQ(Col(l[2], 370, 371), QStringLiteral("10")); // protest wins over write-off
    EXPECT_EQ(Col(l[3], 157, 158), QStringLiteral("07"));
    EXPECT_EQ(Col(l[3], 370, 371), QStringLiteral("30"));
    EXPECT_EQ(Col(l[4], 28, 40), QStringLiteral("0000000012346"));
    EXPECT_EQ(Col(l[4], 395, 400), QStringLiteral("000005"));
    EXPECT_EQ(t.Instrucao1, QStringLiteral("23"));
    EXPECT_EQ(t.CodigoMora(), QStringLiteral("0"));
}

TEST(BancoBanrisul, Cnab400TotalBelongsToTheLayoutObject)
{
    // Two remittances written side by side keep their own totals, and a header starts afresh.
    Banrisul a, b;
    TDODaTitulo& ta = a.Titulo(QStringLiteral("100.00"));
    TDODaTitulo& tb = b.Titulo(QStringLiteral("7.00"));
    QStringList la, lb;
    a.Layout().GerarHeaderRemessaCNAB400(1, la);
    b.Layout().GerarHeaderRemessaCNAB400(1, lb);
    a.Layout().GerarDetalheRemessaCNAB400(ta, la);
    b.Layout().GerarDetalheRemessaCNAB400(tb, lb);
    a.Layout().GerarDetalheRemessaCNAB400(ta, la);
    a.Layout().GerarTrailerRemessaCNAB400(la);
    b.Layout().GerarTrailerRemessaCNAB400(lb);
    EXPECT_EQ(Col(la.last(), 28, 40), QStringLiteral("0000000020000"));
    EXPECT_EQ(Col(lb.last(), 28, 40), QStringLiteral("0000000000700"));
    EXPECT_EQ(Col(a.Remessa400().last(), 28, 40), QStringLiteral("0000000010000"));
}
