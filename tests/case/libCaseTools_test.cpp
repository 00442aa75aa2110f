// The data tools of a case over an embedded database: cloning with sub-rows, and records going out
// to XML and CSV files and coming back, with and without the silent switch.
#include "case/case_db.h"
#include "case/libCasePermissao.h"
#include "case/case_empresa.h"
#include "case/case_view.h"
#include "core/libDB.h"
#include "support/message_of.h"
#include "support/required.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>

using namespace ordavo;
using casetest::Fixture;
using casetest::TTestCase;

namespace {

QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

void WriteAll(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// xmllint accepts the file as well-formed XML.
void ExpectWellFormed(const QString& file)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    ORDAVO_REQUIRE(!xmllint.isEmpty(), "xmllint (libxml2-utils) is not installed");
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), file});
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// A folder of the fixtures: a master with a lookup to the cities and two sub-details.
class Pastas : public casetest::CaseDbTest {
protected:
    void SetUp() override
    {
        CaseDbTest::SetUp();
        for (const char* name : {"pasta.xml", "pastaitem.xml", "pastanota.xml", "pastacidade.xml"}) {
            Definition(Fixture(QString::fromLatin1(name)));
            CreateTableOf(QString::fromLatin1(name));
        }
        pasta = std::make_unique<TTestCase>(QStringLiteral("pasta.xml"), &manager);
        item = std::make_unique<TTestCase>(QStringLiteral("pastaitem.xml"), &manager);
        nota = std::make_unique<TTestCase>(QStringLiteral("pastanota.xml"), &manager);
        cidade = std::make_unique<TTestCase>(QStringLiteral("pastacidade.xml"), &manager);
        for (TTestCase* c : {pasta.get(), item.get(), nota.get(), cidade.get()}) c->Start();
        pasta->DetailLink(QStringLiteral("ITENS"), *item);
        pasta->DetailLink(QStringLiteral("NOTAS"), *nota);
        pasta->FieldByName(QStringLiteral("PAS_CIDADE"))->LookupCase = cidade.get();
        Exec(QStringLiteral("INSERT INTO CIDADE (CID_ID, CID_NOME) VALUES ('C1', 'CURITIBA')"));
        Exec(QStringLiteral("INSERT INTO PASTA (PAS_ID, PAS_NOME, PAS_OBS, PAS_CIDADE) VALUES "
                            "('P1', 'Primeira', 'linha 1\r\nlinha 2; fim', 'C1')"));
        Exec(QStringLiteral("INSERT INTO PASTA (PAS_ID, PAS_NOME) VALUES ('P2', 'Segunda')"));
        Exec(QStringLiteral("INSERT INTO PASTAITEM (PIT_ID, PIT_PASTA, PIT_DESCR) VALUES ('I1', 'P1', 'caneta')"));
        Exec(QStringLiteral("INSERT INTO PASTAITEM (PIT_ID, PIT_PASTA, PIT_DESCR) VALUES ('I2', 'P1', 'lápis')"));
    }
    void TearDown() override
    {
        pasta.reset();
        item.reset();
        nota.reset();
        cidade.reset();
        CaseDbTest::TearDown();
    }
    void OpenOn(const QString& key)
    {
        pasta->OpenDataset(QStringLiteral("WHERE PAS_ID = '") + key + u'\'');
        ASSERT_EQ(pasta->GetValueStr(QStringLiteral("PAS_ID")), key);
    }
    QString File(const QString& name) const { return tmp.filePath(name); }

    std::unique_ptr<TTestCase> pasta, item, nota, cidade;
};

TEST_F(Pastas, CloneCopiesTheMasterAndItsSubRowsUnderANewKey)
{
    OpenOn(QStringLiteral("P1"));
    pasta->CloneRecord();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_NOME = 'Primeira'")), 2);
    auto q = manager.OpenQuery(QStringLiteral("SELECT PAS_ID, PAS_OBS FROM PASTA WHERE PAS_NOME = 'Primeira' AND PAS_ID <> 'P1'"));
    const QString copy = q->Fields()[0].AsString();
    EXPECT_EQ(copy.size(), 36) << "a new key, not the source's";
    EXPECT_EQ(q->Fields()[1].AsString(), QStringLiteral("linha 1\r\nlinha 2; fim"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTAITEM WHERE PIT_PASTA = '") + copy +
                    QStringLiteral("' AND PIT_DESCR IN ('caneta', 'lápis')")),
              2);
    EXPECT_EQ(pasta->Phases(TCaseEventCode::cevClone), (QList<int>{cepBefore, cepAfter}));
    EXPECT_EQ(Dialogs().last().left(31), QStringLiteral("Registro duplicado com sucesso!"));
}

TEST_F(Pastas, CloneWithoutSubRowsEndsTheSameWay)
{
    OpenOn(QStringLiteral("P2"));
    pasta->CloneRecord();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_NOME = 'Segunda'")), 2);
    EXPECT_EQ(pasta->Phases(TCaseEventCode::cevClone), (QList<int>{cepBefore, cepAfter}));
}

TEST_F(Pastas, CloneFailingOnASubRowLeavesNoHalfCopy)
{
    OpenOn(QStringLiteral("P1"));
    item->Veto = [](TCaseEventCode code, int phase) {
        if (code == TCaseEventCode::cevDatasetPost && phase == cepBefore)
            throw platform::Exception(QStringLiteral("sub-row refused"));
    };
    EXPECT_EQ(MessageOf<platform::Exception>([&] { pasta->CloneRecord(); }), QStringLiteral("sub-row refused"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTAITEM")), 2);
    EXPECT_EQ(pasta->Phases(TCaseEventCode::cevClone), (QList<int>{cepBefore}));
}

TEST_F(Pastas, CloneRefusals)
{
    EXPECT_EQ(MessageOf<platform::Exception>([&] { pasta->CloneRecord(); }), QStringLiteral("Nenhum registro para clonar!"));
    Definition(Fixture(QStringLiteral("duaschaves.xml")));
    CreateTableOf(QStringLiteral("duaschaves.xml"));
    TTestCase two(QStringLiteral("duaschaves.xml"), &manager);
    two.Start();
    EXPECT_EQ(MessageOf<platform::Exception>([&] { two.CloneRecord(); }),
              QStringLiteral("O sistema não clonar de registros deste módulo pois ele possui mais de uma chave primária!"));
}

TEST_F(Pastas, XmlExportWritesRecordsLookupsAndSubDetails)
{
    OpenOn(QStringLiteral("P1"));
    ASSERT_TRUE(pasta->ExportXML(File(QStringLiteral("one.xml")), false, true));
    ExpectWellFormed(File(QStringLiteral("one.xml")));
    const QString one = QString::fromUtf8(ReadAll(File(QStringLiteral("one.xml"))));
    EXPECT_TRUE(one.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PASTA>"))) << one.toStdString();
    EXPECT_EQ(one.count(QStringLiteral("<record>")), 1 + 1 + 2) << "the folder, its city, its two items";
    EXPECT_TRUE(one.contains(QStringLiteral("<lookuplist>\n      <PAS_CIDADE>\n        <record>\n          <CID_ID>C1</CID_ID>")))
        << one.toStdString();
    EXPECT_TRUE(one.contains(QStringLiteral("<NOTAS/>"))) << "a sub-detail without rows is written empty";
    EXPECT_TRUE(one.contains(QStringLiteral("<PAS_OBS>linha 1&#13;\nlinha 2; fim</PAS_OBS>"))) << one.toStdString();

    pasta->OpenDataset(QStringLiteral("WHERE PAS_ID = 'P2'"));
    ASSERT_TRUE(pasta->ExportXML(File(QStringLiteral("two.xml")), false, true));
    const QString two = QString::fromUtf8(ReadAll(File(QStringLiteral("two.xml"))));
    EXPECT_FALSE(two.contains(QStringLiteral("lookuplist"))) << "an empty lookup has none";
    EXPECT_FALSE(two.contains(QStringLiteral("subdetaillist"))) << "no sub-rows at all";
    EXPECT_FALSE(two.contains(QStringLiteral("PAS_OBS"))) << "blank columns are left out";
}

TEST_F(Pastas, XmlRoundTripRestoresEverythingIdentically)
{
    pasta->OpenDataset(QString(), QStringLiteral("ORDER BY PAS_ID"));
    ASSERT_TRUE(pasta->ExportXML(File(QStringLiteral("all.xml")), true, true));
    const QByteArray first = ReadAll(File(QStringLiteral("all.xml")));
    EXPECT_EQ(QString::fromUtf8(first).count(QStringLiteral("<PAS_NOME>")), 2);

    Exec(QStringLiteral("DELETE FROM PASTAITEM"));
    Exec(QStringLiteral("DELETE FROM PASTA"));
    Exec(QStringLiteral("DELETE FROM CIDADE"));
    ASSERT_TRUE(pasta->ImportXML(File(QStringLiteral("all.xml")), true));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTAITEM WHERE PIT_PASTA = 'P1'")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM CIDADE WHERE CID_ID = 'C1'")), 1);

    pasta->OpenDataset(QString(), QStringLiteral("ORDER BY PAS_ID"));
    ASSERT_TRUE(pasta->ExportXML(File(QStringLiteral("again.xml")), true, true));
    EXPECT_EQ(ReadAll(File(QStringLiteral("again.xml"))), first);
    EXPECT_EQ(pasta->Phases(TCaseEventCode::cevImport), (QList<int>{cepBefore, cepAfter}));
    EXPECT_FALSE(pasta->Importing);
}

TEST_F(Pastas, ImportedSubRowsFollowAMasterMatchedByAnotherKey)
{
    // The file's folder has another key but the same name as P2: matched by the name, its item
    // goes under P2.
    WriteAll(File(QStringLiteral("in.xml")),
             "<?xml version=\"1.0\"?><PASTA><record><PAS_ID>OUTRA</PAS_ID><PAS_NOME>Segunda</PAS_NOME>"
             "<PAS_OBS>nova</PAS_OBS><subdetaillist><ITENS><record><PIT_DESCR>borracha</PIT_DESCR></record></ITENS>"
             "</subdetaillist></record></PASTA>");
    DialogTestAnswer(mrOk, QStringLiteral("Nome (Dados)"));
    ASSERT_TRUE(pasta->ImportXML(File(QStringLiteral("in.xml")), false));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA")), 2) << "no new folder";
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_ID = 'P2' AND PAS_OBS = 'nova'")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTAITEM WHERE PIT_PASTA = 'P2' AND PIT_DESCR = 'borracha'")), 1);
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Importação finalizada!\r\nRegistros incluídos: 1\r\nRegistros alterados: 1\r\n"
                                               "Módulos com registros incluídos ou alterados: CONTROLE DE PASTAS, "
                                               "CONTROLE DE ITENS DA PASTA"));
}

TEST_F(Pastas, XmlImportRefusesForeignAndHostileFiles)
{
    WriteAll(File(QStringLiteral("root.xml")), "<?xml version=\"1.0\"?><pasta><record/></pasta>");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { pasta->ImportXML(File(QStringLiteral("root.xml")), false); }),
              QStringLiteral("XML fora de padrão, node esperado é \"PASTA\", porém o encontrado foi \"pasta\"!\r\n"
                             "Talvez estes xml não tenha sido gerado deste módulo."));
    EXPECT_FALSE(pasta->ImportXML(File(QStringLiteral("root.xml")), true)) << "silent: answered, not raised";

    WriteAll(File(QStringLiteral("child.xml")), "<?xml version=\"1.0\"?><PASTA><linha/></PASTA>");
    DialogTestAnswer(mrOk, QString());
    DialogTestAnswer(mrYes);
    EXPECT_EQ(MessageOf<platform::Exception>([&] { pasta->ImportXML(File(QStringLiteral("child.xml")), false); }),
              QStringLiteral("XML fora de padrão, node esperado é  \"record\", porém o encontrado foi \"linha\"!"));

    // An entity that would expand inside a value, and a key that would add SQL of its own.
    WriteAll(File(QStringLiteral("dtd.xml")),
             "<?xml version=\"1.0\"?><!DOCTYPE PASTA [<!ENTITY x \"xxxxxxxxxx\">]>"
             "<PASTA><record><PAS_NOME>&x;</PAS_NOME></record></PASTA>");
    EXPECT_FALSE(MessageOf<platform::Exception>([&] { pasta->ImportXML(File(QStringLiteral("dtd.xml")), true); }).isEmpty());
    WriteAll(File(QStringLiteral("sql.xml")),
             "<?xml version=\"1.0\"?><PASTA><record><PAS_ID>x' OR '1'='1</PAS_ID><PAS_NOME>Nova</PAS_NOME></record></PASTA>");
    ASSERT_TRUE(pasta->ImportXML(File(QStringLiteral("sql.xml")), true));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA")), 3) << "a new record, nothing else touched";
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_NOME = 'Nova'")), 1);
}

TEST_F(Pastas, CsvRoundTripKeepsSeparatorsQuotesAndLineBreaks)
{
    Exec(QStringLiteral("UPDATE PASTA SET PAS_NOME = 'diz \"oi\"' WHERE PAS_ID = 'P2'"));
    pasta->OpenDataset(QString(), QStringLiteral("ORDER BY PAS_ID"));
    ASSERT_TRUE(pasta->ExportCSV(File(QStringLiteral("all.csv")), true));
    const QByteArray bytes = ReadAll(File(QStringLiteral("all.csv")));
    EXPECT_EQ(bytes, QByteArray("PAS_ID;PAS_NOME;PAS_OBS;PAS_CIDADE;\r\n"
                                "P1;Primeira;\"linha 1@@13@@10linha 2; fim\";C1;\r\n"
                                "P2;\"diz \"\"oi\"\"\";;;\r\n"));
    Exec(QStringLiteral("DELETE FROM PASTA"));
    ASSERT_TRUE(pasta->ImportCSV(File(QStringLiteral("all.csv")), true));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_ID = 'P1' AND PAS_OBS = 'linha 1' || ASCII_CHAR(13) || "
                                   "ASCII_CHAR(10) || 'linha 2; fim' AND PAS_CIDADE = 'C1'")),
              1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_ID = 'P2' AND PAS_NOME = 'diz \"oi\"'")), 1);
}

TEST_F(Pastas, CsvExportKeepsFormulaCellsFromRunningAndReadsThemBack)
{
    struct Caso {
        const char* Nome;   // stored
        const char* Celula; // as written to the file
    };
    const Caso casos[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+cmd", "'+1+cmd"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-1.234,50", "-1.234,50"}, // a plain number stays a number
        {"=a;b", "\"'=a;b\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Exec(QStringLiteral("UPDATE PASTA SET PAS_NOME = ") + ordavo::DBQuotedStr(QString::fromUtf8(c.Nome)) +
             QStringLiteral(" WHERE PAS_ID = 'P2'"));
        pasta->OpenDataset(QStringLiteral("WHERE PAS_ID = 'P2'"));
        ASSERT_TRUE(pasta->ExportCSV(File(QStringLiteral("f.csv")), true));
        const QByteArray linha = ReadAll(File(QStringLiteral("f.csv"))).split('\n').value(1);
        EXPECT_TRUE(linha.startsWith(QByteArray(QByteArray("P2;") + c.Celula + ';'))) << linha.toStdString();
        Exec(QStringLiteral("DELETE FROM PASTA WHERE PAS_ID = 'P2'"));
        ASSERT_TRUE(pasta->ImportCSV(File(QStringLiteral("f.csv")), true));
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_ID = 'P2' AND PAS_NOME = ") +
                        ordavo::DBQuotedStr(QString::fromUtf8(c.Nome))),
                  1);
    }
}

TEST_F(Pastas, CsvOfTheOlderFormStillReads)
{
    struct Case {
        const char* Line;
        const char* Nome;
        const char* Obs;
    };
    const Case cases[] = {
        {"P1;'Aspas simples';x@@13y;", "Aspas simples", "x\ry"},
        {"P1;\"com\";\"aspas\";", "com", "aspas"},
        {"P1;\"a;b\";fim;", "a;b", "fim"},
    };
    for (const Case& c : cases) {
        WriteAll(File(QStringLiteral("old.csv")), QByteArray("PAS_ID;PAS_NOME;PAS_OBS;\r\n") + c.Line + "\r\n");
        ASSERT_TRUE(pasta->ImportCSV(File(QStringLiteral("old.csv")), true)) << c.Line;
        auto q = manager.OpenQuery(QStringLiteral("SELECT PAS_NOME, PAS_OBS FROM PASTA WHERE PAS_ID = 'P1'"));
        EXPECT_EQ(q->Fields()[0].AsString(), QString::fromUtf8(c.Nome)) << c.Line;
        EXPECT_EQ(q->Fields()[1].AsString(), QString::fromUtf8(c.Obs)) << c.Line;
    }
}

TEST_F(Pastas, CsvWithACustomKeySkipsTheFileKeysAndFallsBackToThePrimaryKey)
{
    WriteAll(File(QStringLiteral("key.csv")), "PAS_ID;PAS_NOME;PAS_OBS;\r\nNOVA;Segunda;achada pelo nome;\r\nP1;;pelo id;\r\n");
    DialogTestAnswer(mrOk, QStringLiteral("Nome (Dados)"));
    ASSERT_TRUE(pasta->ImportCSV(File(QStringLiteral("key.csv")), false));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_ID = 'P2' AND PAS_OBS = 'achada pelo nome'")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_ID = 'P1' AND PAS_OBS = 'pelo id'")), 1);
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Importação finalizada!\r\nRegistros incluídos: 0\r\nRegistros alterados: 2"));
}

TEST_F(Pastas, RefusalsRaiseOrAnswerInSilentMode)
{
    WriteAll(File(QStringLiteral("head.csv")), "PAS_ID;PAS_NOME;\r\n");
    const QString headerOnly =
        QStringLiteral("O arquivo csv precisa ter ao menos 2 linhas, sendo a primeira com o nome dos campos!");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { pasta->ImportCSV(File(QStringLiteral("head.csv")), false); }),
              headerOnly);
    EXPECT_FALSE(pasta->ImportCSV(File(QStringLiteral("head.csv")), true));
    EXPECT_FALSE(pasta->Importing);

    Definition(Fixture(QStringLiteral("duaschaves.xml")));
    CreateTableOf(QStringLiteral("duaschaves.xml"));
    TTestCase two(QStringLiteral("duaschaves.xml"), &manager);
    two.Start();
    const QString many = QStringLiteral(
        "Não é possível exportar ou importar registros deste módulo pois ele possui mais de uma chave primária!");
    const QString file = File(QStringLiteral("two.xml"));
    const std::function<bool(bool)> operations[] = {
        [&](bool silent) { return two.ExportXML(file, true, silent); },
        [&](bool silent) { return two.ImportXML(file, silent); },
        [&](bool silent) { return two.ExportCSV(file, silent); },
        [&](bool silent) { return two.ImportCSV(file, silent); },
    };
    for (const auto& op : operations) {
        EXPECT_EQ(MessageOf<platform::Exception>([&] { op(false); }), many);
        EXPECT_FALSE(op(true));
    }
    EXPECT_TRUE(two.Phases(TCaseEventCode::cevExport).isEmpty());
    EXPECT_TRUE(two.Phases(TCaseEventCode::cevImport).isEmpty());
}

TEST_F(Pastas, ImportsRefuseAFileNamingAFieldTheUserMayNotChange)
{
    SetCasePermissionCheck([](const QString& key) {
        return key == QLatin1String("{PASTA-PAS_OBS}") || key == QLatin1String("{PASTAITEM-PIT_DESCR}");
    });
    struct Row {
        const char* file;
        QByteArray text;
        const char* field;
    } rows[] = {
        {"obs.csv", "PAS_ID;PAS_NOME;PAS_OBS;\r\nP1;Primeira;alterada;\r\nP9;Nova;x;\r\n", "Observação"},
        {"obs.xml",
         "<?xml version=\"1.0\"?><PASTA><record><PAS_ID>P9</PAS_ID><PAS_NOME>Nova</PAS_NOME></record>"
         "<record><PAS_ID>P1</PAS_ID><PAS_OBS>alterada</PAS_OBS></record></PASTA>",
         "Observação"},
        {"item.xml",
         "<?xml version=\"1.0\"?><PASTA><record><PAS_ID>P1</PAS_ID><PAS_NOME>Primeira</PAS_NOME><subdetaillist><ITENS>"
         "<record><PIT_ID>I1</PIT_ID><PIT_DESCR>trocada</PIT_DESCR></record></ITENS></subdetaillist></record></PASTA>",
         "Descrição"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const QString file = File(QString::fromLatin1(row.file));
        WriteAll(file, row.text);
        const bool csv = file.endsWith(QLatin1String(".csv"));
        const QString message = MessageOf<platform::Exception>(
            [&] { csv ? pasta->ImportCSV(file, false) : pasta->ImportXML(file, false); });
        EXPECT_TRUE(message.contains(QLatin1String("\"") + QString::fromUtf8(row.field) + u'"')) << message.toStdString();
        EXPECT_FALSE(csv ? pasta->ImportCSV(file, true) : pasta->ImportXML(file, true)) << "silent: answered";
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA")), 2) << "nothing written";
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_ID = 'P1' AND PAS_OBS = 'linha 1' || "
                                       "ASCII_CHAR(13) || ASCII_CHAR(10) || 'linha 2; fim'")),
                  1);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTAITEM WHERE PIT_DESCR = 'caneta'")), 1);
        EXPECT_FALSE(pasta->Importing);
    }
    // a file that names only fields the user may change still comes in
    WriteAll(File(QStringLiteral("nome.csv")), "PAS_ID;PAS_NOME;\r\nP2;Renomeada;\r\n");
    EXPECT_TRUE(pasta->ImportCSV(File(QStringLiteral("nome.csv")), true));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA WHERE PAS_ID = 'P2' AND PAS_NOME = 'Renomeada'")), 1);
    SetCasePermissionCheck({});
}

TEST_F(Pastas, AVetoedExportOrImportTouchesNoFile)
{
    WriteAll(File(QStringLiteral("keep.xml")), "antigo");
    pasta->Veto = [](TCaseEventCode code, int phase) {
        if ((code == TCaseEventCode::cevExport || code == TCaseEventCode::cevImport) && phase == cepBefore)
            platform::Abort();
    };
    pasta->OpenDataset();
    EXPECT_FALSE(pasta->ExportXML(File(QStringLiteral("keep.xml")), true, true));
    EXPECT_FALSE(pasta->ExportCSV(File(QStringLiteral("keep.xml")), true));
    EXPECT_EQ(ReadAll(File(QStringLiteral("keep.xml"))), QByteArray("antigo"));
    WriteAll(File(QStringLiteral("in.csv")), "PAS_ID;PAS_NOME;\r\nP9;Nova;\r\n");
    EXPECT_FALSE(pasta->ImportCSV(File(QStringLiteral("in.csv")), true));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PASTA")), 2);
    EXPECT_FALSE(pasta->Importing);
}

TEST_F(Pastas, GoToRecomputeAndCopiesFromTheMenu)
{
    const auto click = [](TfrCaseView& v, const QString& name) {
        for (QAction* a : v.PopMais->findChildren<QAction*>())
            if (a->objectName() == name) a->trigger();
    };
    QString nestedCase, nestedKey;
    ASSERT_TRUE(casetest::OnListScreen(*pasta, [&](TfrCaseView& v) {
        QStringList goTo;
        for (QAction* a : v.PopMais->actions())
            if (a->menu() && a->text() == QStringLiteral("Ir Para")) goTo = casetest::MenuItems(a->menu());
        EXPECT_EQ(goTo, QStringList{QStringLiteral("Cidades")});
        OpenOn(QStringLiteral("P2"));
        click(v, QStringLiteral("act_go_PAS_CIDADE"));
        OpenOn(QStringLiteral("P1"));
        DialogTestAnswer([&](TOvForm& form) {
            auto& nested = dynamic_cast<TfrCaseView&>(form);
            nestedCase = nested.Case()->ID;
            nestedKey = nested.Case()->GetKeyValue();
            return mrCancel;
        });
        click(v, QStringLiteral("act_go_PAS_CIDADE"));
        click(v, QStringLiteral("act_recadastro"));
        click(v, QStringLiteral("act_sqlinsert"));
        EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("UPDATE OR INSERT INTO PASTA")))
            << QGuiApplication::clipboard()->text().toStdString();
        click(v, QStringLiteral("act_copiasql"));
        EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("SELECT")));
    }));
    EXPECT_EQ(nestedCase, QStringLiteral("CIDADE"));
    EXPECT_EQ(nestedKey, QStringLiteral("C1"));
    const QStringList shown = Dialogs();
    EXPECT_TRUE(shown.contains(QStringLiteral("Este registro não está vinculado a nenhum cadastro do módulo Cidades!")));
    EXPECT_TRUE(shown.contains(QStringLiteral("O cadastro foi recomputado e atualizado!")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Copiado com sucesso, utilize CTRL+V para colar onde desejar!")));
}

// ---------------------------------------------------------------------------------------------
// The companies of the installation

class CompanyTools : public casetest::CaseEmpresaDb {};

TEST_F(CompanyTools, ThreeCompaniesGoOutAndComeBackTheSame)
{
    // Companies as the edit screen saves them (the defaults filled): the import fills the same.
    const QString insert = QStringLiteral("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO, "
                                          "EMP_COMPARTILHA, EMP_ENDPAIS) VALUES ");
    Exec(insert + QStringLiteral("('E2', 'B', 'B LTDA', 1, 'itemIsolado', 'BRASIL')"));
    Exec(insert + QStringLiteral("('E3', 'C', 'C LTDA', 0, 'itemIsolado', 'BRASIL')"));
    Exec(QStringLiteral("UPDATE EMPRESA SET EMP_ENDPAIS = 'BRASIL' WHERE EMP_UUID = 'IDDEFAULT'"));
    empresa->OpenDataset(QString(), QStringLiteral("ORDER BY EMP_FANTASIA"));
    const QString file = tmp.filePath(QStringLiteral("empresas.xml"));
    DialogTestAnswer(mrOk);
    ASSERT_TRUE(empresa->ExportXML(file, true, false));
    const QByteArray first = ReadAll(file);
    EXPECT_EQ(QString::fromUtf8(first).count(QStringLiteral("<record>")), 3);
    EXPECT_TRUE(first.contains("\n<EMPRESA>\n"));
    ExpectWellFormed(file);

    Exec(QStringLiteral("DELETE FROM EMPRESA"));
    DialogTestAnswer(mrOk, QString());
    DialogTestAnswer(mrYes);
    ASSERT_TRUE(empresa->ImportXML(file, false));
    EXPECT_EQ(Dialogs().last(), QStringLiteral("Importação finalizada!\r\nRegistros incluídos: 3\r\nRegistros alterados: 0\r\n"
                                               "Módulos com registros incluídos ou alterados: CONTROLE DE EMPRESAS"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM EMPRESA")), 3);
    empresa->OpenDataset(QString(), QStringLiteral("ORDER BY EMP_FANTASIA"));
    ASSERT_TRUE(empresa->ExportXML(file, true, true));
    EXPECT_EQ(ReadAll(file), first);
}

} // namespace
