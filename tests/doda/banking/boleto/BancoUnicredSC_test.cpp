// Unicred SC (slips under Bradesco, 237): the free field with the carteira pair, the document-kind
// codes and the CNAB 400 detail built on Unicred RS.
#include "doda/banking/banks/DODaBancoUnicredSC.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;

namespace {

TDODaBancoUnicredSC& UnicredSC(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobUnicredSC);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Cooperativa Exemplo");
    c.SetAgencia(QStringLiteral("0101"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("778899");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 0, 0)); };
    return dynamic_cast<TDODaBancoUnicredSC&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("109"));
    t.SetNossoNumero(QStringLiteral("1"));
    t.SetVencimento(QDate(2025, 4, 10));
    t.SetValorDocumento(platform::Currency::FromString(QStringLiteral("150.50"), u'.'));
    t.Sacado().NomeSacado = QStringLiteral("Maria Souza");
    t.Sacado().CEP = QStringLiteral("88500-120");
    return t;
}

QStringList Remessa(TDODaBoleto& boleto)
{
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(3, buffer);
    return QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

} // namespace

TEST(BancoUnicredSC, FreeFieldAndDocumentKinds)
{
    TDODaBoleto boleto;
    TDODaBancoUnicredSC& l = UnicredSC(boleto);
    TDODaTitulo& t = Titulo(boleto);
    EXPECT_EQ(l.MontarCampoLivre(t), QStringLiteral("0101" "09" "00000000001" "0012345" "0"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).left(3), QStringLiteral("237"));
    const struct {
        const char *especie, *codigo;
    } casos[] = {{"DM", "01"}, {" REC ", "05"}, {"OU", "99"}, {"DMI", "DMI"}};
    for (const auto& c : casos) {
        t.EspecieDoc = QLatin1String(c.especie);
        EXPECT_EQ(l.CodigoEspecieDocumento(t), QLatin1String(c.codigo)) << c.especie;
    }
}

TEST(BancoUnicredSC, Cnab400DetailFineMessageAndIssuer)
{
    TDODaBoleto boleto;
    UnicredSC(boleto);
    TDODaTitulo& a = Titulo(boleto);
    a.PercentualMulta = 2;
    a.Mensagem = QStringList{QStringLiteral("Primeira linha longa"), QStringLiteral("segunda")};
    TDODaTitulo& b = Titulo(boleto);
    b.Mensagem = QStringList{QStringLiteral("só esta")};
    const QStringList l = Remessa(boleto);
    ASSERT_EQ(l.size(), 5); // header, detail, message, detail, trailer
    for (int i = 0; i < l.size(); ++i) {
        ASSERT_EQ(l[i].size(), 400) << i;
        EXPECT_EQ(Col(l[i], 395, 400).toInt(), i + 1);
    }
    EXPECT_EQ(Col(l[0], 77, 94), QStringLiteral("237BRADESCO       "));
    EXPECT_EQ(Col(l[0], 108, 110), QStringLiteral(" MX"));
    EXPECT_EQ(Col(l[1], 21, 37), QStringLiteral("00090010100123456"));
    EXPECT_EQ(Col(l[1], 66, 70), QStringLiteral("20200"));
    EXPECT_EQ(Col(l[1], 174, 179), QStringLiteral("000000"));
    EXPECT_EQ(Col(l[1], 315, 334), QStringLiteral("PRIMEIRA LIN88500-12"));
    EXPECT_EQ(Col(l[2], 1, 8), QStringLiteral("2SEGUNDA"));
    EXPECT_EQ(Col(l[3], 66, 70), QStringLiteral("00000"));
    EXPECT_EQ(Col(l[3], 315, 326), QStringLiteral("SÓ ESTA     "));

    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    EXPECT_EQ(Col(Remessa(boleto).at(1), 71, 82), QString(12, u'0'));
}
