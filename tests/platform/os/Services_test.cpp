#include "platform/base/Exceptions.h"
#include "platform/os/Services.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A stand-in systemctl: "firebird3.0" is an active, loaded unit; every other unit is inactive and
// not found. It writes the arguments it got, one per line, to args.txt beside itself.
const char* const kFakeSystemctl = R"(#!/bin/sh
printf '%s\n' "$@" > "$(dirname "$0")/args.txt"
case "$*" in
  "is-active -- firebird3.0") echo active; exit 0 ;;
  "is-active -- "*) echo inactive; exit 3 ;;
  *"-- firebird3.0") printf 'LoadState=loaded\nExecStart={ path=/opt/firebird/bin/fbguard ; argv[]=/opt/firebird/bin/fbguard -pidfile /run/fb.pid -daemon ; ignore_errors=no ; start_time=[n/a] ; stop_time=[n/a] ; pid=0 ; code=(null) ; status=0/0 }\n' ;;
  *) printf 'LoadState=not-found\nExecStart=\n' ;;
esac
)";

const char* const kNoSystemd = R"(#!/bin/sh
echo "System has not been booted with systemd as init system (PID 1). Can't operate." >&2
exit 1
)";

class PlatformServices : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { SetSystemctlCommand(QString()); }
    QString Script(const QString& name, const char* text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QStringList Args()
    {
        QFile f(dir.filePath(QStringLiteral("args.txt")));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PlatformServices, ActiveStateAndProgramOfUnits)
{
    SetSystemctlCommand(Script(QStringLiteral("systemctl"), kFakeSystemctl));
    EXPECT_TRUE(ServiceActive(QStringLiteral("firebird3.0")));
    EXPECT_EQ(Args(), (QStringList{"is-active", "--", "firebird3.0"}));
    EXPECT_FALSE(ServiceActive(QStringLiteral("cups")));

    EXPECT_EQ(ServiceProgram(QStringLiteral("firebird3.0")), QStringLiteral("/opt/firebird/bin/fbguard"));
    EXPECT_EQ(Args().last(), QStringLiteral("firebird3.0"));
    EXPECT_EQ(ServiceProgram(QStringLiteral("desconhecido")), QString());
}

TEST_F(PlatformServices, NamesThatAreNotUnitNamesAreRefusedBeforeAnythingRuns)
{
    SetSystemctlCommand(Script(QStringLiteral("systemctl"), kFakeSystemctl));
    for (const char* name : {"", "--all", "-H", "a b", "../x", "x;reboot"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ServiceActive(QString::fromUtf8(name)), Exception);
        EXPECT_THROW(ServiceProgram(QString::fromUtf8(name)), Exception);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("args.txt"))));
}

TEST_F(PlatformServices, NoServiceManagerIsReportedAsNotAvailable)
{
    for (const QString& command : {Script(QStringLiteral("nosystemd"), kNoSystemd), dir.filePath(QStringLiteral("missing"))}) {
        SetSystemctlCommand(command);
        try {
            ServiceActive(QStringLiteral("firebird3.0"));
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("não disponível neste sistema"))) << e.what();
        }
        EXPECT_THROW(ServiceProgram(QStringLiteral("firebird3.0")), Exception);
    }
}
