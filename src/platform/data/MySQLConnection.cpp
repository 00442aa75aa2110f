#include "platform/data/MySQLConnection.h"

#include "platform/data/firebird/FbSql.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstring>
#include <mysql.h>
#include <mysqld_error.h>
#include <errmsg.h>

namespace platform::data {

namespace {

constexpr unsigned BinaryCharSet = 63;
constexpr unsigned long InitialTextBuffer = 256;

bool IsIntegerType(enum_field_types t)
{
    return t == MYSQL_TYPE_TINY || t == MYSQL_TYPE_SHORT || t == MYSQL_TYPE_LONG || t == MYSQL_TYPE_INT24
           || t == MYSQL_TYPE_LONGLONG || t == MYSQL_TYPE_YEAR;
}

bool IsTimeType(enum_field_types t)
{
    return t == MYSQL_TYPE_DATE || t == MYSQL_TYPE_NEWDATE || t == MYSQL_TYPE_TIME || t == MYSQL_TYPE_DATETIME
           || t == MYSQL_TYPE_TIMESTAMP;
}

TSQLColumn MapColumn(const MYSQL_FIELD& f)
{
    TSQLColumn col;
    col.Name = QString::fromUtf8(f.name, f.name_length);
    col.FieldName = QString::fromUtf8(f.org_name, f.org_name_length);
    col.TableName = QString::fromUtf8(f.org_table, f.org_table_length);
    col.Required = (f.flags & NOT_NULL_FLAG) != 0;
    const bool isUnsigned = (f.flags & UNSIGNED_FLAG) != 0;
    const bool binary = f.charsetnr == BinaryCharSet;
    switch (f.type) {
    case MYSQL_TYPE_TINY:
        col.DataType = f.length == 1 ? TFieldType::ftBoolean : TFieldType::ftSmallint;
        break;
    case MYSQL_TYPE_SHORT:
        col.DataType = isUnsigned ? TFieldType::ftInteger : TFieldType::ftSmallint;
        break;
    case MYSQL_TYPE_YEAR: col.DataType = TFieldType::ftSmallint; break;
    case MYSQL_TYPE_INT24: col.DataType = TFieldType::ftInteger; break;
    case MYSQL_TYPE_LONG: col.DataType = isUnsigned ? TFieldType::ftLargeint : TFieldType::ftInteger; break;
    case MYSQL_TYPE_LONGLONG: col.DataType = TFieldType::ftLargeint; break;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE: col.DataType = TFieldType::ftFloat; break;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL: {
        const int scale = int(f.decimals);
        col.Precision = int(f.length) - (scale > 0 ? 1 : 0) - (isUnsigned ? 0 : 1);
        if (scale == 0 && col.Precision <= 18) {
            col.DataType = TFieldType::ftLargeint;
        } else if (scale > 0 && scale <= 4 && col.Precision <= 18) {
            col.DataType = TFieldType::ftBCD;
            col.Size = scale;
        } else {
            col.DataType = TFieldType::ftFMTBcd;
            col.Size = std::max(scale, 5); // held as double
        }
        break;
    }
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE: col.DataType = TFieldType::ftDate; break;
    case MYSQL_TYPE_TIME: col.DataType = TFieldType::ftTime; break;
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: col.DataType = TFieldType::ftDateTime; break;
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET:
        if (binary) {
            col.DataType = f.type == MYSQL_TYPE_STRING ? TFieldType::ftBytes : TFieldType::ftVarBytes;
            col.Size = int(f.length);
        } else {
            col.DataType = f.type == MYSQL_TYPE_STRING ? TFieldType::ftFixedChar : TFieldType::ftString;
            col.Size = std::max(1, int(f.length / 4)); // utf8mb4: up to 4 bytes a character
        }
        break;
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB: col.DataType = binary ? TFieldType::ftBlob : TFieldType::ftMemo; break;
    case MYSQL_TYPE_JSON: col.DataType = TFieldType::ftMemo; break;
    case MYSQL_TYPE_BIT:
    case MYSQL_TYPE_GEOMETRY: col.DataType = TFieldType::ftBlob; break;
    default: col.DataType = TFieldType::ftString; break;
    }
    return col;
}

void ToMysqlTime(MYSQL_TIME& t, const QDate& d, const QTime& time, enum_mysql_timestamp_type kind)
{
    std::memset(&t, 0, sizeof t);
    t.time_type = kind;
    if (d.isValid()) {
        t.year = unsigned(d.year());
        t.month = unsigned(d.month());
        t.day = unsigned(d.day());
    }
    if (time.isValid()) {
        t.hour = unsigned(time.hour());
        t.minute = unsigned(time.minute());
        t.second = unsigned(time.second());
        t.second_part = static_cast<unsigned long>(time.msec()) * 1000;
    }
}

} // namespace

// ---- the driver statement -----------------------------------------------------------------------

class TMySQLStatement : public TSQLStatement {
public:
    explicit TMySQLStatement(TMySQLConnection& owner) : FOwner(owner) {}
    ~TMySQLStatement() override { Release(); }

    void Prepare(const QString& sql, bool namedParams) override
    {
        Release();
        QString text = sql;
        if (namedParams) {
            TFbParsedSql parsed = FbParseParams(sql);
            text = parsed.Sql;
            FParamNames = parsed.ParamNames;
        } else {
            FParamNames.clear();
        }
        MYSQL* h = Handle();
        FStmt = mysql_stmt_init(h);
        if (!FStmt) FOwner.RaiseError();
        const QByteArray bytes = text.toUtf8();
        if (mysql_stmt_prepare(FStmt, bytes.constData(), bytes.size()) != 0) RaiseStmt();
        const unsigned count = mysql_stmt_param_count(FStmt);
        if (!namedParams) {
            for (unsigned i = 0; i < count; ++i) FParamNames << QString();
        }
        if (unsigned(FParamNames.size()) != count)
            throw ESQLError(QStringLiteral("Parâmetros do comando não conferem com o servidor (%1 / %2)").arg(FParamNames.size()).arg(count));
        FParamValues.assign(count, QVariant());
        Describe();
    }
    bool Prepared() const override { return FStmt != nullptr; }
    const QStringList& ParamNames() const override { return FParamNames; }
    void SetParam(int index, const QVariant& value) override
    {
        if (index < 0 || index >= int(FParamValues.size()))
            throw ESQLError(QStringLiteral("Parâmetro %1 fora da faixa").arg(index));
        FParamValues[std::size_t(index)] = value;
    }

    void Execute() override
    {
        RequirePrepared();
        Close();
        BindParams();
        if (mysql_stmt_execute(FStmt) != 0) RaiseStmt();
        FRowsAffected = qint64(mysql_stmt_affected_rows(FStmt));
        // Some statements tell their result only when they ran (INSERT ... RETURNING).
        if (FColumns.empty() && mysql_stmt_field_count(FStmt) > 0) Describe();
        if (FColumns.empty()) return;
        // The result is buffered on the client: the connection is free for other statements.
        if (mysql_stmt_store_result(FStmt) != 0) RaiseStmt();
        BindResult();
        FHasResult = true;
    }

    bool Fetch() override
    {
        if (!FHasResult) return false;
        const int rc = mysql_stmt_fetch(FStmt);
        if (rc == MYSQL_NO_DATA) {
            Close();
            return false;
        }
        if (rc == 1) {
            Close();
            RaiseStmt();
        }
        for (TOutSlot& s : FOut) s.UseFull = false;
        if (rc == MYSQL_DATA_TRUNCATED) {
            for (std::size_t i = 0; i < FOut.size(); ++i) {
                TOutSlot& s = FOut[i];
                if (!s.Error) continue;
                s.Full.resize(qsizetype(s.Length));
                unsigned long length = 0;
                MYSQL_BIND b{};
                b.buffer_type = FBinds[i].buffer_type;
                b.buffer = s.Full.data();
                b.buffer_length = s.Length;
                b.length = &length;
                if (mysql_stmt_fetch_column(FStmt, &b, unsigned(i), 0) != 0) RaiseStmt();
                s.UseFull = true;
            }
        }
        return true;
    }

    void Close() override
    {
        if (FStmt && FHasResult) mysql_stmt_free_result(FStmt);
        FHasResult = false;
    }
    bool HasCursor() const override { return FHasResult; }
    bool CursorEndsWithTransaction() const override { return false; } // buffered on the client
    bool ReturnsRows() const override { return !FColumns.empty(); }
    qint64 RowsAffected() const override { return FRowsAffected; }
    int ColumnCount() const override { return int(FColumns.size()); }
    const TSQLColumn& Column(int index) const override { return FColumns.at(std::size_t(index)); }

    QVariant Value(int index) const override
    {
        const TOutSlot& s = FOut.at(std::size_t(index));
        if (s.IsNull) return {};
        const TSQLColumn& col = FColumns[std::size_t(index)];
        const QByteArray bytes = s.UseFull ? s.Full
                                           : QByteArray::fromRawData(s.Text.constData(),
                                                                     qsizetype(std::min<unsigned long>(s.Length, InitialTextBuffer)));
        switch (col.DataType) {
        case TFieldType::ftBoolean: return QVariant(s.Int != 0);
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger: return QVariant(int(s.Int));
        case TFieldType::ftLargeint:
            if (IsIntegerType(FFieldTypes[std::size_t(index)])) return QVariant(qint64(s.Int));
            return QVariant(QString::fromLatin1(bytes).toLongLong());
        case TFieldType::ftFloat: return QVariant(s.Double);
        case TFieldType::ftBCD: return QVariant::fromValue(platform::Currency::FromString(QString::fromLatin1(bytes), QLatin1Char('.')));
        case TFieldType::ftFMTBcd: return QVariant(QString::fromLatin1(bytes).toDouble());
        case TFieldType::ftDate: return QDate(int(s.Time.year), int(s.Time.month), int(s.Time.day));
        case TFieldType::ftTime:
            return QTime(int(s.Time.hour), int(s.Time.minute), int(s.Time.second), int(s.Time.second_part / 1000));
        case TFieldType::ftDateTime:
            return QDateTime(QDate(int(s.Time.year), int(s.Time.month), int(s.Time.day)),
                             QTime(int(s.Time.hour), int(s.Time.minute), int(s.Time.second), int(s.Time.second_part / 1000)));
        case TFieldType::ftBytes:
        case TFieldType::ftVarBytes:
        case TFieldType::ftBlob: return QByteArray(bytes.constData(), bytes.size());
        default: return QString::fromUtf8(bytes);
        }
    }

private:
    struct TOutSlot {
        long long Int = 0;
        double Double = 0;
        MYSQL_TIME Time{};
        QByteArray Text;           // the bound buffer (InitialTextBuffer bytes)
        QByteArray Full;           // a longer value, read again at its full length
        unsigned long Length = 0;
        my_bool IsNull = 0;
        my_bool Error = 0;
        bool UseFull = false;
    };

    MYSQL* Handle() const
    {
        FOwner.CheckConnected();
        return FOwner.Handle();
    }
    void RequirePrepared() const
    {
        if (!FStmt) throw ESQLError(QStringLiteral("Comando não preparado"));
    }
    [[noreturn]] void RaiseStmt()
    {
        const unsigned code = mysql_stmt_errno(FStmt);
        FOwner.RaiseError(code, QString::fromUtf8(mysql_stmt_error(FStmt)));
    }
    void Release()
    {
        FHasResult = false;
        if (FStmt) mysql_stmt_close(FStmt);
        FStmt = nullptr;
        FColumns.clear();
        FFieldTypes.clear();
        FParamNames.clear();
        FParamValues.clear();
    }

    void Describe()
    {
        FColumns.clear();
        FFieldTypes.clear();
        MYSQL_RES* meta = mysql_stmt_result_metadata(FStmt);
        if (!meta) return;
        const unsigned n = mysql_num_fields(meta);
        const MYSQL_FIELD* fields = mysql_fetch_fields(meta);
        for (unsigned i = 0; i < n; ++i) {
            FColumns.push_back(MapColumn(fields[i]));
            FFieldTypes.push_back(fields[i].type);
        }
        mysql_free_result(meta);
    }

    void BindParams()
    {
        const std::size_t n = FParamValues.size();
        if (n == 0) return;
        FInBinds.assign(n, MYSQL_BIND{});
        FInInts.assign(n, 0);
        FInDoubles.assign(n, 0);
        FInTimes.assign(n, MYSQL_TIME{});
        FInBytes.assign(n, QByteArray());
        FInLengths.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const QVariant& v = FParamValues[i];
            MYSQL_BIND& b = FInBinds[i];
            if (!v.isValid() || v.isNull()) {
                b.buffer_type = MYSQL_TYPE_NULL;
                continue;
            }
            const int id = v.metaType().id();
            if (v.metaType() == QMetaType::fromType<platform::Currency>()) {
                FInBytes[i] = v.value<platform::Currency>().toString(QLatin1Char('.')).toLatin1();
                b.buffer_type = MYSQL_TYPE_NEWDECIMAL;
            } else if (id == QMetaType::Bool) {
                FInInts[i] = v.toBool() ? 1 : 0;
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &FInInts[i];
                continue;
            } else if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Short
                       || id == QMetaType::UInt || id == QMetaType::Long) {
                FInInts[i] = v.toLongLong();
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &FInInts[i];
                continue;
            } else if (id == QMetaType::ULongLong || id == QMetaType::ULong) {
                FInInts[i] = static_cast<long long>(v.toULongLong());
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.is_unsigned = 1;
                b.buffer = &FInInts[i];
                continue;
            } else if (id == QMetaType::Double || id == QMetaType::Float) {
                FInDoubles[i] = v.toDouble();
                b.buffer_type = MYSQL_TYPE_DOUBLE;
                b.buffer = &FInDoubles[i];
                continue;
            } else if (id == QMetaType::QDate) {
                ToMysqlTime(FInTimes[i], v.toDate(), QTime(), MYSQL_TIMESTAMP_DATE);
                b.buffer_type = MYSQL_TYPE_DATE;
                b.buffer = &FInTimes[i];
                continue;
            } else if (id == QMetaType::QTime) {
                ToMysqlTime(FInTimes[i], QDate(), v.toTime(), MYSQL_TIMESTAMP_TIME);
                b.buffer_type = MYSQL_TYPE_TIME;
                b.buffer = &FInTimes[i];
                continue;
            } else if (id == QMetaType::QDateTime) {
                const QDateTime dt = v.toDateTime();
                ToMysqlTime(FInTimes[i], dt.date(), dt.time(), MYSQL_TIMESTAMP_DATETIME);
                b.buffer_type = MYSQL_TYPE_DATETIME;
                b.buffer = &FInTimes[i];
                continue;
            } else if (id == QMetaType::QByteArray) {
                FInBytes[i] = v.toByteArray();
                b.buffer_type = MYSQL_TYPE_BLOB;
            } else {
                FInBytes[i] = v.toString().toUtf8();
                b.buffer_type = MYSQL_TYPE_STRING;
            }
            FInLengths[i] = (unsigned long)FInBytes[i].size();
            b.buffer = FInBytes[i].data();
            b.buffer_length = FInLengths[i];
            b.length = &FInLengths[i];
        }
        if (mysql_stmt_bind_param(FStmt, FInBinds.data()) != 0) RaiseStmt();
    }

    void BindResult()
    {
        const std::size_t n = FColumns.size();
        FOut.assign(n, TOutSlot{});
        FBinds.assign(n, MYSQL_BIND{});
        for (std::size_t i = 0; i < n; ++i) {
            TOutSlot& s = FOut[i];
            MYSQL_BIND& b = FBinds[i];
            b.is_null = &s.IsNull;
            b.error = &s.Error;
            b.length = &s.Length;
            const enum_field_types t = FFieldTypes[i];
            if (IsIntegerType(t)) {
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &s.Int;
            } else if (t == MYSQL_TYPE_FLOAT || t == MYSQL_TYPE_DOUBLE) {
                b.buffer_type = MYSQL_TYPE_DOUBLE;
                b.buffer = &s.Double;
            } else if (IsTimeType(t)) {
                b.buffer_type = t == MYSQL_TYPE_NEWDATE ? MYSQL_TYPE_DATE : t;
                b.buffer = &s.Time;
            } else {
                b.buffer_type = MYSQL_TYPE_BLOB;
                s.Text.resize(InitialTextBuffer);
                b.buffer = s.Text.data();
                b.buffer_length = InitialTextBuffer;
            }
        }
        if (mysql_stmt_bind_result(FStmt, FBinds.data()) != 0) RaiseStmt();
    }

    TMySQLConnection& FOwner;
    MYSQL_STMT* FStmt = nullptr;
    QStringList FParamNames;
    std::vector<QVariant> FParamValues;
    std::vector<TSQLColumn> FColumns;
    std::vector<enum_field_types> FFieldTypes;
    std::vector<MYSQL_BIND> FInBinds;
    std::vector<long long> FInInts;
    std::vector<double> FInDoubles;
    std::vector<MYSQL_TIME> FInTimes;
    std::vector<QByteArray> FInBytes;
    std::vector<unsigned long> FInLengths;
    std::vector<MYSQL_BIND> FBinds;
    std::vector<TOutSlot> FOut;
    bool FHasResult = false;
    qint64 FRowsAffected = -1;
};

// ---- TMySQLConnection ---------------------------------------------------------------------------

bool MySQLIsConnectionLostCode(unsigned code)
{
    switch (code) {
    case CR_SERVER_GONE_ERROR:
    case CR_SERVER_LOST:
    case CR_CONNECTION_ERROR:
    case CR_CONN_HOST_ERROR:
    case CR_SERVER_LOST_EXTENDED:
    case ER_SERVER_SHUTDOWN:
    case ER_CONNECTION_KILLED:
    case ER_NET_READ_ERROR:
    case ER_NET_READ_INTERRUPTED:
    case ER_NET_ERROR_ON_WRITE:
    case ER_NET_WRITE_INTERRUPTED:
        return true;
    default:
        return false;
    }
}

TMySQLConnection::TMySQLConnection() = default;

TMySQLConnection::~TMySQLConnection()
{
    DestroyClients();
    if (FHandle) mysql_close(FHandle);
    FHandle = nullptr;
}

std::unique_ptr<TSQLConnection> TMySQLConnection::Clone() const
{
    auto copy = std::make_unique<TMySQLConnection>();
    copy->Settings = Settings;
    copy->ConnectTimeout = ConnectTimeout;
    return copy;
}

void TMySQLConnection::RaiseError()
{
    RaiseError(FHandle ? mysql_errno(FHandle) : 0, FHandle ? QString::fromUtf8(mysql_error(FHandle)) : QString());
}

void TMySQLConnection::RaiseError(unsigned code, const QString& message)
{
    const bool lost = MySQLIsConnectionLostCode(code);
    if (lost) NoteConnectionLost();
    throw ESQLError(message.isEmpty() ? QStringLiteral("Erro %1 do MySQL").arg(code) : message, long(code), lost);
}

void TMySQLConnection::DoConnect()
{
    MYSQL* h = mysql_init(nullptr);
    if (!h) throw ESQLError(QStringLiteral("Sem memória para a conexão MySQL"));
    mysql_options(h, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (ConnectTimeout > 0) {
        const unsigned timeout = unsigned(ConnectTimeout);
        mysql_options(h, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    }
    const QByteArray host = (Settings.HostName.trimmed().isEmpty() ? QStringLiteral("127.0.0.1") : Settings.HostName.trimmed()).toUtf8();
    const QByteArray user = Settings.User.toUtf8();
    const QByteArray password = Settings.Password.toUtf8();
    const QByteArray database = Settings.Database.toUtf8();
    const unsigned port = Settings.Port > 0 ? unsigned(Settings.Port) : 3306u;
    if (!mysql_real_connect(h, host.constData(), user.constData(), password.constData(),
                            database.isEmpty() ? nullptr : database.constData(), port, nullptr, CLIENT_MULTI_RESULTS)) {
        const unsigned code = mysql_errno(h);
        const QString message = QString::fromUtf8(mysql_error(h));
        mysql_close(h);
        throw ESQLError(message, long(code), false);
    }
    FHandle = h;
    try {
        const char* level = nullptr;
        switch (Settings.TransactIsolationLevel) {
        case TSQLTransactIsolation::tiReadUncommitted: level = "READ UNCOMMITTED"; break;
        case TSQLTransactIsolation::tiReadCommitted: level = "READ COMMITTED"; break;
        case TSQLTransactIsolation::tiRepeatableRead: level = "REPEATABLE READ"; break;
        case TSQLTransactIsolation::tiSerializable: level = "SERIALIZABLE"; break;
        case TSQLTransactIsolation::tiNone: break;
        }
        if (level) Query(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL ") + QLatin1String(level));
        // A backslash is an ordinary character inside a literal, as in standard SQL: texts
        // quoted by doubling their single quotes cannot end the literal early (a "\'" would
        // otherwise escape the quote). The server's other modes are kept.
        Query(QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'NO_BACKSLASH_ESCAPES')"));
        if (mysql_autocommit(FHandle, Settings.AutoCommit ? 1 : 0) != 0) RaiseError();
    } catch (...) {
        mysql_close(FHandle);
        FHandle = nullptr;
        throw;
    }
}

void TMySQLConnection::DoDisconnect()
{
    if (FHandle) mysql_close(FHandle);
    FHandle = nullptr;
}

bool TMySQLConnection::Ping()
{
    if (!FHandle) return false;
    if (mysql_ping(FHandle) == 0) return true;
    NoteConnectionLost();
    return false;
}

std::unique_ptr<TSQLStatement> TMySQLConnection::CreateStatement()
{
    CheckConnected();
    return std::make_unique<TMySQLStatement>(*this);
}

void TMySQLConnection::Query(const QString& sql)
{
    CheckConnected();
    const QByteArray bytes = sql.toUtf8();
    if (mysql_real_query(FHandle, bytes.constData(), bytes.size()) != 0) RaiseError();
    // Drop every result the statement gave.
    do {
        if (MYSQL_RES* res = mysql_store_result(FHandle)) mysql_free_result(res);
        else if (mysql_field_count(FHandle) != 0) RaiseError();
    } while (mysql_next_result(FHandle) == 0);
    if (mysql_errno(FHandle) != 0) RaiseError();
}

qint64 TMySQLConnection::DoExecuteDirect(const QString& sql)
{
    CheckConnected();
    const QByteArray bytes = sql.toUtf8();
    if (mysql_real_query(FHandle, bytes.constData(), bytes.size()) != 0) RaiseError();
    qint64 rows = -1;
    bool first = true;
    do {
        if (MYSQL_RES* res = mysql_store_result(FHandle)) {
            mysql_free_result(res);
        } else if (mysql_field_count(FHandle) != 0) {
            RaiseError();
        } else if (first) {
            rows = qint64(mysql_affected_rows(FHandle));
        }
        first = false;
    } while (mysql_next_result(FHandle) == 0);
    if (mysql_errno(FHandle) != 0) RaiseError();
    return rows;
}

void TMySQLConnection::DoStartTransaction()
{
    Query(QStringLiteral("START TRANSACTION"));
}

void TMySQLConnection::DoCommit()
{
    CheckConnected();
    if (mysql_commit(FHandle) != 0) RaiseError();
}

void TMySQLConnection::DoRollback()
{
    CheckConnected();
    if (mysql_rollback(FHandle) != 0) RaiseError();
}

void TMySQLConnection::DoScriptCommit(bool commit)
{
    commit ? DoCommit() : DoRollback();
}

} // namespace platform::data
