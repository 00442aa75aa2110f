#include "core/libprocess.h"
#include "platform/os/Processes.h"
#include "support/temp_install.h"

#include <QCoreApplication>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace ordavo;
using testsupport::TempInstall;

namespace {

class LibProcess : public TempInstall {
protected:
    void TearDown() override
    {
        platform::ResetRunAsCommand();
        TempInstall::TearDown();
    }
    // A shell script; `body` runs with the script's folder in $D.
    QString Script(const QString& path, const QByteArray& body)
    {
        Put(path, "#!/bin/sh\nD=\"$(dirname \"$0\")\"\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // A program that writes its arguments, one per line, to args.txt beside itself.
    QString ArgsRecorder(const QString& folder)
    {
        return Script(folder + QStringLiteral("/grava args.sh"), "printf '%s\\n' \"$@\" > \"$D/args.txt\"\n");
    }
    QStringList Lines(const QString& path)
    {
        return QString::fromUtf8(Bytes(path)).split(u'\n', Qt::SkipEmptyParts);
    }
};

} // namespace

TEST_F(LibProcess, RunningMatchesTheTrimmedExecutableNameInAnyCase)
{
    const QString name = QStringLiteral("ordavo-fbserver-%1").arg(QCoreApplication::applicationPid());
    const QString program = root + name;
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), program));
    QProcess child;
    child.start(program, {QStringLiteral("5")});
    ASSERT_TRUE(child.waitForStarted());

    EXPECT_TRUE(ProcessRunning(name));
    EXPECT_TRUE(ProcessRunning(name.toUpper() + QStringLiteral(" ")));
    EXPECT_FALSE(ProcessRunning(name + QStringLiteral("x")));
    EXPECT_FALSE(ProcessRunning(QStringLiteral("   ")));

    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_FALSE(ProcessRunning(name));
}

TEST_F(LibProcess, VersionOfFilesWithoutVersionResourceIsEmpty)
{
    const QStringList paths{QString(), QStringLiteral("   "), root + QStringLiteral("falta.exe"),
                            QStandardPaths::findExecutable(QStringLiteral("sh"))};
    for (const QString& path : paths)
        EXPECT_EQ(ProcessVersion(path), QString()) << path.toStdString();
}

TEST_F(LibProcess, ExecutePassesTheArgumentAsOneWordAndReturnsWhenTheProgramEnded)
{
    const QString program = ArgsRecorder(root + QStringLiteral("pasta com espaço"));
    const QString args = root + QStringLiteral("pasta com espaço/args.txt");
    const QString hostile = QStringLiteral("a b \"c\" ; rm -rf ~ $(id)");

    for (const bool wait : {true, false}) {
        QFile::remove(args);
        ProcessExecute(u'"' + program + QStringLiteral("\" -input \"/tmp/um arquivo.sql\""), hostile, wait, true);
        EXPECT_EQ(Lines(args), (QStringList{"-input", "/tmp/um arquivo.sql", hostile}));
    }
    QFile::remove(args);
    ProcessExecute(u'"' + program + QStringLiteral("\" x"), QString(), true, false);
    EXPECT_EQ(Lines(args), QStringList{"x"}); // an empty argument adds nothing

    ProcessExecute(root + QStringLiteral("nao-existe"), QStringLiteral("x"), true, true);
    EXPECT_TRUE(errors.isEmpty()); // a program that cannot start gives no message
}

TEST_F(LibProcess, ExecuteSecondFormWaitsOnlyWhenAsked)
{
    const QString program = ArgsRecorder(root + QStringLiteral("bin"));
    const QString args = root + QStringLiteral("bin/args.txt");

    ProcessExecute(u'"' + program + QStringLiteral("\" CHECKOUT 12"), true, 1);
    EXPECT_EQ(Lines(args), (QStringList{"CHECKOUT", "12"}));

    QFile::remove(args);
    ProcessExecute(u'"' + program + QStringLiteral("\" ponto delay=3"), false, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Lines(args).size() == 2; }, 5000));
    EXPECT_EQ(Lines(args), (QStringList{"ponto", "delay=3"}));

    ProcessExecute(root + QStringLiteral("nao-existe"), true, 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibProcess, ExecuteOutputReturnsWhatTheProgramPrinted)
{
    const QString printer = Script(root + QStringLiteral("imprime.sh"),
                                   "printf 'PAGE SIZE 16384\\r\\n'; echo \"primeiro: $1\"; echo \"segundo: $2\"; echo erro >&2\n");
    const QString silent = Script(root + QStringLiteral("mudo.sh"), "exit 0\n");

    struct Case {
        QString commandLine, parameterLines, expected;
    };
    const Case cases[] = {
        {printer, QStringLiteral("-d base.fdb\n-user SYSDBA\n"),
         QStringLiteral("PAGE SIZE 16384\r\nprimeiro: -d base.fdb\r\nsegundo: -user SYSDBA")},
        {u'"' + printer + QStringLiteral("\" um \"dois tres\""), QString(),
         QStringLiteral("PAGE SIZE 16384\r\nprimeiro: um\r\nsegundo: dois tres")},
        {silent, QString(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(ProcessExecuteOutput(c.commandLine, c.parameterLines), c.expected);
    EXPECT_TRUE(errors.isEmpty());

    EXPECT_EQ(ProcessExecuteOutput(root + QStringLiteral("nao-existe"), QString()), QString());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("nao-existe")));
}

TEST_F(LibProcess, AdminRunsTheProgramThroughTheElevationCommand)
{
    const QString program = ArgsRecorder(root + QStringLiteral("bin"));
    const QString args = root + QStringLiteral("bin/args.txt");
    // Stands in for pkexec: notes what it was asked to run, then runs it.
    const QString elevate = Script(root + QStringLiteral("eleva/eleva"),
                                   "printf '%s\\n' \"$@\" > \"$D/pedido.txt\"\nexec \"$@\"\n");
    platform::SetRunAsCommand({elevate});

    ProcessExecuteAdmin(program, QStringLiteral("\"Firebird 3050\" dir=in localport=3050"), true, 1);
    EXPECT_EQ(Lines(root + QStringLiteral("eleva/pedido.txt")),
              (QStringList{program, "Firebird 3050", "dir=in", "localport=3050"}));
    EXPECT_EQ(Lines(args), (QStringList{"Firebird 3050", "dir=in", "localport=3050"}));

    // Without an elevation command (already root) the program starts directly.
    QFile::remove(args);
    platform::SetRunAsCommand({});
    ProcessExecuteAdmin(program, QStringLiteral("start -n KORVAN"), true, 1);
    EXPECT_EQ(Lines(args), (QStringList{"start", "-n", "KORVAN"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibProcess, AdminReturnsAtOnceWhenTheElevationIsRefused)
{
    const QString program = ArgsRecorder(root + QStringLiteral("bin"));
    // pkexec answers 126 when the user dismisses the prompt.
    platform::SetRunAsCommand({Script(root + QStringLiteral("recusa"), "exit 126\n")});
    ProcessExecuteAdmin(program, QStringLiteral("install -n KORVAN"), true, 1);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("bin/args.txt")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibProcess, AdminWithoutWaitKeepsTheElevationAsItsChildAndReportsItsFailure)
{
    // Error entries come from the thread that sees the child end.
    QMutex lock;
    QStringList entries;
    SetTraceErrorDialog([&](const QString& message, const QString&) {
        QMutexLocker guard(&lock);
        entries << message;
    });
    const auto Entries = [&] {
        QMutexLocker guard(&lock);
        return entries;
    };
    const QString program = ArgsRecorder(root + QStringLiteral("bin"));
    const QString args = root + QStringLiteral("bin/args.txt");
    const QString parent = root + QStringLiteral("eleva/pai.txt");

    const struct {
        const char* name;
        QByteArray body; // of the stand-in for pkexec; empty: there is none
        bool runs;       // the program is started
        QString entry;   // a fragment of the expected error entry; empty: none
    } cases[] = {
        {"granted", "echo $PPID > \"$D/pai.txt\"\nexec \"$@\"\n", true, QString()},
        {"refused", "echo $PPID > \"$D/pai.txt\"\nexit 127\n", false, QStringLiteral("127")},
        {"dismissed", "echo $PPID > \"$D/pai.txt\"\nexit 126\n", false, QStringLiteral("126")},
        {"no elevation command", QByteArray(), false, QStringLiteral("nao-existe")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(args);
        QFile::remove(parent);
        {
            QMutexLocker guard(&lock);
            entries.clear();
        }
        platform::SetRunAsCommand({c.body.isEmpty() ? root + QStringLiteral("eleva/nao-existe")
                                                    : Script(root + QStringLiteral("eleva/eleva"), c.body)});
        ProcessExecuteAdmin(program, QStringLiteral("install -n KORVAN"), false, 1);
        if (!c.body.isEmpty()) {
            // The elevation command's parent is this program, which is alive while it asks.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !Lines(parent).isEmpty(); }, 5000));
            EXPECT_EQ(Lines(parent), QStringList{QString::number(QCoreApplication::applicationPid())});
        }
        if (c.entry.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Lines(args).size() == 3; }, 5000));
            QTest::qWait(200);
            EXPECT_TRUE(Entries().isEmpty()) << Entries().join(u'|').toStdString();
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !Entries().isEmpty(); }, 5000));
            EXPECT_EQ(Entries().size(), 1);
            EXPECT_TRUE(Entries().first().contains(c.entry)) << Entries().first().toStdString();
        }
        EXPECT_EQ(QFile::exists(args), c.runs);
    }
}
