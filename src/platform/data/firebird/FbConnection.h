#pragma once
// A Firebird attachment over the client library's OO API. A connection string without a host is a
// local file opened by the embedded engine (no server); "host:path", "host/port:path" (and the
// "inet://" form) go to a server. Text travels as UTF-8, SQL dialect 3.
//
// The connection owns its attachment; transactions and statements made on it are released when
// it disconnects (they become inactive and can be used again after a new Connect) and become
// unusable (raising EFbError) when it is destroyed first. A statement must not outlive its
// transaction object. Failures raise EFbError with the client's message. One connection and its
// objects belong to one thread.
#include "platform/data/firebird/FbError.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace Firebird {
class IAttachment;
}

namespace platform::data {

class TFbTransaction;
class TFbStatement;
namespace fbclient {
class TFbStatus;
}

// Where a connection string points.
struct TFbDatabaseName {
    QString Host; // empty: a local file, opened by the embedded engine
    int Port = 0; // 0: the server's default port
    QString Path;

    bool IsRemote() const { return !Host.isEmpty(); }
    // "C:\x.fdb" (a drive letter) and "/x.fdb" are local; "srv:/x.fdb", "srv/3051:/x.fdb",
    // "[::1]/3051:/x.fdb" and "inet://srv:3051//x.fdb" are remote.
    static TFbDatabaseName Parse(const QString& connectionString);
    // The string the client library takes: "path", "host:path" or "host/port:path".
    QString ConnectionString() const;
};

struct TFbConnectParams {
    QString Database; // connection string
    QString User = QStringLiteral("SYSDBA");
    QString Password;
    QString Role;
    QString CharSet = QStringLiteral("UTF8");
    int Dialect = 3;
};

// Called for a script statement that failed: true skips it and goes on, false stops the script
// (the error is raised and the script's work rolled back).
using TFbScriptErrorEvent = std::function<bool(const QString& statement, const EFbError& error)>;

class TFbConnection {
public:
    TFbConnection();
    ~TFbConnection();
    TFbConnection(const TFbConnection&) = delete;
    TFbConnection& operator=(const TFbConnection&) = delete;

    // Attaches to an existing database (disconnecting first when connected).
    void Connect(const TFbConnectParams& params);
    // Creates the database file (UTF8 default character set, dialect 3) and stays attached to it.
    void CreateDatabase(const TFbConnectParams& params, int pageSize = 16384);
    // Rolls back the open transactions, releases the statements and detaches. Never raises: a lost
    // attachment is simply dropped.
    void Disconnect();

    bool Connected() const { return FAttachment != nullptr; }
    // Asks the engine or server whether the attachment still works. False (and ConnectionLost())
    // when it does not; raises nothing.
    bool Ping();
    // A call on this connection failed because the attachment is gone (killed, server down,
    // network lost). Cleared by Connect.
    bool ConnectionLost() const { return FConnectionLost; }
    const TFbConnectParams& Params() const { return FParams; }

    // Runs a script (FbSplitScript with `terminator`) in a transaction of its own, committed at the
    // end; a "COMMIT [WORK]" or "ROLLBACK [WORK]" statement commits or rolls back the work so far.
    // Named parameters are not read (":X" inside procedure bodies is plain text). A failing
    // statement goes to `onError`; without one, the first failure rolls back and raises.
    void ExecuteScript(const QString& script, const QString& terminator = QStringLiteral(";"),
                       const TFbScriptErrorEvent& onError = {});
    // Runs one statement (no parameters: ":X" is plain text; no result) in a transaction of its own.
    void ExecuteDirect(const QString& sql);

    // The attachment, for the units of this folder; null when not connected.
    Firebird::IAttachment* Attachment() const { return FAttachment; }
    fbclient::TFbStatus& Status();
    // Raises the status's error, noting first whether the attachment is lost.
    [[noreturn]] void RaiseStatus();
    void Check();

private:
    friend class TFbTransaction;
    friend class TFbStatement;
    void Attach(const TFbConnectParams& params, bool create, int pageSize);
    void RequireConnected() const;

    TFbConnectParams FParams;
    std::unique_ptr<fbclient::TFbStatus> FStatus;
    Firebird::IAttachment* FAttachment = nullptr;
    bool FConnectionLost = false;
    std::vector<TFbTransaction*> FTransactions;
    std::vector<TFbStatement*> FStatements;
};

} // namespace platform::data
