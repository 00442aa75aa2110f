// Two processes of one station, each started through the program's own start-up with FIREBIRD
// unset, open the same embedded database file through the Firebird manager and write to it while
// the other holds it; a backup made by gbak while the file is open works too.
#include "app/libApplication.h"
#include "core/libApplication.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "core/libfirebird.h"
#include "platform/data/FbSQLConnection.h"
#include "support/child_process.h"
#include "support/required.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

using namespace ordavo;

namespace {

const char* const InstallVariable = "ORDAVO_TEST_INSTALL";

// The program's start-up in the installation the starting test named, with the given start words.
std::unique_ptr<QWidget> Start(const QStringList& params)
{
    FileSetExeDir(qEnvironmentVariable(InstallVariable) + QStringLiteral("/Bin"));
    SetParams(params);
    return ApplicationStart();
}

// The station's Firebird manager on the database file of the start-up.
struct TStationDatabase {
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;

    bool Open()
    {
        Manager.Database = FirebirdDatabasePath();
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(true);
        return Connection.Connected();
    }
    int Count(const QString& origin)
    {
        return DBGetValueInteger(&Manager, QStringLiteral("SELECT COUNT(*) FROM ORIGEM WHERE NOME = '") + origin + u'\'');
    }
};

int Fail(const char* why)
{
    std::cerr << "child failed: " << why << std::endl;
    return 1;
}

} // namespace

// The main window's process: creates the database, writes, tells it is ready and holds the file
// until a line arrives on its input; then it must see the other process's row and back the open
// file up with gbak.
ORDAVO_CHILD_ROLE(StationMainWindow)
{
    auto form = Start({QStringLiteral("SECURE")});
    {
        platform::data::TFbSQLConnection creator;
        creator.Settings.Database = FirebirdDatabasePath();
        creator.Settings.User = QStringLiteral("SYSDBA");
        creator.CreateDatabase();
        creator.Disconnect();
    }
    TStationDatabase db;
    if (!db.Open()) return Fail("main window: no connection");
    if (!db.Manager.ExecuteSQL(QStringLiteral("CREATE TABLE ORIGEM (NOME VARCHAR(20))")) ||
        !db.Manager.ExecuteSQL(QStringLiteral("INSERT INTO ORIGEM VALUES ('principal')")))
        return Fail("main window: write");
    std::cout << "ready" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    if (db.Count(QStringLiteral("tools")) != 1) return Fail("main window: the other process's row is missing");
    if (!db.Manager.ExecuteSQL(QStringLiteral("INSERT INTO ORIGEM VALUES ('depois')"))) return Fail("main window: write after");
    if (!FirebirdBackup(FileDirTemp() + QStringLiteral("aberto.fbk"))) return Fail("main window: gbak on the open file");
    return 0;
}

// The TOOLS mode's process: attaches while the main window holds the file, sees its row, writes.
ORDAVO_CHILD_ROLE(StationTools)
{
    auto form = Start({QStringLiteral("TOOLS"), QStringLiteral("SECURE")});
    TStationDatabase db;
    if (!db.Open()) return Fail("tools: no connection");
    if (db.Count(QStringLiteral("principal")) != 1) return Fail("tools: the main window's row is missing");
    if (!db.Manager.ExecuteSQL(QStringLiteral("INSERT INTO ORIGEM VALUES ('tools')"))) return Fail("tools: write");
    return 0;
}

TEST(StationProcesses, MainWindowAndToolsShareTheEmbeddedDatabase)
{
    ORDAVO_REQUIRE(QFileInfo::exists(QStringLiteral("/usr/bin/gbak")), "the Firebird tools (gbak) are not installed");
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(QDir(install.path()).mkpath(QStringLiteral("Bin")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("FIREBIRD"));
    env.insert(QString::fromLatin1(InstallVariable), install.path());

    QProcess mainWindow, tools;
    for (QProcess* p : {&mainWindow, &tools}) p->setProcessEnvironment(env);
    tools.setProcessChannelMode(QProcess::MergedChannels);
    testsupport::StartChild(mainWindow, "StationMainWindow");
    ASSERT_TRUE(mainWindow.waitForStarted(10000));
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains("ready") && mainWindow.state() == QProcess::Running && waited.elapsed() < 20000) {
        mainWindow.waitForReadyRead(1000);
        said += mainWindow.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("ready")) << mainWindow.readAllStandardError().toStdString();

    testsupport::StartChild(tools, "StationTools");
    ASSERT_TRUE(tools.waitForFinished(20000));
    EXPECT_EQ(tools.exitCode(), 0) << tools.readAll().toStdString();

    mainWindow.write("go\n");
    mainWindow.closeWriteChannel();
    ASSERT_TRUE(mainWindow.waitForFinished(20000));
    EXPECT_EQ(mainWindow.exitCode(), 0) << mainWindow.readAllStandardError().toStdString();

    // The root the start-up made in the installation.
    QFile conf(install.path() + QStringLiteral("/FirebirdRoot/firebird.conf"));
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(conf.readAll().contains("ServerMode = SuperClassic"));
    EXPECT_TRUE(QFileInfo(install.path() + QStringLiteral("/FirebirdRoot/plugins")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(install.path() + QStringLiteral("/Dados/DBGESTAO.FDB")));
    EXPECT_GT(QFileInfo(install.path() + QStringLiteral("/Temp/aberto.fbk")).size(), 0);
}
