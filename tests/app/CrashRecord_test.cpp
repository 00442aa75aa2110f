// A process that dies of a fault after the start-up's handlers are in place: a copy of the test
// program enters a temporary installation, installs them as the start-up does and faults; the
// record lands in "Logs/accessviolation.txt" after what was there, and the process still ends of
// the signal.
#include "app/datamodule.h"
#include "core/libfiles.h"
#include "core/libformat.h"
#include "platform/base/FormatSettings.h"
#include "support/child_process.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <sys/resource.h>

using namespace ordavo;

namespace {

const char* kRoot = "ORDAVO_TEST_CRASH_ROOT";
const char* kKind = "ORDAVO_TEST_CRASH_KIND";

// The faults below are made on purpose.
#pragma GCC diagnostic ignored "-Wvolatile"
#pragma GCC diagnostic ignored "-Winfinite-recursion"
[[gnu::noinline]] int Divide(volatile int a, volatile int b) { return a / b; }

} // namespace

ORDAVO_CHILD_ROLE(CrashAfterStart)
{
    const QString root = qEnvironmentVariable(kRoot);
    FileSetExeDir(root + QStringLiteral("/Bin"));
    FileDirInit();
    FormatCarregar();
    if (!InstallCrashRecord()) return 90;
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const QByteArray kind = qgetenv(kKind);
    if (kind == "segv") *reinterpret_cast<volatile int*>(std::uintptr_t(0x10)) = 1;
    if (kind == "fpe") return Divide(1, 0);
    if (kind == "abrt") std::abort();
    if (kind == "stack") {
        // unbounded recursion: the handler still runs, on its own stack
        struct Deep {
            static int Go(volatile int n)
            {
                volatile char pad[4096];
                pad[0] = char(n);
                return Go(n + 1) + pad[0];
            }
        };
        return Deep::Go(0);
    }
    return 91; // carried on after the fault
}

TEST(CrashRecord, AFaultWritesTheRecordAndEndsOfTheSignal)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path() + QStringLiteral("/Sistema");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Bin")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Logs")));
    const QString file = root + QStringLiteral("/Logs/accessviolation.txt");
    {
        QFile before(file);
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("registro anterior\r\n");
    }
    struct Case {
        const char* Kind;
        int Signal;
        const char* Line;
        const char* Address; // empty: any address
    };
    const Case cases[] = {
        {"segv", SIGSEGV, "sinal 11 (SIGSEGV)", "0000000000000010"},
        {"fpe", SIGFPE, "sinal 8 (SIGFPE)", ""},
        {"abrt", SIGABRT, "sinal 6 (SIGABRT)", "0000000000000000"},
        {"stack", SIGSEGV, "sinal 11 (SIGSEGV)", ""},
    };
    const QString today =
        platform::FormatDateTime(platform::DefaultFormatSettings().ShortDateFormat, QDate::currentDate());
    int expectedLines = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kRoot), root);
        env.insert(QString::fromLatin1(kKind), QString::fromLatin1(c.Kind));
        child.setProcessEnvironment(env);
        testsupport::StartChild(child, "CrashAfterStart");
        ASSERT_TRUE(child.waitForFinished(8000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
        EXPECT_EQ(child.exitCode(), c.Signal);

        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.takeLast(), QString()); // the last line is ended too
        EXPECT_EQ(lines.first(), QStringLiteral("registro anterior"));
        expectedLines += 4;
        ASSERT_EQ(lines.size(), expectedLines) << lines.join(u'|').toStdString();
        const QStringList record = lines.mid(lines.size() - 4);
        EXPECT_TRUE(record[0].startsWith(QStringLiteral("###### ERRO EM ") + today + u' ')) << record[0].toStdString();
        EXPECT_EQ(record[0].size(), QStringLiteral("###### ERRO EM dd/mm/yyyy hh:nn:ss").size()) << record[0].toStdString();
        EXPECT_EQ(record[1], QString::fromLatin1(c.Line));
        EXPECT_EQ(record[2], QString());
        const QString erro = QStringLiteral("ERRO: Access violation at address ");
        EXPECT_TRUE(record[3].startsWith(erro)) << record[3].toStdString();
        EXPECT_EQ(record[3].size(), erro.size() + 16);
        if (*c.Address) { EXPECT_EQ(record[3].mid(erro.size()), QString::fromLatin1(c.Address)); }
    }
}
