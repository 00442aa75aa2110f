#include "doda/sped/efd/DODaSPEDFiscal.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include "support/message_of.h"

using namespace doda;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList Lines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// What register 0000 reports for an entity left blank.
QStringList EntidadeVazia()
{
    return {QStringLiteral("(0-0000) ENTIDADE: A UF \"\" digitada é inválido!"),
            QStringLiteral("(0-0000) ENTIDADE: A inscrição estadual \"\" digitada é inválida!"),
            QStringLiteral("(0-0000) ENTIDADE: O código do município \"0\" digitado é inválido!")};
}

struct SpedFixture : ::testing::Test {
    QTemporaryDir dir;
    TDODaSPEDFiscal sped;
    QStringList errors;

    void SetUp() override
    {
        sped.SetOnError([this](const QString& m) { errors << m; });
        sped.SetPath(dir.path());
        sped.SetArquivo(QStringLiteral("sped.txt"));
    }
    QString File() const { return dir.filePath(QStringLiteral("sped.txt")); }
    void Periodo(QDate ini, QDate fin)
    {
        sped.SetDT_INI(ini);
        sped.SetDT_FIN(fin);
    }
};

} // namespace

TEST_F(SpedFixture, EmptyFileForMarch2015IsByteExact)
{
    Periodo(QDate(2015, 3, 1), QDate(2015, 3, 31));
    sped.GerarArquivo();

    const QByteArray expected =
        "|0000|001|0|01032015|31032015||||||0000000|||A|0|\r\n"
        "|0001|1|\r\n"
        "|0990|3|\r\n"
        "|C001|1|\r\n"
        "|C990|2|\r\n"
        "|D001|1|\r\n"
        "|D990|2|\r\n"
        "|E001|1|\r\n"
        "|E990|2|\r\n"
        "|G001|1|\r\n"
        "|G990|2|\r\n"
        "|H001|1|\r\n"
        "|H990|2|\r\n"
        "|1001|1|\r\n"
        "|1990|2|\r\n"
        "|9001|0|\r\n"
        "|9900|0000|1|\r\n"
        "|9900|0001|1|\r\n"
        "|9900|0990|1|\r\n"
        "|9900|C001|1|\r\n"
        "|9900|C990|1|\r\n"
        "|9900|D001|1|\r\n"
        "|9900|D990|1|\r\n"
        "|9900|E001|1|\r\n"
        "|9900|E990|1|\r\n"
        "|9900|G001|1|\r\n"
        "|9900|G990|1|\r\n"
        "|9900|H001|1|\r\n"
        "|9900|H990|1|\r\n"
        "|9900|1001|1|\r\n"
        "|9900|1990|1|\r\n"
        "|9900|9001|1|\r\n"
        "|9900|9900|19|\r\n"
        "|9900|9990|1|\r\n"
        "|9900|9999|1|\r\n"
        "|9990|22|\r\n"
        "|9999|37|\r\n";
    EXPECT_EQ(ReadAll(File()), expected);
    // The blank entity of register 0000 is reported, and written all the same.
    EXPECT_EQ(errors, EntidadeVazia());
    EXPECT_FALSE(sped.Inicializado());
    // No temporary file is left beside the result.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"sped.txt"}));
}

TEST_F(SpedFixture, From2020AllTenBlocksAreWrittenAndCounted)
{
    Periodo(QDate(2020, 1, 1), QDate(2020, 1, 31));
    sped.Bloco_0()->Registro0000()->COD_VER = TDODaVersaoLeiauteSPEDFiscal::vlVersao113;
    sped.Bloco_0()->Registro0002()->CLAS_ESTAB_IND = QStringLiteral("01");
    sped.GerarArquivo();

    const QStringList lines = Lines(ReadAll(File()));
    QStringList codes;
    for (const QString& l : lines)
        codes << l.mid(1, 4);
    EXPECT_EQ(codes.mid(0, 4), QStringList({"0000", "0001", "0002", "0990"}));
    EXPECT_TRUE(lines.contains("|0990|4|"));
    for (const char* reg : {"B001", "B990", "K001", "K990", "G001"})
        EXPECT_TRUE(codes.contains(reg)) << reg;
    EXPECT_LT(codes.indexOf("0990"), codes.indexOf("B001"));
    EXPECT_LT(codes.indexOf("B990"), codes.indexOf("C001"));
    EXPECT_LT(codes.indexOf("H990"), codes.indexOf("K001"));
    EXPECT_LT(codes.indexOf("K990"), codes.indexOf("1001"));
    EXPECT_TRUE(lines.contains("|9900|0002|1|"));
    EXPECT_EQ(lines.last(), QStringLiteral("|9999|%1|").arg(lines.size()));
    const int n9900 = int(lines.filter(QRegularExpression("^\\|9900\\|")).size());
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|9900|%1|").arg(n9900)));
    EXPECT_TRUE(lines.contains(QStringLiteral("|9990|%1|").arg(n9900 + 3)));
}

TEST_F(SpedFixture, MissingSettingsRaiseAndWriteNothing)
{
    const QString old = File();
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    sped.SetDT_INI(QDate(2015, 3, 1));
    EXPECT_EQ(MessageOf<EDODaSPEDFiscalException>([&] { sped.GerarArquivo(); }),
              QStringLiteral("Informe a data final das informações contidas no arquivo!"));
    EXPECT_EQ(ReadAll(old), QByteArray("antigo"));

    TDODaSPEDFiscal semData;
    semData.SetPath(dir.path());
    semData.SetArquivo(QStringLiteral("outro.txt"));
    EXPECT_EQ(MessageOf<EDODaSPEDFiscalException>([&] { semData.GerarArquivo(); }),
              QStringLiteral("Informe a data inicial das informações contidas no arquivo!"));

    TDODaSPEDFiscal semNome;
    semNome.SetPath(dir.path());
    semNome.SetDT_INI(QDate(2015, 3, 1));
    semNome.SetDT_FIN(QDate(2015, 3, 31));
    EXPECT_EQ(MessageOf<EDODaSPEDFiscalException>([&] { semNome.GerarArquivo(); }), QStringLiteral("Caminho ou nome do arquivo não informado!"));
    EXPECT_FALSE(semNome.Inicializado());

    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"sped.txt"}));
    EXPECT_EQ(MessageOf<EDODaSPEDFiscalException>([&] { sped.GerarBloco_0(); }), QStringLiteral("Métodos \"IniciaGeracao\" não foi executado"));
}

TEST_F(SpedFixture, PeriodNotOnMonthBoundsIsOnlyReported)
{
    Periodo(QDate(2020, 3, 2), QDate(2020, 3, 30));
    sped.Bloco_0()->Registro0000()->IND_ATIV = TDODaIndicadorAtividade::atOutros;
    sped.GerarArquivo();
    EXPECT_EQ(errors, QStringList({
                          QStringLiteral("CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!"),
                          QStringLiteral("CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"),
                      }) + EntidadeVazia());
    EXPECT_TRUE(Lines(ReadAll(File())).last().startsWith("|9999|"));

    errors.clear();
    Periodo(QDate(2020, 3, 1), QDate(2020, 2, 29));
    sped.Bloco_0()->Registro0000()->IND_ATIV = TDODaIndicadorAtividade::atOutros;
    sped.GerarArquivo();
    EXPECT_EQ(errors, QStringList({QStringLiteral("CHECAGEM INICIAL: A data final deve se maior que a data inicial!")})
                          + EntidadeVazia());
}

TEST_F(SpedFixture, FailedGenerationLeavesNoPartialFile)
{
    Periodo(QDate(2020, 1, 1), QDate(2020, 1, 31));
    sped.SetLinhasBuffer(1); // lines reach the disk one by one
    // From 2020 an industrial taxpayer without CLAS_ESTAB_IND is reported while block 0 is written.
    sped.SetOnError([](const QString& m) {
        if (m.startsWith("(0-0002)"))
            throw platform::Exception(QStringLiteral("interrompido"));
    });
    EXPECT_THROW(sped.GerarArquivo(), platform::Exception);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(sped.Inicializado());
    EXPECT_EQ(sped.Bloco_9()->Registro9900()->Count(), 0);

    // The component is usable again afterwards.
    sped.SetOnError(nullptr);
    sped.Bloco_0()->Registro0002()->CLAS_ESTAB_IND = "01";
    sped.GerarArquivo();
    EXPECT_TRUE(Lines(ReadAll(File())).last().startsWith("|9999|"));
}

TEST_F(SpedFixture, SecondGenerationReplacesTheFirst)
{
    Periodo(QDate(2015, 3, 1), QDate(2015, 3, 31));
    sped.GerarArquivo();
    const QByteArray first = ReadAll(File());
    // The records are new after a generation; the caller fills them (and the period) again.
    Periodo(QDate(2015, 3, 1), QDate(2015, 3, 31));
    sped.GerarArquivo();
    EXPECT_EQ(ReadAll(File()), first);
}

TEST_F(SpedFixture, FailedRegenerationKeepsTheEarlierFile)
{
    Periodo(QDate(2015, 3, 1), QDate(2015, 3, 31));
    sped.GerarArquivo();
    const QByteArray first = ReadAll(File());
    ASSERT_EQ(first.size(), 509);

    // The same month again, now with a problem that the handler turns into an error.
    sped.SetOnError([](const QString& m) { throw platform::Exception(m); });
    Periodo(QDate(2015, 3, 2), QDate(2015, 3, 31));
    EXPECT_THROW(sped.GerarArquivo(), platform::Exception);
    EXPECT_EQ(ReadAll(File()), first);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"sped.txt"}));
}

TEST_F(SpedFixture, BlockCInPortionsHasOneOpeningAndOneClosing)
{
    Periodo(QDate(2015, 3, 1), QDate(2015, 3, 31));
    sped.IniciaGeracao();
    sped.Bloco_C()->RegistroC001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
    sped.GerarBloco_C(false);
    EXPECT_FALSE(sped.Bloco_C()->Concluido);
    sped.GerarBloco_C(false);
    sped.GerarBloco_C(true);
    EXPECT_TRUE(sped.Bloco_C()->Concluido);
    sped.GerarBloco_9();
    const QStringList lines = Lines(ReadAll(File()));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("|C001|"); }), 1);
    EXPECT_TRUE(lines.contains("|C001|0|"));
    EXPECT_TRUE(lines.contains("|C990|2|"));
    EXPECT_EQ(lines.last(), "|9999|37|");
}

TEST_F(SpedFixture, BlockCWithoutDataClosesAtOnce)
{
    Periodo(QDate(2015, 3, 1), QDate(2015, 3, 31));
    sped.IniciaGeracao();
    sped.GerarBloco_C(false);
    EXPECT_TRUE(sped.Bloco_C()->Concluido);
    sped.GerarBloco_9();
    EXPECT_TRUE(Lines(ReadAll(File())).contains("|C990|2|"));
}

TEST_F(SpedFixture, SettersCheckAndPropagate)
{
    EXPECT_EQ(MessageOf<EDODaSPEDFiscalException>([&] { sped.SetDelimitador(""); }), QStringLiteral("Campo não pode ser vazio!"));
    EXPECT_EQ(MessageOf<EDODaSPEDFiscalException>([&] { sped.SetPath(""); }), QStringLiteral("Campo não pode ser vazio!"));
    EXPECT_EQ(MessageOf<EDODaSPEDFiscalException>([&] { sped.SetCurMascara(""); }),
              QStringLiteral("Campo não pode ser vazio! Para deixar sem mascara digite #"));
    EXPECT_EQ(sped.Delimitador(), "|");
    EXPECT_EQ(sped.CurMascara(), "#0.00");
    EXPECT_EQ(sped.LinhasBuffer(), 1000);

    sped.SetCurMascara("#");
    EXPECT_EQ(sped.Bloco_K()->CurMascara(), "#");
    sped.SetDT_INI(QDate(2024, 5, 1));
    EXPECT_EQ(sped.Bloco_0()->Registro0000()->DT_INI, QDate(2024, 5, 1));
    EXPECT_EQ(sped.Bloco_H()->DT_INI, QDate(2024, 5, 1));

    sped.SetArquivo(QStringLiteral("/tmp/sub/efd.txt"));
    EXPECT_EQ(sped.Arquivo(), "efd.txt");
    EXPECT_EQ(sped.Path(), "/tmp/sub/");
    sped.SetArquivo(QStringLiteral("outro.txt"));
    EXPECT_EQ(sped.Path(), "/tmp/sub/");
    sped.SetPath(QStringLiteral("/x"));
    EXPECT_EQ(sped.Path(), "/x/");
}

TEST_F(SpedFixture, FileThatCannotBeCreatedRaisesAndEmptiesTheBlocks)
{
    Periodo(QDate(2015, 3, 1), QDate(2015, 3, 31));
    sped.SetPath(dir.filePath(QStringLiteral("nao-existe")));
    sped.Bloco_C()->RegistroC001()->IND_MOV = TDODaIndicadorMovimento::imComDados;
    EXPECT_THROW(sped.GerarArquivo(), platform::Exception);
    EXPECT_FALSE(sped.Inicializado());
    EXPECT_EQ(sped.Bloco_C()->RegistroC001()->IND_MOV, TDODaIndicadorMovimento::imSemDados);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
