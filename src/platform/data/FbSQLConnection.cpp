#include "platform/data/FbSQLConnection.h"

#include "platform/data/firebird/FbConnection.h"
#include "platform/data/firebird/FbStatement.h"
#include "platform/data/firebird/FbTransaction.h"

#include <ibase.h>

namespace platform::data {

namespace {

constexpr unsigned CharSetOctets = 1;

int BytesPerChar(unsigned charSet)
{
    switch (charSet) {
    case 3: return 3; // UNICODE_FSS
    case 4: return 4; // UTF8
    case 5:           // SJIS_0208
    case 6:           // EUCJ_0208
    case 44:          // KSC_5601
    case 56:          // GB_2312
    case 57:          // BIG_5
    case 67:
    case 68:
    case 69: return 2;
    default: return 1;
    }
}

TSQLColumn MapColumn(const TFbColumn& c)
{
    TSQLColumn col;
    col.Name = c.Name;
    col.FieldName = c.FieldName;
    col.TableName = c.Relation;
    col.Required = !c.Nullable;
    const int scale = -c.Scale;
    auto numeric = [&](TFieldType whole, int precision) {
        col.Precision = precision;
        if (scale <= 0) {
            col.DataType = whole;
        } else {
            col.DataType = scale <= 4 ? TFieldType::ftBCD : TFieldType::ftFMTBcd;
            col.Size = scale;
        }
    };
    switch (c.Type) {
    case SQL_SHORT: numeric(TFieldType::ftSmallint, 4); break;
    case SQL_LONG: numeric(TFieldType::ftInteger, 9); break;
    case SQL_INT64: numeric(TFieldType::ftLargeint, 18); break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        col.DataType = TFieldType::ftFloat;
        col.Precision = c.Type == SQL_FLOAT ? 7 : 15;
        break;
    case SQL_TEXT:
    case SQL_VARYING: {
        // the low byte is the character set; a column with its own collation has it in the next
        const unsigned charSet = c.CharSet & 0xFFu;
        if (charSet == CharSetOctets) {
            col.DataType = c.Type == SQL_TEXT ? TFieldType::ftBytes : TFieldType::ftVarBytes;
            col.Size = int(c.Length);
        } else {
            col.DataType = c.Type == SQL_TEXT ? TFieldType::ftFixedChar : TFieldType::ftString;
            col.Size = int(c.Length) / BytesPerChar(charSet);
        }
        break;
    }
    case SQL_BLOB: col.DataType = c.SubType == 1 ? TFieldType::ftMemo : TFieldType::ftBlob; break;
    case SQL_TYPE_DATE: col.DataType = TFieldType::ftDate; break;
    case SQL_TYPE_TIME: col.DataType = TFieldType::ftTime; break;
    case SQL_TIMESTAMP: col.DataType = TFieldType::ftDateTime; break;
    case SQL_BOOLEAN: col.DataType = TFieldType::ftBoolean; break;
    default: // SQL_NULL ("SELECT NULL ..."), arrays: text
        col.DataType = TFieldType::ftString;
        break;
    }
    return col;
}

} // namespace

// True when the statement begins with SELECT or WITH (after blanks, comments and parentheses).
bool LooksLikeSelect(const QString& sql)
{
    qsizetype pos = 0;
    const QStringView word = SqlNextWord(sql, pos);
    return word.compare(QLatin1StringView("SELECT"), Qt::CaseInsensitive) == 0
           || word.compare(QLatin1StringView("WITH"), Qt::CaseInsensitive) == 0;
}

// The driver statement. Under AutoCommit, outside an explicit transaction, a query (a statement
// beginning with SELECT or WITH) reads through the connection's read-only read-committed
// transaction: the engine counts it as committed from its start, so it holds back no garbage
// collection and ending it costs nothing. Everything else runs on the default read-write
// transaction; a query run there (inside an explicit transaction, or a selectable procedure that
// turns out to write) gets a second raw statement prepared when first needed. Errors become the
// layer's. The cursors open on the read-write transaction are counted, so that the connection
// knows when it may end it.
class TFbSQLStatement : public TSQLStatement {
public:
    explicit TFbSQLStatement(TFbSQLConnection& owner) : FOwner(owner) {}
    ~TFbSQLStatement() override
    {
        try {
            Uncount();
        } catch (...) {
        }
    }

    void Prepare(const QString& sql, bool namedParams) override
    {
        Uncount();
        FColumns.clear();
        FRead.reset();
        FWrite.reset();
        FActive = nullptr;
        FSql = sql;
        FNamed = namedParams;
        FQuery = LooksLikeSelect(sql);
        try {
            auto& slot = FQuery ? FRead : FWrite;
            slot = std::make_unique<TFbStatement>(FQuery ? FOwner.ReadTransaction() : FOwner.DefaultTransaction());
            slot->Prepare(sql, namedParams);
            FActive = slot.get();
        } catch (const EFbError& e) {
            FRead.reset();
            FWrite.reset();
            FOwner.Raise(e);
        }
        FValues.assign(std::size_t(FActive->ParamCount()), QVariant());
        FColumns.reserve(std::size_t(FActive->ColumnCount()));
        for (int i = 0; i < FActive->ColumnCount(); ++i) FColumns.push_back(MapColumn(FActive->Column(i)));
    }
    bool Prepared() const override { return FActive && FActive->Prepared(); }
    const QStringList& ParamNames() const override
    {
        static const QStringList none;
        return FActive ? FActive->ParamNames() : none;
    }
    void SetParam(int index, const QVariant& value) override
    {
        if (index < 0 || index >= int(FValues.size())) throw ESQLError(QStringLiteral("Parâmetro fora da faixa: %1").arg(index));
        if (FQuery) {
            FValues[std::size_t(index)] = value;
            return;
        }
        try {
            FWrite->SetParam(index, value);
        } catch (const EFbError& e) {
            FOwner.Raise(e);
        }
    }
    void Execute() override
    {
        RequirePrepared();
        Uncount();
        const bool write = !FQuery || !ReturnsRows() || FOwner.InTransaction() || !FOwner.Settings.AutoCommit;
        try {
            Run(write);
        } catch (const EFbError& e) {
            if (write || e.GdsCode() != isc_read_only_trans) FOwner.Raise(e);
            RunWrite();
        }
    }
    bool Fetch() override
    {
        if (!FActive) return false;
        bool row = false;
        try {
            row = FActive->Fetch();
        } catch (const EFbError& e) {
            // A selectable procedure that writes fails on its first row in the read-only
            // transaction: run it again where it may write.
            if (FActive == FRead.get() && !FFetched && e.GdsCode() == isc_read_only_trans) {
                RunWrite();
                return Fetch();
            }
            Uncount();
            FOwner.Raise(e);
        }
        FFetched = true;
        if (!row) Uncount();
        return row;
    }
    void Close() override
    {
        try {
            if (FActive) FActive->Close();
        } catch (...) {
        }
        try {
            Uncount();
        } catch (...) {
        }
    }
    bool HasCursor() const override { return FActive && FActive->HasCursor(); }
    bool CursorEndsWithTransaction() const override { return FActive && FActive == FWrite.get() && FActive->HasCursor(); }
    bool ReturnsRows() const override
    {
        if (!FActive) return false;
        const TFbStatementType type = FActive->StatementType();
        return type == TFbStatementType::Select || type == TFbStatementType::SelectForUpdate;
    }
    qint64 RowsAffected() const override
    {
        if (!FActive) return -1;
        try {
            return FActive->RowsAffected();
        } catch (const EFbError& e) {
            FOwner.Raise(e);
        }
    }
    int ColumnCount() const override { return int(FColumns.size()); }
    const TSQLColumn& Column(int index) const override { return FColumns.at(std::size_t(index)); }
    QVariant Value(int index) const override
    {
        try {
            return FActive->Value(index);
        } catch (const EFbError& e) {
            FOwner.Raise(e);
        }
    }

private:
    void RequirePrepared() const
    {
        if (!Prepared()) throw ESQLError(QStringLiteral("Comando não preparado"));
    }
    void Run(bool write)
    {
        if (write && !FWrite) {
            FWrite = std::make_unique<TFbStatement>(FOwner.DefaultTransaction());
            FWrite->Prepare(FSql, FNamed);
        }
        if (!write && !FRead) {
            FRead = std::make_unique<TFbStatement>(FOwner.ReadTransaction());
            FRead->Prepare(FSql, FNamed);
        }
        TFbStatement* next = write ? FWrite.get() : FRead.get();
        if (FActive != next) FActive->Close();
        FActive = next;
        if (FQuery)
            for (std::size_t i = 0; i < FValues.size(); ++i) FActive->SetParam(int(i), FValues[i]);
        FFetched = false;
        FActive->Execute();
        if (FActive == FWrite.get() && FActive->HasCursor()) {
            FCounted = true;
            ++FOwner.FOpenCursors;
        }
    }
    void RunWrite()
    {
        try {
            if (FRead) FRead->Close();
            Run(true);
        } catch (const EFbError& e) {
            FOwner.Raise(e);
        }
    }
    // A cursor on the read-write transaction closed: outside an explicit transaction, that
    // transaction ends when no cursor reads from it any more.
    void Uncount()
    {
        if (!FCounted) return;
        FCounted = false;
        if (FOwner.FOpenCursors > 0 && --FOwner.FOpenCursors == 0) FOwner.WriteDone();
    }

    TFbSQLConnection& FOwner;
    std::unique_ptr<TFbStatement> FRead;   // on the read-only transaction
    std::unique_ptr<TFbStatement> FWrite;  // on the default transaction
    TFbStatement* FActive = nullptr;       // the one that ran last (or was prepared first)
    QString FSql;
    bool FNamed = true;
    bool FQuery = false;                   // begins with SELECT / WITH
    std::vector<QVariant> FValues;         // parameters of a query, bound where it runs
    std::vector<TSQLColumn> FColumns;
    bool FCounted = false;
    bool FFetched = false;
};

// ---- TFbSQLConnection ---------------------------------------------------------------------------

TFbSQLConnection::TFbSQLConnection() : FConnection(std::make_unique<TFbConnection>())
{
    Settings.User = QStringLiteral("SYSDBA");
    MakeTransaction();
    TFbTransactionOptions read;
    read.Isolation = TFbIsolation::ReadCommitted;
    read.ReadOnly = true;
    FReadTransaction = std::make_unique<TFbTransaction>(*FConnection, read);
}

TFbSQLConnection::~TFbSQLConnection()
{
    DestroyClients();
    FTransaction.reset();
    FReadTransaction.reset();
    FConnection->Disconnect();
}

std::unique_ptr<TSQLConnection> TFbSQLConnection::Clone() const
{
    auto copy = std::make_unique<TFbSQLConnection>();
    copy->Settings = Settings;
    return copy;
}

bool TFbSQLConnection::Connected() const
{
    return FConnection->Connected();
}

bool TFbSQLConnection::Ping()
{
    if (!FConnection->Connected()) return false;
    if (FConnection->Ping()) return true;
    NoteConnectionLost();
    return false;
}

std::unique_ptr<TSQLStatement> TFbSQLConnection::CreateStatement()
{
    CheckConnected();
    return std::make_unique<TFbSQLStatement>(*this);
}

TFbConnectParams TFbSQLConnection::ConnectParams() const
{
    TFbConnectParams params;
    if (Settings.HostName.trimmed().isEmpty()) {
        params.Database = Settings.Database;
    } else {
        TFbDatabaseName name;
        name.Host = Settings.HostName.trimmed();
        name.Port = Settings.Port;
        name.Path = Settings.Database;
        params.Database = name.ConnectionString();
    }
    if (!Settings.User.isEmpty()) params.User = Settings.User;
    params.Password = Settings.Password;
    params.Role = Settings.Role;
    // The raw layer reads and writes text as UTF-8 whatever the client code page says.
    params.CharSet = QStringLiteral("UTF8");
    return params;
}

void TFbSQLConnection::MakeTransaction()
{
    TFbTransactionOptions options;
    switch (Settings.TransactIsolationLevel) {
    case TSQLTransactIsolation::tiRepeatableRead: options.Isolation = TFbIsolation::Snapshot; break;
    case TSQLTransactIsolation::tiSerializable: options.Isolation = TFbIsolation::SnapshotTableStability; break;
    default: options.Isolation = TFbIsolation::ReadCommitted; break;
    }
    for (const QString& line : Settings.Properties) {
        const QString p = line.trimmed().toLower();
        if (p == u"isc_tpb_wait") options.Wait = true;
        else if (p == u"isc_tpb_nowait") options.Wait = false;
        else if (p.startsWith(u"isc_tpb_lock_timeout=")) options.LockTimeout = p.section(QLatin1Char('='), 1).trimmed().toInt();
    }
    if (FTransaction) {
        const TFbTransactionOptions& o = FTransaction->Options();
        if (o.Isolation == options.Isolation && o.Wait == options.Wait && o.LockTimeout == options.LockTimeout
            && o.ReadOnly == options.ReadOnly)
            return;
    }
    FTransaction = std::make_unique<TFbTransaction>(*FConnection, options);
}

void TFbSQLConnection::Raise(const EFbError& error)
{
    const bool lost = error.ConnectionLost() || FConnection->ConnectionLost();
    if (lost) NoteConnectionLost();
    throw ESQLError(error.message(), error.GdsCode(), lost);
}

void TFbSQLConnection::DoConnect()
{
    FOpenCursors = 0;
    MakeTransaction();
    try {
        FConnection->Connect(ConnectParams());
    } catch (const EFbError& e) {
        throw ESQLError(e.message(), e.GdsCode(), e.ConnectionLost());
    }
}

void TFbSQLConnection::CreateDatabase(int pageSize)
{
    Disconnect();
    try {
        FConnection->CreateDatabase(ConnectParams(), pageSize);
        FConnection->Disconnect();
    } catch (const EFbError& e) {
        throw ESQLError(e.message(), e.GdsCode(), false);
    }
    Connect();
}

void TFbSQLConnection::DoDisconnect()
{
    FOpenCursors = 0;
    FConnection->Disconnect();
}

void TFbSQLConnection::DoStartTransaction()
{
    try {
        FTransaction->StartIfInactive();
    } catch (const EFbError& e) {
        Raise(e);
    }
}

void TFbSQLConnection::DoCommit()
{
    try {
        if (FTransaction->Active()) FTransaction->Commit();
    } catch (const EFbError& e) {
        Raise(e);
    }
}

void TFbSQLConnection::DoRollback()
{
    try {
        if (FTransaction->Active()) FTransaction->Rollback();
    } catch (const EFbError& e) {
        Raise(e);
    }
}

void TFbSQLConnection::DoAutoCommit()
{
    try {
        if (!FTransaction->Active()) return;
        if (FOpenCursors > 0)
            FTransaction->CommitRetaining();
        else
            FTransaction->Commit();
    } catch (const EFbError& e) {
        Raise(e);
    }
}

void TFbSQLConnection::DoScriptCommit(bool commit)
{
    try {
        if (!FTransaction->Active()) return;
        if (commit)
            FTransaction->CommitRetaining();
        else
            FTransaction->RollbackRetaining();
    } catch (const EFbError& e) {
        Raise(e);
    }
}

qint64 TFbSQLConnection::DoExecuteDirect(const QString& sql)
{
    try {
        TFbStatement statement(*FTransaction);
        statement.Prepare(sql, false);
        statement.Execute();
        qint64 rows = -1;
        switch (statement.StatementType()) {
        case TFbStatementType::Insert:
        case TFbStatementType::Update:
        case TFbStatementType::Delete: rows = statement.RowsAffected(); break;
        default: break;
        }
        statement.Close();
        return rows;
    } catch (const EFbError& e) {
        Raise(e);
    }
}

} // namespace platform::data
