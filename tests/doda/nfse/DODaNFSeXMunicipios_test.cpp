// Municipality codes: IBGE code <-> the federal revenue's four-digit (TOM) code.
#include "doda/nfse/DODaNFSeXConversao.h"
#include "support/golden.h"
#include "support/required.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include "support/test_paths.h"

using namespace doda;

namespace {

struct CasoIBGE {
    int codigo;
    const char* tom;
};

struct CasoTOM {
    const char* texto;
    const char* ibge;
};

} // namespace

TEST(DODaNFSeXMunicipios, IBGEToTOMGivesFourDigitsOrTheCodeOrNothing)
{
    const CasoIBGE casos[] = {
        {5300108, "9701"}, {3550308, "7107"}, {2111300, "0921"}, {1100205, "0003"}, {1721000, "9733"},
        {1100015, "0033"}, {5003157, "9997"}, {4220000, "1192"}, {3172202, "5421"}, {5222302, "1068"},
        {3304557, "6001"}, {3106200, "4123"}, {1304237, "9851"}, {1400027, "0026"},
        // codes that fail the IBGE check digit are pairs like any other
        {4305871, "6055"}, {2201919, "2287"}, {5203939, "0063"}, {5203962, "0061"},
        // no municipality: 1 to 9999 come back as their own decimal text
        {1, "1"}, {97, "97"}, {921, "921"}, {9999, "9999"},
        {0, ""}, {-1, ""}, {10000, ""}, {1100014, ""}, {1100016, ""}, {5300109, ""}, {9999999, ""},
        {std::numeric_limits<int>::min(), ""}, {std::numeric_limits<int>::max(), ""},
    };
    for (const auto& c : casos) EXPECT_EQ(CodIBGEToCodTOM(c.codigo), QString::fromLatin1(c.tom)) << c.codigo;
    EXPECT_EQ(CodIBGEToCodFederal(2111300), "0921");
    EXPECT_EQ(CodIBGEToCodFederal(97), "97");
}

TEST(DODaNFSeXMunicipios, TOMToIBGEReadsOnlyDecimalDigits)
{
    const CasoTOM casos[] = {
        {"921", "2111300"}, {"0921", "2111300"}, {"00921", "2111300"}, {" 921", "2111300"},
        {"+921", "2111300"}, {"\t 921", "2111300"}, {" +0921", "2111300"},
        // the capitals
        {"6001", "3304557"}, {"7107", "3550308"}, {"7535", "4106902"}, {"8105", "4205407"},
        {"8801", "4314902"}, {"9051", "5002704"}, {"9067", "5103403"}, {"9373", "5208707"},
        {"1219", "2211001"}, {"0139", "1200401"}, {"0255", "1302603"}, {"0301", "1400100"},
        {"0427", "1501402"}, {"0605", "1600303"}, {"9733", "1721000"}, {"0003", "1100205"},
        {"770", "3300233"}, {"0770", "3300233"}, {"5801", "3300100"}, {"9701", "5300108"},
        {"1032", "5102686"}, {"9821", "4321451"}, {"9997", "5003157"},
        {"6055", "4305871"}, {"63", "5203939"}, {"61", "5203962"},
        // the data file gives 5101837 the code 1182 and Barrocas (BA) 1110
        {"1182", "5101837"}, {"1110", "2903276"}, {"0000", "-1"}, {"0", "-1"}, {"4196", "-1"},
        // slots without a municipality and values beyond the table
        {"0319", "-1"}, {"9996", "-1"}, {"9998", "-1"}, {"9999", "-1"}, {"6253", "-1"}, {"9987", "-1"},
        {"1106", "-1"},
        // no number at all
        {"-1", "-1"}, {"-0", "-1"}, {"", "-1"}, {"   ", "-1"}, {"+", "-1"}, {"-", "-1"}, {"abc", "-1"},
        {"921 ", "-1"}, {"921a", "-1"}, {"921.0", "-1"}, {"$399", "-1"}, {"0x39", "-1"}, {"%1", "-1"},
        {"&1", "-1"}, {"++921", "-1"}, {"4294968217", "-1"} /* 921 + 2^32 */,
        {"99999999999999999999999", "-1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CodTOMToCodIBGE(QString::fromLatin1(c.texto)), QString::fromLatin1(c.ibge)) << c.texto;
    EXPECT_EQ(CodTOMToCodIBGE(QString(300, u' ') + "921"), "-1");
    EXPECT_EQ(CodTOMToCodIBGE(QString(252, u'0') + "921"), "2111300"); // 255 characters
    EXPECT_EQ(CodTOMToCodIBGE(QString(253, u'0') + "921"), "-1");
    EXPECT_EQ(CodFederalToCodIBGE("0921"), "2111300");
}

// Every pair converts both ways, each code occurs once and the states hold their municipalities.
TEST(DODaNFSeXMunicipios, EveryPairConvertsBothWaysAndStatesHoldTheirMunicipalities)
{
    const auto tabela = TabelaMunicipiosTOM();
    ASSERT_EQ(tabela.size(), 5571u);
    QSet<int> ibges, toms;
    std::map<int, int> porEstado;
    for (const auto& m : tabela) {
        const QString tom = QStringLiteral("%1").arg(m.CodTOM, 4, 10, QLatin1Char('0'));
        const QString ibge = QString::number(m.CodIBGE);
        ASSERT_EQ(CodIBGEToCodTOM(m.CodIBGE), tom) << m.CodIBGE;
        ASSERT_EQ(CodTOMToCodIBGE(tom), ibge) << tom.toStdString();
        ASSERT_EQ(CodTOMToCodIBGE(CodIBGEToCodTOM(m.CodIBGE)), ibge);
        ibges.insert(m.CodIBGE);
        toms.insert(m.CodTOM);
        ++porEstado[m.CodIBGE / 100000];
    }
    EXPECT_EQ(ibges.size(), 5571);
    EXPECT_EQ(toms.size(), 5571);
    const std::map<int, int> esperado = {
        {11, 52},  {12, 22},  {13, 62},  {14, 15},  {15, 144}, {16, 16},  {17, 139}, {21, 217}, {22, 224},
        {23, 184}, {24, 167}, {25, 223}, {26, 185}, {27, 102}, {28, 75},  {29, 417}, {31, 853}, {32, 78},
        {33, 92},  {35, 645}, {41, 399}, {42, 295}, {43, 497}, {50, 79},  {51, 142}, {52, 246}, {53, 1},
    };
    EXPECT_EQ(porEstado, esperado);
}

// The checked-in tables are what the generator writes from the shared data.
TEST(DODaNFSeXMunicipios, CheckedInTablesAreTheGeneratorsOutput)
{
    const QDir fonte(testsupport::SourceDir());
    const QString dados = QDir::cleanPath(fonte.filePath(QStringLiteral("../shared/data")));
    if (!QFileInfo::exists(dados + QStringLiteral("/municipios.csv")))
        GTEST_SKIP() << "no shared data beside the repository";
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    ORDAVO_REQUIRE(!python.isEmpty(), "python3 not found");
    ORDAVO_REQUIRE(QFileInfo::exists(QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json")),
                   "iso-codes not installed (scripts/setup)");
    QTemporaryDir saida;
    ASSERT_TRUE(saida.isValid());
    QProcess gerador;
    gerador.start(python, {fonte.filePath(QStringLiteral("scripts/gen-nfse-tabelas.py")), QStringLiteral("--data"),
                           dados, QStringLiteral("--out"), saida.path()});
    ASSERT_TRUE(gerador.waitForFinished(30000));
    ASSERT_EQ(gerador.exitCode(), 0) << gerador.readAllStandardError().toStdString();
    for (const QString& nome : {QStringLiteral("DODaNFSeXMunicipios.inc"), QStringLiteral("DODaNFSeXPaises.inc"),
                               QStringLiteral("README.md")}) {
        QFile gerado(saida.filePath(nome)), noTronco(fonte.filePath(QStringLiteral("src/doda/nfse/tabelas/") + nome));
        ASSERT_TRUE(gerado.open(QIODevice::ReadOnly)) << nome.toStdString();
        ASSERT_TRUE(noTronco.open(QIODevice::ReadOnly)) << nome.toStdString();
        EXPECT_EQ(testsupport::FirstDifference(noTronco.readAll(), gerado.readAll()), QString())
            << nome.toStdString() << " differs: run scripts/gen-nfse-tabelas.py and commit the result";
    }
}
