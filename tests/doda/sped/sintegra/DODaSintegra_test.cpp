#include "doda/sped/sintegra/DODaSintegra.h"
#include "doda/sped/sintegra/SintegraCampos.h"

#include "platform/base/FormatSettings.h"
#include "support/format_guard.h"
#include "support/message_of.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <limits>

using namespace doda;

namespace {

QDateTime Dt(int y, int m, int d, int h = 0, int n = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, n));
}

// Positions are 1-based and inclusive, as in the layout tables.
QByteArray Pos(const QByteArray& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

class SintegraTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TDODaSintegra s;
    QString arquivo;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        arquivo = dir.filePath(QStringLiteral("sintegra.txt"));
        s.FileName = arquivo;
        s.Registro10.CNPJ = QStringLiteral("12.345.678/0001-95");
        s.Registro10.Inscricao = QStringLiteral("123.456.789");
        s.Registro10.RazaoSocial = QStringLiteral("EMPRESA TESTE LTDA");
        s.Registro10.Cidade = QStringLiteral("CURITIBA");
        s.Registro10.Estado = QStringLiteral("PR");
        s.Registro10.Fax = QStringLiteral("(41) 3333-4444");
        s.Registro10.DataInicial = Dt(2024, 1, 1);
        s.Registro10.DataFinal = Dt(2024, 1, 31);
        s.Registro10.CodigoConvenio = QStringLiteral("3");
        s.Registro10.NaturezaInformacoes = QStringLiteral("3");
        s.Registro10.FinalidadeArquivo = QStringLiteral("1");
        s.Registro11.Endereco = QStringLiteral("RUA DAS FLORES");
        s.Registro11.Numero = QStringLiteral("123");
        s.Registro11.CEP = QStringLiteral("80000-000");
        s.Registro11.Telefone = QStringLiteral("(41) 3333-4444");
    }

    QByteArray Bytes() const
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    // The lines of the file, each with its CR (the file must end in CR LF).
    QList<QByteArray> Linhas() const
    {
        QByteArray b = Bytes();
        EXPECT_TRUE(b.endsWith("\r\n"));
        b.chop(1);
        return b.split('\n');
    }

    QList<QByteArray> LinhasSemCR() const
    {
        QList<QByteArray> out;
        for (QByteArray l : Linhas()) {
            EXPECT_TRUE(l.endsWith('\r')) << l.toStdString();
            l.chop(1);
            out.append(l);
        }
        return out;
    }

    std::unique_ptr<TRegistro54> Item(const QString& doc, int item)
    {
        auto r = std::make_unique<TRegistro54>();
        r->CPFCNPJ = QStringLiteral("11222333000181");
        r->Modelo = QStringLiteral("55");
        r->Serie = QStringLiteral("1");
        r->NumeroDocumento = doc;
        r->CFOP = QStringLiteral("5.102");
        r->CST = QStringLiteral("000");
        r->NumeroItem = item;
        r->Codigo = QStringLiteral("PROD01");
        return r;
    }
};

} // namespace

TEST_F(SintegraTest, EmptyFileHasHeaderAddressAndOneTotalLine)
{
    s.GerarArquivo();
    const QByteArray bytes = Bytes();
    EXPECT_EQ(bytes.size(), 3 * 128);
    const auto linhas = LinhasSemCR();
    ASSERT_EQ(linhas.size(), 3);
    for (const auto& l : linhas)
        EXPECT_EQ(l.size(), 126) << l.toStdString();

    const QByteArray r10 = linhas[0];
    EXPECT_EQ(Pos(r10, 1, 2), "10");
    EXPECT_EQ(Pos(r10, 3, 16), "12345678000195");
    EXPECT_EQ(Pos(r10, 17, 30), "123456789     ");
    EXPECT_EQ(Pos(r10, 31, 65), QByteArray("EMPRESA TESTE LTDA").leftJustified(35, ' '));
    EXPECT_EQ(Pos(r10, 96, 97), "PR");
    EXPECT_EQ(Pos(r10, 98, 107), "4133334444");
    EXPECT_EQ(Pos(r10, 108, 123), "2024010120240131");
    EXPECT_EQ(Pos(r10, 124, 126), "331");

    const QByteArray r11 = linhas[1];
    EXPECT_EQ(Pos(r11, 1, 2), "11");
    EXPECT_EQ(Pos(r11, 37, 41), "00123");
    EXPECT_EQ(Pos(r11, 79, 86), "80000000");
    EXPECT_EQ(Pos(r11, 115, 126), "004133334444");

    const QByteArray r90 = linhas[2];
    EXPECT_EQ(Pos(r90, 1, 30), "9012345678000195123456789     ");
    EXPECT_EQ(Pos(r90, 31, 40), "9900000003");
    EXPECT_EQ(Pos(r90, 41, 125), QByteArray(85, ' '));
    EXPECT_EQ(Pos(r90, 126, 126), "1");
}

TEST(SintegraCampos, Renderings)
{
    using namespace doda::sintegra;
    struct Caso {
        QByteArray obtido, esperado;
    } casos[] = {
        {Texto(QStringLiteral("ABC"), 5), "ABC  "},
        {Texto(QStringLiteral("ABCDEF"), 3), "ABC"},
        {TextoAparado(QStringLiteral("  1 "), 3), "1  "},
        {TextoDigitos(QStringLiteral("12.345-6/7 (8)"), 10), "12345678  "},
        {Zeros(QStringLiteral("12"), 4), "0012"},
        {Zeros(QStringLiteral("123456"), 4), "123456"},
        {Digitos(QStringLiteral("80.000-000"), 8), "80000000"},
        {UltimosSeis(QStringLiteral("1234567")), "234567"},
        {UltimosSeis(QStringLiteral("45")), "000045"},
        {ZerosCorte(QStringLiteral("12024"), 6), "012024"},
        {ZerosCorte(QStringLiteral("0120245"), 6), "012024"},
        {Inteiro(1234, 3), "123"},
        {Inteiro(7, 3), "007"},
        {Inteiro(-5, 10), "00000000-5"},
        {InteiroZeros(1234, 3), "1234"},
        {InteiroUltimosSeis(1234567), "234567"},
        {InteiroUltimosSeis(-12), "000-12"},
        {Valor(2.5, 11, 3, "54", "Quantidade"), "00000002500"},
        {Valor(12.5, 13, 2, "50", "Valor"), "0000000001250"},
        {Valor(1.005, 6, 2, "50", "Valor"), "000101"},
        {Valor(1234567.891, 12, 2, "50", "Valor"), "000123456789"},
        {Valor(12345.0, 4, 2, "50", "Aliquota"), "1234500"},
        {Valor(-0.001, 4, 2, "50", "Aliquota"), "0000"},
        {Data(Dt(2024, 1, 31)), "20240131"},
        {Data(QDateTime()), "18991230"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);
}

TEST(SintegraCampos, AmountsIgnoreTheProcessWideSeparators)
{
    FormatGuard guard;
    auto& fs = platform::DefaultFormatSettings();
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u',';
    const QByteArray v = doda::sintegra::Valor(1234.5, 13, 2, "50", "Valor");
    EXPECT_EQ(v, "0000000123450");
}

TEST(SintegraCampos, NegativeAmountNamesRecordAndField)
{
    try {
        doda::sintegra::Valor(-12.5, 13, 2, "50", "ValorContabil");
        FAIL() << "no exception";
    } catch (const EDODaSintegraException& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Registro 50"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("ValorContabil"))) << e.message().toStdString();
    }
}

TEST_F(SintegraTest, AccentedTextIsSingleByteAndKeepsTheWidth)
{
    s.Registro10.RazaoSocial = QStringLiteral("JOSÉ AÇÚCAR & CIA");
    s.Informa88SMS = true;
    s.GerarArquivo();
    const auto linhas = LinhasSemCR();
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0].size(), 126);
    EXPECT_EQ(Pos(linhas[0], 31, 47), QByteArray("JOS\xC9 A\xC7\xDA" "CAR & CIA"));
    const QByteArray sms = linhas[2];
    EXPECT_EQ(sms.size(), 126);
    EXPECT_EQ(Pos(sms, 1, 19), "88SMS12345678000195");
    EXPECT_EQ(Pos(sms, 20, 42), QByteArray("Sem Movimento de Sa\xED" "das"));
    EXPECT_EQ(Pos(linhas[3], 31, 40), "8800000001");
    EXPECT_EQ(Pos(linhas[4], 31, 40), "9900000005");
    EXPECT_EQ(Pos(linhas[4], 126, 126), "2");
}

TEST_F(SintegraTest, ItemsAbove990HaveNoProductCodeAndItemsAreSorted)
{
    auto frete = Item(QStringLiteral("123"), 991);
    frete->Valor = 10;
    s.Registros54.Add(std::move(frete));
    auto normal = Item(QStringLiteral("123"), 990);
    normal->Quantidade = 2.5;
    normal->Valor = 1234.56;
    normal->Aliquota = 18;
    s.Registros54.Add(std::move(normal));
    s.Registros54.Add(Item(QStringLiteral("99"), 1234));
    s.GerarArquivo();

    const auto linhas = LinhasSemCR();
    ASSERT_EQ(linhas.size(), 7);
    // Sorted by document number as a number (99 before 123), then by item.
    EXPECT_EQ(Pos(linhas[2], 22, 27), "000099");
    EXPECT_EQ(Pos(linhas[2], 35, 37), "123");
    const QByteArray i990 = linhas[3];
    EXPECT_EQ(Pos(i990, 35, 37), "990");
    EXPECT_EQ(Pos(i990, 38, 51), "PROD01        ");
    EXPECT_EQ(Pos(i990, 52, 62), "00000002500");
    EXPECT_EQ(Pos(i990, 63, 74), "000000123456");
    EXPECT_EQ(Pos(i990, 123, 126), "1800");
    const QByteArray i991 = linhas[4];
    EXPECT_EQ(Pos(i991, 1, 37), "5411222333000181551  00012351020009" "91");
    EXPECT_EQ(Pos(i991, 38, 51), QByteArray(14, ' '));
    EXPECT_EQ(Pos(linhas[5], 31, 41), "5400000003 ");
    EXPECT_EQ(Pos(linhas[6], 31, 40), "9900000007");
}

TEST_F(SintegraTest, Record56FollowsItsItemAndCountsTheLinesWritten)
{
    s.Registros54.Add(Item(QStringLiteral("123"), 1));
    s.Registros54.Add(Item(QStringLiteral("124"), 1));
    auto veiculo = [&](const QString& doc) {
        auto r = std::make_unique<TRegistro56>();
        r->CNPJ = QStringLiteral("99888777000166"); // the CNPJ takes no part in the match
        r->Modelo = QStringLiteral("55");
        r->Serie = QStringLiteral("1");
        r->NumeroDocumento = doc;
        r->CFOP = QStringLiteral("5.102");
        r->NumeroItem = 1;
        r->Chassi = QStringLiteral("9BW-ZZZ377VT004251");
        return r;
    };
    s.Registros56.Add(veiculo(QStringLiteral("123")));
    s.Registros56.Add(veiculo(QStringLiteral("0124"))); // text differs from "124": no match
    s.GerarArquivo();

    const auto linhas = LinhasSemCR();
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(Pos(linhas[2], 1, 2), "54");
    EXPECT_EQ(Pos(linhas[3], 1, 2), "56");
    EXPECT_EQ(Pos(linhas[3], 22, 27), "000123");
    EXPECT_EQ(Pos(linhas[3], 71, 87), "9BWZZZ377VT004251");
    EXPECT_EQ(linhas[3].size(), 126);
    EXPECT_EQ(Pos(linhas[4], 1, 2), "54");
    EXPECT_EQ(Pos(linhas[5], 31, 50), "5400000002560000000" "1");
    EXPECT_EQ(Pos(linhas[6], 31, 40), "9900000007");
}

TEST_F(SintegraTest, WrongLengthLineStopsAndLeavesNoFile)
{
    {
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("anterior");
    }
    auto r = std::make_unique<TRegistro50>();
    r->Modelo = QStringLiteral("123"); // written whole: the line becomes 127 long
    s.Registros50.Add(std::move(r));
    s.Registros75.Add(std::make_unique<TRegistro75>());

    const QString erro = MessageOf<EDODaSintegraException>([&] { s.GerarArquivo(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Registro inválido!\rDeve conter 126 posições. \rRegistro: 50")))
        << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(QStringLiteral("\rpossui 127 posições."))) << erro.toStdString();
    EXPECT_EQ(Bytes(), "anterior");
    EXPECT_EQ(s.Registros50.Count(), 0);
    EXPECT_EQ(s.Registros75.Count(), 0);
    EXPECT_EQ(s.Registro10.RazaoSocial, QStringLiteral("EMPRESA TESTE LTDA"));
}

TEST_F(SintegraTest, MissingFileNameOrFolder)
{
    s.Registros50.Add(std::make_unique<TRegistro50>());
    s.FileName = QStringLiteral("   ");
    EXPECT_EQ(MessageOf<EDODaSintegraException>([&] { s.GerarArquivo(); }), QStringLiteral("Informe um nome de arquivo!"));
    EXPECT_EQ(s.Registros50.Count(), 1);

    s.FileName = dir.filePath(QStringLiteral("nao/existe/sintegra.txt"));
    EXPECT_FALSE(MessageOf<EDODaSintegraException>([&] { s.GerarArquivo(); }).isEmpty());
    EXPECT_EQ(s.Registros50.Count(), 1);
}

TEST_F(SintegraTest, AmountsThatCannotBeWrittenFailTheGenerationAndKeepTheEarlierFile)
{
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("arquivo anterior\r\n");
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double valor, outras;
        const char* campo;
    } cases[] = {
        {"negative", 10, -3, "Outras"},
        {"not a number", nan, 0, "Valor"},
        {"infinite", inf, 0, "Valor"},
        {"minus infinity", -inf, 0, "Valor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = std::make_unique<TRegistro61>();
        r->Valor = c.valor;
        r->Outras = c.outras;
        s.Registros61.Add(std::move(r));
        const QString erro = MessageOf<EDODaSintegraException>([&] { s.GerarArquivo(); });
        EXPECT_TRUE(erro.contains(QStringLiteral("Registro 61")) && erro.contains(QString::fromLatin1(c.campo)))
            << erro.toStdString();
        EXPECT_EQ(s.Registros61.Count(), 0);
        EXPECT_EQ(Bytes(), QByteArray("arquivo anterior\r\n"));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"sintegra.txt"}));
}

namespace {

std::unique_ptr<TRegistro60M> Reducao(const QDateTime& dia, int crz, const QString& serie = QStringLiteral("ECF01"))
{
    auto m = std::make_unique<TRegistro60M>();
    m->Emissao = dia;
    m->NumSerie = serie;
    m->CRZ = crz;
    m->ModeloDoc = QStringLiteral("2D");
    m->VendaBruta = 100;
    return m;
}

template <class T>
std::unique_ptr<T> Detalhe(const QDateTime& dia, const QString& serie, const QString& st)
{
    auto r = std::make_unique<T>();
    r->Emissao = dia;
    r->NumSerie = serie;
    r->StAliquota = st;
    r->Valor = 1;
    return r;
}

} // namespace

TEST_F(SintegraTest, DetailsFollowTheirDailySummary)
{
    const QString ecf = QStringLiteral("ECF01");
    s.Registros60M.Add(Reducao(Dt(2024, 1, 3), 8));
    s.Registros60M.Add(Reducao(Dt(2024, 1, 2), 7));
    s.Registros60I.Add(Detalhe<TRegistro60I>(Dt(2024, 1, 2), ecf, QStringLiteral("I1")));
    s.Registros60D.Add(Detalhe<TRegistro60D>(Dt(2024, 1, 3), ecf, QStringLiteral("D1")));
    s.Registros60A.Add(Detalhe<TRegistro60A>(Dt(2024, 1, 3), ecf, QStringLiteral("1800")));
    s.Registros60A.Add(Detalhe<TRegistro60A>(Dt(2024, 1, 2), ecf, QStringLiteral("F")));
    s.Registros60D.Add(Detalhe<TRegistro60D>(Dt(2024, 1, 2), ecf, QStringLiteral("D2")));
    s.Registros60R.Add(std::make_unique<TRegistro60R>());
    s.GerarArquivo();

    const auto linhas = LinhasSemCR();
    ASSERT_EQ(linhas.size(), 12);
    QList<QByteArray> tipos;
    for (const auto& l : linhas)
        EXPECT_EQ(l.size(), 126) << l.toStdString();
    for (int i = 2; i <= 8; ++i)
        tipos << linhas[i].left(11);
    EXPECT_EQ(tipos, (QList<QByteArray>{"60M20240102", "60A20240102", "60D20240102", "60I20240102", "60M20240103",
                                        "60A20240103", "60D20240103"}));
    EXPECT_EQ(linhas[9].left(3), "60R");
    EXPECT_EQ(Pos(linhas[2], 12, 31), QByteArray("ECF01").leftJustified(20, ' '));
    EXPECT_EQ(Pos(linhas[2], 49, 54), "000007");
    EXPECT_EQ(Pos(linhas[3], 32, 35), "F   ");
    EXPECT_EQ(Pos(linhas[10], 31, 40), "6000000008");
    EXPECT_EQ(Pos(linhas[11], 31, 40), "9900000012");
}

TEST_F(SintegraTest, DetailWithoutDailySummaryIsRefusedUnder524)
{
    struct Caso {
        QDateTime dia;
        QString serie;
    } casos[] = {
        {Dt(2024, 1, 5), QStringLiteral("ECF01")},     // no summary that day
        {Dt(2024, 1, 2), QStringLiteral("ECF01 ")},    // serial number compared as stored
        {Dt(2024, 1, 2, 10, 30), QStringLiteral("ECF01")}, // time of day differs
    };
    for (const auto& c : casos) {
        s.Registros60M.Add(Reducao(Dt(2024, 1, 2), 1));
        s.Registros60A.Add(Detalhe<TRegistro60A>(c.dia, c.serie, QStringLiteral("F")));
        const QString erro = MessageOf<EDODaSintegraException>([&] { s.GerarArquivo(); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Registro 60A sem registro 60M correspondente!\r"))) << erro.toStdString();
        EXPECT_TRUE(erro.endsWith(QStringLiteral(" - ") + c.serie)) << erro.toStdString();
        EXPECT_EQ(s.Registros60M.Count(), 0);
        EXPECT_EQ(s.Registros60A.Count(), 0);
    }
    s.Registros60M.Add(Reducao(Dt(2024, 1, 2), 1));
    s.Registros60I.Add(Detalhe<TRegistro60I>(Dt(2024, 1, 9), QStringLiteral("ECF01"), QStringLiteral("F")));
    EXPECT_TRUE(MessageOf<EDODaSintegraException>([&] { s.GerarArquivo(); }).startsWith(QStringLiteral("Registro 60I sem registro 60M")));
}

TEST_F(SintegraTest, Version523WritesDetailsUnlinked)
{
    s.VersaoValidador = TVersaoValidador::vv523;
    s.Registros60M.Add(Reducao(Dt(2024, 1, 2), 1));
    s.Registros60A.Add(Detalhe<TRegistro60A>(Dt(2024, 1, 9), QStringLiteral("OUTRO"), QStringLiteral("F")));
    s.GerarArquivo();
    const auto linhas = LinhasSemCR();
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Pos(linhas[3], 1, 11), "60A20240109");
    EXPECT_EQ(Pos(linhas[4], 31, 40), "6000000002");
}

TEST_F(SintegraTest, ManyRecordTypesSpillToFurtherTotalLines)
{
    s.Registros50.Add(std::make_unique<TRegistro50>());
    s.Registros51.Add(std::make_unique<TRegistro51>());
    s.Registros53.Add(std::make_unique<TRegistro53>());
    s.Registros54.Add(Item(QStringLiteral("1"), 1));
    s.Registros55.Add(std::make_unique<TRegistro55>());
    s.Registros61.Add(std::make_unique<TRegistro61>());
    s.Registros61R.Add(std::make_unique<TRegistro61R>());
    s.Registros70.Add(std::make_unique<TRegistro70>());
    s.Registros71.Add(std::make_unique<TRegistro71>());
    auto estoque = std::make_unique<TRegistro74>();
    estoque->CodigoPosse = QStringLiteral("1");
    s.Registros74.Add(std::move(estoque));
    s.Registros76.Add(std::make_unique<TRegistro76>());
    s.GerarArquivo();

    const auto linhas = LinhasSemCR();
    ASSERT_EQ(linhas.size(), 2 + 11 + 3);
    for (const auto& l : linhas)
        EXPECT_EQ(l.size(), 126) << l.toStdString();
    const QByteArray p1 = linhas[13], p2 = linhas[14], total = linhas[15];
    EXPECT_EQ(Pos(p1, 31, 120), "5000000001510000000153000000015400000001550000000161000000027000000001"
                                "71000000017400000001");
    EXPECT_EQ(Pos(p1, 121, 126), "     3");
    EXPECT_EQ(Pos(p2, 31, 40), "7600000001");
    EXPECT_EQ(Pos(p2, 126, 126), "3");
    EXPECT_EQ(Pos(total, 31, 40), "9900000016");
    EXPECT_EQ(Pos(total, 126, 126), "3");
}

TEST_F(SintegraTest, ProductListsKeepOneRecordPerCodeSortedByCode)
{
    auto produto = [](const QString& codigo, const QString& descricao) {
        auto r = std::make_unique<TRegistro75>();
        r->Codigo = codigo;
        r->Descricao = descricao;
        r->AliquotaIcms = 18;
        return r;
    };
    EXPECT_EQ(s.Registros75.Add(produto(QStringLiteral("B"), QStringLiteral("  PRIMEIRO"))), 0);
    EXPECT_EQ(s.Registros75.Add(produto(QStringLiteral("a"), QStringLiteral("MINUSCULO"))), 1);
    EXPECT_EQ(s.Registros75.Add(produto(QStringLiteral("B"), QStringLiteral("SEGUNDO"))), 0);
    EXPECT_EQ(s.Registros75.Count(), 2);
    EXPECT_EQ(s.Registros75.Items(0)->Descricao, QStringLiteral("  PRIMEIRO"));
    s.GerarArquivo();

    const auto linhas = LinhasSemCR();
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(Pos(linhas[2], 19, 32), "B             ");
    EXPECT_EQ(Pos(linhas[2], 41, 50), "PRIMEIRO  ");
    EXPECT_EQ(Pos(linhas[2], 105, 108), "1800");
    EXPECT_EQ(Pos(linhas[3], 19, 19), "a");
    EXPECT_EQ(Pos(linhas[4], 31, 40), "7500000002");
}

TEST_F(SintegraTest, SecondGenerationStartsFromEmptyLists)
{
    s.Registros50.Add(std::make_unique<TRegistro50>());
    s.Registro88EC.Nome = QStringLiteral("CONTADOR");
    s.Registro88EC.Indicador = 1;
    s.GerarArquivo();
    EXPECT_EQ(LinhasSemCR().size(), 6);
    s.GerarArquivo();
    const auto linhas = LinhasSemCR();
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(Pos(linhas[2], 1, 4), "88EC");
    EXPECT_EQ(Pos(linhas[2], 126, 126), "1");
    EXPECT_EQ(Pos(linhas[3], 31, 40), "8800000001");
}

TEST_F(SintegraTest, StateRecordsWithoutWidthCheck)
{
    auto st = std::make_unique<TRegistro88STES>();
    st->Codigo = QStringLiteral("12.3");
    st->Quantidade = 2.5;
    s.Registros88STES.Add(std::move(st));
    s.Registros88SP02.Add(std::make_unique<TRegistro88SP02>()); // only with InformaSapiMG
    s.GerarArquivo();
    const auto linhas = LinhasSemCR();
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[2].size(), 79);
    EXPECT_EQ(Pos(linhas[2], 29, 55), "000000000012.30000000000250");
    EXPECT_EQ(Pos(linhas[3], 31, 40), "8800000001");
}

TEST_F(SintegraTest, EanVersion)
{
    struct Caso {
        std::uint8_t versao;
        QString codigo;
        QByteArray esperado;
    } casos[] = {
        {1, QStringLiteral("X"), "08"},          {4, QStringLiteral("X"), "14"},
        {0, QStringLiteral("12345678"), "08"},   {0, QStringLiteral("123456789012"), "12"},
        {0, QStringLiteral("12345678901234"), "14"}, {0, QStringLiteral("123456"), "13"},
    };
    s.Informa88EAN = true;
    for (const auto& c : casos) {
        auto r = std::make_unique<TRegistro88Ean>();
        r->VersaoEan = c.versao;
        r->Codigo = c.codigo;
        r->CodigoEan = 7891234567895;
        s.Registros88Ean.Add(std::move(r));
        s.GerarArquivo();
        const auto linhas = LinhasSemCR();
        ASSERT_EQ(linhas.size(), 5);
        EXPECT_EQ(Pos(linhas[2], 1, 21), "88EAN" + c.esperado + "07891234567895");
    }
    auto r = std::make_unique<TRegistro88Ean>();
    r->VersaoEan = 5;
    s.Registros88Ean.Add(std::move(r));
    EXPECT_TRUE(MessageOf<EDODaSintegraException>([&] { s.GerarArquivo(); }).contains(QStringLiteral("possui 124 posições.")));
}

TEST_F(SintegraTest, EveryOtherRecordTypeHasItsWidth)
{
    s.Informa88C = true;
    s.InformaSapiMG = true;
    s.Informa88SME = true;
    s.Registro88SF.Nome = QStringLiteral("SOFTWARE HOUSE");
    s.Registros77.Add(std::make_unique<TRegistro77>());
    auto exportacao = std::make_unique<TRegistro85>();
    exportacao->DataDeclaracao = Dt(2024, 1, 10);
    s.Registros85.Add(std::move(exportacao));
    s.Registros86.Add(std::make_unique<TRegistro86>());
    s.Registros88C.Add(std::make_unique<TRegistro88C>());
    s.Registros88D.Add(std::make_unique<TRegistro88D>());
    s.Registros88E.Add(std::make_unique<TRegistro88E>());
    s.Registros88T.Add(std::make_unique<TRegistro88T>());
    s.Registros88SP02.Add(std::make_unique<TRegistro88SP02>());
    s.Registros88SP03.Add(std::make_unique<TRegistro88SP03>());
    s.Registros88STITNF.Add(std::make_unique<TRegistro88STITNF>());
    s.GerarArquivo();

    const auto linhas = LinhasSemCR();
    const QList<QPair<QByteArray, qsizetype>> esperado{
        {"77", 126},  {"85", 126},  {"86", 126},  {"88SF", 126},   {"88SME", 126},  {"88C", 126},
        {"88D", 126}, {"88E", 126}, {"88T", 126}, {"88SP02", 157}, {"88SP03", 144}, {"88STITNF", 237},
        {"90", 126},  {"90", 126}};
    ASSERT_EQ(linhas.size(), esperado.size() + 2);
    for (qsizetype i = 0; i < esperado.size(); ++i) {
        const QByteArray& l = linhas[i + 2];
        EXPECT_TRUE(l.startsWith(esperado[i].first)) << l.toStdString();
        EXPECT_EQ(l.size(), esperado[i].second) << l.toStdString();
    }
    // Record 85: declaration date as given, absent registration and bill dates as eight zeros.
    const QByteArray r85 = linhas[3];
    EXPECT_EQ(Pos(r85, 14, 21), "20240110");
    EXPECT_EQ(Pos(r85, 35, 42), "00000000");
    EXPECT_EQ(Pos(r85, 59, 66), "00000000");
    EXPECT_EQ(Pos(r85, 81, 88), "18991230");
    EXPECT_EQ(Pos(linhas[14], 31, 70), "7700000001850000000186000000018800000009");
}
