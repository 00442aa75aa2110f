#include "platform/data/firebird/FbConnection.h"

#include "platform/data/firebird/FbClient.h"
#include "platform/data/firebird/FbSql.h"
#include "platform/data/firebird/FbStatement.h"
#include "platform/data/firebird/FbTransaction.h"

#include <QRegularExpression>

namespace platform::data {

using fbclient::TFbStatus;

// ---- TFbDatabaseName -------------------------------------------------------------------------

TFbDatabaseName TFbDatabaseName::Parse(const QString& connectionString)
{
    TFbDatabaseName name;
    const QString text = connectionString.trimmed();
    // inet://host[:port]/path
    static const QRegularExpression url(QStringLiteral("^inet[46]?://(\\[[^\\]]+\\]|[^:/]+)(?::(\\d+))?/(.*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = url.match(text);
    if (m.hasMatch()) {
        name.Host = m.captured(1);
        name.Port = m.captured(2).toInt();
        name.Path = m.captured(3);
        return name;
    }
    // host[/port]:path, where host is longer than one letter (a drive letter is a local path) and
    // holds no path separator.
    qsizetype colon = -1;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close > 0) colon = text.indexOf(QLatin1Char(':'), close);
    } else {
        colon = text.indexOf(QLatin1Char(':'));
    }
    if (colon > 1) {
        QString host = text.left(colon);
        if (!host.contains(QLatin1Char('\\')) && !host.startsWith(QLatin1Char('/'))) {
            int port = 0;
            const qsizetype slash = host.lastIndexOf(QLatin1Char('/'));
            bool ok = true;
            if (slash > 0) {
                port = host.mid(slash + 1).toInt(&ok);
                host = host.left(slash);
            }
            if (ok && !host.contains(QLatin1Char('/'))) {
                name.Host = host;
                name.Port = port;
                name.Path = text.mid(colon + 1);
                return name;
            }
        }
    }
    name.Path = text;
    return name;
}

QString TFbDatabaseName::ConnectionString() const
{
    if (Host.isEmpty()) return Path;
    return Host + (Port > 0 ? QLatin1Char('/') + QString::number(Port) : QString()) + QLatin1Char(':') + Path;
}

// ---- TFbConnection ---------------------------------------------------------------------------

TFbConnection::TFbConnection() = default;

fbclient::TFbStatus& TFbConnection::Status()
{
    // Made on first use, so that creating a connection object does not start the client library
    // before the program has chosen its Firebird root.
    if (!FStatus) FStatus = std::make_unique<TFbStatus>();
    return *FStatus;
}

TFbConnection::~TFbConnection()
{
    Disconnect();
    for (TFbStatement* s : FStatements) s->Drop();
    for (TFbTransaction* t : FTransactions) t->Drop();
}

void TFbConnection::RaiseStatus()
{
    EFbError error = Status().TakeError();
    if (error.ConnectionLost()) FConnectionLost = true;
    throw error;
}

void TFbConnection::Check()
{
    if (Status().Failed()) RaiseStatus();
}

void TFbConnection::RequireConnected() const
{
    if (!FAttachment) throw EFbError(QStringLiteral("Conexão com o banco de dados não está aberta."));
}

void TFbConnection::Connect(const TFbConnectParams& params) { Attach(params, false, 0); }

void TFbConnection::CreateDatabase(const TFbConnectParams& params, int pageSize) { Attach(params, true, pageSize); }

void TFbConnection::Attach(const TFbConnectParams& params, bool create, int pageSize)
{
    Disconnect();
    FParams = params;
    FConnectionLost = false;
    const TFbDatabaseName name = TFbDatabaseName::Parse(params.Database);
    auto& st = Status();
    Firebird::IXpbBuilder* dpb = fbclient::Util()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
    Check();
    struct TRelease {
        Firebird::IXpbBuilder* b;
        ~TRelease() { b->dispose(); }
    } releaseDpb{dpb};

    dpb->insertTag(&st, isc_dpb_utf8_filename);
    if (!params.User.isEmpty()) dpb->insertString(&st, isc_dpb_user_name, params.User.toUtf8().constData());
    if (!params.Password.isEmpty()) dpb->insertString(&st, isc_dpb_password, params.Password.toUtf8().constData());
    if (!params.Role.isEmpty()) dpb->insertString(&st, isc_dpb_sql_role_name, params.Role.toUtf8().constData());
    if (!params.CharSet.isEmpty()) dpb->insertString(&st, isc_dpb_lc_ctype, params.CharSet.toUtf8().constData());
    dpb->insertInt(&st, isc_dpb_sql_dialect, params.Dialect);
    // A local file always goes to the embedded engine, never to a local server.
    if (!name.IsRemote()) dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
    if (create) {
        dpb->insertInt(&st, isc_dpb_page_size, pageSize);
        dpb->insertString(&st, isc_dpb_set_db_charset, "UTF8");
    }
    Check();

    Firebird::IProvider* provider = fbclient::Master()->getDispatcher();
    const QByteArray file = name.ConnectionString().toUtf8();
    const unsigned length = dpb->getBufferLength(&st);
    const unsigned char* buffer = dpb->getBuffer(&st);
    Firebird::IAttachment* attachment =
        create ? provider->createDatabase(&st, file.constData(), length, buffer)
               : provider->attachDatabase(&st, file.constData(), length, buffer);
    provider->release();
    Check();
    FAttachment = attachment;
}

void TFbConnection::Disconnect()
{
    for (TFbStatement* s : FStatements) s->Release();
    for (TFbTransaction* t : FTransactions) {
        if (!t->FHandle) continue;
        if (FAttachment) {
            t->FHandle->rollback(Status().get());
            if (!Status().Failed()) {
                t->FHandle = nullptr;
                continue;
            }
            Status().Clear();
        }
        t->FHandle->release();
        t->FHandle = nullptr;
    }
    if (!FAttachment) return;
    FAttachment->detach(Status().get());
    if (Status().Failed()) {
        Status().Clear();
        FAttachment->release();
    }
    FAttachment = nullptr;
}

bool TFbConnection::Ping()
{
    if (!FAttachment) return false;
    FAttachment->ping(Status().get());
    if (!Status().Failed()) return true;
    // Any failure of a ping means the attachment cannot be used.
    Status().Clear();
    FConnectionLost = true;
    return false;
}

void TFbConnection::ExecuteScript(const QString& script, const QString& terminator, const TFbScriptErrorEvent& onError)
{
    RequireConnected();
    static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rollback(QStringLiteral("^ROLLBACK(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    TFbTransaction transaction(*this);
    transaction.Start();
    TFbStatement statement(transaction);
    for (const QString& sql : FbSplitScript(script, terminator)) {
        if (commit.match(sql).hasMatch()) {
            transaction.CommitRetaining();
            continue;
        }
        if (rollback.match(sql).hasMatch()) {
            transaction.RollbackRetaining();
            continue;
        }
        try {
            statement.Prepare(sql, false);
            statement.Execute();
            statement.Close();
        } catch (const EFbError& error) {
            if (error.ConnectionLost() || !onError || !onError(sql, error)) throw;
        }
    }
    transaction.Commit();
}

void TFbConnection::ExecuteDirect(const QString& sql)
{
    RequireConnected();
    TFbTransaction transaction(*this);
    transaction.Start();
    {
        TFbStatement statement(transaction);
        statement.Prepare(sql, false);
        statement.Execute();
    }
    transaction.Commit();
}

} // namespace platform::data
