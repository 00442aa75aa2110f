// The program's real start in a fresh installation folder, in child processes of this test
// program: the database made and filled, the access code typed into the login window, the main
// window, its people module and the SQL console; the start modes and their session rows; the
// failures that end the start with their own exit codes.
#include "app/datamodule.h"
#include "app/formPrincipal.h"
#include "app/libApplication.h"
#include "app/uniDataExecutaSql.h"
#include "business/entities/people/uniDataUsuario.h"
#include "business/screens/dialogs/formusulogin.h"
#include "core/libApplication.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "platform/data/FbSQLConnection.h"
#include "support/required.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "app/fresh_install.h"
#include "support/initial_code_prompt.h"

#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>
#include <string>

using namespace ordavo;

namespace {

void Say(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

void EnterInstall(const QStringList& params)
{
    FileSetExeDir(qEnvironmentVariable(apptest::InstallVariable()) + QStringLiteral("/Bin"));
    SetParams(params);
}

// The session row of the data module's connection: "user|company|employee|pdv" (NULL as "<null>").
QString SessionRow()
{
    auto q = DBMainManager()->CreateQuery(
        QStringLiteral("SELECT USU_UUID, EMP_UUID, FUN_UUID, PDV_UUID FROM USUARIOLOGADO"), true, true);
    if (!q) return QStringLiteral("<no query>");
    q->Open();
    QStringList rows;
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList cols;
        for (int i = 0; i < 4; ++i) cols << (q->Fields()[i].IsNull() ? QStringLiteral("<null>") : q->Fields()[i].AsString());
        rows << cols.join(u'|');
    }
    return rows.join(u';');
}

// Steps run one after the other from a timer (also inside the modal windows' loops): each answers
// true when it is done. A step that opens a modal window posts the opening and returns at once.
class TDriver : public QObject {
public:
    std::vector<std::function<bool()>> Steps;
    void Start()
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            if (FBusy || FStep >= Steps.size()) return;
            FBusy = true;
            if (Steps[FStep]()) ++FStep;
            FBusy = false;
        });
        timer->start(30);
    }

private:
    size_t FStep = 0;
    bool FBusy = false;
};

// Closes whatever modal window is open that is not the login; true when one was closed.
bool CloseUnexpected()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w || dynamic_cast<TfrUsuLogin*>(w)) return false;
    Say(QStringLiteral("dialog: ") + w->windowTitle());
    w->close();
    return true;
}

TfrPrincipal* MainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<TfrPrincipal*>(w); p && p->isVisible()) return p;
    return nullptr;
}

} // namespace

// The whole first start: login with the second initial code, the people module, the console.
ORDAVO_CHILD_ROLE(FirstStart)
{
    EnterInstall({});
    TDriver driver;
    bool peopleOpened = false;
    driver.Steps = {
        [] {
            auto* login = dynamic_cast<TfrUsuLogin*>(QApplication::activeModalWidget());
            if (!login) {
                CloseUnexpected();
                return false;
            }
            Say(QStringLiteral("login: ") + login->pnTitle->text());
            QTest::keyClicks(login->edSenha, QStringLiteral("USUARIO123"));
            QTest::mouseClick(login->btAcessa, Qt::LeftButton);
            return true;
        },
        // the initial code is replaced before the main window opens: the new code, then again
        [] {
            auto* login = dynamic_cast<TfrUsuLogin*>(QApplication::activeModalWidget());
            if (!login || login->pnTitle->text() != QStringLiteral("Novo Código de Acesso")) return false;
            Say(QStringLiteral("login: ") + login->pnTitle->text() + (MainWindow() ? QStringLiteral(" (main window open)") : QString()));
            QTest::keyClicks(login->edSenha, QStringLiteral("USUARIO1234"));
            QTest::mouseClick(login->btAcessa, Qt::LeftButton);
            return true;
        },
        [] {
            auto* login = dynamic_cast<TfrUsuLogin*>(QApplication::activeModalWidget());
            if (!login || login->pnTitle->text() != QStringLiteral("Confirme o Novo Código de Acesso")) return false;
            QTest::keyClicks(login->edSenha, QStringLiteral("USUARIO1234"));
            QTest::mouseClick(login->btAcessa, Qt::LeftButton);
            return true;
        },
        [] {
            TfrPrincipal* w = MainWindow();
            if (!w) return false;
            Say(QStringLiteral("modules: ") + w->ModuleCodesShown());
            Say(QStringLiteral("session: ") + SessionRow());
            for (QPushButton* b : w->ModuleButtons())
                if (b->property("codigo").toString() == QLatin1String("T"))
                    QTimer::singleShot(0, b, [b] { b->click(); });
            return true;
        },
        [&peopleOpened] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return false;
            Say(QStringLiteral("people: ") + m->windowTitle());
            peopleOpened = true;
            m->close();
            return true;
        },
        [] {
            if (QApplication::activeModalWidget()) return false;
            TfrPrincipal* w = MainWindow();
            QTimer::singleShot(0, w, [w] { w->itSQL->trigger(); });
            return true;
        },
        [] {
            QWidget* console = ExecSQL().Window();
            if (!console || !console->isVisible()) return false;
            console->findChild<QPlainTextEdit*>(QStringLiteral("meComando"))
                ->setPlainText(QStringLiteral("select count(*) from empresa"));
            QTest::mouseClick(console->findChild<QPushButton*>(QStringLiteral("btExecuta")), Qt::LeftButton);
            auto* grid = console->findChild<TDBGrid*>(QStringLiteral("grResult"));
            const QAbstractItemModel* model = grid->model();
            Say(QStringLiteral("grid: %1 rows, first %2")
                    .arg(model ? model->rowCount() : -1)
                    .arg(model && model->rowCount() ? model->index(0, 0).data().toString() : QString()));
            console->close();
            return true;
        },
        [] {
            if (QApplication::activeModalWidget()) return false;
            MainWindow()->close();
            return true;
        },
    };
    driver.Start();
    const int rc = ApplicationRun();
    Say(QStringLiteral("people opened: ") + (peopleOpened ? QStringLiteral("yes") : QStringLiteral("no")));
    return rc;
}

namespace {

// A start in a mode without the main window: the start-up alone, then the session row.
int ModeStart(const QStringList& params)
{
    EnterInstall(params);
    int failure = 0;
    std::unique_ptr<QWidget> form = ApplicationStart(&failure);
    if (!form) {
        ApplicationEnd();
        return failure;
    }
    Say(QStringLiteral("form: ") + form->objectName());
    Say(QStringLiteral("session: ") + SessionRow());
    form.reset();
    ApplicationEnd();
    return 0;
}

} // namespace

ORDAVO_CHILD_ROLE(ToolsStart)
{
    return ModeStart({QStringLiteral("TOOLS")});
}

// TOOLS start that answers the segment question of a new database by closing it.
ORDAVO_CHILD_ROLE(ToolsStartNoSegment)
{
    TDriver driver;
    driver.Steps = {[] { return CloseUnexpected(); }};
    driver.Start();
    return ModeStart({QStringLiteral("TOOLS")});
}

ORDAVO_CHILD_ROLE(CheckoutStart)
{
    return ModeStart({QStringLiteral("CHECKOUT")});
}

ORDAVO_CHILD_ROLE(PontoStart)
{
    // the refusal's box is answered by the dialog seam, which records it
    DialogTestBegin();
    const int rc = ModeStart({QStringLiteral("PONTO")});
    for (const TDialogShown& d : DialogTestShown()) Say(QStringLiteral("dialog: ") + d.Message);
    DialogTestEnd();
    return rc;
}

// The main window's start with the login answered by the users module's prompt: shown, it says
// "ready" and stays up until a line arrives on its input.
ORDAVO_CHILD_ROLE(MainWindowHold)
{
    EnterInstall({});
    SetAccessCodePrompt(testsupport::InitialCodePrompt());
    int failure = 0;
    std::unique_ptr<QWidget> form = ApplicationStart(&failure);
    if (!form) return failure;
    form->show();
    QApplication::processEvents();
    Say(QStringLiteral("ready"));
    std::string line;
    std::getline(std::cin, line);
    Say(QStringLiteral("session: ") + SessionRow());
    form.reset();
    ApplicationEnd();
    return 0;
}

namespace {

int Count(const apptest::FreshInstall& install, const QString& sql)
{
    platform::data::TFbSQLConnection c;
    c.Settings.Database = install.root + QStringLiteral("/Dados/DBGESTAO.FDB");
    c.Settings.User = QStringLiteral("SYSDBA");
    c.Connect();
    auto q = c.CreateQuery(sql);
    q->Open();
    return q->Fields()[0].AsInteger();
}

bool Has(const QString& output, const QString& line)
{
    return output.contains(line);
}

} // namespace

TEST(RealStart, FreshFolderCreatesTheDatabaseLogsInAndOpensTheMainWindow)
{
    apptest::FreshInstall install;
    ASSERT_TRUE(install.ok);
    QString out;
    const int rc = install.Run("FirstStart", out);
    ASSERT_EQ(rc, 0) << out.toStdString();
    EXPECT_TRUE(install.Exists(QStringLiteral("Dados/DBGESTAO.FDB")));
    EXPECT_TRUE(Has(out, QStringLiteral("login: Acesso ao Sistema"))) << out.toStdString();
    // the initial code is replaced before the main window opens, and leaves the settings file
    EXPECT_TRUE(Has(out, QStringLiteral("login: Novo Código de Acesso\n"))) << out.toStdString();
    EXPECT_LT(out.indexOf(QStringLiteral("login: Novo Código de Acesso")), out.indexOf(QStringLiteral("modules: ")));
    const QString inicial = install.Read(QStringLiteral("Configura/acessoinicial.ini"));
    EXPECT_FALSE(inicial.contains(QStringLiteral("USUARIO123"))) << inicial.toStdString();
    EXPECT_FALSE(inicial.contains(QStringLiteral("ADMIN123"))) << inicial.toStdString();
    EXPECT_TRUE(Has(out, QStringLiteral("modules: TWZXUVY"))) << out.toStdString();
    EXPECT_TRUE(Has(out, QStringLiteral("session: IDDEFAULT|IDDEFAULT|IDDEFAULT|<null>"))) << out.toStdString();
    EXPECT_TRUE(Has(out, QStringLiteral("people opened: yes"))) << out.toStdString();
    EXPECT_TRUE(Has(out, QStringLiteral("grid: 1 rows, first 1"))) << out.toStdString();
    EXPECT_FALSE(Has(out, QStringLiteral("dialog: "))) << out.toStdString();

    const QString log = install.Read(QStringLiteral("Logs/inicializa.txt"));
    qsizetype pos = 0;
    for (const char* step : {"criando TdmDados", "cria base de dados - CreateDatabase",
                             "base antiga não existe, inicializando nova base de dados - StartDatabase",
                             "login de usuário", "criando TfrPrincipal", "inicialização concluída"}) {
        const qsizetype at = log.indexOf(QString::fromUtf8(step), pos);
        EXPECT_GT(at, pos) << step << "\n" << log.toStdString();
        if (at > pos) pos = at;
    }
    EXPECT_EQ(Count(install, QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_SEGMENTO = 'gsComercio'")), 1);
}

TEST(RealStart, StartModesRegisterTheirSession)
{
    apptest::FreshInstall install;
    ASSERT_TRUE(install.ok);
    QString out;
    // the first start makes the database; "TOOLS" asks nobody
    ASSERT_EQ(install.Run("ToolsStart", out), 0) << out.toStdString();
    EXPECT_TRUE(Has(out, QStringLiteral("form: TfrTools"))) << out.toStdString();
    EXPECT_TRUE(Has(out, QStringLiteral("session: IDDEFAULT|IDDEFAULT|IDDEFAULT|<null>"))) << out.toStdString();
    EXPECT_FALSE(install.Read(QStringLiteral("Logs/inicializa.txt")).contains(QStringLiteral("login de usuário")));

    for (int start = 0; start < 2; ++start) {
        ASSERT_EQ(install.Run("CheckoutStart", out), 0) << out.toStdString();
        EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("session: IDCHECKOUT\\|[^|\\n]*\\|[^|\\n]*\\|CHECKOUT\\n"))))
            << out.toStdString();
    }
    EXPECT_EQ(Count(install, QStringLiteral("SELECT COUNT(*) FROM USUARIO WHERE USU_UUID = 'IDCHECKOUT'")), 1);
}

TEST(RealStart, MainWindowAndToolsRunOnOneInstallationTogether)
{
    apptest::FreshInstall install;
    ASSERT_TRUE(install.ok);
    ASSERT_TRUE(install.PutDatabase());
    QProcess main;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("FIREBIRD"));
    env.insert(QString::fromLatin1(apptest::InstallVariable()), install.root);
    main.setProcessEnvironment(env);
    main.setProcessChannelMode(QProcess::MergedChannels);
    testsupport::StartChild(main, "MainWindowHold");
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("ready") && main.state() != QProcess::NotRunning && waited.elapsed() < 30000) {
        main.waitForReadyRead(200);
        said += main.readAll();
    }
    ASSERT_TRUE(said.contains("ready")) << said.toStdString();
    QString out;
    EXPECT_EQ(install.Run("ToolsStart", out), 0) << out.toStdString();
    EXPECT_TRUE(Has(out, QStringLiteral("session: IDDEFAULT|IDDEFAULT|IDDEFAULT|<null>"))) << out.toStdString();
    main.write("fim\n");
    main.closeWriteChannel();
    ASSERT_TRUE(main.waitForFinished(5000));
    said += main.readAll();
    EXPECT_EQ(main.exitCode(), 0) << said.toStdString();
    // each connection keeps its own session row
    EXPECT_TRUE(said.contains("session: IDDEFAULT|IDDEFAULT|IDDEFAULT|<null>")) << said.toStdString();
}

TEST(RealStart, OldDatabaseBesideANewOneIsCopiedInWithoutAskingTheSegment)
{
    apptest::FreshInstall install{QString()};  // no segment: asking for one would end the start
    ASSERT_TRUE(install.ok);
    ASSERT_TRUE(install.PutDatabase());
    ASSERT_TRUE(QFile::rename(install.root + QStringLiteral("/Dados/DBGESTAO.FDB"),
                              install.root + QStringLiteral("/Dados/OLD.FDB")));
    QString out;
    // the pump creates a whole database and copies every table: give a loaded machine time
    ASSERT_EQ(install.Run("ToolsStart", out, 90000), 0) << out.toStdString();
    const QString log = install.Read(QStringLiteral("Logs/inicializa.txt"));
    EXPECT_TRUE(log.contains(QStringLiteral("base antiga existe, iniciando data pump"))) << log.toStdString();
    EXPECT_EQ(Count(install, QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE EMP_SEGMENTO = 'gsComercio'")), 1);
    EXPECT_EQ(Count(install, QStringLiteral("SELECT COUNT(*) FROM USUARIO WHERE USU_UUID = 'IDDEFAULT'")), 1);
}

TEST(RealStart, TimeClockModeRefusedEndsWithItsCode)
{
    apptest::FreshInstall install;
    ASSERT_TRUE(install.ok);
    QString out;
    const int rc = install.Run("PontoStart", out);
    EXPECT_EQ(rc, int(sfPontoRecusado)) << out.toStdString();
    EXPECT_TRUE(Has(out, QStringLiteral("dialog: O sistema foi iniciado em modo \"Ponto Rápido\", porém não foi "
                                        "autorizado o uso deste modo nas configurações, por isso será interrompido!")))
        << out.toStdString();
    EXPECT_FALSE(Has(out, QStringLiteral("form: "))) << out.toStdString();
    const QString log = install.Read(QStringLiteral("Logs/inicializa.txt"));
    EXPECT_TRUE(log.contains(QStringLiteral("erro: ponto rápido não autorizado!"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("criando TfrPonto")));
}

TEST(RealStart, FailuresBeforeTheLoginEndWithTheirCodeAndReason)
{
    struct Case {
        const char* name;
        std::function<void(apptest::FreshInstall&)> prepare;
        int code;
    };
    const Case cases[] = {
        // a client station never creates the database: there is none to open
        {"client station", [](apptest::FreshInstall& i) {
             QFile::remove(i.root + QStringLiteral("/Configura/servidor.ini"));
             i.Put(QStringLiteral("Configura/conexao.ini"),
                   "[conexao]\r\nDatabase=" + (i.root + QStringLiteral("/Dados/DBGESTAO.FDB")).toUtf8() +
                       "\r\nHost=127.0.0.1\r\n");
         }, sfConexao},
        // no segment: the question is on screen before the database start-up; closed, nothing is made
        {"no segment", [](apptest::FreshInstall& i) { QFile::remove(i.root + QStringLiteral("/Configura/segmento.ini")); },
         sfBaseNaoIniciada},
        // the installation's Firebird root cannot be made (a file holds its name): no database start
        {"firebird root", [](apptest::FreshInstall& i) { i.Put(QStringLiteral("FirebirdRoot"), "not a folder"); }, sfErro},
    };
    for (const Case& c : cases) {
        apptest::FreshInstall install;
        ASSERT_TRUE(install.ok);
        c.prepare(install);
        QString out;
        const bool semSegmento = c.code == sfBaseNaoIniciada;
        EXPECT_EQ(install.Run(semSegmento ? "ToolsStartNoSegment" : "ToolsStart", out), c.code)
            << c.name << "\n" << out.toStdString();
        if (semSegmento) { EXPECT_TRUE(Has(out, QStringLiteral("dialog: Criar Nova Empresa"))) << out.toStdString(); }
        EXPECT_FALSE(Has(out, QStringLiteral("form: "))) << c.name;
        EXPECT_TRUE(install.Read(QStringLiteral("Logs/inicializa.txt")).contains(QStringLiteral("erro: "))) << c.name;
        if (c.code == sfConexao || c.code == sfErro) {
            EXPECT_FALSE(install.Exists(QStringLiteral("Dados/DBGESTAO.FDB"))) << c.name;
        }
        if (c.code == sfErro) {
            EXPECT_TRUE(Has(out, QStringLiteral("Não foi possível criar a pasta ") + install.root +
                                     QStringLiteral("/FirebirdRoot")))
                << out.toStdString();
        }
    }
}

// Run by scripts/screenshot-main: the real start on a fresh folder of the given segment, the main
// window shown and saved as "principal-<segment>.png".
TEST(RealStart, DISABLED_ScreenshotMain)
{
    const QString folder = qEnvironmentVariable("ORDAVO_SCREENSHOT");
    const QString segment = qEnvironmentVariable("ORDAVO_SCREENSHOT_SEGMENT", QStringLiteral("gsComercio"));
    ASSERT_FALSE(folder.isEmpty());
    apptest::FreshInstall install(segment);
    ASSERT_TRUE(install.ok);
    FileSetExeDir(install.root + QStringLiteral("/Bin"));
    SetParams({});
    SetAccessCodePrompt([](const QString& title, QString& code) {
        code = title == QLatin1String("Acesso ao Sistema") ? QStringLiteral("ADMIN123") : QStringLiteral("ADMIN1234");
        return true;
    });
    int failure = 0;
    std::unique_ptr<QWidget> form = ApplicationStart(&failure);
    ASSERT_TRUE(form) << failure;
    form->show();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QTest::qWait(50);
    }
    EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/principal-") + segment + QStringLiteral(".png")));
    form.reset();
    ApplicationEnd();
    SetAccessCodePrompt({});
}
