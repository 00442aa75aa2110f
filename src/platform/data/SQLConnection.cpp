#include "platform/data/SQLConnection.h"

#include "platform/data/FbSQLConnection.h"
#include "platform/data/MySQLConnection.h"
#include "platform/data/SQLQuery.h"
#include "platform/data/firebird/FbSql.h"

#include <QRegularExpression>
#include <algorithm>

namespace platform::data {

TSQLConnection::~TSQLConnection()
{
    // A driver normally did this in its own destructor; the clients must not keep a dangling link.
    DestroyClients();
}

void TSQLConnection::DestroyClients()
{
    NotifyClosing(true);
    FClients.clear();
}

void TSQLConnection::NotifyClosing(bool destroying)
{
    // A client may remove itself (or others) while being told.
    const std::vector<TSQLConnectionClient*> clients = FClients;
    for (TSQLConnectionClient* client : clients)
        if (std::find(FClients.begin(), FClients.end(), client) != FClients.end())
            client->ConnectionClosing(*this, destroying);
}

void TSQLConnection::AddClient(TSQLConnectionClient* client)
{
    if (std::find(FClients.begin(), FClients.end(), client) == FClients.end()) FClients.push_back(client);
}

void TSQLConnection::RemoveClient(TSQLConnectionClient* client)
{
    FClients.erase(std::remove(FClients.begin(), FClients.end(), client), FClients.end());
}

void TSQLConnection::CheckConnected() const
{
    if (!Connected()) throw ESQLError(QStringLiteral("Conexão com o banco de dados não está aberta"));
}

void TSQLConnection::Connect()
{
    if (Connected()) Disconnect();
    FInTransaction = false;
    DoConnect();
    FConnectionLost = false;
    FLostReported = false;
    ++FGeneration;
    if (AfterConnect) AfterConnect(*this);
}

void TSQLConnection::Disconnect()
{
    if (!Connected()) {
        FInTransaction = false;
        return;
    }
    if (BeforeDisconnect) {
        try {
            BeforeDisconnect(*this);
        } catch (...) {
        }
    }
    NotifyClosing(false);
    FInTransaction = false;
    DoDisconnect();
}

void TSQLConnection::Reconnect()
{
    Disconnect();
    FInTransaction = false;
    DoConnect();
    FConnectionLost = false;
    FLostReported = false;
    ++FGeneration;
    if (AfterReconnect) AfterReconnect(*this);
}

void TSQLConnection::NoteConnectionLost()
{
    FConnectionLost = true;
    if (FLostReported) return;
    FLostReported = true;
    if (OnLost) OnLost(*this);
}

void TSQLConnection::StartTransaction()
{
    CheckConnected();
    if (FInTransaction) throw ESQLError(QStringLiteral("Já existe uma transação ativa"));
    DoStartTransaction();
    FInTransaction = true;
}

void TSQLConnection::EndTransaction(bool commit)
{
    const std::vector<TSQLConnectionClient*> clients = FClients;
    for (TSQLConnectionClient* client : clients)
        if (std::find(FClients.begin(), FClients.end(), client) != FClients.end()) client->TransactionEnding(*this);
    FInTransaction = false;
    commit ? DoCommit() : DoRollback();
}

void TSQLConnection::Commit()
{
    CheckConnected();
    if (FInTransaction || !Settings.AutoCommit)
        EndTransaction(true);
    else
        DoAutoCommit();
}

void TSQLConnection::Rollback()
{
    CheckConnected();
    if (FInTransaction || !Settings.AutoCommit) EndTransaction(false);
}

void TSQLConnection::WriteDone()
{
    if (!FInTransaction && Settings.AutoCommit) DoAutoCommit();
}

qint64 TSQLConnection::ExecuteDirect(const QString& sql)
{
    CheckConnected();
    const qint64 rows = DoExecuteDirect(sql);
    WriteDone();
    return rows;
}

void TSQLConnection::ExecuteScript(const QString& script, const QString& terminator, const TSQLScriptErrorEvent& onError)
{
    CheckConnected();
    static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rollback(QStringLiteral("^ROLLBACK(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& sql : FbSplitScript(script, terminator)) {
        if (commit.match(sql).hasMatch()) {
            DoScriptCommit(true);
            continue;
        }
        if (rollback.match(sql).hasMatch()) {
            DoScriptCommit(false);
            continue;
        }
        try {
            DoExecuteDirect(sql);
            WriteDone();
        } catch (const ESQLError& error) {
            if (error.ConnectionLost() || !onError || !onError(sql, error)) throw;
        }
    }
}

std::unique_ptr<TSQLQuery> TSQLConnection::CreateQuery(const QString& sql)
{
    return std::make_unique<TSQLQuery>(this, sql);
}

std::unique_ptr<TSQLCommand> TSQLConnection::CreateCommand(const QString& sql)
{
    return std::make_unique<TSQLCommand>(this, sql);
}

std::unique_ptr<TSQLConnection> CreateSQLConnection(const QString& protocol)
{
    const QString p = protocol.trimmed().toLower();
    if (p == u"firebird" || p.startsWith(u"firebird-") || p == u"interbase") return std::make_unique<TFbSQLConnection>();
    if (p == u"mysql" || p.startsWith(u"mysql-") || p == u"mariadb") return std::make_unique<TMySQLConnection>();
    throw ESQLError(QStringLiteral("Protocolo de banco de dados não suportado: %1").arg(protocol));
}

} // namespace platform::data
