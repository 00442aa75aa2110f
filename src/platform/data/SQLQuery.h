#pragma once
// Queries and commands over a TSQLConnection.
//
// Parameters are always bound, never written into the SQL text: ":NAME" and "?" markers of the
// SQL (not inside literals or comments) take the values of Params. Setting SQL rebuilds Params
// from the markers, keeping the values of names that stay; a marker without a parameter of its
// name binds NULL; a "?" takes the parameter at its position. Values go to the server as they are
// (an empty text stays an empty text), converted first to the parameter's DataType when one is set.
//
// TSQLQuery opens its SELECT and reads the rows on demand as the cursor moves (a large result
// opens at once and scrolls), with the dataset's fields made from the result columns (see
// TSQLColumn for the types; a NOT NULL column is not a required field: the server checks it, so
// that a trigger or an identity column can still fill it). Editing writes through the configured SQL only:
//   - InsertSQL / UpdateSQL / DeleteSQL: ":FIELD" (or ":NEW_FIELD") is the record's new value,
//     ":OLD_FIELD" the value before the edit; a RETURNING column of InsertSQL or UpdateSQL goes
//     back into the field of the same name (a generated key);
//   - or OnUpdateRecord, which writes the change itself.
// With neither, changes stay in the query's records only (nothing is written). A write that
// fails raises and leaves the dataset in its edit state with the user's values. Before its own
// write, a query still reading its result reads the rest (a read-committed cursor would
// otherwise also return the row just written).
#include "platform/data/DataSet.h"
#include "platform/data/SQLConnection.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace platform::data {

class TParam {
public:
    TParam() = default;
    TParam(const QString& name, TFieldType dataType = TFieldType::ftUnknown) : Name(name), DataType(dataType) {}

    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    QVariant Value;  // invalid = NULL

    bool IsNull() const { return !Value.isValid() || Value.isNull(); }
    void Clear() { Value = QVariant(); }
    void SetValue(const QVariant& value) { Value = value; }
    void SetAsString(const QString& value) { Value = value; }
    void SetAsInteger(int value) { Value = value; }
    void SetAsLargeInt(qint64 value) { Value = value; }
    void SetAsFloat(double value) { Value = value; }
    void SetAsCurrency(platform::Currency value) { Value = QVariant::fromValue(value); }
    void SetAsBoolean(bool value) { Value = value; }
    void SetAsDate(const QDate& value) { Value = value; }
    void SetAsDateTime(const QDateTime& value) { Value = value; }
    void SetAsBytes(const QByteArray& value) { Value = value; }
    QString AsString() const { return Value.toString(); }
    // The value to bind: Value converted to DataType (when set and the value is not null).
    // Raises ESQLError when it does not convert.
    QVariant BindValue() const;
};

class TParams {
public:
    int Count() const { return int(FItems.size()); }
    TParam& operator[](int index) { return FItems.at(std::size_t(index)); }
    const TParam& operator[](int index) const { return FItems.at(std::size_t(index)); }
    // Case-insensitive, a leading ":" ignored; nullptr when there is none.
    TParam* FindParam(const QString& name);
    const TParam* FindParam(const QString& name) const;
    // Raises ESQLError "Parâmetro 'X' não encontrado" when there is none.
    TParam& ParamByName(const QString& name);
    // Adds a parameter (a leading ":" is dropped) and returns it.
    TParam& CreateParam(TFieldType dataType, const QString& name);
    void Clear() { FItems.clear(); }
    // The parameters for the markers of a statement (one per distinct name, in order of first
    // appearance; one per "?"), keeping the values of names already here.
    void Rebuild(const QStringList& markerNames);
    // Binds every position of the statement.
    void Bind(TSQLStatement& statement) const;

private:
    std::vector<TParam> FItems;
};

// How a record is being written.
enum class TUpdateKind { ukModify, ukInsert, ukDelete };

// The record position a query can come back to after it was closed (a reconnection): the key
// values of the current record, and its record number as a fallback.
struct TSQLQueryPosition {
    QString KeyFields;     // ";"-separated; empty: only RecNo counts
    QVariant KeyValues;    // one value or a QVariantList
    int RecNo = 0;
};

class TSQLQuery : public TDataSet, private TSQLConnectionClient {
public:
    // values: the record in field definition order (the handler may change them, e.g. a generated
    // key); old: the stored record when modifying or deleting, nullptr when inserting.
    using TUpdateRecordEvent = std::function<void(TSQLQuery& query, TUpdateKind kind, std::vector<QVariant>& values,
                                                  const std::vector<QVariant>* old)>;

    TSQLQuery() = default;
    explicit TSQLQuery(TSQLConnection* connection, const QString& sql = {});
    ~TSQLQuery() override;

    TSQLConnection* Connection() const { return FConnection; }
    // Closes the query first when it is open.
    void SetConnection(TSQLConnection* connection);

    const QString& SQL() const { return FSQL; }
    // Closes the query, unprepares it (the prepared statement goes back to the connection for the
    // next query or command of the same text) and rebuilds Params.
    void SetSQL(const QString& sql);
    TParams Params;
    TParam& ParamByName(const QString& name) { return Params.ParamByName(name); }

    // Runs a statement that returns no rows (the query is closed first and stays closed); under
    // AutoCommit it is committed.
    void ExecSQL();
    // Records changed by the last ExecSQL, posted record or deleted record; -1 when none ran.
    qint64 RowsAffected() const;
    // Prepares now (Open and ExecSQL prepare when needed).
    void Prepare();
    void Unprepare();
    bool Prepared() const;

    // ---- editing
    QString InsertSQL;
    QString UpdateSQL;
    QString DeleteSQL;
    TUpdateRecordEvent OnUpdateRecord;
    // The key of a record (";"-separated field names), for SavePosition.
    QString KeyFields;

    // ---- coming back after a reconnection
    // The current record's position (by KeyFields when set, else by record number).
    TSQLQueryPosition SavePosition() const;
    // Opens the query when closed and moves to the saved record: the record with the saved key
    // values, else the saved record number (as far as there are records). True when the keyed
    // record was found (or, without key, the record number was reached).
    bool RestorePosition(const TSQLQueryPosition& position);

protected:
    void InternalOpen() override;
    void InternalInitFieldDefs() override;
    void InternalClose() override;
    bool InternalFetch() override;
    void InternalPost(std::vector<QVariant>& values, const TRecord* old) override;
    void InternalDelete(const TRecord& record) override;
    void InternalRefresh() override;
    bool CanModifyStorage() const override { return true; }

private:
    void ConnectionClosing(TSQLConnection& connection, bool destroying) override;
    void TransactionEnding(TSQLConnection& connection) override;
    TSQLConnection& Conn() const;
    TSQLStatement& Statement();
    void Execute();
    void DescribeColumns();
    // A prepared write of the records (insert, update or delete) and where each of its parameters
    // takes its value: a field's new value, a field's old value, or (-1) a parameter of Params.
    struct TUpdateStatement {
        std::unique_ptr<TSQLStatement> Statement;
        QString Sql;
        struct TSource {
            int Index = -1;
            bool Old = false;
        };
        std::vector<TSource> Sources;
    };
    void RunUpdate(const QString& sql, TUpdateStatement& update, std::vector<QVariant>& values,
                   const std::vector<QVariant>* old);
    void ReleaseStatements();
    // Gives the prepared statement (the record writes) back to the connection for the next user.
    void GiveBackStatement();
    void GiveBackUpdates();
    void FetchRest();

    TSQLConnection* FConnection = nullptr;
    QString FSQL;
    std::unique_ptr<TSQLStatement> FStatement;
    quint64 FPreparedEpoch = 0;   // the connection's StatementEpoch when FStatement was taken
    TUpdateStatement FInsert, FUpdate, FDelete;
    quint64 FUpdateEpoch = 0;
    bool FReading = false;  // the cursor is open on the statement
    TSQLStatement* FLastWrite = nullptr; // asked for its count only when RowsAffected is read
};

// A statement without a result (INSERT, UPDATE, DELETE, DDL, EXECUTE PROCEDURE).
class TSQLCommand : private TSQLConnectionClient {
public:
    TSQLCommand() = default;
    explicit TSQLCommand(TSQLConnection* connection, const QString& sql = {});
    ~TSQLCommand() override;
    TSQLCommand(const TSQLCommand&) = delete;
    TSQLCommand& operator=(const TSQLCommand&) = delete;

    TSQLConnection* Connection() const { return FConnection; }
    void SetConnection(TSQLConnection* connection);
    const QString& SQL() const { return FSQL; }
    // Unprepares and rebuilds Params.
    void SetSQL(const QString& sql);
    TParams Params;
    TParam& ParamByName(const QString& name) { return Params.ParamByName(name); }

    // Binds Params and runs the statement (prepared once, run again as often as asked); under
    // AutoCommit it is committed. Values of a returned row (EXECUTE PROCEDURE, RETURNING) are
    // then in Result (by column name) and ResultValues.
    void Execute();
    void ExecSQL() { Execute(); }
    // Records changed by the last Execute; -1 before any.
    qint64 RowsAffected() const;
    QStringList ResultNames;
    std::vector<QVariant> ResultValues;
    QVariant Result(const QString& name) const;

private:
    void ConnectionClosing(TSQLConnection& connection, bool destroying) override;
    void GiveBackStatement();
    std::unique_ptr<TSQLStatement> FStatement;
    TSQLConnection* FConnection = nullptr;
    QString FSQL;
    quint64 FPreparedEpoch = 0;
    bool FExecuted = false;
};

} // namespace platform::data
