// The SQL console: the values asked for the tokens through the real input dialogs, the comments,
// the cancelled and unknown tokens; then, after the program's real start, a command's row count,
// a query in the grid and its printed list.
#include "app/formPrincipal.h"
#include "app/fresh_install.h"
#include "support/initial_code_prompt.h"
#include "app/libApplication.h"
#include "app/uniDataExecutaSql.h"
#include "business/entities/people/uniDataUsuario.h"
#include "business/reports/libReport.h"
#include "core/libApplication.h"
#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "platform/report/Report.h"
#include "support/required.h"
#include "support/temp_install.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ordavo;

namespace {

class ConsoleTokens : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        TempInstall::SetUp();
        DialogTestBegin();
    }
    void TearDown() override
    {
        DialogTestEnd();
        TempInstall::TearDown();
    }
};

} // namespace

TEST_F(ConsoleTokens, ValuesAskedThroughTheDialogsBecomeLiterals)
{
    struct Case {
        const char* text;
        QStringList answers;  // typed into the dialogs, in order
        const char* sql;
    };
    const Case cases[] = {
        {"SELECT * FROM V WHERE D = :[D-Data inicial]", {"05/03/2025"}, "SELECT * FROM V WHERE D = '03/05/2025'"},
        {"SELECT :[d-Data]", {"05/03/2025"}, "SELECT '03/05/2025'"},
        {"SELECT :[N-Valor]", {"1,5"}, "SELECT 1.5"},
        {"SELECT :[I-Quantidade]", {"10"}, "SELECT 10"},
        {"SELECT :[S-Nome]", {"O'Brien"}, "SELECT 'O''Brien'"},
        {"SELECT :[S-Lista]", {"a,b,c"}, "SELECT 'a,b,c'"},
        {"SELECT :[I-A], :[I-A]", {"1", "2"}, "SELECT 1, 2"},
        {"SELECT 1 /* :[D-Nunca] */ FROM R", {}, "SELECT 1  FROM R"},
        {"SELECT 1 /* sem fim :[D-Nunca]", {}, "SELECT 1 "},
        {"SELECT ':[I-sem fim'", {}, "SELECT ':[I-sem fim'"},
    };
    for (const Case& c : cases) {
        DialogTestEnd();
        DialogTestBegin();
        for (const QString& a : c.answers) DialogTestAnswer(mrOk, a);
        QString sql, error;
        ASSERT_TRUE(ExecSQLPrepare(QString::fromUtf8(c.text), ExecSQLDialogs(), sql, error)) << c.text << error.toStdString();
        EXPECT_EQ(sql, QString::fromUtf8(c.sql)) << c.text;
        EXPECT_EQ(DialogTestShown().size(), c.answers.size()) << c.text;
        if (!c.answers.isEmpty()) {
            EXPECT_EQ(DialogTestShown().first().Caption.toUpper(),
                      QString::fromUtf8(c.text).section(u'-', 1).section(u']', 0, 0).toUpper())
                << c.text;
        }
    }
}

TEST_F(ConsoleTokens, CancelledOrUnknownTokensRunNothing)
{
    QString sql, error;
    DialogTestAnswer(mrCancel);
    EXPECT_FALSE(ExecSQLPrepare(QStringLiteral("SELECT :[I-A], :[I-B]"), ExecSQLDialogs(), sql, error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(DialogTestShown().size(), 1);

    EXPECT_FALSE(ExecSQLPrepare(QStringLiteral("SELECT :[X-Outro]"), ExecSQLDialogs(), sql, error));
    EXPECT_TRUE(error.contains(QStringLiteral(":[X-Outro]"))) << error.toStdString();

    for (const char* q : {"select 1", "  WITH a AS (SELECT 1 FROM R) SELECT * FROM a", "With x"})
        EXPECT_TRUE(ExecSQLIsQuery(QString::fromLatin1(q).trimmed())) << q;
    for (const char* q : {"UPDATE T SET A = 1", " SELECT", "EXECUTE PROCEDURE P"})
        EXPECT_FALSE(ExecSQLIsQuery(QString::fromLatin1(q))) << q;
}

namespace {

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.ok);
        ASSERT_TRUE(install.PutDatabase());
        FileSetExeDir(install.root + QStringLiteral("/Bin"));
        SetParams({});
        SetAccessCodePrompt(testsupport::InitialCodePrompt());
        int failure = 0;
        form = ApplicationStart(&failure);
        ASSERT_TRUE(form) << failure;
        DialogTestBegin();
    }
    void TearDown() override
    {
        DialogTestEnd();
        form.reset();
        ApplicationEnd();
        SetAccessCodePrompt({});
        FileDirDone();
        FileSetExeDir(QString());
    }
    // Opens the console with the text and runs `drive` on it while it is shown.
    void Console(const QString& text, const std::function<void(QWidget&)>& drive)
    {
        QTimer::singleShot(0, [&] {
            QWidget* w = ExecSQL().Window();
            ASSERT_TRUE(w);
            w->findChild<QPlainTextEdit*>(QStringLiteral("meComando"))->setPlainText(text);
            drive(*w);
            w->close();
        });
        ExecSQL().Executar();
    }
    apptest::FreshInstall install;
    std::unique_ptr<QWidget> form;
};

} // namespace

TEST_F(ConsoleTest, CommandReportsItsRowsAndAQueryFillsTheGrid)
{
    TOvAbstractManager* m = DBMainManager();
    ASSERT_TRUE(m->ExecuteSQL(QStringLiteral("CREATE TABLE TESTE (N INTEGER, NOME VARCHAR(20))")));
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(m->ExecuteSQL(QStringLiteral("INSERT INTO TESTE VALUES (%1, 'N%1')").arg(i)));
    Console(QStringLiteral("UPDATE TESTE SET N = N + 1"), [](QWidget& w) {
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btExecuta")), Qt::LeftButton);
    });
    ASSERT_EQ(DialogTestShown().size(), 1);
    EXPECT_EQ(DialogTestShown()[0].Message, QStringLiteral("Comando executado com sucesso!\r\nLinhas afetadas: 3"));

    int rows = -1;
    Console(QStringLiteral("select nome from teste order by n"), [&rows](QWidget& w) {
        QTest::keyClick(&w, Qt::Key_F2);
        rows = w.findChild<TDBGrid*>(QStringLiteral("grResult"))->model()->rowCount();
    });
    EXPECT_EQ(rows, 3);
}

TEST_F(ConsoleTest, PrintedListHoldsTheTitleAndTheGridsColumns)
{
    ORDAVO_REQUIRE(QFileInfo::exists(QStringLiteral("/usr/bin/pdftotext")), "pdftotext (poppler-utils) is not installed");
    const QString pdf = install.root + QStringLiteral("/Temp/console.pdf");
    Console(QStringLiteral("SELECT EMP_FANTASIA, EMP_SEGMENTO FROM EMPRESA"), [&pdf](QWidget& w) {
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btExecuta")), Qt::LeftButton);
        // the preview is modal: the list is saved while it is open
        QTimer::singleShot(0, [&pdf] {
            if (TOvReport* r = ExecSQL().Report; r && r->Report) {
                if (r->Report->PageCount() == 0) r->Report->Prepare();
                r->Report->SaveToPDF(pdf);
            }
            if (QWidget* preview = QApplication::activeModalWidget()) preview->close();
        });
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btImprime")), Qt::LeftButton);
    });
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(5000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("RELATÓRIO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("EMP_FANTASIA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("EMP_SEGMENTO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("gsComercio"))) << text.toStdString();
}
