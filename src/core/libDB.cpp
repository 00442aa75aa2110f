#include "core/libDB.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/traced.h"

#include <cmath>

namespace ordavo {

using platform::traced;
using platform::data::TDataSet;
using platform::data::TDataSource;
using platform::data::TField;
using platform::data::TFieldDef;
using platform::data::TFieldKind;
using platform::data::TFieldType;
using platform::data::TMemDataset;

TFieldPercent FieldPercent;
TFieldQtde FieldQtde;
TFieldCurrency FieldCurrency;

// ---------------------------------------------------------------- SQL literals

QString DBQuotedStr(const QString& text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += QLatin1Char('\'');
    for (QChar c : text) {
        result += c;
        if (c == QLatin1Char('\'')) result += c;
    }
    result += QLatin1Char('\'');
    return result;
}

// ---------------------------------------------------------------- SELECT splitter

namespace {

enum class TSplitState { None, With, Select, From, Where, Having, Group, Order };
enum class TPending { None, First, Skip };

bool IsSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Characters that continue a name: a keyword followed by one of them is part of a longer name.
bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

QString* ClauseOf(TOvSelectSQL& s, TSplitState state)
{
    switch (state) {
    case TSplitState::With: return &s.WithClause;
    case TSplitState::Select: return &s.SelectClause;
    case TSplitState::From: return &s.FromClause;
    case TSplitState::Where: return &s.WhereClause;
    case TSplitState::Having: return &s.HavingClause;
    case TSplitState::Group: return &s.GroupClause;
    case TSplitState::Order: return &s.OrderClause;
    case TSplitState::None: break;
    }
    return nullptr;
}

void ApplyKeyword(const QString& word, TSplitState& state, TPending& pending)
{
    using S = TSplitState;
    const QString w = word.toUpper();
    if (w == QLatin1String("WITH")) {
        if (state == S::None) state = S::With;
    } else if (w == QLatin1String("SELECT")) {
        if (state == S::None || state == S::With) state = S::Select;
    } else if (w == QLatin1String("FIRST")) {
        if (state == S::Select) pending = TPending::First;
    } else if (w == QLatin1String("SKIP")) {
        if (state == S::Select) pending = TPending::Skip;
    } else if (w == QLatin1String("FROM")) {
        if (state == S::Select) state = S::From;
    } else if (w == QLatin1String("WHERE")) {
        if (state == S::From) state = S::Where;
    } else if (w == QLatin1String("HAVING")) {
        if (state == S::From || state == S::Where) state = S::Having;
    } else if (w == QLatin1String("GROUP")) {
        if (state == S::From || state == S::Where || state == S::Having) state = S::Group;
    } else if (w == QLatin1String("ORDER")) {
        if (state == S::From || state == S::Where || state == S::Having || state == S::Group) state = S::Order;
    }
}

// "WHERE x" -> "WHERE (x)", keeping the keyword as written; the body is trimmed.
QString WrapWhere(const QString& whereClause)
{
    const QString body = whereClause.mid(5).trimmed();
    return whereClause.left(5) + QStringLiteral(" (") + body + QLatin1Char(')');
}

} // namespace

std::unique_ptr<TOvSelectSQL> DBExtractSQL(const QString& sql)
{
    return traced(std::unique_ptr<TOvSelectSQL>(), [&] {
        auto result = std::make_unique<TOvSelectSQL>();
        const QString work = sql.trimmed() + QLatin1Char(' ');
        int depth = 0;
        QChar quote; // the open quote (' or "), null outside quotes
        QString word;
        TSplitState state = TSplitState::None;
        TPending pending = TPending::None;
        for (qsizetype i = 0; i < work.size(); ++i) {
            const QChar c = work[i];
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quote = c;
            } else if (c == QLatin1Char('(')) {
                ++depth;
            } else if (c == QLatin1Char(')')) {
                --depth;
            }
            word += c;
            // A keyword counts as a whole word: the next character must not continue a name.
            // (The work text ends in a blank, so a letter always has a next character.)
            if (depth == 0 && quote.isNull() && c.isLetter() && !IsNameChar(work[i + 1]))
                ApplyKeyword(word, state, pending);
            if (!IsSeparator(c)) continue;
            if (QString* clause = ClauseOf(*result, state)) *clause += word;
            if (pending != TPending::None) {
                const QString value = word.trimmed();
                const QString upper = value.toUpper();
                // Blanks between FIRST and its value are no value.
                if (!value.isEmpty() && upper != QLatin1String("FIRST") && upper != QLatin1String("SKIP")) {
                    const int n = value.toInt();
                    if (pending == TPending::First)
                        result->First = n;
                    else
                        result->Skip = n;
                    pending = TPending::None;
                }
            }
            word.clear();
        }
        return result;
    });
}

QString DBCombineSQL(const TOvSelectSQL& s)
{
    return traced(QString(), [&]() -> QString {
        const QString crlf = QStringLiteral("\r\n");
        QString result;
        if (!s.WithClause.isEmpty()) result += s.WithClause + crlf;
        result += s.SelectClause + crlf;
        result += s.FromClause + crlf;
        for (const QString* clause : {&s.WhereClause, &s.HavingClause, &s.GroupClause, &s.OrderClause})
            if (!clause->isEmpty()) result += *clause + crlf;
        return result;
    });
}

QString DBAddConditionToSQL(const QString& sql, const QString& condition)
{
    return traced(QString(), [&]() -> QString {
        // The existing condition is put in parentheses, so that an OR in it cannot take the new
        // condition's rows out of the AND.
        const QString and_ = QStringLiteral(" AND ");
        if (sql.trimmed().toUpper().startsWith(QLatin1String("WHERE")))
            return WrapWhere(sql.trimmed()) + and_ + condition;
        auto select = DBExtractSQL(sql);
        if (!select) throw platform::Exception(QStringLiteral("Não foi possível separar o SQL"));
        if (!select->WhereClause.trimmed().isEmpty())
            select->WhereClause = WrapWhere(select->WhereClause) + and_ + condition;
        else
            select->WhereClause = QStringLiteral("WHERE ") + condition;
        return DBCombineSQL(*select);
    });
}

QString DBExtractSQLTable(const QString& sql)
{
    return traced(QString(), [&]() -> QString {
        auto select = DBExtractSQL(sql);
        if (!select) return QString();
        QString from = select->FromClause.trimmed();
        from.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        // Lone line breaks and tabs (texts written on Linux) separate words too.
        for (QChar c : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t')}) from.replace(c, QLatin1Char(' '));
        const qsizetype at = from.indexOf(QLatin1String("FROM "), 0, Qt::CaseInsensitive);
        if (at >= 0) from.remove(at, 5);
        from = from.trimmed();
        // The name ends at a blank, or at the comma of an old-style join ("FROM T,U").
        qsizetype end = 0;
        while (end < from.size() && from[end] != QLatin1Char(' ') && from[end] != QLatin1Char(',')) ++end;
        return from.left(end);
    });
}

// ---------------------------------------------------------------- field kinds

namespace {

bool IsIntegerType(TFieldType t)
{
    using enum TFieldType;
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftAutoInc || t == ftLargeint;
}

bool IsFloatType(TFieldType t)
{
    using enum TFieldType;
    return t == ftFloat || t == ftBCD || t == ftFMTBcd;
}

bool IsNumberType(TFieldType t) { return IsIntegerType(t) || IsFloatType(t) || t == TFieldType::ftCurrency; }

bool IsDateTimeType(TFieldType t)
{
    using enum TFieldType;
    return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp;
}

QString Pad(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

QString SqlDate(const QDate& d) { return Pad(d.month(), 2) + QLatin1Char('/') + Pad(d.day(), 2) + QLatin1Char('/') + Pad(d.year(), 4); }

QString SqlTime(const QTime& t)
{
    return Pad(t.hour(), 2) + QLatin1Char(':') + Pad(t.minute(), 2) + QLatin1Char(':') + Pad(t.second(), 2);
}

// The money text of the regional format with 2 decimals, the symbol placed by CurrencyFormat and
// NegCurrFormat.
QString MoneyText(double value, const platform::TFormatSettings& fs)
{
    const QString number = platform::FormatFloat(QStringLiteral("#,##0.00"), std::fabs(value), fs);
    const QString& c = fs.CurrencyString;
    const bool negative = value < 0 && number != platform::FormatFloat(QStringLiteral("#,##0.00"), 0.0, fs);
    const QString n = number;
    const QString b = QStringLiteral(" ");
    const QString m = QStringLiteral("-");
    if (!negative) {
        switch (fs.CurrencyFormat) {
        case 1: return n + c;
        case 2: return c + b + n;
        case 3: return n + b + c;
        default: return c + n;
        }
    }
    switch (fs.NegCurrFormat) {
    case 0: return QLatin1Char('(') + c + n + QLatin1Char(')');
    case 2: return c + m + n;
    case 3: return c + n + m;
    case 4: return QLatin1Char('(') + n + c + QLatin1Char(')');
    case 5: return m + n + c;
    case 6: return n + m + c;
    case 7: return n + c + m;
    case 8: return m + n + b + c;
    case 9: return m + c + b + n;
    case 10: return n + b + c + m;
    case 11: return c + b + n + m;
    case 12: return c + b + m + n;
    case 13: return n + m + b + c;
    case 14: return QLatin1Char('(') + c + b + n + QLatin1Char(')');
    case 15: return QLatin1Char('(') + n + b + c + QLatin1Char(')');
    default: return m + c + n; // 1
    }
}

} // namespace

int DBFieldAsType(const TField* field, bool useDisplayText)
{
    int result = DBKindUnknown;
    traced([&] {
        using enum TFieldType;
        if (!field) return;
        const TFieldType t = field->DataType();
        if (t == ftBoolean) result = DBKindBoolean;
        if (platform::data::IsStringType(t)) {
            result = DBKindText;
        } else if (t == ftMemo || t == ftFmtMemo || t == ftWideMemo) {
            result = DBKindMemo;
        } else if (t == ftBlob || t == ftGraphic) {
            result = DBKindBlob;
        } else if (t == ftDate) {
            result = DBKindDate;
        } else if (t == ftTime) {
            result = DBKindTime;
        } else if (t == ftDateTime || t == ftTimeStamp) {
            result = DBKindDateTime;
        } else if (IsFloatType(t) || t == ftCurrency) {
            result = (t == ftCurrency || field->Currency) ? DBKindCurrency : DBKindFloat;
            if (result == DBKindFloat && useDisplayText && field->DataSet().Active()) {
                const QString text = field->DisplayText();
                const QString& symbol = platform::DefaultFormatSettings().CurrencyString;
                if (!symbol.isEmpty() && text.contains(symbol))
                    result = DBKindCurrency;
                else if (!text.trimmed().isEmpty() && text.trimmed().endsWith(QLatin1Char('%')))
                    result = DBKindPercent;
            }
        }
        if (result != DBKindFloat && result != DBKindCurrency && result != DBKindPercent && IsIntegerType(t))
            result = DBKindInteger;
    });
    return result;
}

bool DBFieldAsQuoted(const TField* field)
{
    return traced(false, [&] {
        switch (DBFieldAsType(field, false)) {
        case DBKindText:
        case DBKindMemo:
        case DBKindBlob:
        case DBKindDate:
        case DBKindTime:
        case DBKindDateTime:
            return true;
        default: return false;
        }
    });
}

int DBFieldSize(const TField* field)
{
    return traced(0, [&] {
        if (!field || !platform::data::IsStringType(field->DataType())) return 0;
        return field->Size();
    });
}

QString DBFieldToSql(const TField* field)
{
    return traced(QString(), [&]() -> QString {
        if (!field) throw platform::Exception(QStringLiteral("Campo não informado"));
        const int kind = DBFieldAsType(field, false);
        if (field->IsNull() || kind == DBKindBlob) return QStringLiteral("NULL");
        QString text;
        switch (kind) {
        case DBKindDate: text = SqlDate(field->AsDate()); break;
        case DBKindTime: text = SqlTime(field->AsTime()); break;
        case DBKindDateTime: {
            const QDateTime v = field->AsDateTime();
            text = SqlDate(v.date()) + QLatin1Char(' ') + SqlTime(v.time()) + QLatin1Char(':') + Pad(v.time().msec(), 3);
            break;
        }
        case DBKindFloat:
        case DBKindCurrency:
        case DBKindPercent:
            // The number itself, with "." as decimal mark whatever the regional format says.
            if (field->Storage() == platform::data::TFieldStorage::Currency) {
                text = field->AsCurrency().toString(QLatin1Char('.'));
            } else {
                platform::TFormatSettings fs = platform::DefaultFormatSettings();
                fs.DecimalSeparator = QLatin1Char('.');
                fs.ThousandSeparator = QLatin1Char(',');
                text = platform::FloatToStr(field->AsFloat(), fs);
            }
            break;
        default: text = field->AsString(); break;
        }
        if (DBFieldAsQuoted(field)) text = DBQuotedStr(text);
        return text;
    });
}

// ---------------------------------------------------------------- display objects

void TFieldPercent::GetText(TField& sender, QString& text, bool) const
{
    text = traced(QString(), [&] {
        if (sender.IsNull()) return QString();
        return platform::FormatFloat(QStringLiteral(",0.##%"), sender.AsFloat());
    });
}

void TFieldQtde::GetText(TField& sender, QString& text, bool) const
{
    text = traced(QString(), [&] {
        if (sender.IsNull()) return QString();
        return platform::FormatFloat(QStringLiteral(",0.######"), sender.AsFloat());
    });
}

void TFieldCurrency::GetText(TField& sender, QString& text, bool) const
{
    text = traced(QString(), [&] {
        if (sender.IsNull()) return QString();
        return MoneyText(sender.AsFloat(), platform::DefaultFormatSettings());
    });
}

// ---------------------------------------------------------------- formats

QString DBGetFieldEditFormat(const TField* field)
{
    return traced(QString(), [&]() -> QString {
        using enum TFieldType;
        if (!field) return QString();
        const TFieldType t = field->DataType();
        const auto& fs = platform::DefaultFormatSettings();
        if (IsNumberType(t)) return field->EditFormat;
        if (t == ftDate) return fs.ShortDateFormat;
        if (t == ftTime) return fs.ShortTimeFormat;
        if (t == ftDateTime || t == ftTimeStamp) return fs.ShortDateFormat + QLatin1Char(' ') + fs.ShortTimeFormat;
        return QString();
    });
}

void DBSetFieldEditFormat(TField* field, const QString& format)
{
    traced([&] {
        if (field && (IsNumberType(field->DataType()) || IsDateTimeType(field->DataType()))) field->EditFormat = format;
    });
}

QString DBGetFieldDisplayFormat(const TField* field)
{
    return traced(QString(), [&]() -> QString {
        if (field && (IsNumberType(field->DataType()) || IsDateTimeType(field->DataType()))) return field->DisplayFormat;
        return QString();
    });
}

void DBSetFieldDisplayFormat(TField* field, const QString& format)
{
    traced([&] {
        if (field && (IsNumberType(field->DataType()) || IsDateTimeType(field->DataType())))
            field->DisplayFormat = format;
    });
}

bool DBGetFieldCurrency(const TField* field)
{
    return traced(false, [&] {
        return field && (IsFloatType(field->DataType()) || field->DataType() == TFieldType::ftCurrency) && field->Currency;
    });
}

void DBSetFieldCurrency(TField* field, bool value)
{
    traced([&] {
        if (field && (IsFloatType(field->DataType()) || field->DataType() == TFieldType::ftCurrency)) field->Currency = value;
    });
}

// ---------------------------------------------------------------- fields

void DBUpdateFieldDefs(TDataSet* dataset, bool force)
{
    traced([&] {
        if (!dataset || dataset->Active() || dataset->FieldCount() > 0) return;
        if (!force && dataset->FieldDefs().Updated) return;
        dataset->FieldDefs().Updated = false;
        dataset->UpdateFieldDefs();
        dataset->Fields().Clear();
        for (int i = 0; i < dataset->FieldDefs().Count(); ++i)
            dataset->FieldDefs()[i].CreateField(*dataset).Required = false;
    });
}

void DBAddCalcFieldStr(TDataSet* dataset, const QString& name, int size)
{
    traced([&] {
        if (!dataset) throw platform::Exception(QStringLiteral("Dataset não informado"));
        dataset->CreateField(name, TFieldType::ftWideString, size, TFieldKind::fkCalculated);
    });
}

void DBAddCalcFieldFloat(TDataSet* dataset, const QString& name)
{
    traced([&] {
        if (!dataset) throw platform::Exception(QStringLiteral("Dataset não informado"));
        dataset->CreateField(name, TFieldType::ftFloat, 0, TFieldKind::fkCalculated);
    });
}

QString DBCloneRecordToStr(TDataSet* dataset, const QStringList& skip)
{
    return traced(QString(), [&]() -> QString {
        if (!dataset) return QString();
        QString result;
        for (const auto& field : dataset->Fields()) {
            if (skip.contains(field->FieldName(), Qt::CaseInsensitive)) continue;
            result += field->AsString() + QLatin1Char(';');
        }
        return result;
    });
}

void DBCloneStrToRecord(TDataSet* dataset, const QStringList& skip, const QString& text)
{
    traced([&] {
        if (!dataset) return;
        QString rest = text;
        for (const auto& field : dataset->Fields()) {
            if (skip.contains(field->FieldName(), Qt::CaseInsensitive)) continue;
            const qsizetype sep = rest.indexOf(QLatin1Char(';'));
            const QString value = sep < 0 ? rest : rest.left(sep);
            rest = sep < 0 ? QString() : rest.mid(sep + 1);
            field->SetAsString(value);
        }
    });
}

// ---------------------------------------------------------------- next numeric code

QString DBAutoIncrementFieldSQL(const QString& field, const QString& table, int fieldSize)
{
    return traced(QString(), [&]() -> QString {
        QString sql = QStringLiteral("SELECT MAX(CAST(") + field + QStringLiteral(" AS NUMERIC(18,0))) FROM ") + table +
                      QStringLiteral(" WHERE ") + field + QStringLiteral(" SIMILAR TO ") + DBQuotedStr(QStringLiteral("[0-9]+"));
        if (fieldSize > 0)
            sql += QStringLiteral(" AND CHAR_LENGTH(") + field + QStringLiteral(")  < ") + QString::number(fieldSize + 1);
        return sql;
    });
}

// ---------------------------------------------------------------- memory dataset

TOvMemoryDataset::TOvMemoryDataset() = default;

TOvMemoryDataset::~TOvMemoryDataset()
{
    traced([&] { Finish(); });
}

void TOvMemoryDataset::Start()
{
    traced([&] {
        Finish();
        FDataset = std::make_unique<TMemDataset>();
        FDataSource = std::make_unique<TDataSource>(FDataset.get());
    });
}

TFieldDef* TOvMemoryDataset::AddField(const QString& name, TFieldType type, int size)
{
    return traced(static_cast<TFieldDef*>(nullptr), [&] {
        if (!FDataset) throw platform::Exception(QStringLiteral("O dataset em memória não foi iniciado!"));
        return &FDataset->FieldDefs().Add(name, type, size > 0 ? size : 0);
    });
}

void TOvMemoryDataset::Open()
{
    traced([&] {
        if (!FDataset) throw platform::Exception(QStringLiteral("O dataset em memória não foi iniciado!"));
        FDataset->CreateTable();
        FDataset->Open();
    });
}

void TOvMemoryDataset::Empty()
{
    traced([&] {
        if (!FDataset) throw platform::Exception(QStringLiteral("O dataset em memória não foi iniciado!"));
        FDataset->EmptyDataSet();
    });
}

void TOvMemoryDataset::Finish()
{
    traced([&] {
        if (!FDataset) return;
        FDataSource.reset();
        auto dataset = std::move(FDataset);
        dataset->Close();
    });
}

// ---------------------------------------------------------------- memory lookup

TMemoryLookup::TMemoryLookup() = default;

TMemoryLookup::~TMemoryLookup()
{
    traced([&] { DestroyLookup(); });
}

bool TMemoryLookup::CreateLookup(std::unique_ptr<TDataSet> listQuery, const QString& keyFieldName,
                                 const QString& listFieldName)
{
    return traced(false, [&] {
        DestroyLookup();
        if (!listQuery) throw platform::Exception(QStringLiteral("A consulta da lista não foi criada!"));
        FKeyFieldName = keyFieldName;
        FListFieldName = listFieldName;
        FMemory = std::make_unique<TOvMemoryDataset>();
        FMemory->Start();
        if (!FMemory->AddField(keyFieldName, TFieldType::ftString, 36))
            throw platform::Exception(QStringLiteral("Não foi possível criar o campo ") + keyFieldName);
        FMemory->Open();
        FMemory->Dataset()->Edit(); // an empty dataset gets its one record
        FQuery = std::move(listQuery);
        FQuery->Open();
        FListSource = std::make_unique<TDataSource>(FQuery.get());
        return true;
    });
}

QString TMemoryLookup::GetLookupValue() const
{
    return traced(QString(), [&]() -> QString {
        if (!FMemory || !FMemory->Dataset()) return QString();
        const TField& field = FMemory->Dataset()->FieldByName(FKeyFieldName);
        return field.IsNull() ? QString() : field.AsString();
    });
}

void TMemoryLookup::DestroyLookup()
{
    traced([&] {
        if (FMemory) {
            FMemory->Finish();
            FMemory.reset();
        }
        FListSource.reset();
        if (FQuery) {
            auto query = std::move(FQuery);
            query->Close();
        }
    });
}

} // namespace ordavo
