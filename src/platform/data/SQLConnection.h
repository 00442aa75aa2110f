#pragma once
// The connection-neutral SQL layer: one connection interface that the database managers drive
// whatever the server is (Firebird, MySQL), the driver statement behind every query and command,
// and the layer's error.
//
// Transactions: every connection has one default transaction. With AutoCommit (the default) each
// write (TSQLCommand::Execute, TSQLQuery::ExecSQL, a posted or deleted record, ExecuteDirect, each
// script statement) is committed as soon as it ran, keeping open query cursors readable.
// StartTransaction begins an explicit transaction that lasts until Commit or Rollback; queries
// opened inside it see its uncommitted work. Before an explicit transaction ends, the queries
// still reading their result from it read the rest of their rows, so they stay usable.
//
// Prepared statements: queries and commands give their prepared statement back to the connection
// when they change their SQL, close for good or go away; the next query or command with the same
// SQL text takes it instead of preparing again. What is kept belongs to one connection run: a
// connect, reconnect or disconnect drops it all, and so does every statement that changes the
// structure (DDL, EXECUTE BLOCK, a script statement) before it runs, so that nothing prepared
// against an older structure is used again or holds a table the change needs.
//
// Lost connection: a call that fails because the server connection is gone raises ESQLError with
// ConnectionLost() true, sets the connection's ConnectionLost() and fires OnLost once. Reconnect
// then closes what is open (never raising) and connects again; queries reopen at a saved
// position (TSQLQuery::SavePosition / RestorePosition).
//
// One connection, its queries and commands belong to one thread.
#include "platform/base/Exceptions.h"
#include "platform/data/Field.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace platform::data {

class TSQLQuery;
class TSQLCommand;
class TSQLConnection;

// The error raised by the SQL layer: the server's or client's own message, its error code (the
// Firebird isc code or the MySQL error number, 0 when the layer raised it) and whether it means the
// connection is gone.
class ESQLError : public platform::Exception {
public:
    explicit ESQLError(const QString& message, long errorCode = 0, bool connectionLost = false)
        : platform::Exception(message), FErrorCode(errorCode), FConnectionLost(connectionLost)
    {
    }
    long ErrorCode() const { return FErrorCode; }
    bool ConnectionLost() const { return FConnectionLost; }

private:
    long FErrorCode;
    bool FConnectionLost;
};

enum class TSQLTransactIsolation { tiNone, tiReadUncommitted, tiReadCommitted, tiRepeatableRead, tiSerializable };

// What a connection needs to reach its database. Firebird: with HostName empty, Database is a
// local file opened by the embedded engine (or a full "host:path" / "host/port:path" string);
// with HostName, the server at HostName (and Port when not 0) opens Database. MySQL: HostName
// (empty: "127.0.0.1"), Port (0: 3306), Database the schema name.
struct TSQLConnectionSettings {
    QString HostName;
    int Port = 0;
    QString Database;
    QString User;
    QString Password;
    QString Role;                         // Firebird only
    QString ClientCodepage = QStringLiteral("UTF8");
    bool AutoCommit = true;
    TSQLTransactIsolation TransactIsolationLevel = TSQLTransactIsolation::tiReadCommitted;
    // Driver options, one per line, "name" or "name=value". Firebird reads "isc_tpb_wait",
    // "isc_tpb_nowait" and "isc_tpb_lock_timeout=<seconds>"; unknown lines are kept and ignored.
    QStringList Properties;
    QString LibraryLocation;              // kept for the managers; the client library is linked in
};

// A result column as the driver describes it, already mapped to the dataset model:
//   SMALLINT -> ftSmallint, INTEGER -> ftInteger, BIGINT -> ftLargeint,
//   NUMERIC/DECIMAL scale 1..4 -> ftBCD (Size = scale, Currency values),
//   scale above 4 -> ftFMTBcd (Size = scale, double values), FLOAT/DOUBLE -> ftFloat,
//   CHAR -> ftFixedChar, VARCHAR -> ftString (Size = characters), text BLOB -> ftMemo,
//   binary BLOB -> ftBlob, binary CHAR/VARCHAR -> ftBytes/ftVarBytes, DATE -> ftDate,
//   TIME -> ftTime, TIMESTAMP/DATETIME -> ftDateTime, BOOLEAN -> ftBoolean.
struct TSQLColumn {
    QString Name;           // the alias the select list gives
    QString FieldName;      // the table column, when there is one
    QString TableName;      // the table, when there is one
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;           // characters of text columns, scale of BCD columns, bytes of byte columns
    int Precision = 0;      // digits of numeric columns
    bool Required = false;  // NOT NULL
};

// The driver's prepared statement (one per query or command). Values travel as the dataset's
// storage types (Field.h). Every failure raises ESQLError. Used by TSQLQuery and TSQLCommand;
// other code uses those.
class TSQLStatement {
public:
    virtual ~TSQLStatement() = default;
    // Prepares `sql`. With namedParams, ":NAME" and "?" markers are parameters (never inside
    // literals or comments); without, ":X" is plain text and only "?" counts.
    virtual void Prepare(const QString& sql, bool namedParams = true) = 0;
    virtual bool Prepared() const = 0;
    // The name of each parameter position, upper case without ":" ("" for a "?").
    virtual const QStringList& ParamNames() const = 0;
    // Binds a position from 0; a null QVariant binds NULL.
    virtual void SetParam(int index, const QVariant& value) = 0;
    // Runs it. A statement returning rows has them ready for Fetch; one returning a single row
    // (EXECUTE PROCEDURE, RETURNING) has it ready for one Fetch.
    virtual void Execute() = 0;
    // Moves to the next row; false at the end (the cursor is then closed).
    virtual bool Fetch() = 0;
    // Closes the cursor (never raises).
    virtual void Close() = 0;
    virtual bool HasCursor() const = 0;
    // True when Execute gives rows to Fetch (a SELECT, a selectable procedure).
    virtual bool ReturnsRows() const = 0;
    virtual qint64 RowsAffected() const = 0;
    virtual int ColumnCount() const = 0;
    virtual const TSQLColumn& Column(int index) const = 0;
    // The current row's value of a column, in the column's storage type.
    virtual QVariant Value(int index) const = 0;
    // True when the open cursor goes away when the explicit transaction ends (its rest must be
    // read before); false when it reads elsewhere or the rows are already on the client.
    virtual bool CursorEndsWithTransaction() const { return HasCursor(); }
};

// Called for a failing script statement: true skips it and goes on, false stops the script
// (the error is raised).
using TSQLScriptErrorEvent = std::function<bool(const QString& statement, const ESQLError& error)>;

// Something living on a connection (queries, commands): told before the connection disconnects
// or goes away.
class TSQLConnectionClient {
public:
    virtual ~TSQLConnectionClient() = default;
    // The connection is about to disconnect (destroying: and to be destroyed). Must not raise.
    virtual void ConnectionClosing(TSQLConnection& connection, bool destroying) = 0;
    // An explicit transaction is about to end: read what is still pending in it.
    virtual void TransactionEnding(TSQLConnection&) {}
};

class TSQLConnection {
public:
    using TConnectionEvent = std::function<void(TSQLConnection& connection)>;

    TSQLConnection() = default;
    virtual ~TSQLConnection();
    TSQLConnection(const TSQLConnection&) = delete;
    TSQLConnection& operator=(const TSQLConnection&) = delete;

    // "firebird" or "mysql".
    virtual QString Protocol() const = 0;
    // A new connection of the same kind with the same settings, not connected. The caller owns it.
    virtual std::unique_ptr<TSQLConnection> Clone() const = 0;

    // Settings take effect at the next Connect.
    TSQLConnectionSettings Settings;

    // Connects with Settings (disconnecting first when connected); fires AfterConnect. Raises
    // ESQLError when the database cannot be reached.
    void Connect();
    // Closes the queries and commands on this connection, rolls back an explicit transaction and
    // disconnects. Never raises: a lost connection is simply dropped.
    void Disconnect();
    virtual bool Connected() const = 0;
    // Asks the server whether the connection still works; false (and ConnectionLost()) when it does
    // not. Never raises.
    virtual bool Ping() = 0;
    // A call failed because the connection is gone; cleared by Connect.
    bool ConnectionLost() const { return FConnectionLost; }
    // Disconnect, then Connect; fires AfterReconnect (not AfterConnect). Raises when the connect fails
    // (the connection is then closed).
    void Reconnect();
    // Counts the connects; a statement prepared under another number must be prepared again.
    int Generation() const { return FGeneration; }

    // ---- the default transaction
    void StartTransaction();       // raises when an explicit transaction is already running
    // End the explicit transaction (without AutoCommit: the work so far). Outside a transaction
    // under AutoCommit, Commit only makes sure the writes are committed and Rollback does nothing.
    void Commit();
    void Rollback();
    bool InTransaction() const { return FInTransaction; }

    // ---- statements
    // Runs one statement without parameters (":X" is plain text); returns the rows it changed,
    // -1 when the server tells none.
    qint64 ExecuteDirect(const QString& sql);
    // Runs a script cut at `terminator` (isql "SET TERM" changes it; ":X" is plain text). A
    // "COMMIT [WORK]" or "ROLLBACK [WORK]" statement commits or undoes the work so far. A failing
    // statement goes to onError; without one the first failure raises (what ran before stays as
    // the transaction mode leaves it: committed under AutoCommit).
    void ExecuteScript(const QString& script, const QString& terminator = QStringLiteral(";"),
                       const TSQLScriptErrorEvent& onError = {});
    // A new query / command on this connection (not opened). The caller owns it.
    std::unique_ptr<TSQLQuery> CreateQuery(const QString& sql = {});
    std::unique_ptr<TSQLCommand> CreateCommand(const QString& sql = {});

    // ---- prepared statements kept for the next user of the same SQL text
    // A statement prepared for `sql` (named parameters): one kept by KeepStatement when there is
    // one, else a new one. Raises as TSQLStatement::Prepare does.
    std::unique_ptr<TSQLStatement> TakeStatement(const QString& sql);
    // Closes `statement` (taken for `sql` when StatementEpoch() was `epoch`) and keeps it for the
    // next TakeStatement of the same text; dropped when the connection or its structure changed
    // since, or when it changes the structure itself. The oldest kept one goes beyond
    // MaxKeptStatements. Never raises.
    void KeepStatement(const QString& sql, std::unique_ptr<TSQLStatement> statement, quint64 epoch) noexcept;
    // Changes at every connect, disconnect and structure change: statements taken before are not kept.
    quint64 StatementEpoch() const { return FStatementEpoch; }
    // Forgets every kept statement (and moves the epoch on). Never raises.
    void DropStatements() noexcept;
    int KeptStatements() const { return int(FKept.size()); }
    static constexpr int MaxKeptStatements = 64;

    // ---- events
    TConnectionEvent AfterConnect, AfterReconnect, BeforeDisconnect;
    TConnectionEvent OnLost;  // the first failure that found the connection gone

    // ---- for queries, commands and drivers
    // A new driver statement on the default transaction (connected; raises otherwise).
    virtual std::unique_ptr<TSQLStatement> CreateStatement() = 0;
    // After a write outside an explicit transaction: commits it under AutoCommit.
    void WriteDone();
    // Called by drivers when a failure means the connection is gone (sets ConnectionLost, fires
    // OnLost once).
    void NoteConnectionLost();
    void AddClient(TSQLConnectionClient* client);
    void RemoveClient(TSQLConnectionClient* client);
    // Raises ESQLError when not connected.
    void CheckConnected() const;

protected:
    // The destructor of a driver must call DestroyClients() first (its statements go away with it).
    void DestroyClients();
    virtual void DoConnect() = 0;
    virtual void DoDisconnect() = 0;                   // never raises
    virtual void DoStartTransaction() = 0;
    virtual void DoCommit() = 0;
    virtual void DoRollback() = 0;
    virtual void DoAutoCommit() = 0;                   // commit a write made outside a transaction
    virtual qint64 DoExecuteDirect(const QString& sql) = 0;
    // Script statements "COMMIT" / "ROLLBACK": end the work so far, keeping the transaction mode.
    virtual void DoScriptCommit(bool commit) = 0;

private:
    struct TKeptStatement {
        QString Sql;
        std::size_t Hash = 0;
        quint64 LastUse = 0;
        std::unique_ptr<TSQLStatement> Statement;
    };
    void NotifyClosing(bool destroying);
    void EndTransaction(bool commit);
    std::vector<TSQLConnectionClient*> FClients;
    bool FConnectionLost = false;
    bool FInTransaction = false;
    bool FLostReported = false;
    int FGeneration = 0;
    std::vector<TKeptStatement> FKept;
    quint64 FStatementEpoch = 1;
    quint64 FUseCount = 0;
};

// True when `sql` changes the database structure (CREATE, ALTER, DROP, RECREATE, DECLARE, COMMENT,
// GRANT, REVOKE, SET, RENAME, TRUNCATE, or an EXECUTE BLOCK / EXECUTE STATEMENT that may run any
// of those), judged by its first words after blanks, comments and parentheses.
bool ChangesStructure(const QString& sql);
// The next word of `sql` from `pos` (letters, digits, "_") after blanks, comments and opening
// parentheses; `pos` moves past it. Empty at the end or before another sign.
QStringView SqlNextWord(const QString& sql, qsizetype& pos);

// A connection of the given protocol ("firebird", "mysql"; case ignored), not connected; raises
// ESQLError for another protocol.
std::unique_ptr<TSQLConnection> CreateSQLConnection(const QString& protocol);

} // namespace platform::data
