#pragma once
// A real Firebird server for the tests that need one: its own root folder and security database,
// listening on 127.0.0.1 on a free port, killed by the destructor. The server program is the
// Debian engine's; ServerProgram() is empty when it is not installed (the test then calls
// ORDAVO_REQUIRE).
#include "platform/data/firebird/FbConnection.h"

#include <QProcess>
#include <QString>

namespace testsupport {

class TTestServer {
public:
    // `folder` holds the root, the security database and the lock files; `password` is SYSDBA's.
    TTestServer(const QString& folder, const QString& password);
    ~TTestServer();
    TTestServer(const TTestServer&) = delete;
    TTestServer& operator=(const TTestServer&) = delete;

    static QString ServerProgram();
    // A password of 16 letters and digits, new for each call.
    static QString RandomPassword();

    // Makes the root and the security database, then starts the server on the first free port of
    // a few random ones. Fills Error() and returns false when it cannot.
    bool Start();
    // Starts the stopped server again on the port it had (clients keep their connection strings).
    bool Restart();
    // Killed outright: an orderly stop waits for the open attachments, and the tests also want a
    // server that vanishes under its clients.
    void Stop();

    // "127.0.0.1/<port>:<file>" as SYSDBA.
    platform::data::TFbConnectParams Params(const QString& file) const;
    QString DatabaseName(const QString& file) const;
    int Port() const { return FPort; }
    const QString& Password() const { return FPassword; }
    const QString& Error() const { return FError; }

private:
    bool Launch();
    bool MakeSecurityDatabase(const QString& root, const QString& security);
    bool WaitReady();

    QString FFolder;
    QString FPassword;
    int FPort = 0;
    QProcess FProcess;
    QString FError;
};

} // namespace testsupport
