#pragma once
// The MySQL / MariaDB connection of the SQL layer, over MariaDB Connector/C (libmariadb): server
// statements prepared with bound parameters (mysql_stmt_*), text as utf8mb4. A query's result is
// buffered on the client when it runs (the connection is then free for other statements) and
// read into the dataset as the cursor moves. Under AutoCommit the server commits each statement;
// StartTransaction turns it off until Commit or Rollback. Every connection adds
// NO_BACKSLASH_ESCAPES to its session's sql_mode: inside a literal only a doubled single quote is
// special, as in standard SQL and in Firebird.
#include "platform/data/SQLConnection.h"

struct st_mysql;

namespace platform::data {

class TMySQLConnection : public TSQLConnection {
public:
    TMySQLConnection();
    ~TMySQLConnection() override;

    QString Protocol() const override { return QStringLiteral("mysql"); }
    std::unique_ptr<TSQLConnection> Clone() const override;
    bool Connected() const override { return FHandle != nullptr; }
    bool Ping() override;
    std::unique_ptr<TSQLStatement> CreateStatement() override;

    // Connect timeout in seconds (0: the client's default).
    int ConnectTimeout = 10;
    // The client handle, for the statements; null when not connected.
    st_mysql* Handle() const { return FHandle; }
    // Raises the handle's last error (noting a lost connection).
    [[noreturn]] void RaiseError();
    [[noreturn]] void RaiseError(unsigned code, const QString& message);

protected:
    void DoConnect() override;
    void DoDisconnect() override;
    void DoStartTransaction() override;
    void DoCommit() override;
    void DoRollback() override;
    void DoAutoCommit() override {}
    qint64 DoExecuteDirect(const QString& sql) override;
    void DoScriptCommit(bool commit) override;

private:
    void Query(const QString& sql);
    st_mysql* FHandle = nullptr;
};

// True for the client and server error numbers that mean the connection is gone.
bool MySQLIsConnectionLostCode(unsigned code);

} // namespace platform::data
