#include "platform/os/Sound.h"
#include "support/scoped_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A PATH that holds only the given folder, restored afterwards.
class PathScope : public testsupport::EnvGuard {
public:
    explicit PathScope(const QString& folder) : EnvGuard("PATH", QFile::encodeName(folder)) {}
};

TEST(Sound, WithoutAPlayerNothingIsStarted)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    PathScope path(empty.path());
    EXPECT_FALSE(platform::PlaySoundAsync(empty.path() + "/info.wav"));
}

TEST(Sound, TheFirstPlayerFoundGetsTheFile)
{
    // A stand-in "aplay" that writes its arguments beside itself.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString script = bin.path() + "/aplay";
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("#!/bin/sh\necho \"$@\" > \"") + QFile::encodeName(bin.path()) + "/args.txt\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        PathScope path(bin.path());
        ASSERT_TRUE(platform::PlaySoundAsync("/sons/alert.wav"));
    }
    QFile args(bin.path() + "/args.txt");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(args.fileName()).size() > 0; }, 5000));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll().trimmed(), "-q /sons/alert.wav");
}

} // namespace
