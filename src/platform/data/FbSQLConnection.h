#pragma once
// The Firebird connection of the SQL layer, over the raw Firebird units (firebird/): embedded for a
// local file, a server for "host:path" (see TSQLConnectionSettings). The default transaction is
// read-write with the settings' isolation (read committed unless told otherwise), waiting for
// locks ("isc_tpb_nowait" fails at once, "isc_tpb_lock_timeout=N" waits N seconds). Under
// AutoCommit, queries outside an explicit transaction read through a second, read-only read
// committed transaction, which the engine counts as committed from its start (no commit, nothing
// held back); writes go to the default transaction and are committed at once (with the retaining
// form while a cursor still reads from it).
#include "platform/data/SQLConnection.h"

#include <memory>

namespace platform::data {

class TFbConnection;
class TFbTransaction;
class EFbError;
struct TFbConnectParams;

class TFbSQLConnection : public TSQLConnection {
public:
    TFbSQLConnection();
    ~TFbSQLConnection() override;

    QString Protocol() const override { return QStringLiteral("firebird"); }
    std::unique_ptr<TSQLConnection> Clone() const override;
    bool Connected() const override;
    bool Ping() override;
    std::unique_ptr<TSQLStatement> CreateStatement() override;

    // Creates the database file of Settings (UTF8, dialect 3) and stays connected to it.
    void CreateDatabase(int pageSize = 16384);
    // The connect parameters Settings give.
    TFbConnectParams ConnectParams() const;

    // The raw connection and default transaction, for the Firebird units.
    TFbConnection& Raw() { return *FConnection; }
    TFbTransaction& DefaultTransaction() { return *FTransaction; }
    TFbTransaction& ReadTransaction() { return *FReadTransaction; }
    // Turns a raw error into the layer's, noting a lost connection.
    [[noreturn]] void Raise(const EFbError& error);

protected:
    void DoConnect() override;
    void DoDisconnect() override;
    void DoStartTransaction() override;
    void DoCommit() override;
    void DoRollback() override;
    void DoAutoCommit() override;
    qint64 DoExecuteDirect(const QString& sql) override;
    void DoScriptCommit(bool commit) override;

private:
    friend class TFbSQLStatement;
    void MakeTransaction();
    int FOpenCursors = 0; // cursors of this layer's statements reading from the default transaction
    std::unique_ptr<TFbConnection> FConnection;
    std::unique_ptr<TFbTransaction> FTransaction;
    std::unique_ptr<TFbTransaction> FReadTransaction;
};

} // namespace platform::data
