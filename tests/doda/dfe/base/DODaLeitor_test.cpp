#include "doda/dfe/base/DODaLeitor.h"
#include "doda/common/DODaException.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

using namespace doda;

namespace {

const QString kDoc = QStringLiteral(
    "<retConsReciCTe versao=\"3.00\"><tpAmb>2</tpAmb>"
    "<protCTe versao=\"3.00\"><infProt Id=\"ID1\"><chCTe>111</chCTe><cStat>100</cStat></infProt></protCTe>"
    "<protCTe versao=\"4.00\"><infProt Id=\"ID2\"><chCTe>222</chCTe><cStat>101</cStat></infProt></protCTe>"
    "</retConsReciCTe>");

} // namespace

TEST(DODaLeitor, CutsGroupsByLevelAndItem)
{
    TLeitor l;
    l.Arquivo = kDoc;
    EXPECT_EQ(l.ExtrairGrupo(1, QStringLiteral("protCTe"), QString(), 2),
              QStringLiteral("<protCTe versao=\"4.00\"><infProt Id=\"ID2\"><chCTe>222</chCTe><cStat>101</cStat></infProt></protCTe>"));
    EXPECT_EQ(l.Grupo, l.Grupos().at(1));
    EXPECT_EQ(l.Grupos().at(0), kDoc);
    // Level 2 cuts inside the level-1 group.
    EXPECT_EQ(l.ExtrairGrupo(2, QStringLiteral("infProt")).left(21), QStringLiteral("<infProt Id=\"ID2\"><ch"));
    EXPECT_EQ(l.LerCampo(tcxTexto, QStringLiteral("chCTe")).toString(), QStringLiteral("222"));

    EXPECT_EQ(l.ExtrairGrupo(1, QStringLiteral("protCTe"), QString(), 3), QString());
    EXPECT_EQ(l.Grupo, QString());
    EXPECT_TRUE(l.Grupos().at(1).contains(QStringLiteral("ID2"))); // slot kept
    EXPECT_THROW(l.ExtrairGrupo(11, QStringLiteral("protCTe")), EDODaException);
    EXPECT_THROW(l.ExtrairGrupo(0, QStringLiteral("protCTe")), EDODaException);
}

TEST(DODaLeitor, ReadsFields)
{
    TLeitor l;
    l.Grupo = QStringLiteral("<a><Nome>Jo&#227;o &amp; Cia</Nome><vazio/><n>-12</n><x a=\"1\">Valor</x>"
                             "<stop>s</stop><depois>d</depois><num>&amp;1</num></a>");
    EXPECT_EQ(l.LerCampo(tcxTexto, QStringLiteral("nome")).toString(), QStringLiteral("João & Cia"));
    EXPECT_EQ(l.LerCampo(tcxTexto, QStringLiteral("vazio")).toString(), QString());
    EXPECT_EQ(l.LerCampo(tcxInteiro, QStringLiteral("vazio")).toInt(), 0);
    EXPECT_EQ(l.LerCampo(tcxTexto, QStringLiteral("ausente")).toString(), QString());
    EXPECT_EQ(l.LerCampo(tcxInteiro, QStringLiteral("n")).toInt(), 12); // only digits are kept
    EXPECT_EQ(l.LerCampo(tcxInteiro64, QStringLiteral("n")).toLongLong(), 12);
    EXPECT_EQ(l.LerCampo(tcxTexto, QStringLiteral("x")).toString(), QStringLiteral("Valor"));
    EXPECT_EQ(l.LerCampo(tcxTexto, QStringLiteral("depois"), QStringLiteral("stop")).toString(), QString());
    EXPECT_EQ(l.LerCampo(tcxTexto, QStringLiteral("Nome"), QStringLiteral("stop")).toString(), QStringLiteral("João & Cia"));
    EXPECT_EQ(l.LerCampo(tcxNumerico, QStringLiteral("num")).toString(), QStringLiteral("&amp;1"));
}

TEST(DODaLeitor, ReadsDecimals)
{
    const struct { bool intString; TTipoCampoXml tipo; const char* conteudo; double valor; } casos[] = {
        {false, tcxDecimal2, "1.234,56", 1234.56}, {false, tcxDecimal2, "1234.56", 1234.56},
        {false, tcxDecimal2, "1,234.56", 1234.56}, {false, tcxDecimal2, "abc", 0.0},
        {true, tcxDecimal2, "12345", 123.45},      {true, tcxDecimal2, "7", 0.07},
        {true, tcxDecimal4, "12345", 1.2345},      {false, tcxDecimal10, "0.0000000001", 1e-10},
    };
    for (const auto& c : casos) {
        TLeitor l;
        l.FloatIsIntString = c.intString;
        l.Grupo = QStringLiteral("<v>") + QString::fromLatin1(c.conteudo) + QStringLiteral("</v>");
        EXPECT_DOUBLE_EQ(l.LerCampo(c.tipo, QStringLiteral("v")).toDouble(), c.valor) << c.conteudo;
    }
    TLeitor l;
    l.FloatIsIntString = true;
    l.Grupo = QStringLiteral("<v>1,5</v>");
    EXPECT_THROW(l.LerCampo(tcxDecimal2, QStringLiteral("v")), EDODaException);
}

TEST(DODaLeitor, ReadsDatesAndTimes)
{
    const QDateTime esperado(QDate(2024, 3, 15), QTime(10, 20, 30));
    const struct { TTipoCampoXml tipo; const char* conteudo; QDateTime valor; } casos[] = {
        {tcxDataHora, "2024-03-15T10:20:30-03:00", esperado},
        {tcxDataHora, "2024-03-15T10:20-03:00", QDateTime(QDate(2024, 3, 15), QTime(10, 20))},
        {tcxDataHora, "2024-03-15T10:20", QDateTime(QDate(2024, 3, 15), QTime(10, 20))},
        {tcxDataHora, "2024-03-15T10:20:30.123+01:00", esperado},
        {tcxDataHora, "15/03/2024 10:20:30", esperado},
        {tcxDataHora, "15/03/202410:20:30", esperado},
        {tcxData, "2024-03-15", QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
        {tcxDataCompacta, "20240315", QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
        {tcxDataBR, "15/03/2024", QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
        {tcxDataCompactaBR, "15032024", QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
        {tcxDataHoraCompacta, "20240315102030", esperado},
        {tcxHora, "10:20:30", QDateTime(QDate(1899, 12, 30), QTime(10, 20, 30))},
        {tcxHoraCompacta, "102030", QDateTime(QDate(1899, 12, 30), QTime(10, 20, 30))},
        {tcxData, "", QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
    };
    for (const auto& c : casos) {
        TLeitor l;
        l.Grupo = QStringLiteral("<d>") + QString::fromLatin1(c.conteudo) + QStringLiteral("</d>");
        EXPECT_EQ(l.LerCampo(c.tipo, QStringLiteral("d")).toDateTime().toString(Qt::ISODate), c.valor.toString(Qt::ISODate))
            << c.conteudo;
    }
    TLeitor l;
    l.Grupo = QStringLiteral("<d>2024-13-01</d><h>25:00:00</h><x>20a4-01-01</x>");
    EXPECT_THROW(l.LerCampo(tcxData, QStringLiteral("d")), EDODaException);
    EXPECT_THROW(l.LerCampo(tcxHora, QStringLiteral("h")), EDODaException);
    EXPECT_THROW(l.LerCampo(tcxData, QStringLiteral("x")), EDODaException);
    EXPECT_THROW(l.LerCampo(tcxTextoLivre, QStringLiteral("h")), EDODaException);
    try {
        l.LerCampo(tcxLogico, QStringLiteral("h"));
        FAIL();
    } catch (const EDODaException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tag <H> com conteúdo inválido. 25:00:00"));
    }
}

TEST(DODaLeitor, ReadsAttributes)
{
    TLeitor l;
    l.Grupo = QStringLiteral("<a versao=\"1.00\"><b Id='x&amp;y'/><c versao=\"2.00\" vazio=\"\"/></a>");
    EXPECT_EQ(l.LerAtributo(QStringLiteral("versao")).toString(), QStringLiteral("1.00"));
    EXPECT_EQ(l.LerAtributo(QStringLiteral("versao"), QStringLiteral("<c")).toString(), QStringLiteral("2.00"));
    EXPECT_EQ(l.LerAtributo(QStringLiteral("Id")).toString(), QStringLiteral("x&y"));
    EXPECT_EQ(l.LerAtributo(QStringLiteral("vazio")).toString(), QString());
    EXPECT_EQ(l.LerAtributo(QStringLiteral("naoHa")).toString(), QString());
    EXPECT_EQ(l.LerAtributo(QStringLiteral(" ")).toString(), QString());
}

TEST(DODaLeitor, LoadsAFile)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("r.xml"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<a>\n<b>1</b>\n</a>\n");
    }
    TLeitor l;
    EXPECT_TRUE(l.CarregarArquivo(arquivo));
    EXPECT_EQ(l.Arquivo, QStringLiteral("<a>\n<b>1</b>\n</a>"));
    EXPECT_THROW(l.CarregarArquivo(dir.filePath(QStringLiteral("nao.xml"))), EDODaException);
}
