#include "app/formStartPlaceholder.h"
#include "business/screens/pos/formPDV.h"
#include "app/libApplication.h"
#include "core/libApplication.h"
#include "core/libfiles.h"
#include "core/liblog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>
#include "support/test_paths.h"

using namespace ordavo;

TEST(StartWords, FirstMatchingWholeWordPicksTheStartForm)
{
    struct Case {
        QStringList params;
        TStartMode mode;
    };
    const Case cases[] = {
        {{}, TStartMode::Principal},
        {{"pdv"}, TStartMode::PDV},
        {{"PDV2"}, TStartMode::Principal},
        {{"/PDV"}, TStartMode::Principal},
        {{"PDV", "PONTO"}, TStartMode::Ponto},
        {{"TOOLS", "SECURE"}, TStartMode::Tools},
        {{"DELAY=3", "checkout"}, TStartMode::Checkout},
        {{"Andamento"}, TStartMode::Andamento},
        {{"CLOUDUPDATE"}, TStartMode::CloudUpdate},
        {{"cloudsincro", "AUTO"}, TStartMode::CloudSincro},
    };
    for (const Case& c : cases) {
        SetParams(c.params);
        EXPECT_EQ(int(StartModeFromParams()), int(c.mode)) << c.params.join(' ').toStdString();
    }
    SetParams({});
}

TEST(StartWords, DelayIsTheLastDelayParameter)
{
    struct Case {
        QStringList params;
        int seconds;
    };
    const Case cases[] = {
        {{}, 0},
        {{"DELAY=5", "DELAY=0"}, 0},
        {{"delay=3"}, 3},
        {{"DELAY= 7 "}, 7},
        {{"DELAY=abc"}, 0},
        {{"DELAY=4", "PDV", "Delay=2"}, 2},
        {{"XDELAY=9"}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartDelayFromParams(c.params), c.seconds) << c.params.join(' ').toStdString();
}

class StartupTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    void SetUp() override
    {
        QDir(root.path()).mkpath(QStringLiteral("Bin"));
        FileSetExeDir(root.path() + QStringLiteral("/Bin"));
        TraceReset();
    }
    void TearDown() override
    {
        SetParams({});
        SetTraceMemo(nullptr);
        SetTraceSilent(false);
        SetTraceBlocked(true);
    }
    QString read(const QString& rel) const
    {
        QFile f(root.path() + u'/' + rel);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(StartupTest, StartCreatesTheFoldersLogsTheStepsAndOpensTheModesForm)
{
    SetParams({QStringLiteral("pdv"), QStringLiteral("SECURE")});
    std::unique_ptr<QWidget> form = ApplicationStart();
    ASSERT_TRUE(form);
    EXPECT_TRUE(qobject_cast<TfrPDV*>(form.get()));

    for (const char* dir : {"Imagens", "Temp", "Logs", "Configura", "Sons", "Dados", "SQL", "Update", "Estrutura",
                            "Chromium", "TEF"})
        EXPECT_TRUE(QDir(root.path() + u'/' + QLatin1String(dir)).exists()) << dir;

    const QString log = read(QStringLiteral("Logs/inicializa.txt"));
    EXPECT_TRUE(log.contains(QString(50, u'#') + QStringLiteral("\r\nSISTEMA INICIADO EM ")));
    qsizetype pos = 0;
    for (const char* step : {" - inicializando...", " - verificando se há delay...", " - criando forms",
                             " - criando TfrPDV", " - inicialização concluída"}) {
        const qsizetype at = log.indexOf(QString::fromUtf8(step), pos);
        EXPECT_GT(at, pos) << step;
        pos = at;
    }
    EXPECT_FALSE(log.contains(QStringLiteral("implantando delay")));
}

TEST_F(StartupTest, TraceSwitchFollowsLogIni)
{
    SetParams({QStringLiteral("SECURE")});
    std::unique_ptr<QWidget> form = ApplicationStart();
    EXPECT_TRUE(TraceBlocked()); // no log.ini: entries stay off
    EXPECT_EQ(form->objectName(), QStringLiteral("TfrPrincipal"));

    QFile ini(root.path() + QStringLiteral("/Configura/log.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[log]\r\ngravar_log=0\r\n");
    ini.close();
    form = ApplicationStart();
    EXPECT_FALSE(TraceBlocked());
}

TEST_F(StartupTest, ToolsModeSendsErrorsToItsLogMemo)
{
    SetParams({QStringLiteral("TOOLS"), QStringLiteral("SECURE")});
    bool dialogShown = false;
    SetTraceErrorDialog([&](const QString&, const QString&) { dialogShown = true; });
    std::unique_ptr<QWidget> form = ApplicationStart();
    auto* tools = qobject_cast<TfrStartPlaceholder*>(form.get());
    ASSERT_TRUE(tools && tools->meLog);
    EXPECT_EQ(tools->objectName(), QStringLiteral("TfrTools"));

    TraceError(QStringLiteral("uniToolsServico.cpp"), QStringLiteral("7"), QStringLiteral("Iniciar"),
               QStringLiteral("porta ocupada"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(tools->meLog->toPlainText().startsWith(QStringLiteral("Detalhes do Erro: MENSAGEM: \"porta ocupada\"")));
    SetTraceErrorDialog(nullptr);
}

// The real program in an installation whose "Logs" folder cannot take the log files: it says which
// file it cannot write, on one line, and ends with a failure code instead of crashing.
TEST(StartupUnwritableLog, ProgramStopsWithOneLineNamingTheFile)
{
    const QString program = testsupport::BinaryDir() + QStringLiteral("/bin/Ordavo");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    const bool root = ::geteuid() == 0;

    const struct {
        const char* name;
        bool logsIsAFile; // else: an installation the user may not write to
    } cases[] = {{"a file named Logs", true}, {"installation of another user", false}};
    for (const auto& c : cases) {
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString install = tmp.path() + QStringLiteral("/Sistema/");
        ASSERT_TRUE(QDir().mkpath(install + QStringLiteral("Bin")));
        ASSERT_TRUE(QFile::copy(program, install + QStringLiteral("Bin/Ordavo")));
        for (const QString& dir : QStringList{tmp.path(), install, install + QStringLiteral("Bin")})
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(env);
        if (c.logsIsAFile) {
            QFile logs(install + QStringLiteral("Logs"));
            ASSERT_TRUE(logs.open(QIODevice::WriteOnly));
            run.start(install + QStringLiteral("Bin/Ordavo"), {});
        } else {
            ASSERT_TRUE(QDir().mkpath(install + QStringLiteral("Logs")));
            if (root) {
                // the installation belongs to root; the program runs as nobody
                run.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                                      QStringLiteral("--clear-groups"), install + QStringLiteral("Bin/Ordavo")});
            } else {
                for (const QString& dir : QStringList{install, install + QStringLiteral("Logs")})
                    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                   QFileDevice::ExeOther);
                run.start(install + QStringLiteral("Bin/Ordavo"), {});
            }
        }
        const bool ended = run.waitForFinished(8000);
        if (!ended) run.kill(), run.waitForFinished(1000);
        const QString output = QString::fromUtf8(run.readAll());
        ASSERT_TRUE(ended) << c.name << ": still running\n" << output.toStdString();
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << c.name << "\n" << output.toStdString();
        EXPECT_NE(run.exitCode(), 0) << c.name;
        QStringList lines;
        for (const QString& l : output.split(u'\n'))
            if (l.contains(QStringLiteral("Não foi possível"))) lines << l;
        ASSERT_EQ(lines.size(), 1) << c.name << "\n" << output.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Não foi possível gravar o arquivo \"") + install +
                                        QStringLiteral("Logs/inicializa.txt\"")))
            << lines[0].toStdString();
        if (!root) QFile::setPermissions(install, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}
