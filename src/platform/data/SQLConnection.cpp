#include "platform/data/SQLConnection.h"

#include "platform/data/FbSQLConnection.h"
#include "platform/data/MySQLConnection.h"
#include "platform/data/SQLQuery.h"
#include "platform/data/firebird/FbSql.h"

#include <QRegularExpression>
#include <algorithm>

namespace platform::data {

QStringView SqlNextWord(const QString& sql, qsizetype& pos)
{
    const qsizetype n = sql.size();
    qsizetype i = pos;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace() || c == u'(') {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype close = sql.indexOf(u"*/", i + 2);
            i = close < 0 ? n : close + 2;
        } else {
            break;
        }
    }
    const qsizetype start = i;
    while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_')) ++i;
    pos = i;
    return QStringView(sql).mid(start, i - start);
}

bool ChangesStructure(const QString& sql)
{
    static constexpr QLatin1StringView kWords[] = {
        QLatin1StringView("CREATE"),  QLatin1StringView("ALTER"),  QLatin1StringView("DROP"),
        QLatin1StringView("RECREATE"), QLatin1StringView("DECLARE"), QLatin1StringView("COMMENT"),
        QLatin1StringView("GRANT"),   QLatin1StringView("REVOKE"), QLatin1StringView("SET"),
        QLatin1StringView("RENAME"),  QLatin1StringView("TRUNCATE")};
    qsizetype pos = 0;
    const QStringView first = SqlNextWord(sql, pos);
    for (const QLatin1StringView w : kWords)
        if (first.compare(w, Qt::CaseInsensitive) == 0) return true;
    if (first.compare(QLatin1StringView("EXECUTE"), Qt::CaseInsensitive) != 0) return false;
    const QStringView second = SqlNextWord(sql, pos);
    return second.compare(QLatin1StringView("BLOCK"), Qt::CaseInsensitive) == 0
           || second.compare(QLatin1StringView("STATEMENT"), Qt::CaseInsensitive) == 0;
}

TSQLConnection::~TSQLConnection()
{
    // A driver normally did this in its own destructor; the clients must not keep a dangling link.
    DestroyClients();
}

void TSQLConnection::DestroyClients()
{
    DropStatements();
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
    DropStatements();
    FInTransaction = false;
    DoConnect();
    FConnectionLost = false;
    FLostReported = false;
    ++FGeneration;
    if (AfterConnect) AfterConnect(*this);
}

void TSQLConnection::Disconnect()
{
    DropStatements();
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
    DropStatements(); // what the closing queries gave back
    FInTransaction = false;
    DoDisconnect();
}

void TSQLConnection::Reconnect()
{
    Disconnect();
    DropStatements();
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
    if (ChangesStructure(sql)) DropStatements();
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
            if (ChangesStructure(sql)) DropStatements();
            DoExecuteDirect(sql);
            WriteDone();
        } catch (const ESQLError& error) {
            if (error.ConnectionLost() || !onError || !onError(sql, error)) throw;
        }
    }
}

std::unique_ptr<TSQLStatement> TSQLConnection::TakeStatement(const QString& sql)
{
    const std::size_t hash = qHash(sql);
    for (std::size_t i = FKept.size(); i-- > 0;) {
        if (FKept[i].Hash != hash || FKept[i].Sql != sql) continue;
        std::unique_ptr<TSQLStatement> statement = std::move(FKept[i].Statement);
        FKept.erase(FKept.begin() + std::ptrdiff_t(i));
        if (statement->Prepared()) return statement;
        break;
    }
    std::unique_ptr<TSQLStatement> statement = CreateStatement();
    statement->Prepare(sql);
    return statement;
}

void TSQLConnection::KeepStatement(const QString& sql, std::unique_ptr<TSQLStatement> statement, quint64 epoch) noexcept
{
    if (!statement) return;
    try {
        statement->Close();
        if (epoch != FStatementEpoch || FConnectionLost || !Connected() || !statement->Prepared() || ChangesStructure(sql))
            return;
        if (FKept.size() >= std::size_t(MaxKeptStatements)) {
            const auto oldest = std::min_element(FKept.begin(), FKept.end(), [](const TKeptStatement& a, const TKeptStatement& b) {
                return a.LastUse < b.LastUse;
            });
            FKept.erase(oldest);
        }
        FKept.push_back(TKeptStatement{sql, qHash(sql), ++FUseCount, std::move(statement)});
    } catch (...) {
        // a statement that cannot be kept is simply prepared again by its next user
    }
}

void TSQLConnection::DropStatements() noexcept
{
    ++FStatementEpoch;
    std::vector<TKeptStatement> kept;
    kept.swap(FKept);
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
