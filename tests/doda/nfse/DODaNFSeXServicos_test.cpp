// The service-code table, "TabServicos.txt" and the text helpers.
#include "doda/nfse/DODaNFSeXConversao.h"

#include "platform/base/Cp1252.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace doda;

namespace {

void Gravar(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(dados), dados.size());
}

// "TabServicos.txt" beside the test program for the life of the fixture (one test only: the
// tests run in parallel processes).
class TabServicosTxt : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCaminho = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TabServicos.txt"));
        QFile::remove(FCaminho);
    }
    void TearDown() override { QFile::remove(FCaminho); }
    QString FCaminho;
};

} // namespace

TEST(DODaNFSeXServicos, EmbeddedTableGivesTheDescriptionsByTheCodesDigits)
{
    const TNFSeTabServicos tabela;
    const std::pair<const char*, const char*> casos[] = {
        {"01.01", "Analise e desenvolvimento de sistemas."},
        {"0101", "Analise e desenvolvimento de sistemas."},
        {"010101", "Análise e desenvolvimento de sistemas."},
        {"01.01.01", "Análise e desenvolvimento de sistemas."},
        {"1.01", ""},
        {"", ""},
        {"0301", "(VETADO)"},
        {"17.07", "(VETADO)"},
        {"2800", "Licenciamento ou cessão de direito de uso de programas de computacao, inclusive distribuicao."},
        {"2919", "Suporte tecnico, instalacao, configuracao e manutencao de programas e bancos de dados."},
        {"990101", "Serviços sem a incidência de ISSQN e ICMS."},
        {"4001", "Servicos relativos a obras de arte sob encomenda."},
        {"9999", ""},
    };
    for (const auto& [codigo, descricao] : casos)
        EXPECT_EQ(tabela.Descricao(codigo), QString::fromUtf8(descricao)) << codigo;
}

TEST(DODaNFSeXServicos, EmbeddedTableHoldsEverySectionInWindows1252)
{
    QFile arquivo(QStringLiteral(":/doda/nfse/TabServicos.ini"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray dados = arquivo.readAll();
    // Its accented letters are single bytes, not UTF-8 sequences.
    EXPECT_TRUE(QString::fromUtf8(dados).contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(platform::FromCp1252(dados).contains(u"Serviços sem a incidência de ISSQN e ICMS."));
    EXPECT_EQ(dados.count("\r\n"), dados.count('\n'));
    platform::TMemIniFile ini(platform::FromCp1252(dados));
    const QStringList secoes = ini.ReadSections();
    ASSERT_EQ(secoes.size(), 538);
    EXPECT_EQ(secoes.first(), "0101");
    EXPECT_EQ(secoes[202], "4001");
    EXPECT_EQ(secoes[203], "010101");
    EXPECT_EQ(secoes.last(), "990101");
    for (const QString& s : secoes) EXPECT_TRUE(ini.ValueExists(s, QStringLiteral("Descricao"))) << s.toStdString();
}

TEST(DODaNFSeXServicos, ExternalTableReplacesTheEmbeddedOneOnlyWhenItHasContent)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString umaSecao = pasta.filePath(QStringLiteral("uma.ini"));
    Gravar(umaSecao, platform::ToCp1252(QStringLiteral("[1401]\r\nDescricao=Manutenção\r\n")));
    const TNFSeTabServicos externa(QStringLiteral("  ") + umaSecao + QStringLiteral(" "));
    EXPECT_EQ(externa.Descricao("14.01"), "Manutenção");
    EXPECT_EQ(externa.Descricao("01.01"), "");

    const QString vazia = pasta.filePath(QStringLiteral("vazia.ini"));
    Gravar(vazia, QByteArray());
    EXPECT_EQ(TNFSeTabServicos(vazia).Descricao("01.01"), "Analise e desenvolvimento de sistemas.");
    EXPECT_EQ(TNFSeTabServicos(pasta.filePath(QStringLiteral("falta.ini"))).Descricao("01.01"),
              "Analise e desenvolvimento de sistemas.");
    EXPECT_EQ(TNFSeTabServicos(pasta.path()).Descricao("01.01"), "Analise e desenvolvimento de sistemas.");
}

TEST(DODaNFSeXServicos, HostileExternalTablesGiveEmptyDescriptions)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // Lines without "=" and a section without the key.
    const QString semIgual = pasta.filePath(QStringLiteral("semigual.ini"));
    Gravar(semIgual, "[0101]\r\nDescricao\r\n[0102]\r\n" + QByteArray(100000, 'x') + "\r\n[[[\r\n=\r\n");
    const TNFSeTabServicos tabela(semIgual);
    EXPECT_EQ(tabela.Descricao("0101"), "");
    EXPECT_EQ(tabela.Descricao("0102"), "");
    // Larger than the limit: refused whole, never loaded.
    const QString grande = pasta.filePath(QStringLiteral("grande.ini"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray bloco = QByteArray("[0101]\r\nDescricao=x\r\n").repeated(4096);
        while (f.size() <= TNFSeTabServicos::kTamanhoMaximo) ASSERT_EQ(f.write(bloco), bloco.size());
    }
    const TNFSeTabServicos recusada(grande);
    EXPECT_EQ(recusada.Descricao("0101"), "");
    EXPECT_EQ(recusada.Descricao("0102"), "");
}

TEST_F(TabServicosTxt, TextFileGivesTheFirstLineWithTheCodeWithoutIt)
{
    EXPECT_EQ(ObterDescricaoServico("0101"), ""); // no file
    Gravar(FCaminho, platform::ToCp1252(QStringLiteral("0101 - d\r\n0102\r\n0102 - Programação\r\n")));
    const std::pair<const char*, const char*> casos[] = {
        {"0101", "- d"},
        {"01", "01 - d"},
        {"0102", "- Programação"}, // a line with only the code is passed over
        {"0103", ""},
        {"", ""},
    };
    for (const auto& [codigo, descricao] : casos)
        EXPECT_EQ(ObterDescricaoServico(codigo), QString::fromUtf8(descricao)) << codigo;
    EXPECT_EQ(TNFSeTabServicos().Descricao("01.01", true), "- d");

    // An oversized file is not read.
    QFile f(FCaminho);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(TNFSeTabServicos::kTamanhoMaximo + 1));
    f.close();
    EXPECT_EQ(ObterDescricaoServico("0101"), "");
}

TEST(DODaNFSeXTextos, ExtrairConteudoTagCutsOneWholeElement)
{
    struct Caso {
        const char* xml;
        const char* tag;
        bool manterTags;
        bool tentarPrefixo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"<a><b x=\"1\">v</b></a>", "b", false, false, "v"},
        {"<a><b x=\"1\">v</b></a>", "b", true, false, "<b x=\"1\">v</b>"},
        {"<a><ns2:b>v</ns2:b></a>", "b", false, false, ""},
        {"<a><ns2:b>v</ns2:b></a>", "b", false, true, "v"},
        {"<a><ns2:b>v</ns2:b></a>", "b", true, true, "<ns2:b>v</ns2:b>"},
        {"<a><NS2:B>v</ns2:b></a>", "B", false, true, "v"},
        {"<a><b>v</a>", "b", false, false, ""},
        {"<a><b>v</a>", "b", true, false, ""},
        {"<a><b>v</a>", "b", false, true, ""},
        // the name is matched whole
        {"<NumeroLote>7</NumeroLote><Numero>12</Numero>", "Numero", false, false, "12"},
        {"<NumeroLote>7</NumeroLote><Numero>12</Numero>", "Numero", true, false, "<Numero>12</Numero>"},
        {"<NumeroLote>7</NumeroLote>", "Numero", false, false, ""},
        {"<x:NumeroLote>7</x:NumeroLote>", "Numero", false, true, ""},
        {"<b>a/b>c</b>", "b", false, false, "a/b>c"},
        {"<b></b>", "b", false, false, ""},
        {"<b/>", "b", false, false, ""},
        {"", "b", true, true, ""},
        {"<b>v</b>", "", false, true, ""},
        {"<:b>v</:b>", "b", false, true, "v"},
        {":b>", "b", false, true, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ExtrairConteudoTag(c.xml, c.tag, c.manterTags, c.tentarPrefixo), QString::fromUtf8(c.esperado))
            << c.xml << " / " << c.tag << " " << c.manterTags << c.tentarPrefixo;
}

TEST(DODaNFSeXTextos, MontarNomeLongoNFSeJoinsPaddedParts)
{
    const QDateTime janeiro(QDate(2024, 1, 15), QTime(10, 30));
    EXPECT_EQ(MontarNomeLongoNFSe(35, "12345678000195", 56, janeiro, 123),
              "352401" "12345678000195" "56" "000000000000123");
    EXPECT_EQ(MontarNomeLongoNFSe(35, "12345678000195", 56, janeiro, 123).size(), 37);
    // a value longer than its width keeps its first digits
    EXPECT_EQ(MontarNomeLongoNFSe(5, "", 123, QDateTime(QDate(2009, 12, 1), QTime(0, 0)), 1234567890123456789),
              "05" "0912" "12" "123456789012345");
}
