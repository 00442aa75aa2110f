#include "platform/data/firebird/FbStatement.h"

#include "platform/data/firebird/FbClient.h"
#include "platform/data/firebird/FbConnection.h"
#include "platform/data/firebird/FbSql.h"
#include "platform/data/firebird/FbTransaction.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cstring>

namespace platform::data {

namespace {

constexpr unsigned CharSetOctets = 1;
constexpr unsigned CharSetUnicodeFss = 3;
constexpr unsigned CharSetUtf8 = 4;
// Day 0 of the engine's dates (1858-11-17) as a Julian day number.
constexpr qint64 DateBase = 2400001;

template <typename T>
T Load(const unsigned char* p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

template <typename T>
void Store(unsigned char* p, T value)
{
    std::memcpy(p, &value, sizeof(T));
}

qint64 Power10(int n)
{
    qint64 result = 1;
    while (n-- > 0) result *= 10;
    return result;
}

QVariant ScaledValue(qint64 value, int scale, bool wide)
{
    if (scale == 0) return wide ? QVariant(value) : QVariant(int(value));
    if (scale >= -4) {
        qint64 raw = 0;
        if (!__builtin_mul_overflow(value, Power10(4 + scale), &raw))
            return QVariant::fromValue(platform::Currency::FromRaw(raw));
    }
    return QVariant(double(value) / double(Power10(-scale)));
}

int BytesPerChar(unsigned charSet)
{
    switch (charSet & 0xFF) {
    case CharSetUtf8: return 4;
    case CharSetUnicodeFss: return 3;
    default: return 1;
    }
}

QVariant TextValue(const char* data, unsigned length, unsigned charSet, bool fixed, unsigned declaredBytes)
{
    if ((charSet & 0xFF) == CharSetOctets) return QByteArray(data, qsizetype(length));
    QString text = QString::fromUtf8(data, qsizetype(length));
    if (fixed) {
        // CHAR(n) comes padded to its width in bytes: keep n characters.
        const qsizetype chars = qsizetype(declaredBytes / unsigned(BytesPerChar(charSet)));
        if (text.size() > chars) text.truncate(chars);
    }
    return text;
}

TFbStatementType StatementTypeOf(unsigned code)
{
    switch (code) {
    case isc_info_sql_stmt_select: return TFbStatementType::Select;
    case isc_info_sql_stmt_insert: return TFbStatementType::Insert;
    case isc_info_sql_stmt_update: return TFbStatementType::Update;
    case isc_info_sql_stmt_delete: return TFbStatementType::Delete;
    case isc_info_sql_stmt_ddl: return TFbStatementType::DDL;
    case isc_info_sql_stmt_exec_procedure: return TFbStatementType::ExecProcedure;
    case isc_info_sql_stmt_select_for_upd: return TFbStatementType::SelectForUpdate;
    default: return TFbStatementType::Other;
    }
}

} // namespace

TFbStatement::TFbStatement(TFbTransaction& transaction)
    : FTransaction(transaction), FConnection(&transaction.Connection())
{
    FConnection->FStatements.push_back(this);
}

TFbStatement::TFbStatement(TFbTransaction& transaction, const QString& sql) : TFbStatement(transaction)
{
    Prepare(sql);
}

TFbStatement::~TFbStatement()
{
    if (!FConnection) return;
    Release();
    auto& list = FConnection->FStatements;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TFbStatement::Drop()
{
    FConnection = nullptr;
    FCursor = nullptr;
    FStatement = nullptr;
    FInDescribed = FInMeta = FOutMeta = nullptr;
    FOnRow = FRowReady = false;
}

void TFbStatement::Release()
{
    Close();
    for (Firebird::IMessageMetadata** meta : {&FInMeta, &FInDescribed, &FOutMeta})
        if (*meta) {
            (*meta)->release();
            *meta = nullptr;
        }
    if (FStatement) {
        FStatement->release();
        FStatement = nullptr;
    }
    FInSlots.clear();
    FOnRow = FRowReady = false;
}

TFbConnection& TFbStatement::Conn() const
{
    if (!FConnection) throw EFbError(QStringLiteral("A conexão deste comando SQL foi destruída."));
    return *FConnection;
}

void TFbStatement::RequirePrepared() const
{
    if (!FStatement) throw EFbError(QStringLiteral("O comando SQL não foi preparado."));
}

void TFbStatement::Prepare(const QString& sql, bool namedParams)
{
    Release();
    FSql = sql;
    FParams.clear();
    FParamValues.clear();
    FParamNames.clear();
    FColumns.clear();
    FOutSlots.clear();
    FRowsAffected = 0;
    Conn().RequireConnected();
    FTransaction.StartIfInactive();

    TFbParsedSql parsed;
    if (namedParams)
        parsed = FbParseParams(sql);
    else
        parsed.Sql = sql;
    const QByteArray text = parsed.Sql.toUtf8();
    auto& st = Conn().Status();
    FStatement = Conn().Attachment()->prepare(st.get(), FTransaction.Handle(), unsigned(text.size()), text.constData(),
                                                   unsigned(Conn().Params().Dialect),
                                                   Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Conn().Check();
    try {
        FType = StatementTypeOf(FStatement->getType(st.get()));
        Conn().Check();
        FHasCursor = (FStatement->getFlags(st.get()) & Firebird::IStatement::FLAG_HAS_CURSOR) != 0;
        Conn().Check();
        FInDescribed = FStatement->getInputMetadata(st.get());
        Conn().Check();
        FOutMeta = FStatement->getOutputMetadata(st.get());
        Conn().Check();

        auto describe = [&](Firebird::IMessageMetadata* meta, std::vector<TFbColumn>& columns, std::vector<TSlot>* slots) {
            const unsigned count = meta->getCount(st.get());
            Conn().Check();
            for (unsigned i = 0; i < count; ++i) {
                TFbColumn c;
                c.Name = QString::fromUtf8(meta->getAlias(st.get(), i));
                c.FieldName = QString::fromUtf8(meta->getField(st.get(), i));
                c.Relation = QString::fromUtf8(meta->getRelation(st.get(), i));
                c.Type = meta->getType(st.get(), i) & ~1u;
                c.SubType = meta->getSubType(st.get(), i);
                c.Scale = meta->getScale(st.get(), i);
                c.Length = meta->getLength(st.get(), i);
                c.CharSet = meta->getCharSet(st.get(), i);
                c.Nullable = meta->isNullable(st.get(), i);
                if (slots) {
                    TSlot s{c.Type, c.SubType, c.Scale, c.Length, c.CharSet, meta->getOffset(st.get(), i),
                            meta->getNullOffset(st.get(), i)};
                    slots->push_back(s);
                }
                Conn().Check();
                columns.push_back(std::move(c));
            }
        };
        describe(FInDescribed, FParams, nullptr);
        describe(FOutMeta, FColumns, &FOutSlots);
        FOutBuffer.assign(FOutMeta->getMessageLength(st.get()), 0);
        Conn().Check();
    } catch (...) {
        Release();
        throw;
    }
    FParamValues.resize(FParams.size());
    FParamNames = parsed.ParamNames;
    while (FParamNames.size() < qsizetype(FParams.size())) FParamNames << QString();
}

const TFbColumn& TFbStatement::ParamInfo(int index) const
{
    if (index < 0 || index >= ParamCount())
        throw EFbError(QStringLiteral("Parâmetro fora da faixa: ") + QString::number(index));
    return FParams[size_t(index)];
}

bool TFbStatement::HasParam(const QString& name) const
{
    QString key = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    return !key.isEmpty() && FParamNames.contains(key.toUpper());
}

void TFbStatement::SetParam(int index, const QVariant& value)
{
    ParamInfo(index);
    FParamValues[size_t(index)] = value;
}

void TFbStatement::SetParam(const QString& name, const QVariant& value)
{
    const QString key = (name.startsWith(QLatin1Char(':')) ? name.mid(1) : name).toUpper();
    bool found = false;
    for (int i = 0; i < ParamCount(); ++i)
        if (!key.isEmpty() && FParamNames[i] == key) {
            FParamValues[size_t(i)] = value;
            found = true;
        }
    if (!found) throw EFbError(QStringLiteral("Parâmetro não encontrado: ") + name);
}

void TFbStatement::ClearParams() { std::fill(FParamValues.begin(), FParamValues.end(), QVariant()); }

void TFbStatement::BuildInputMessage()
{
    const size_t count = FParams.size();
    std::vector<TSlot>& slots = FNewSlots;
    std::vector<QByteArray>& bytes = FParamBytes;
    slots.assign(count, TSlot{});
    bytes.resize(count);
    const int currencyType = qMetaTypeId<platform::Currency>();
    for (size_t i = 0; i < count; ++i) {
        const TFbColumn& d = FParams[i];
        const QVariant& v = FParamValues[i];
        TSlot& s = slots[i];
        const bool describedText = d.Type == SQL_TEXT || d.Type == SQL_VARYING;
        if (v.isNull()) {
            if (i < FInSlots.size())
                s = FInSlots[i]; // keep the message as it was: no new layout for a NULL
            else
                s = TSlot{d.Type, d.SubType, d.Scale, d.Length, d.CharSet, 0, 0};
            continue;
        }
        if (d.Type == SQL_BLOB) {
            s = TSlot{SQL_BLOB, d.SubType, 0, unsigned(sizeof(ISC_QUAD)), d.CharSet, 0, 0};
            continue;
        }
        const int id = v.metaType().id();
        if (id == currencyType) {
            s = TSlot{SQL_INT64, 0, -4, 8, 0, 0, 0};
            continue;
        }
        switch (id) {
        case QMetaType::Bool:
            if (d.Type == SQL_BOOLEAN)
                s = TSlot{SQL_BOOLEAN, 0, 0, 1, 0, 0, 0};
            else
                s = TSlot{SQL_INT64, 0, 0, 8, 0, 0, 0};
            continue;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar: s = TSlot{SQL_INT64, 0, 0, 8, 0, 0, 0}; continue;
        case QMetaType::Double:
        case QMetaType::Float: s = TSlot{SQL_DOUBLE, 0, 0, 8, 0, 0, 0}; continue;
        case QMetaType::QDate: s = TSlot{SQL_TYPE_DATE, 0, 0, 4, 0, 0, 0}; continue;
        case QMetaType::QTime: s = TSlot{SQL_TYPE_TIME, 0, 0, 4, 0, 0, 0}; continue;
        case QMetaType::QDateTime: s = TSlot{SQL_TIMESTAMP, 0, 0, 8, 0, 0, 0}; continue;
        case QMetaType::QByteArray:
            bytes[i] = v.toByteArray();
            s.CharSet = describedText ? d.CharSet : CharSetOctets;
            break;
        default:
            bytes[i] = v.toString().toUtf8();
            s.CharSet = CharSetUtf8;
            break;
        }
        // Text: a VARCHAR wide enough for the parameter's own width, or for the value when the
        // parameter is not text (the engine then converts the text) or the value is longer (the
        // engine then reports the truncation).
        s.Type = SQL_VARYING;
        unsigned width = describedText ? d.Length : 32u;
        const unsigned needed = unsigned(bytes[i].size());
        while (width < needed) width = width * 2;
        s.Length = std::min<unsigned>(std::max<unsigned>(width, 1), 32765);
    }

    auto& st = Conn().Status();
    const bool sameLayout = FInMeta && FInSlots.size() == count && std::equal(slots.begin(), slots.end(), FInSlots.begin());
    if (!sameLayout) {
        Firebird::IMetadataBuilder* builder = FInDescribed->getBuilder(st.get());
        Conn().Check();
        for (unsigned i = 0; i < count; ++i) {
            const TSlot& s = slots[i];
            builder->setType(st.get(), i, s.Type | 1u);
            builder->setSubType(st.get(), i, s.SubType);
            builder->setLength(st.get(), i, s.Length);
            builder->setScale(st.get(), i, s.Scale);
            builder->setCharSet(st.get(), i, s.CharSet);
        }
        Firebird::IMessageMetadata* meta = st.Failed() ? nullptr : builder->getMetadata(st.get());
        builder->release();
        Conn().Check();
        if (FInMeta) FInMeta->release();
        FInMeta = meta;
        for (unsigned i = 0; i < count; ++i) {
            slots[i].Offset = FInMeta->getOffset(st.get(), i);
            slots[i].NullOffset = FInMeta->getNullOffset(st.get(), i);
        }
        FInBuffer.assign(FInMeta->getMessageLength(st.get()), 0);
        Conn().Check();
        FInSlots = slots;
    }

    for (size_t i = 0; i < count; ++i) {
        const TSlot& s = FInSlots[i];
        const QVariant& v = FParamValues[i];
        unsigned char* p = FInBuffer.data() + s.Offset;
        const bool null = v.isNull();
        Store<short>(FInBuffer.data() + s.NullOffset, null ? -1 : 0);
        if (null) continue;
        switch (s.Type) {
        case SQL_VARYING: {
            const QByteArray& b = bytes[i];
            const unsigned length = std::min<unsigned>(unsigned(b.size()), s.Length);
            Store<unsigned short>(p, static_cast<unsigned short>(length));
            std::memcpy(p + 2, b.constData(), length);
            break;
        }
        case SQL_INT64:
            if (s.Scale == -4)
                Store<qint64>(p, v.value<platform::Currency>().raw());
            else
                Store<qint64>(p, v.toLongLong());
            break;
        case SQL_DOUBLE: Store<double>(p, v.toDouble()); break;
        case SQL_BOOLEAN: *p = v.toBool() ? 1 : 0; break;
        case SQL_TYPE_DATE: Store<ISC_DATE>(p, ISC_DATE(v.toDate().toJulianDay() - DateBase)); break;
        case SQL_TYPE_TIME: Store<ISC_TIME>(p, ISC_TIME(v.toTime().msecsSinceStartOfDay()) * 10u); break;
        case SQL_TIMESTAMP: {
            const QDateTime dt = v.toDateTime();
            ISC_TIMESTAMP ts;
            ts.timestamp_date = ISC_DATE(dt.date().toJulianDay() - DateBase);
            ts.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10u;
            Store<ISC_TIMESTAMP>(p, ts);
            break;
        }
        case SQL_BLOB:
            WriteBlob(v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8(), p);
            break;
        default: break;
        }
    }
}

void TFbStatement::WriteBlob(const QByteArray& data, unsigned char* id)
{
    auto& st = Conn().Status();
    Firebird::IBlob* blob =
        Conn().Attachment()->createBlob(st.get(), FTransaction.Handle(), reinterpret_cast<ISC_QUAD*>(id), 0, nullptr);
    Conn().Check();
    constexpr qsizetype Segment = 32768;
    for (qsizetype at = 0; at < data.size() && !st.Failed(); at += Segment)
        blob->putSegment(st.get(), unsigned(std::min(Segment, data.size() - at)), data.constData() + at);
    if (!st.Failed()) blob->close(st.get());
    if (st.Failed()) {
        blob->release();
        Conn().RaiseStatus();
    }
}

QByteArray TFbStatement::ReadBlob(const unsigned char* id) const
{
    auto& st = Conn().Status();
    ISC_QUAD quad = Load<ISC_QUAD>(id);
    Firebird::IBlob* blob = Conn().Attachment()->openBlob(st.get(), FTransaction.Handle(), &quad, 0, nullptr);
    Conn().Check();
    QByteArray data;
    char buffer[32768];
    for (;;) {
        unsigned length = 0;
        const int result = blob->getSegment(st.get(), sizeof(buffer), buffer, &length);
        if (result != Firebird::IStatus::RESULT_OK && result != Firebird::IStatus::RESULT_SEGMENT) break;
        data.append(buffer, qsizetype(length));
    }
    if (!st.Failed()) blob->close(st.get());
    if (st.Failed()) {
        blob->release();
        Conn().RaiseStatus();
    }
    return data;
}

void TFbStatement::Execute()
{
    RequirePrepared();
    Close();
    FTransaction.StartIfInactive();
    FRowsAffected = -1;
    if (!FParams.empty()) BuildInputMessage();
    auto& st = Conn().Status();
    Firebird::IMessageMetadata* inMeta = FParams.empty() ? nullptr : FInMeta;
    void* inBuffer = FParams.empty() ? nullptr : FInBuffer.data();
    if (FHasCursor) {
        FCursor = FStatement->openCursor(st.get(), FTransaction.Handle(), inMeta, inBuffer, FOutMeta, 0);
        Conn().Check();
    } else {
        const bool output = !FColumns.empty();
        FStatement->execute(st.get(), FTransaction.Handle(), inMeta, inBuffer, output ? FOutMeta : nullptr,
                            output ? FOutBuffer.data() : nullptr);
        Conn().Check();
        FRowReady = output;
    }
}

bool TFbStatement::Fetch()
{
    if (FRowReady) {
        FRowReady = false;
        FOnRow = true;
        return true;
    }
    FOnRow = false;
    if (!FCursor) return false;
    const int result = FCursor->fetchNext(Conn().Status().get(), FOutBuffer.data());
    Conn().Check();
    if (result == Firebird::IStatus::RESULT_OK) {
        FOnRow = true;
        return true;
    }
    Close();
    return false;
}

void TFbStatement::Close()
{
    FRowReady = false;
    FOnRow = false;
    if (!FCursor) return;
    auto& st = Conn().Status();
    FCursor->close(st.get());
    if (st.Failed()) {
        st.Clear();
        FCursor->release();
    }
    FCursor = nullptr;
}

qint64 TFbStatement::RowsAffected() const
{
    if (!FStatement) return 0;
    if (FRowsAffected < 0) {
        auto& st = Conn().Status();
        const qint64 count = qint64(FStatement->getAffectedRecords(st.get()));
        if (st.Failed()) Conn().RaiseStatus();
        const_cast<TFbStatement*>(this)->FRowsAffected = count;
    }
    return FRowsAffected;
}

const TFbColumn& TFbStatement::Column(int index) const
{
    if (index < 0 || index >= ColumnCount()) throw EFbError(QStringLiteral("Coluna fora da faixa: ") + QString::number(index));
    return FColumns[size_t(index)];
}

int TFbStatement::ColumnIndex(const QString& name) const
{
    for (int i = 0; i < ColumnCount(); ++i)
        if (FColumns[size_t(i)].Name == name) return i;
    for (int i = 0; i < ColumnCount(); ++i)
        if (FColumns[size_t(i)].Name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool TFbStatement::IsNull(int index) const
{
    Column(index);
    if (!FOnRow) return true;
    return Load<short>(FOutBuffer.data() + FOutSlots[size_t(index)].NullOffset) != 0;
}

QVariant TFbStatement::Value(const QString& name) const
{
    const int index = ColumnIndex(name);
    if (index < 0) throw EFbError(QStringLiteral("Coluna não encontrada: ") + name);
    return Value(index);
}

QVariant TFbStatement::Value(int index) const
{
    if (IsNull(index)) return {};
    const TSlot& s = FOutSlots[size_t(index)];
    const unsigned char* p = FOutBuffer.data() + s.Offset;
    switch (s.Type) {
    case SQL_TEXT: return TextValue(reinterpret_cast<const char*>(p), s.Length, s.CharSet, true, s.Length);
    case SQL_VARYING:
        return TextValue(reinterpret_cast<const char*>(p + 2), Load<unsigned short>(p), s.CharSet, false, s.Length);
    case SQL_SHORT: return ScaledValue(Load<qint16>(p), s.Scale, false);
    case SQL_LONG: return ScaledValue(Load<qint32>(p), s.Scale, false);
    case SQL_INT64: return ScaledValue(Load<qint64>(p), s.Scale, true);
    case SQL_FLOAT: return QVariant(double(Load<float>(p)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QVariant(Load<double>(p));
    case SQL_TYPE_DATE: return QDate::fromJulianDay(Load<ISC_DATE>(p) + DateBase);
    case SQL_TYPE_TIME: return QTime::fromMSecsSinceStartOfDay(int(Load<ISC_TIME>(p) / 10));
    case SQL_TIMESTAMP: {
        const ISC_TIMESTAMP ts = Load<ISC_TIMESTAMP>(p);
        return QDateTime(QDate::fromJulianDay(ts.timestamp_date + DateBase),
                         QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10)));
    }
    case SQL_BOOLEAN: return QVariant(*p != 0);
    case SQL_BLOB: {
        QByteArray data = ReadBlob(p);
        if (s.SubType == 1 && (s.CharSet & 0xFF) != CharSetOctets) return QString::fromUtf8(data);
        return data;
    }
    default: return {};
    }
}

} // namespace platform::data
