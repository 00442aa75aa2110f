#pragma once
// The database layer's dataset helpers: the one SQL-literal helper, the SELECT splitter, field
// kinds with their SQL literals and formats, the shared display objects of percentages,
// quantities and money, persistent and calculated fields, record copies through one text, the
// scratch memory dataset and the stand-alone memory lookup.
//
// Every public routine reports its errors to the trace facility and returns its default (false,
// 0, empty text, none); nothing here raises to the caller.
//
// User text never goes into SQL text except through DBQuotedStr. The splitter treats quoted
// texts ('...') and quoted names ("...") as opaque, so nothing a user types into a literal can
// move a clause boundary.
#include "platform/data/DataSet.h"
#include "platform/data/MemDataset.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace ordavo {

// ---------------------------------------------------------------- SQL literals

// The text as an SQL string literal: enclosed in single quotes, inner quotes doubled
// ("d'agua" -> 'd''agua'). The one way the program puts a text into SQL.
QString DBQuotedStr(const QString& text);

// ---------------------------------------------------------------- SELECT splitter

// The clauses of one SELECT. Every clause text begins with its own keyword as written in the
// source and keeps the source's spacing and line breaks; an absent clause is empty.
class TOvSelectSQL {
public:
    int Skip = 0;          // the value after SKIP in the select list, 0 when none
    int First = 0;         // the value after FIRST in the select list, 0 when none
    QString WithClause;    // WITH ... up to SELECT
    QString SelectClause;  // SELECT ... up to FROM (FIRST and SKIP stay in it)
    QString FromClause;    // FROM ... up to the next clause (joins included)
    QString WhereClause;
    QString OrderClause;
    QString HavingClause;  // only when HAVING comes before GROUP
    QString GroupClause;   // GROUP ... (a HAVING after GROUP BY stays here)
};

// Splits a SELECT text into its clauses. A keyword counts only at parenthesis depth 0, outside
// quoted texts and names, as a whole word (WHERE( counts, ORDER_ID does not). A text that is no
// SELECT gives empty clauses; an error gives none.
std::unique_ptr<TOvSelectSQL> DBExtractSQL(const QString& sql);
// The clauses joined again, each on its own line ending in CR LF: WITH (when present), SELECT,
// FROM, then WHERE, HAVING, GROUP and ORDER when present.
QString DBCombineSQL(const TOvSelectSQL& select);
// The SQL with one more condition joined by AND: a text that is itself a WHERE clause gets
// " AND " + condition; a SELECT gets it on its WHERE clause, or a new "WHERE " + condition
// (before GROUP and ORDER).
QString DBAddConditionToSQL(const QString& sql, const QString& condition);
// The first table after FROM, without alias or join ("SELECT * FROM T X JOIN U ..." -> "T").
QString DBExtractSQLTable(const QString& sql);

// ---------------------------------------------------------------- field kinds

// Field kinds of DBFieldAsType.
constexpr int DBKindText = 0;
constexpr int DBKindMemo = 1;
constexpr int DBKindFloat = 2;
constexpr int DBKindCurrency = 3;
constexpr int DBKindPercent = 4;
constexpr int DBKindBlob = 5;
constexpr int DBKindBoolean = 6;
constexpr int DBKindDate = 7;
constexpr int DBKindTime = 8;
constexpr int DBKindDateTime = 9;
constexpr int DBKindInteger = 10;
constexpr int DBKindUnknown = 11;

// The kind of a field (11 for none). Float fields count as currency when their type is
// currency or their currency flag is set; with useDisplayText on an open dataset, a float field
// whose display text holds the currency symbol is currency and one ending in "%" is percentage.
int DBFieldAsType(const platform::data::TField* field, bool useDisplayText = false);
// True for the kinds whose SQL literal is quoted: text, memo, blob, date, time, date-time.
bool DBFieldAsQuoted(const platform::data::TField* field);
// The width of a text field (string, fixed char, wide string, fixed wide char); 0 otherwise.
int DBFieldSize(const platform::data::TField* field);
// The current value as an SQL literal: NULL for null and blobs; dates 'MM/DD/YYYY', times
// 'HH:NN:SS', date-times 'MM/DD/YYYY HH:NN:SS:ZZZ'; numbers with "." as decimal mark and no
// thousands separator whatever the regional format; texts quoted through DBQuotedStr.
QString DBFieldToSql(const platform::data::TField* field);

// ---------------------------------------------------------------- display objects
// Hang them on a field's OnGetText: field.OnGetText = std::ref(FieldPercent). A null value shows
// as an empty text.

class TFieldPercent {
public:
    // ",0.##%": 12.5 -> "12,5%".
    void GetText(platform::data::TField& sender, QString& text, bool displayText) const;
    void operator()(platform::data::TField& f, QString& t, bool d) const { GetText(f, t, d); }
};

class TFieldQtde {
public:
    // ",0.######": up to six decimals.
    void GetText(platform::data::TField& sender, QString& text, bool displayText) const;
    void operator()(platform::data::TField& f, QString& t, bool d) const { GetText(f, t, d); }
};

class TFieldCurrency {
public:
    // The regional money format with 2 decimals ("R$ 1.234,50" in the Brazilian format).
    void GetText(platform::data::TField& sender, QString& text, bool displayText) const;
    void operator()(platform::data::TField& f, QString& t, bool d) const { GetText(f, t, d); }
};

extern TFieldPercent FieldPercent;
extern TFieldQtde FieldQtde;
extern TFieldCurrency FieldCurrency;

// ---------------------------------------------------------------- formats

// The edit format of numeric fields; the regional short date, short time or both for date,
// time and date-time fields; empty for others.
QString DBGetFieldEditFormat(const platform::data::TField* field);
// Sets the edit format of numeric, date, time and date-time fields; ignored for others.
void DBSetFieldEditFormat(platform::data::TField* field, const QString& format);
// The display format of numeric, date, time and date-time fields; empty for others.
QString DBGetFieldDisplayFormat(const platform::data::TField* field);
void DBSetFieldDisplayFormat(platform::data::TField* field, const QString& format);
// The currency flag of float, currency, BCD and FMT BCD fields; false for others.
bool DBGetFieldCurrency(const platform::data::TField* field);
void DBSetFieldCurrency(platform::data::TField* field, bool value);

// ---------------------------------------------------------------- fields

// On a closed dataset without field objects, when forced or when its field definitions are not
// up to date: reads the definitions from the storage (without opening) and creates one
// persistent field per definition, none of them required. Otherwise nothing.
void DBUpdateFieldDefs(platform::data::TDataSet* dataset, bool force = false);
// Adds a calculated wide-text field / float field to the closed dataset.
void DBAddCalcFieldStr(platform::data::TDataSet* dataset, const QString& name, int size);
void DBAddCalcFieldFloat(platform::data::TDataSet* dataset, const QString& name);
// The current record's values as text, in field order, each followed by ";", leaving out the
// fields named in `skip` (case ignored).
QString DBCloneRecordToStr(platform::data::TDataSet* dataset, const QStringList& skip);
// The reverse, into the record being edited or inserted: each field not skipped takes the text
// up to the next ";"; fields past the last value get an empty text.
void DBCloneStrToRecord(platform::data::TDataSet* dataset, const QStringList& skip, const QString& text);

// ---------------------------------------------------------------- next numeric code

// The SELECT that reads the largest numeric code of a text column: only values made of digits
// count, and with a size above 0 only values shorter than size + 1 characters. Its one value
// (NULL when none) gives the next code as round(value) + 1.
QString DBAutoIncrementFieldSQL(const QString& field, const QString& table, int fieldSize);

// ---------------------------------------------------------------- memory dataset

// A scratch table in memory with its data source, defined field by field.
class TOvMemoryDataset {
public:
    TOvMemoryDataset();
    ~TOvMemoryDataset();
    TOvMemoryDataset(const TOvMemoryDataset&) = delete;
    TOvMemoryDataset& operator=(const TOvMemoryDataset&) = delete;

    // Creates the dataset and its data source, linked.
    void Start();
    // Adds a field definition (the size only when above 0) and returns it, so that the caller can
    // still complete it before Open; none when not started or the name is taken.
    platform::data::TFieldDef* AddField(const QString& name, platform::data::TFieldType type, int size = 0);
    // Makes the table from the definitions and opens it.
    void Open();
    // Deletes every record; the dataset stays open and keeps its fields.
    void Empty();
    // When started: closes the dataset and frees it and its data source.
    void Finish();

    bool Started() const { return FDataset != nullptr; }
    platform::data::TMemDataset* Dataset() const { return FDataset.get(); }
    platform::data::TDataSource* DataSource() const { return FDataSource.get(); }

private:
    std::unique_ptr<platform::data::TMemDataset> FDataset;
    std::unique_ptr<platform::data::TDataSource> FDataSource;
};

// A stand-alone chooser: a lookup box writes the chosen key into a one-field memory dataset
// instead of a database record, listing the rows of a query. The box binds to DataSource() and
// KeyFieldName() (its data field), and to ListSource(), KeyFieldName() and ListFieldName() (its
// list).
class TMemoryLookup {
public:
    TMemoryLookup();
    ~TMemoryLookup();
    TMemoryLookup(const TMemoryLookup&) = delete;
    TMemoryLookup& operator=(const TMemoryLookup&) = delete;

    // Keeps the key field name; makes the memory dataset with one text field of that name, 36
    // characters wide (a record key), opened and in edit state; opens the list query (made by the
    // database manager, read only) and gives it a data source. False on failure.
    bool CreateLookup(std::unique_ptr<platform::data::TDataSet> listQuery, const QString& keyFieldName,
                      const QString& listFieldName);
    // The chosen key; empty while nothing was chosen.
    QString GetLookupValue() const;
    // Frees the memory dataset, closes and frees the query and its data source.
    void DestroyLookup();

    TOvMemoryDataset* Memory() const { return FMemory.get(); }
    platform::data::TDataSource* DataSource() const { return FMemory ? FMemory->DataSource() : nullptr; }
    platform::data::TDataSet* Query() const { return FQuery.get(); }
    platform::data::TDataSource* ListSource() const { return FListSource.get(); }
    const QString& KeyFieldName() const { return FKeyFieldName; }
    const QString& ListFieldName() const { return FListFieldName; }

private:
    std::unique_ptr<platform::data::TDataSet> FQuery;
    std::unique_ptr<platform::data::TDataSource> FListSource;
    std::unique_ptr<TOvMemoryDataset> FMemory;
    QString FKeyFieldName;
    QString FListFieldName;
};

} // namespace ordavo
