// The server path: a real Firebird server started on 127.0.0.1 with a root folder and security
// database of its own, reached through "host/port:path" connection strings.
#include "FbTestSupport.h"
#include "support/child_process.h"
#include "support/required.h"

#include "platform/data/firebird/FbStatement.h"
#include "platform/data/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>
#include <iostream>

using namespace platform::data;

namespace {

const char* const SecurityFileVariable = "ORDAVO_FB_SECURITY_FILE";
const char* const SecurityPasswordVariable = "ORDAVO_FB_SECURITY_PASSWORD";

QString ServerProgram()
{
    for (const QString& path : QStringList{u"/usr/sbin/firebird"_qs, FirebirdEngineFolder() + u"/bin/firebird"_qs})
        if (QFileInfo(path).isExecutable()) return path;
    return {};
}

QString RandomPassword()
{
    const QString letters = u"abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789"_qs;
    QString password;
    for (int i = 0; i < 16; ++i) password += letters[QRandomGenerator::global()->bounded(int(letters.size()))];
    return password;
}

// A server process on a free loopback port, stopped by the destructor.
class TTestServer {
public:
    TTestServer(const QString& folder, const QString& password) : FFolder(folder), FPassword(password) {}
    ~TTestServer() { Stop(); }

    // Makes the root and the security database, then starts the server on the first free port of
    // a few random ones. Fills Error() and returns false when it cannot.
    bool Start()
    {
        const QString root = FFolder + u"/root"_qs;
        const QString security = FFolder + u"/security3.fdb"_qs;
        for (int attempt = 0; attempt < 5; ++attempt) {
            FPort = 20000 + QRandomGenerator::global()->bounded(40000);
            FirebirdMakeRoot(root, {u"RemoteServicePort = "_qs + QString::number(FPort),
                                    u"RemoteBindAddress = 127.0.0.1"_qs, u"SecurityDatabase = "_qs + security,
                                    u"AuthServer = Srp"_qs});
            if (!QFileInfo::exists(security) && !MakeSecurityDatabase(root, security)) return false;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"FIREBIRD"_qs, root);
            env.insert(u"FIREBIRD_LOCK"_qs, FFolder + u"/lock"_qs);
            FProcess.setProcessEnvironment(env);
            FProcess.setProcessChannelMode(QProcess::MergedChannels);
            FProcess.start(ServerProgram(), {});
            if (!FProcess.waitForStarted(5000)) {
                FError = u"server did not start: "_qs + FProcess.errorString();
                return false;
            }
            if (WaitReady()) return true;
            Stop();
        }
        return false;
    }

    // Killed outright: an orderly stop waits for the open attachments, and the test also wants a
    // server that vanishes under its clients.
    void Stop()
    {
        if (FProcess.state() == QProcess::NotRunning) return;
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }

    TFbConnectParams Params(const QString& file) const
    {
        TFbConnectParams params;
        params.Database = u"127.0.0.1/"_qs + QString::number(FPort) + u":"_qs + file;
        params.User = u"SYSDBA"_qs;
        params.Password = FPassword;
        return params;
    }
    const QString& Error() const { return FError; }

private:
    // The security database is made by a copy of the test program whose client runs in the
    // server's root, so that its user commands act on that file.
    bool MakeSecurityDatabase(const QString& root, const QString& security)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"FIREBIRD"_qs, root);
        env.insert(QString::fromLatin1(SecurityFileVariable), security);
        env.insert(QString::fromLatin1(SecurityPasswordVariable), FPassword);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        testsupport::StartChild(child, "FbServerSecurityDatabase");
        const bool finished = child.waitForFinished(20000);
        const QString output = QString::fromUtf8(child.readAll());
        if (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) return true;
        FError = u"security database not made: "_qs + output;
        return false;
    }

    bool WaitReady()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 8000) {
            if (FProcess.state() == QProcess::NotRunning) {
                FError = u"server stopped: "_qs + QString::fromUtf8(FProcess.readAll());
                return false;
            }
            try {
                TFbConnection probe;
                probe.Connect(Params(FFolder + u"/root/security3-missing.fdb"_qs));
            } catch (const EFbError& e) {
                // The server answers (the file does not exist): it listens.
                if (!e.ConnectionLost() && e.message().contains(u"security3-missing.fdb"_qs)) return true;
                FError = e.message();
            }
            QThread::msleep(50);
        }
        return false;
    }

    QString FFolder;
    QString FPassword;
    int FPort = 0;
    QProcess FProcess;
    QString FError;
};

} // namespace

// Started by TTestServer only: creates the server's security database with its SYSDBA.
ORDAVO_CHILD_ROLE(FbServerSecurityDatabase)
{
    try {
        TFbConnection db;
        db.CreateDatabase(fbtest::LocalParams(QString::fromLocal8Bit(qgetenv(SecurityFileVariable))));
        db.ExecuteDirect(u"CREATE USER SYSDBA PASSWORD '"_qs + QString::fromLocal8Bit(qgetenv(SecurityPasswordVariable))
                         + u"' USING PLUGIN Srp"_qs);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        return 1;
    }
}

TEST(FbServer, ClientReachesALoopbackServer)
{
    ORDAVO_REQUIRE(!ServerProgram().isEmpty(), "the Firebird server program is not installed");
    fbtest::RootFolder();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TTestServer server(dir.path(), RandomPassword());
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();

    const QString file = dir.filePath(u"remoto.fdb"_qs);
    TFbConnection db;
    db.CreateDatabase(server.Params(file));
    db.ExecuteScript(u"CREATE TABLE T (ID INTEGER, NOME VARCHAR(20)); COMMIT; INSERT INTO T VALUES (1, 'Antônio');"_qs);
    {
        TFbTransaction tr(db);
        TFbStatement ins(tr, u"INSERT INTO T VALUES (:ID, :NOME)"_qs);
        ins.SetParam(u"ID"_qs, 2);
        ins.SetParam(u"NOME"_qs, u"O'Brien"_qs);
        ins.Execute();
        tr.Commit();
    }
    {
        TFbTransaction tr(db);
        TFbStatement sel(tr, u"SELECT LIST(NOME, ','), MAX(A.MON$REMOTE_PROTOCOL) FROM T "
                             "CROSS JOIN MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"_qs);
        sel.Execute();
        ASSERT_TRUE(sel.Fetch());
        EXPECT_EQ(sel.Value(0).toString(), u"Antônio,O'Brien"_qs);
        EXPECT_EQ(sel.Value(1).toString().trimmed(), u"TCPv4"_qs); // over the network, not embedded
    }

    TFbConnectParams wrong = server.Params(file);
    wrong.Password = u"errada"_qs;
    TFbConnection refused;
    try {
        refused.Connect(wrong);
        FAIL() << "connected with a wrong password";
    } catch (const EFbError& e) {
        EXPECT_TRUE(e.message().contains(u"user name and password are not defined"_qs)) << e.message().toStdString();
    }

    // The server goes away under an open connection.
    server.Stop();
    EXPECT_FALSE(db.Ping());
    EXPECT_TRUE(db.ConnectionLost());
    db.Disconnect();
}
