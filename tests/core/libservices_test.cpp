#include "core/libservices.h"
#include "platform/os/Services.h"
#include "support/temp_install.h"

using namespace ordavo;
using testsupport::TempInstall;

namespace {

// A stand-in systemctl: "firebird3.0" runs and starts /opt/firebird/bin/fbguard; "parado" is
// loaded but inactive; anything else is unknown.
const char* const kFakeSystemctl = R"(#!/bin/sh
case "$*" in
  "is-active -- firebird3.0") echo active ;;
  "is-active -- "*) echo inactive; exit 3 ;;
  *"-- firebird3.0") printf 'LoadState=loaded\nExecStart={ path=/opt/firebird/bin/fbguard ; argv[]=/opt/firebird/bin/fbguard -pidfile /run/fb.pid -daemon ; ignore_errors=no ; start_time=[n/a] ; stop_time=[n/a] ; pid=0 ; code=(null) ; status=0/0 }\n' ;;
  *"-- parado") printf 'LoadState=loaded\nExecStart={ path=/usr/sbin/parado ; argv[]=/usr/sbin/parado ; ignore_errors=no }\n' ;;
  *) printf 'LoadState=not-found\nExecStart=\n' ;;
esac
)";

class LibServices : public TempInstall {
protected:
    void SetUp() override
    {
        TempInstall::SetUp();
        const QString path = root + QStringLiteral("systemctl");
        Put(path, kFakeSystemctl);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::SetSystemctlCommand(path);
    }
    void TearDown() override
    {
        platform::SetSystemctlCommand(QString());
        TempInstall::TearDown();
    }
};

} // namespace

TEST_F(LibServices, RunningOnlyForAnActiveService)
{
    EXPECT_TRUE(ServiceRunning(QStringLiteral("firebird3.0")));
    EXPECT_TRUE(ServiceRunning(QStringLiteral(" firebird3.0 ")));
    EXPECT_FALSE(ServiceRunning(QStringLiteral("parado")));
    EXPECT_FALSE(ServiceRunning(QStringLiteral("desconhecido")));
    EXPECT_FALSE(ServiceRunning(QStringLiteral("--all"))); // not a service name
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibServices, FileNameIsTheBareProgramPath)
{
    EXPECT_EQ(ServiceFileName(QStringLiteral("firebird3.0")), QStringLiteral("/opt/firebird/bin/fbguard"));
    EXPECT_EQ(ServiceFileName(QStringLiteral("parado")), QStringLiteral("/usr/sbin/parado"));
    EXPECT_EQ(ServiceFileName(QStringLiteral("desconhecido")), QString());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LibServices, WithoutAServiceManagerServicesAreNotRunningAndUnknown)
{
    platform::SetSystemctlCommand(root + QStringLiteral("nao-existe"));
    EXPECT_FALSE(ServiceRunning(QStringLiteral("firebird3.0")));
    EXPECT_EQ(ServiceFileName(QStringLiteral("firebird3.0")), QString());
    EXPECT_TRUE(errors.isEmpty());
}
