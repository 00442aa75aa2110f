// The field formatter shared by the two XML writers: one table, a column per writer.
#include "doda/dfe/base/DODaCampoXml.h"

#include "doda/common/DODaException.h"

#include <QDate>
#include <QDateTime>

#include <limits>
#include <gtest/gtest.h>

using namespace doda;

namespace {

struct Caso {
    TTipoCampoXml tipo;
    QVariant valor;
    int min, max;
    bool suprimir;
    QChar decimal;
    const char* arvore;  // content written by the tree writer
    const char* gerador; // content written by the generator
};

TCampoXml Formatar(const Caso& c, TEscritorXml escritor)
{
    TOpcoesCampoXml op;
    op.Escritor = escritor;
    op.SuprimirDecimais = c.suprimir;
    op.DecimalChar = c.decimal;
    return FormatarCampo(c.tipo, c.valor, c.min, c.max, op);
}

} // namespace

TEST(DODaCampoXml, OneTableAColumnPerWriter)
{
    const QDateTime momento(QDate(2024, 3, 5), QTime(8, 9, 10));
    const Caso casos[] = {
        {tcxDecimal2, 1.5, 1, 15, false, u'.', "1.50", "1.50"},
        {tcxDecimal4, 2, 1, 15, false, u'.', "2.0000", "2.0000"},
        {tcxInteiro, 7, 3, 9, false, u'.', "007", "007"},
        {tcxDecimal2, 15.0, 1, 15, true, u'.', "15", "15"},
        {tcxDecimal2, 12.5, 2, 16, false, u',', "12,50", "12,50"},
        {tcxTextoZeros, QStringLiteral("42"), 5, 9, false, u'.', "00042", "00042"},
        {tcxData, QDate(2024, 3, 5), 10, 10, false, u'.', "2024-03-05", "2024-03-05"},
        {tcxDataBR, QDate(2024, 3, 5), 10, 10, false, u'.', "05/03/2024", "05/03/2024"},
        {tcxHoraCompacta, momento, 6, 6, false, u'.', "080910", "080910"},
        {tcxLogico, true, 4, 5, false, u'.', "true", "true"},
        // where the writers differ
        {tcxDecimal7, 1.0, 1, 15, false, u'.', "1.0000000", ""},
        {tcxDataHoraCompacta, momento, 14, 14, false, u'.', "", "20240305080910"},
        {tcxInteiro, QStringLiteral("12a"), 1, 9, false, u'.', "12a", "0"},
        {tcxDecimal2, QStringLiteral("abc"), 1, 15, false, u',', "0,00", "0.00"},
    };
    for (const Caso& c : casos) {
        const int linha = int(&c - casos);
        EXPECT_EQ(Formatar(c, TEscritorXml::exArvore).Conteudo, QString::fromUtf8(c.arvore)) << "linha " << linha;
        EXPECT_EQ(Formatar(c, TEscritorXml::exGerador).Conteudo, QString::fromUtf8(c.gerador)) << "linha " << linha;
    }
}

TEST(DODaCampoXml, AlertsInTheOrderFound)
{
    TOpcoesCampoXml op;
    op.Ocorrencias = 1;
    EXPECT_EQ(FormatarCampo(tcxTexto, QString(), 1, 60, op).Alertas, QStringList{QStringLiteral("Nenhum valor informado")});
    EXPECT_EQ(FormatarCampo(tcxTexto, QStringLiteral("abcdefgh"), 2, 5, op).Alertas,
              QStringList{QStringLiteral("Tamanho maior que o máximo permitido [abcdefgh]")});
    EXPECT_EQ(FormatarCampo(tcxInteiro, QStringLiteral("12345678901"), 1, 5, op).Alertas,
              (QStringList{QStringLiteral("Conteúdo inválido"),
                           QStringLiteral("Tamanho maior que o máximo permitido [12345678901]")}));
    EXPECT_EQ(FormatarCampo(tcxDecimal2, 1.239, 1, 15, op).Alertas,
              QStringList{QStringLiteral("Numero máximo de casas decimais permitidas 2")});
    op.Escritor = TEscritorXml::exGerador;
    EXPECT_TRUE(FormatarCampo(tcxDecimal2, 1.239, 1, 15, op).Alertas.isEmpty());

    op.Ocorrencias = 0;
    const TCampoXml vazio = FormatarCampo(tcxDecimal2, 0.0, 1, 15, op);
    EXPECT_TRUE(vazio.Vazio);
    EXPECT_TRUE(vazio.Alertas.isEmpty());
}

TEST(DODaCampoXml, DateThatIsNoDate)
{
    TOpcoesCampoXml op;
    op.Escritor = TEscritorXml::exGerador;
    EXPECT_THROW(FormatarCampo(tcxData, QStringLiteral("ontem"), 10, 10, op), EDODaException);
    op.Escritor = TEscritorXml::exArvore;
    const TCampoXml r = FormatarCampo(tcxData, QStringLiteral("ontem"), 10, 10, op);
    EXPECT_TRUE(r.Vazio);
    EXPECT_EQ(r.Conteudo, QStringLiteral("1899-12-30"));
}

// A decimal that is no number or is infinite is refused with an alert, in both writers, and
// never written as zero.
TEST(DODaCampoXml, NotANumberOrInfiniteDecimalIsRefused)
{
    const QVariant valores[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), QStringLiteral("nan")};
    for (const QVariant& valor : valores) {
        for (const TEscritorXml escritor : {TEscritorXml::exArvore, TEscritorXml::exGerador}) {
            const TCampoXml r = Formatar({tcxDecimal2, valor, 1, 15, false, u'.', "", ""}, escritor);
            EXPECT_EQ(r.Alertas, QStringList{QStringLiteral("Conteúdo inválido")}) << valor.toString().toStdString();
            EXPECT_FALSE(r.Conteudo.contains(u'0')) << r.Conteudo.toStdString();
            EXPECT_FALSE(r.Vazio);
        }
    }
}
