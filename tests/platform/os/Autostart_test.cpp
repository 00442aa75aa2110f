#include "platform/base/Exceptions.h"
#include "platform/os/Autostart.h"
#include "platform/os/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(PlatformAutostart, ExecLineQuotesOnlyWhatNeedsItAndReadsBack)
{
    struct Case {
        QStringList argv;
        QString exec;
    };
    const Case cases[] = {
        {{"/opt/Ordavo/Bin/ordavo", "TOOLS", "AUTO", "DELAY=60"}, "/opt/Ordavo/Bin/ordavo TOOLS AUTO DELAY=60"},
        {{"/opt/Meu Sistema/ordavo"}, "\"/opt/Meu Sistema/ordavo\""},
        {{"/p", "a\"b", "$HOME", "x\\y", "`id`"}, "/p \"a\\\"b\" \"\\$HOME\" \"x\\\\y\" \"\\`id\\`\""},
        {{"/p", "50%", ""}, "/p 50%% \"\""},
        {{"/p", "a;rm -rf ~"}, "/p \"a;rm -rf ~\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec.toStdString());
        EXPECT_EQ(DesktopExecLine(c.argv), c.exec);
        EXPECT_EQ(DesktopExecWords(c.exec), c.argv);
    }
}

TEST(PlatformAutostart, EntriesAreDesktopFilesInTheAutostartFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("autostart"));
    SetAutostartDir(folder);

    const QStringList argv{QStringLiteral("/opt/Meu Sistema/ordavo"), QStringLiteral("TOOLS"), QStringLiteral("AUTO")};
    AutostartWrite(QStringLiteral("Ordavo Gestão"), argv);
    EXPECT_TRUE(AutostartExists(QStringLiteral("Ordavo Gestão")));
    EXPECT_EQ(AutostartCommand(QStringLiteral("Ordavo Gestão")), argv);
    QFile file(folder + QStringLiteral("/Ordavo Gestão.desktop"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nName=Ordavo Gestão\n")));
    // The quoted program path's backslash-free text stands in the file as written.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/Meu Sistema/ordavo\" TOOLS AUTO\n")));
    file.close();

    AutostartRemove(QStringLiteral("Ordavo Gestão"));
    EXPECT_FALSE(AutostartExists(QStringLiteral("Ordavo Gestão")));
    EXPECT_NO_THROW(AutostartRemove(QStringLiteral("Ordavo Gestão")));
    EXPECT_TRUE(AutostartCommand(QStringLiteral("Ordavo Gestão")).isEmpty());
    SetAutostartDir(QString());
}

TEST(PlatformAutostart, EntryNamesStayInsideTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetAutostartDir(dir.path());
    EXPECT_EQ(AutostartFile(QStringLiteral("a/../b\\c")), dir.path() + QStringLiteral("/a_.._b_c.desktop"));
    for (const char* bad : {"", "   ", ".", "..", "../x", ".oculto"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AutostartFile(QString::fromUtf8(bad)), Exception);
        EXPECT_THROW(AutostartWrite(QString::fromUtf8(bad), {QStringLiteral("/p")}), Exception);
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    SetAutostartDir(QString());
}
