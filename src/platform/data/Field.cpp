#include "platform/data/Field.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/data/DataSet.h"

#include <cmath>
#include <limits>

namespace platform::data {

namespace {

bool IsCurrencyVariant(const QVariant& v) { return v.metaType() == QMetaType::fromType<platform::Currency>(); }

platform::Currency VariantToCurrency(const QVariant& v)
{
    if (IsCurrencyVariant(v)) return *static_cast<const platform::Currency*>(v.constData());
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return platform::Currency(v.toLongLong());
    case QMetaType::Bool: return platform::Currency(v.toBool() ? 1 : 0);
    default: return platform::Currency(v.toDouble());
    }
}

double VariantToDouble(const QVariant& v)
{
    if (IsCurrencyVariant(v)) return static_cast<const platform::Currency*>(v.constData())->toDouble();
    if (v.typeId() == QMetaType::QDateTime) return DateTimeToPascal(v.toDateTime());
    if (v.typeId() == QMetaType::QDate) return DateTimeToPascal(v.toDate());
    return v.toDouble();
}

bool IsNumberVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default: return IsCurrencyVariant(v);
    }
}

// The money text of the regional format: symbol placed by CurrencyFormat / NegCurrFormat.
QString CurrencyText(double value, const TFormatSettings& fs)
{
    QString pattern = QStringLiteral("#,##0");
    if (fs.CurrencyDecimals > 0) pattern += QLatin1Char('.') + QString(fs.CurrencyDecimals, QLatin1Char('0'));
    QString number = FormatFloat(pattern, std::fabs(value), fs);
    const QString& c = fs.CurrencyString;
    // A value that rounds to zero is shown as positive.
    bool negative = value < 0 && number != FormatFloat(pattern, 0.0, fs);
    if (!negative) {
        switch (fs.CurrencyFormat) {
        case 1: return number + c;
        case 2: return c + QLatin1Char(' ') + number;
        case 3: return number + QLatin1Char(' ') + c;
        default: return c + number;
        }
    }
    const QString n = number;
    switch (fs.NegCurrFormat) {
    case 0: return QLatin1Char('(') + c + n + QLatin1Char(')');
    case 1: return QLatin1Char('-') + c + n;
    case 2: return c + QLatin1Char('-') + n;
    case 3: return c + n + QLatin1Char('-');
    case 4: return QLatin1Char('(') + n + c + QLatin1Char(')');
    case 5: return QLatin1Char('-') + n + c;
    case 6: return n + QLatin1Char('-') + c;
    case 7: return n + c + QLatin1Char('-');
    case 8: return QLatin1Char('-') + n + QLatin1Char(' ') + c;
    case 9: return QLatin1Char('-') + c + QLatin1Char(' ') + n;
    case 10: return n + QLatin1Char(' ') + c + QLatin1Char('-');
    case 11: return c + QLatin1Char(' ') + n + QLatin1Char('-');
    case 12: return c + QStringLiteral(" -") + n;
    case 13: return n + QStringLiteral("- ") + c;
    case 14: return QLatin1Char('(') + c + QLatin1Char(' ') + n + QLatin1Char(')');
    case 15: return QLatin1Char('(') + n + QLatin1Char(' ') + c + QLatin1Char(')');
    default: return QLatin1Char('-') + c + n;
    }
}

QString FixedText(double value, int decimals, const TFormatSettings& fs)
{
    QString pattern = QStringLiteral("0");
    if (decimals > 0) pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return FormatFloat(pattern, value, fs);
}

} // namespace

TFieldStorage StorageOf(TFieldType type, int size)
{
    using enum TFieldType;
    switch (type) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
    case ftMemo:
    case ftFmtMemo:
    case ftWideMemo:
        return TFieldStorage::String;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
        return TFieldStorage::Integer;
    case ftLargeint: return TFieldStorage::LargeInt;
    case ftFloat: return TFieldStorage::Float;
    case ftCurrency:
    case ftBCD:
        return TFieldStorage::Currency;
    case ftFMTBcd: return size <= 4 ? TFieldStorage::Currency : TFieldStorage::Float;
    case ftBoolean: return TFieldStorage::Boolean;
    case ftDate: return TFieldStorage::Date;
    case ftTime: return TFieldStorage::Time;
    case ftDateTime:
    case ftTimeStamp:
        return TFieldStorage::DateTime;
    case ftBytes:
    case ftVarBytes:
    case ftBlob:
    case ftGraphic:
        return TFieldStorage::Bytes;
    case ftUnknown: break;
    }
    return TFieldStorage::Null;
}

bool IsStringType(TFieldType type)
{
    using enum TFieldType;
    return type == ftString || type == ftFixedChar || type == ftWideString || type == ftFixedWideChar;
}

bool IsMemoType(TFieldType type)
{
    using enum TFieldType;
    return type == ftMemo || type == ftFmtMemo || type == ftWideMemo;
}

bool IsBlobType(TFieldType type)
{
    using enum TFieldType;
    return type == ftBlob || type == ftGraphic || type == ftBytes || type == ftVarBytes;
}

bool IsNumericType(TFieldType type)
{
    auto s = StorageOf(type, 4);
    return s == TFieldStorage::Integer || s == TFieldStorage::LargeInt || s == TFieldStorage::Float ||
           s == TFieldStorage::Currency;
}

QString FieldTypeName(TFieldType type)
{
    static const char* const names[] = {
        "ftUnknown", "ftString",   "ftSmallint", "ftInteger",   "ftWord",    "ftBoolean", "ftFloat",
        "ftCurrency", "ftBCD",     "ftDate",     "ftTime",      "ftDateTime", "ftBytes",  "ftVarBytes",
        "ftAutoInc", "ftBlob",     "ftMemo",     "ftGraphic",   "ftFmtMemo", "ftFixedChar", "ftWideString",
        "ftLargeint", "ftTimeStamp", "ftFMTBcd", "ftFixedWideChar", "ftWideMemo"};
    return QString::fromLatin1(names[int(type)]);
}

// ---- TFieldDef / TFieldDefs

TFieldDef::TFieldDef(const QString& name, TFieldType type, int size, bool required)
    : Name(name), DataType(type), Size(size), Required(required)
{
}

TField& TFieldDef::CreateField(TDataSet& dataset) const
{
    TField& field = dataset.CreateField(Name, DataType, Size);
    field.Required = Required;
    field.ReadOnly = ReadOnly;
    if (Precision > 0) field.Precision = Precision;
    return field;
}

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    if (IndexOf(name) >= 0) throw Exception(QStringLiteral("Nome de campo duplicado: '%1'").arg(name));
    FItems.push_back(std::make_unique<TFieldDef>(name, type, size, required));
    return *FItems.back();
}

int TFieldDefs::IndexOf(const QString& name) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->Name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

TFieldDef* TFieldDefs::Find(const QString& name) const
{
    int i = IndexOf(name);
    return i < 0 ? nullptr : FItems[std::size_t(i)].get();
}

void TFieldDefs::Assign(const TFieldDefs& other)
{
    if (&other == this) return;
    FItems.clear();
    for (const auto& d : other.FItems) FItems.push_back(std::make_unique<TFieldDef>(*d));
    Updated = other.Updated;
}

// ---- TField

TField::TField(TDataSet& dataset, const QString& fieldName, TFieldType type, int size, TFieldKind kind)
    : FDataSet(dataset), FFieldName(fieldName), FDataType(type), FStorage(StorageOf(type, size)), FSize(size),
      FFieldKind(kind)
{
    Currency = type == TFieldType::ftCurrency;
}

int TField::Index() const { return FDataSet.Fields().IndexOf(this); }

const QVariant& TField::Data() const
{
    if (FDataSet.FValidating == this) return *FDataSet.FValidatingValue;
    return FDataSet.FieldData(*this);
}

bool TField::IsNull() const { return Data().isNull(); }

QVariant TField::AsVariant() const { return Data(); }

QString TField::AsString() const
{
    const QVariant& v = Data();
    if (v.isNull()) return QString();
    switch (FStorage) {
    case TFieldStorage::String:
        return v.typeId() == QMetaType::QString ? *static_cast<const QString*>(v.constData()) : v.toString();
    case TFieldStorage::Integer:
    case TFieldStorage::LargeInt:
        return QString::number(v.toLongLong());
    case TFieldStorage::Float: return FloatToStr(VariantToDouble(v));
    case TFieldStorage::Currency: return VariantToCurrency(v).toString();
    case TFieldStorage::Bytes: return QString::fromUtf8(v.toByteArray());
    default: return FormatValue(v, false);
    }
}

int TField::AsInteger() const
{
    const QVariant& v = Data();
    if (v.isNull()) return 0;
    if (FStorage == TFieldStorage::Integer) return v.toInt();
    qint64 r = AsLargeInt();
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) ConvertError(v);
    return int(r);
}

qint64 TField::AsLargeInt() const
{
    const QVariant& v = Data();
    if (v.isNull()) return 0;
    switch (FStorage) {
    case TFieldStorage::Integer:
    case TFieldStorage::LargeInt:
    case TFieldStorage::Boolean:
        return v.toLongLong();
    case TFieldStorage::Float: return qint64(std::nearbyint(VariantToDouble(v)));
    case TFieldStorage::Currency: {
        auto c = VariantToCurrency(v).Round(0);
        return c.raw() / platform::Currency::Scale;
    }
    case TFieldStorage::String: return ConvertAs(TFieldStorage::LargeInt, v).toLongLong();
    default: ConvertError(v);
    }
}

double TField::AsFloat() const
{
    const QVariant& v = Data();
    if (v.isNull()) return 0;
    if (FStorage == TFieldStorage::String) {
        double d = 0;
        if (!TryStrToFloat(v.toString(), d)) ConvertError(v);
        return d;
    }
    if (FStorage == TFieldStorage::Time) return DateTimeToPascal(QDateTime(QDate(1899, 12, 30), v.toTime()));
    return VariantToDouble(v);
}

platform::Currency TField::AsCurrency() const
{
    const QVariant& v = Data();
    if (v.isNull()) return {};
    if (FStorage == TFieldStorage::String) return VariantToCurrency(ConvertAs(TFieldStorage::Currency, v));
    return VariantToCurrency(v);
}

bool TField::AsBoolean() const
{
    const QVariant& v = Data();
    if (v.isNull()) return false;
    if (FStorage == TFieldStorage::String) return ConvertAs(TFieldStorage::Boolean, v).toBool();
    if (IsCurrencyVariant(v)) return VariantToCurrency(v).raw() != 0;
    return v.toBool();
}

QDateTime TField::AsDateTime() const
{
    const QVariant& v = Data();
    if (v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime: return QDateTime(QDate(1899, 12, 30), v.toTime());
    case QMetaType::QString: {
        QDateTime r;
        if (!TryStrToDateTime(v.toString(), r)) ConvertError(v);
        return r;
    }
    default:
        if (IsNumberVariant(v)) return PascalToDateTime(VariantToDouble(v));
        ConvertError(v);
    }
}

QDate TField::AsDate() const { return AsDateTime().date(); }

QTime TField::AsTime() const
{
    QDateTime dt = AsDateTime();
    return dt.isValid() ? dt.time() : QTime();
}

QByteArray TField::AsBytes() const
{
    const QVariant& v = Data();
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
    return AsString().toUtf8();
}

QVariant TField::OldValue() const { return FDataSet.FieldOldData(*this); }

void TField::SetAsVariant(const QVariant& value)
{
    QVariant stored = Convert(value);
    if (FStorage == TFieldStorage::String && FSize > 0 && IsStringType(FDataType)) {
        const QString& s = *static_cast<const QString*>(stored.constData());
        if (s.size() > FSize) stored = QVariant(s.left(FSize));
    }
    FDataSet.SetFieldData(*this, stored);
}

void TField::SetAsString(const QString& value) { SetAsVariant(QVariant(value)); }

void TField::SetText(const QString& text)
{
    if (OnSetText)
        OnSetText(*this, text);
    else
        SetAsString(text);
}

void TField::ConvertError(const QVariant& value) const
{
    QString text = value.typeId() == QMetaType::QString ? value.toString() : value.toString();
    throw Exception(messages::InvalidValue(text, DisplayName()));
}

QVariant TField::Convert(const QVariant& value) const { return ConvertAs(FStorage, value); }

QVariant TField::ConvertAs(TFieldStorage storage, const QVariant& value) const
{
    if (value.isNull() || !value.isValid()) return {};
    const TFormatSettings& fs = DefaultFormatSettings();
    const bool isText = value.typeId() == QMetaType::QString;
    if (isText && storage != TFieldStorage::String && storage != TFieldStorage::Bytes &&
        value.toString().trimmed().isEmpty())
        return {};
    switch (storage) {
    case TFieldStorage::String:
        if (isText) return value;
        if (IsCurrencyVariant(value)) return VariantToCurrency(value).toString(fs.DecimalSeparator);
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return FloatToStr(value.toDouble(), fs);
        case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::QDate: return DateToStr(value.toDate(), fs);
        case QMetaType::QTime: return TimeToStr(value.toTime(), fs);
        case QMetaType::QDateTime: return DateTimeToStr(value.toDateTime(), fs);
        case QMetaType::QByteArray: return QString::fromUtf8(value.toByteArray());
        default: return value.toString();
        }
    case TFieldStorage::Integer:
    case TFieldStorage::LargeInt: {
        qint64 r = 0;
        if (isText) {
            bool ok = false;
            r = value.toString().trimmed().toLongLong(&ok);
            if (!ok) ConvertError(value);
        } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
            double d = value.toDouble();
            if (!std::isfinite(d) || std::fabs(d) > 9.2e18) ConvertError(value);
            r = qint64(std::nearbyint(d));
        } else if (IsCurrencyVariant(value)) {
            r = VariantToCurrency(value).Round(0).raw() / platform::Currency::Scale;
        } else if (IsNumberVariant(value) || value.typeId() == QMetaType::Bool) {
            r = value.toLongLong();
        } else {
            ConvertError(value);
        }
        if (storage == TFieldStorage::Integer) {
            if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) ConvertError(value);
            return QVariant(int(r));
        }
        return QVariant(r);
    }
    case TFieldStorage::Float: {
        if (isText) {
            double d = 0;
            if (!TryStrToFloat(value.toString(), d, fs)) ConvertError(value);
            return QVariant(d);
        }
        if (IsNumberVariant(value) || value.typeId() == QMetaType::Bool) return QVariant(VariantToDouble(value));
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
            return QVariant(VariantToDouble(value));
        ConvertError(value);
    }
    case TFieldStorage::Currency: {
        if (isText) {
            double d = 0;
            QString text = value.toString().trimmed();
            if (!TryStrToFloat(text, d, fs)) ConvertError(value);
            text.remove(fs.ThousandSeparator);
            platform::Currency c;
            if (!platform::Currency::TryFromString(text, c, fs.DecimalSeparator)) ConvertError(value);
            return QVariant::fromValue(c);
        }
        if (IsNumberVariant(value) || value.typeId() == QMetaType::Bool) {
            try {
                return QVariant::fromValue(VariantToCurrency(value));
            } catch (const Exception&) {
                ConvertError(value);
            }
        }
        ConvertError(value);
    }
    case TFieldStorage::Boolean: {
        if (value.typeId() == QMetaType::Bool) return value;
        if (isText) {
            QString text = value.toString().trimmed();
            QString values = DisplayValues.isEmpty() ? QStringLiteral("True;False") : DisplayValues;
            int sep = values.indexOf(QLatin1Char(';'));
            QString t = sep < 0 ? values : values.left(sep);
            QString f = sep < 0 ? QString() : values.mid(sep + 1);
            if (!t.isEmpty() && text.compare(t, Qt::CaseInsensitive) == 0) return QVariant(true);
            if (!f.isEmpty() && text.compare(f, Qt::CaseInsensitive) == 0) return QVariant(false);
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return QVariant(true);
            if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return QVariant(false);
            ConvertError(value);
        }
        if (IsCurrencyVariant(value)) return QVariant(VariantToCurrency(value).raw() != 0);
        if (IsNumberVariant(value)) return QVariant(value.toDouble() != 0);
        ConvertError(value);
    }
    case TFieldStorage::Date:
    case TFieldStorage::Time:
    case TFieldStorage::DateTime: {
        // Direct cases first: building a QDateTime costs a local-time conversion.
        if (storage == TFieldStorage::Date && value.typeId() == QMetaType::QDate) {
            if (!value.toDate().isValid()) ConvertError(value);
            return value;
        }
        if (storage == TFieldStorage::Time && value.typeId() == QMetaType::QTime) {
            if (!value.toTime().isValid()) ConvertError(value);
            return value;
        }
        QDateTime dt;
        switch (value.typeId()) {
        case QMetaType::QDateTime: dt = value.toDateTime(); break;
        case QMetaType::QDate: dt = QDateTime(value.toDate(), QTime(0, 0)); break;
        case QMetaType::QTime:
            dt = QDateTime(QDate(1899, 12, 30), value.toTime());
            break;
        case QMetaType::QString: {
            QString text = value.toString();
            if (storage == TFieldStorage::Date) {
                QDate d;
                if (!TryStrToDate(text, d, fs)) ConvertError(value);
                return QVariant(d);
            }
            if (storage == TFieldStorage::Time) {
                QTime t;
                if (!TryStrToTime(text, t, fs)) ConvertError(value);
                return QVariant(t);
            }
            if (!TryStrToDateTime(text, dt, fs)) ConvertError(value);
            break;
        }
        default:
            if (!IsNumberVariant(value)) ConvertError(value);
            dt = PascalToDateTime(VariantToDouble(value));
        }
        if (!dt.isValid() && value.typeId() != QMetaType::QDateTime) ConvertError(value);
        if (storage == TFieldStorage::Date) return QVariant(dt.date());
        if (storage == TFieldStorage::Time) return QVariant(dt.time());
        return QVariant(dt);
    }
    case TFieldStorage::Bytes:
        if (value.typeId() == QMetaType::QByteArray) return value;
        if (isText) return QVariant(value.toString().toUtf8());
        ConvertError(value);
    case TFieldStorage::Null: break;
    }
    return value;
}

QString TField::FormatValue(const QVariant& v, bool displayText) const
{
    if (v.isNull()) return QString();
    const TFormatSettings& fs = DefaultFormatSettings();
    const QString& numberFormat = (displayText || EditFormat.isEmpty()) ? DisplayFormat : EditFormat;
    switch (FStorage) {
    case TFieldStorage::String: return v.toString();
    case TFieldStorage::Integer:
    case TFieldStorage::LargeInt:
        if (numberFormat.isEmpty()) return QString::number(v.toLongLong());
        return FormatFloat(numberFormat, double(v.toLongLong()), fs);
    case TFieldStorage::Float:
    case TFieldStorage::Currency: {
        double d = VariantToDouble(v);
        if (!numberFormat.isEmpty()) return FormatFloat(numberFormat, d, fs);
        if (Currency) return displayText ? CurrencyText(d, fs) : FixedText(d, fs.CurrencyDecimals, fs);
        if (FStorage == TFieldStorage::Currency) return VariantToCurrency(v).toString(fs.DecimalSeparator);
        return FloatToStr(d, fs);
    }
    case TFieldStorage::Boolean: {
        QString values = DisplayValues.isEmpty() ? QStringLiteral("True;False") : DisplayValues;
        int sep = values.indexOf(QLatin1Char(';'));
        bool b = IsCurrencyVariant(v) ? VariantToCurrency(v).raw() != 0 : v.toBool();
        if (b) return sep < 0 ? values : values.left(sep);
        return sep < 0 ? QString() : values.mid(sep + 1);
    }
    case TFieldStorage::Date:
    case TFieldStorage::Time:
    case TFieldStorage::DateTime: {
        QString f = displayText ? DisplayFormat : EditFormat;
        if (f.isEmpty()) {
            if (FStorage == TFieldStorage::Date) f = fs.ShortDateFormat;
            else if (FStorage == TFieldStorage::Time) f = fs.LongTimeFormat;
            else f = QStringLiteral("c");
        }
        switch (v.typeId()) {
        case QMetaType::QDate: return FormatDateTime(f, v.toDate(), QTime(), fs);
        case QMetaType::QTime: return FormatDateTime(f, v.toTime(), fs);
        case QMetaType::QDateTime: return FormatDateTime(f, v.toDateTime(), fs);
        default: return v.toString();
        }
    }
    case TFieldStorage::Bytes: return QStringLiteral("(BLOB)");
    case TFieldStorage::Null: break;
    }
    return v.toString();
}

QString TField::GetText(bool displayText) const
{
    if (OnGetText) {
        QString text;
        OnGetText(const_cast<TField&>(*this), text, displayText);
        return text;
    }
    return FormatValue(Data(), displayText);
}

// ---- TFields

TField* TFields::FindField(const QString& name) const
{
    for (const auto& f : FItems)
        if (f->FFieldName.compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TField& TFields::FieldByName(const QString& name) const
{
    TField* f = FindField(name);
    if (!f) throw Exception(messages::FieldNotFound(name));
    return *f;
}

int TFields::IndexOf(const TField* field) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == field) return int(i);
    return -1;
}

void TFields::Clear()
{
    FDataSet.CheckInactive();
    FItems.clear();
    FDataSet.FDefaultFields = false;
}

void TFields::Remove(TField& field)
{
    FDataSet.CheckInactive();
    int i = IndexOf(&field);
    if (i >= 0) FItems.erase(FItems.begin() + i);
}

} // namespace platform::data
