#include "support/fb_server.h"

#include "support/child_process.h"

#include "platform/data/firebird/FbRoot.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>
#include <iostream>

using namespace platform::data;

namespace {

const char* const SecurityFileVariable = "ORDAVO_FB_SECURITY_FILE";
const char* const SecurityPasswordVariable = "ORDAVO_FB_SECURITY_PASSWORD";

} // namespace

namespace testsupport {

TTestServer::TTestServer(const QString& folder, const QString& password) : FFolder(folder), FPassword(password) {}

TTestServer::~TTestServer() { Stop(); }

QString TTestServer::ServerProgram()
{
    for (const QString& path : QStringList{QStringLiteral("/usr/sbin/firebird"), FirebirdEngineFolder() + QStringLiteral("/bin/firebird")})
        if (QFileInfo(path).isExecutable()) return path;
    return {};
}

QString TTestServer::RandomPassword()
{
    const QString letters = QStringLiteral("abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString password;
    for (int i = 0; i < 16; ++i) password += letters[QRandomGenerator::global()->bounded(int(letters.size()))];
    return password;
}

bool TTestServer::Start()
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        FPort = 20000 + QRandomGenerator::global()->bounded(40000);
        if (Launch()) return true;
        if (FProcess.error() == QProcess::FailedToStart) return false;
    }
    return false;
}

bool TTestServer::Restart()
{
    if (FPort == 0) return Start();
    // the port may linger a moment after the kill
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (Launch()) return true;
        if (FProcess.error() == QProcess::FailedToStart) return false;
        QThread::msleep(200);
    }
    return false;
}

bool TTestServer::Launch()
{
    const QString root = FFolder + QStringLiteral("/root");
    const QString security = FFolder + QStringLiteral("/security3.fdb");
    FirebirdMakeRoot(root, {QStringLiteral("RemoteServicePort = ") + QString::number(FPort),
                            QStringLiteral("RemoteBindAddress = 127.0.0.1"), QStringLiteral("SecurityDatabase = ") + security,
                            QStringLiteral("AuthServer = Srp")});
    if (!QFileInfo::exists(security) && !MakeSecurityDatabase(root, security)) return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), FFolder + QStringLiteral("/lock"));
    FProcess.setProcessEnvironment(env);
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    FProcess.start(ServerProgram(), {});
    if (!FProcess.waitForStarted(5000)) {
        FError = QStringLiteral("server did not start: ") + FProcess.errorString();
        return false;
    }
    if (WaitReady()) return true;
    Stop();
    return false;
}

void TTestServer::Stop()
{
    if (FProcess.state() == QProcess::NotRunning) return;
    FProcess.kill();
    FProcess.waitForFinished(5000);
}

QString TTestServer::DatabaseName(const QString& file) const
{
    return QStringLiteral("127.0.0.1/") + QString::number(FPort) + u':' + file;
}

TFbConnectParams TTestServer::Params(const QString& file) const
{
    TFbConnectParams params;
    params.Database = DatabaseName(file);
    params.User = QStringLiteral("SYSDBA");
    params.Password = FPassword;
    return params;
}

// The security database is made by a copy of the test program whose client runs in the server's
// root, so that its user commands act on that file.
bool TTestServer::MakeSecurityDatabase(const QString& root, const QString& security)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), root);
    env.insert(QString::fromLatin1(SecurityFileVariable), security);
    env.insert(QString::fromLatin1(SecurityPasswordVariable), FPassword);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    StartChild(child, "FbServerSecurityDatabase");
    const bool finished = child.waitForFinished(20000);
    const QString output = QString::fromUtf8(child.readAll());
    if (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) return true;
    FError = QStringLiteral("security database not made: ") + output;
    return false;
}

bool TTestServer::WaitReady()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 8000) {
        if (FProcess.state() == QProcess::NotRunning) {
            FError = QStringLiteral("server stopped: ") + QString::fromUtf8(FProcess.readAll());
            return false;
        }
        try {
            TFbConnection probe;
            probe.Connect(Params(FFolder + QStringLiteral("/root/security3-missing.fdb")));
        } catch (const EFbError& e) {
            // The server answers (the file does not exist): it listens.
            if (!e.ConnectionLost() && e.message().contains(QStringLiteral("security3-missing.fdb"))) return true;
            FError = e.message();
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace testsupport

// Started by TTestServer only: creates the server's security database with its SYSDBA.
ORDAVO_CHILD_ROLE(FbServerSecurityDatabase)
{
    try {
        TFbConnection db;
        TFbConnectParams params;
        params.Database = QString::fromLocal8Bit(qgetenv(SecurityFileVariable));
        params.User = QStringLiteral("SYSDBA");
        db.CreateDatabase(params);
        db.ExecuteDirect(QStringLiteral("CREATE USER SYSDBA PASSWORD '") +
                         QString::fromLocal8Bit(qgetenv(SecurityPasswordVariable)) + QStringLiteral("' USING PLUGIN Srp"));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        return 1;
    }
}
