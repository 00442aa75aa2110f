#include "platform/data/SQLQuery.h"

#include "platform/data/firebird/FbSql.h"

#include <QDateTime>

namespace platform::data {

namespace {

QString Bare(const QString& name)
{
    return name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
}

bool IsBlank(const QString& text)
{
    for (const QChar c : text)
        if (!c.isSpace()) return false;
    return true;
}

[[noreturn]] void BadParam(const TParam& param)
{
    throw ESQLError(QStringLiteral("Valor inválido para o parâmetro '%1' (%2)").arg(param.Name, FieldTypeName(param.DataType)));
}

} // namespace

// ---- TParam / TParams ---------------------------------------------------------------------------

QVariant TParam::BindValue() const
{
    if (DataType == TFieldType::ftUnknown || IsNull()) return IsNull() ? QVariant() : Value;
    const int id = Value.metaType().id();
    const bool isCurrency = Value.metaType() == QMetaType::fromType<platform::Currency>();
    bool ok = true;
    switch (StorageOf(DataType, 0)) {
    case TFieldStorage::String:
        if (id == QMetaType::QString) return Value;
        if (isCurrency) return Value.value<platform::Currency>().toString(QLatin1Char('.'));
        if (id == QMetaType::QByteArray) return QString::fromUtf8(Value.toByteArray());
        if (!Value.canConvert<QString>()) BadParam(*this);
        return Value.toString();
    case TFieldStorage::Integer:
    case TFieldStorage::LargeInt: {
        if (id == QMetaType::Int || id == QMetaType::LongLong) return Value;
        if (isCurrency) {
            const platform::Currency c = Value.value<platform::Currency>();
            if (c.raw() % platform::Currency::Scale != 0) BadParam(*this);
            return QVariant(qint64(c.raw() / platform::Currency::Scale));
        }
        const qint64 v = Value.toLongLong(&ok);
        if (!ok) BadParam(*this);
        return QVariant(v);
    }
    case TFieldStorage::Float: {
        if (id == QMetaType::Double) return Value;
        if (isCurrency) return Value.value<platform::Currency>().toDouble();
        const double v = Value.toDouble(&ok);
        if (!ok) BadParam(*this);
        return QVariant(v);
    }
    case TFieldStorage::Currency: {
        if (isCurrency) return Value;
        if (id == QMetaType::Int || id == QMetaType::LongLong)
            return QVariant::fromValue(platform::Currency(Value.toLongLong()));
        if (id == QMetaType::QString) {
            platform::Currency c;
            if (!platform::Currency::TryFromString(Value.toString().trimmed(), c, QLatin1Char('.'))
                && !platform::Currency::TryFromString(Value.toString().trimmed(), c))
                BadParam(*this);
            return QVariant::fromValue(c);
        }
        const double v = Value.toDouble(&ok);
        if (!ok) BadParam(*this);
        return QVariant::fromValue(platform::Currency(v));
    }
    case TFieldStorage::Boolean:
        if (id == QMetaType::Bool) return Value;
        if (!Value.canConvert<bool>()) BadParam(*this);
        return QVariant(Value.toBool());
    case TFieldStorage::Date:
        if (id == QMetaType::QDate) return Value;
        if (id == QMetaType::QDateTime) return Value.toDateTime().date();
        if (id == QMetaType::QString) {
            const QDate d = QDate::fromString(Value.toString(), Qt::ISODate);
            if (!d.isValid()) BadParam(*this);
            return d;
        }
        BadParam(*this);
    case TFieldStorage::Time:
        if (id == QMetaType::QTime) return Value;
        if (id == QMetaType::QDateTime) return Value.toDateTime().time();
        if (id == QMetaType::QString) {
            const QTime t = QTime::fromString(Value.toString(), Qt::ISODateWithMs);
            if (!t.isValid()) BadParam(*this);
            return t;
        }
        BadParam(*this);
    case TFieldStorage::DateTime:
        if (id == QMetaType::QDateTime) return Value;
        if (id == QMetaType::QDate) return QDateTime(Value.toDate(), QTime(0, 0));
        if (id == QMetaType::QString) {
            const QDateTime t = QDateTime::fromString(Value.toString(), Qt::ISODateWithMs);
            if (!t.isValid()) BadParam(*this);
            return t;
        }
        BadParam(*this);
    case TFieldStorage::Bytes:
        if (id == QMetaType::QByteArray) return Value;
        if (id == QMetaType::QString) return Value.toString().toUtf8();
        BadParam(*this);
    case TFieldStorage::Null:
        break;
    }
    return Value;
}

TParam* TParams::FindParam(const QString& name)
{
    const QString bare = Bare(name);
    for (TParam& p : FItems)
        if (p.Name.compare(bare, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

const TParam* TParams::FindParam(const QString& name) const
{
    return const_cast<TParams*>(this)->FindParam(name);
}

TParam& TParams::ParamByName(const QString& name)
{
    if (TParam* p = FindParam(name)) return *p;
    throw ESQLError(QStringLiteral("Parâmetro '%1' não encontrado").arg(Bare(name)));
}

TParam& TParams::CreateParam(TFieldType dataType, const QString& name)
{
    FItems.emplace_back(Bare(name), dataType);
    return FItems.back();
}

void TParams::Rebuild(const QStringList& markerNames)
{
    std::vector<TParam> items;
    for (const QString& name : markerNames) {
        if (!name.isEmpty()) {
            bool seen = false;
            for (const TParam& p : items) seen = seen || p.Name.compare(name, Qt::CaseInsensitive) == 0;
            if (seen) continue;
            if (const TParam* old = FindParam(name)) {
                items.push_back(*old);
                continue;
            }
        }
        items.emplace_back(name);
    }
    FItems = std::move(items);
}

void TParams::Bind(TSQLStatement& statement) const
{
    // The k-th "?" takes the k-th parameter without a name (or, when every parameter has a name,
    // the parameter at its position).
    const QStringList& names = statement.ParamNames();
    bool anyUnnamed = false;
    for (const TParam& p : FItems) anyUnnamed = anyUnnamed || p.Name.isEmpty();
    std::size_t nextUnnamed = 0;
    for (int i = 0; i < names.size(); ++i) {
        const TParam* p = nullptr;
        if (names[i].isEmpty()) {
            if (anyUnnamed) {
                while (nextUnnamed < FItems.size() && !FItems[nextUnnamed].Name.isEmpty()) ++nextUnnamed;
                if (nextUnnamed < FItems.size()) p = &FItems[nextUnnamed++];
            } else if (i < Count()) {
                p = &FItems[std::size_t(i)];
            }
        } else {
            p = FindParam(names[i]);
        }
        statement.SetParam(i, p ? p->BindValue() : QVariant());
    }
}

// ---- TSQLQuery ----------------------------------------------------------------------------------

TSQLQuery::TSQLQuery(TSQLConnection* connection, const QString& sql)
{
    SetConnection(connection);
    SetSQL(sql);
}

TSQLQuery::~TSQLQuery()
{
    try {
        Close();
    } catch (...) {
    }
    ReleaseStatements();
    if (FConnection) FConnection->RemoveClient(this);
}

void TSQLQuery::SetConnection(TSQLConnection* connection)
{
    if (connection == FConnection) return;
    Close();
    ReleaseStatements();
    if (FConnection) FConnection->RemoveClient(this);
    FConnection = connection;
    if (FConnection) FConnection->AddClient(this);
}

void TSQLQuery::SetSQL(const QString& sql)
{
    Close();
    FLastWrite = nullptr;
    GiveBackStatement();
    GiveBackUpdates();
    FSQL = sql;
    Params.Rebuild(FbParseParams(sql).ParamNames);
}

TSQLConnection& TSQLQuery::Conn() const
{
    if (!FConnection) throw ESQLError(QStringLiteral("Consulta sem conexão com o banco de dados"));
    return *FConnection;
}

qint64 TSQLQuery::RowsAffected() const
{
    return FLastWrite ? FLastWrite->RowsAffected() : -1;
}

void TSQLQuery::ReleaseStatements()
{
    FLastWrite = nullptr;
    FReading = false;
    GiveBackStatement();
    GiveBackUpdates();
}

void TSQLQuery::GiveBackStatement()
{
    FReading = false;
    if (FLastWrite == FStatement.get()) FLastWrite = nullptr;
    if (FStatement && FConnection) FConnection->KeepStatement(FSQL, std::move(FStatement), FPreparedEpoch);
    FStatement.reset();
    FPreparedEpoch = 0;
}

void TSQLQuery::GiveBackUpdates()
{
    for (TUpdateStatement* update : {&FInsert, &FUpdate, &FDelete}) {
        if (FLastWrite == update->Statement.get()) FLastWrite = nullptr;
        if (update->Statement && FConnection)
            FConnection->KeepStatement(update->Sql, std::move(update->Statement), FUpdateEpoch);
        *update = {};
    }
}

TSQLStatement& TSQLQuery::Statement()
{
    TSQLConnection& c = Conn();
    c.CheckConnected();
    if (!FStatement || FPreparedEpoch != c.StatementEpoch() || !FStatement->Prepared()) {
        GiveBackStatement();
        if (IsBlank(FSQL)) throw ESQLError(QStringLiteral("Comando SQL vazio"));
        FStatement = c.TakeStatement(FSQL);
        FPreparedEpoch = c.StatementEpoch();
    }
    return *FStatement;
}

void TSQLQuery::Prepare()
{
    Statement();
}

void TSQLQuery::Unprepare()
{
    Close();
    GiveBackStatement();
}

bool TSQLQuery::Prepared() const
{
    return FStatement && FConnection && FPreparedEpoch == FConnection->StatementEpoch() && FStatement->Prepared();
}

void TSQLQuery::DescribeColumns()
{
    TSQLStatement& st = *FStatement;
    TFieldDefs& defs = FieldDefs();
    defs.Clear();
    for (int i = 0; i < st.ColumnCount(); ++i) {
        const TSQLColumn& col = st.Column(i);
        QString name = col.Name.isEmpty() ? QStringLiteral("COLUMN%1").arg(i + 1) : col.Name;
        if (defs.IndexOf(name) >= 0) {
            int n = 1;
            while (defs.IndexOf(name + QStringLiteral("_%1").arg(n)) >= 0) ++n;
            name += QStringLiteral("_%1").arg(n);
        }
        // NOT NULL stays the server's check: a trigger or an identity column may fill the value.
        TFieldDef& def = defs.Add(name, col.DataType, col.Size, false);
        def.Precision = col.Precision;
    }
}

void TSQLQuery::InternalInitFieldDefs()
{
    Statement();
    DescribeColumns();
}

void TSQLQuery::Execute()
{
    TSQLStatement& st = *FStatement;
    Params.Bind(st);
    st.Execute();
    FReading = true;
}

void TSQLQuery::InternalOpen()
{
    TSQLStatement& st = Statement();
    if (!st.ReturnsRows()) throw ESQLError(QStringLiteral("O comando não retorna registros; use ExecSQL"));
    if (FLastWrite == &st) FLastWrite = nullptr;
    DescribeColumns();
    FieldDefs().Updated = true;
    Execute();
}

bool TSQLQuery::InternalFetch()
{
    if (!FReading || !FStatement) return false;
    TSQLStatement& st = *FStatement;
    if (!st.Fetch()) {
        FReading = false;
        return false;
    }
    const int n = st.ColumnCount();
    std::vector<QVariant> values;
    values.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) values.push_back(st.Value(i));
    AddRecord(std::move(values));
    return true;
}

void TSQLQuery::InternalClose()
{
    FReading = false;
    if (FStatement) FStatement->Close();
    ClearRecords();
}

void TSQLQuery::InternalRefresh()
{
    // The cached records stay until the statement ran again: a failure (a lost connection) leaves
    // them as they were, so that the position can still be saved.
    TSQLStatement& st = Statement();
    st.Close();
    FReading = false;
    Params.Bind(st);
    st.Execute();
    ClearRecords();
    FReading = true;
}

void TSQLQuery::ExecSQL()
{
    Close();
    TSQLStatement& st = Statement();
    // nothing prepared before a structure change is used after it (nor holds what it changes)
    if (ChangesStructure(FSQL)) Conn().DropStatements();
    Params.Bind(st);
    FLastWrite = nullptr;
    st.Execute();
    FLastWrite = &st;
    st.Close();
    FReading = false;
    Conn().WriteDone();
}

void TSQLQuery::RunUpdate(const QString& sql, TUpdateStatement& update, std::vector<QVariant>& values,
                          const std::vector<QVariant>* old)
{
    TSQLConnection& c = Conn();
    c.CheckConnected();
    if (FUpdateEpoch != c.StatementEpoch()) {
        GiveBackUpdates(); // of another epoch: dropped
        FUpdateEpoch = c.StatementEpoch();
    }
    const TFieldDefs& defs = FieldDefs();
    if (!update.Statement || update.Sql != sql || !update.Statement->Prepared()) {
        if (FLastWrite == update.Statement.get()) FLastWrite = nullptr;
        if (update.Statement) c.KeepStatement(update.Sql, std::move(update.Statement), FUpdateEpoch);
        update = {};
        auto st = c.TakeStatement(sql);
        // ":FIELD" / ":NEW_FIELD" take the new value, ":OLD_FIELD" the old one.
        for (const QString& name : st->ParamNames()) {
            TUpdateStatement::TSource source;
            if (name.startsWith(u"OLD_") && (source.Index = defs.IndexOf(name.mid(4))) >= 0)
                source.Old = true;
            else if (!(name.startsWith(u"NEW_") && (source.Index = defs.IndexOf(name.mid(4))) >= 0))
                source.Index = defs.IndexOf(name);
            update.Sources.push_back(source);
        }
        update.Statement = std::move(st);
        update.Sql = sql;
    }
    TSQLStatement& st = *update.Statement;
    const QStringList& names = st.ParamNames();
    for (int i = 0; i < names.size(); ++i) {
        const TUpdateStatement::TSource& source = update.Sources[std::size_t(i)];
        if (source.Index >= 0) {
            if (!source.Old)
                st.SetParam(i, values[std::size_t(source.Index)]);
            else
                st.SetParam(i, old ? (*old)[std::size_t(source.Index)] : QVariant());
        } else if (const TParam* p = Params.FindParam(names[i])) {
            st.SetParam(i, p->BindValue());
        } else {
            st.SetParam(i, QVariant());
        }
    }
    FLastWrite = nullptr;
    st.Execute();
    FLastWrite = &st;
    if (st.ColumnCount() > 0 && !values.empty()) {
        // RETURNING: the returned columns go back into the record.
        if (st.Fetch()) {
            for (int i = 0; i < st.ColumnCount(); ++i) {
                const int index = defs.IndexOf(st.Column(i).Name);
                if (index >= 0) {
                    TField* field = FindField(defs[index].Name);
                    const QVariant v = st.Value(i);
                    values[std::size_t(index)] = field ? field->Convert(v) : v;
                }
            }
        }
        st.Close();
    }
    c.WriteDone();
}

void TSQLQuery::FetchRest()
{
    if (!FReading) return;
    FetchAll();
    while (InternalFetch()) {
    }
}

void TSQLQuery::InternalPost(std::vector<QVariant>& values, const TRecord* old)
{
    const TUpdateKind kind = old ? TUpdateKind::ukModify : TUpdateKind::ukInsert;
    const QString& sql = old ? UpdateSQL : InsertSQL;
    if (!OnUpdateRecord && IsBlank(sql)) return;
    // A cursor still open would see the committed change as one more row: read the rest first
    // (the stored records may move, so the old values are copied before).
    std::vector<QVariant> oldValues;
    if (old) oldValues = old->Values;
    FetchRest();
    if (OnUpdateRecord) {
        OnUpdateRecord(*this, kind, values, old ? &oldValues : nullptr);
        return;
    }
    RunUpdate(sql, old ? FUpdate : FInsert, values, old ? &oldValues : nullptr);
}

void TSQLQuery::InternalDelete(const TRecord& record)
{
    if (!OnUpdateRecord && IsBlank(DeleteSQL)) return;
    std::vector<QVariant> values = record.Values;
    const std::vector<QVariant> oldValues = record.Values;
    FetchRest();
    if (OnUpdateRecord) {
        OnUpdateRecord(*this, TUpdateKind::ukDelete, values, &oldValues);
        return;
    }
    RunUpdate(DeleteSQL, FDelete, values, &oldValues);
}

void TSQLQuery::ConnectionClosing(TSQLConnection& connection, bool destroying)
{
    try {
        Close();
    } catch (...) {
    }
    ReleaseStatements();
    if (destroying && FConnection == &connection) FConnection = nullptr;
}

void TSQLQuery::TransactionEnding(TSQLConnection&)
{
    // A cursor that goes away with the transaction: read the rest now.
    if (Active() && FReading && FStatement && FStatement->CursorEndsWithTransaction()) FetchRest();
}

TSQLQueryPosition TSQLQuery::SavePosition() const
{
    TSQLQueryPosition position;
    position.KeyFields = KeyFields;
    if (!Active()) return position;
    position.RecNo = RecNo();
    const QStringList keys = KeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (keys.isEmpty() || position.RecNo == 0) return position;
    if (keys.size() == 1) {
        position.KeyValues = FieldByName(keys[0].trimmed()).AsVariant();
    } else {
        QVariantList values;
        for (const QString& k : keys) values << FieldByName(k.trimmed()).AsVariant();
        position.KeyValues = values;
    }
    return position;
}

bool TSQLQuery::RestorePosition(const TSQLQueryPosition& position)
{
    if (!Active()) Open();
    if (!position.KeyFields.trimmed().isEmpty() && position.RecNo > 0) {
        if (Locate(position.KeyFields, position.KeyValues)) return true;
    }
    if (position.RecNo <= 0) {
        First();
        return position.KeyFields.trimmed().isEmpty();
    }
    First();
    MoveBy(position.RecNo - 1);
    return position.KeyFields.trimmed().isEmpty() && RecNo() == position.RecNo;
}

// ---- TSQLCommand --------------------------------------------------------------------------------

TSQLCommand::TSQLCommand(TSQLConnection* connection, const QString& sql)
{
    SetConnection(connection);
    SetSQL(sql);
}

TSQLCommand::~TSQLCommand()
{
    GiveBackStatement();
    if (FConnection) FConnection->RemoveClient(this);
}

void TSQLCommand::GiveBackStatement()
{
    if (FStatement && FConnection) FConnection->KeepStatement(FSQL, std::move(FStatement), FPreparedEpoch);
    FStatement.reset();
    FPreparedEpoch = 0;
}

void TSQLCommand::SetConnection(TSQLConnection* connection)
{
    if (connection == FConnection) return;
    GiveBackStatement();
    if (FConnection) FConnection->RemoveClient(this);
    FConnection = connection;
    if (FConnection) FConnection->AddClient(this);
}

void TSQLCommand::SetSQL(const QString& sql)
{
    FExecuted = false;
    GiveBackStatement();
    FSQL = sql;
    Params.Rebuild(FbParseParams(sql).ParamNames);
}

void TSQLCommand::Execute()
{
    if (!FConnection) throw ESQLError(QStringLiteral("Comando sem conexão com o banco de dados"));
    TSQLConnection& c = *FConnection;
    c.CheckConnected();
    if (!FStatement || FPreparedEpoch != c.StatementEpoch() || !FStatement->Prepared()) {
        FExecuted = false;
        GiveBackStatement();
        if (IsBlank(FSQL)) throw ESQLError(QStringLiteral("Comando SQL vazio"));
        FStatement = c.TakeStatement(FSQL);
        FPreparedEpoch = c.StatementEpoch();
    }
    TSQLStatement& st = *FStatement;
    if (ChangesStructure(FSQL)) c.DropStatements();
    ResultNames.clear();
    ResultValues.clear();
    Params.Bind(st);
    FExecuted = false;
    st.Execute();
    FExecuted = true;
    if (st.ColumnCount() > 0) {
        if (st.Fetch()) {
            for (int i = 0; i < st.ColumnCount(); ++i) {
                ResultNames << st.Column(i).Name;
                ResultValues.push_back(st.Value(i));
            }
        }
        st.Close();
    }
    c.WriteDone();
}

qint64 TSQLCommand::RowsAffected() const
{
    return FExecuted && FStatement ? FStatement->RowsAffected() : -1;
}

QVariant TSQLCommand::Result(const QString& name) const
{
    for (int i = 0; i < ResultNames.size(); ++i)
        if (ResultNames[i].compare(name, Qt::CaseInsensitive) == 0) return ResultValues[std::size_t(i)];
    return {};
}

void TSQLCommand::ConnectionClosing(TSQLConnection& connection, bool destroying)
{
    FStatement.reset();
    FPreparedEpoch = 0;
    if (destroying && FConnection == &connection) FConnection = nullptr;
}

} // namespace platform::data
