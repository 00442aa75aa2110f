#include "platform/os/Elevation.h"
#include "platform/os/Processes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {
bool Listed(qint64 pid, const QString& name)
{
    const QList<ProcessEntry> list = ProcessList();
    return std::any_of(list.begin(), list.end(),
                       [&](const ProcessEntry& e) { return e.pid == pid && e.name == name; });
}
} // namespace

TEST(PlatformProcesses, ListsAChildByItsProgramFileNameUntilItIsKilled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A copy of sleep under a name no other process has.
    const QString name = QStringLiteral("ordavo-sleeper-%1").arg(QCoreApplication::applicationPid());
    const QString program = dir.filePath(name);
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), program));
    QProcess child;
    child.start(program, {QStringLiteral("5")});
    ASSERT_TRUE(child.waitForStarted());

    EXPECT_TRUE(Listed(child.processId(), name));
    EXPECT_TRUE(Listed(QCoreApplication::applicationPid(), QFileInfo(QCoreApplication::applicationFilePath()).fileName()));

    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    const QList<ProcessEntry> after = ProcessList();
    EXPECT_FALSE(std::any_of(after.begin(), after.end(), [&](const ProcessEntry& e) { return e.name == name; }));
}

TEST(PlatformProcesses, RunAsCommandIsReplaceableAndResets)
{
    EXPECT_EQ(RunAsCommand(), ElevationCommand());
    SetRunAsCommand({QStringLiteral("/tmp/elevate"), QStringLiteral("--flag")});
    EXPECT_EQ(RunAsCommand(), (QStringList{QStringLiteral("/tmp/elevate"), QStringLiteral("--flag")}));
    SetRunAsCommand({});
    EXPECT_TRUE(RunAsCommand().isEmpty());
    ResetRunAsCommand();
    EXPECT_EQ(RunAsCommand(), ElevationCommand());
}
