#pragma once
// A prepared statement on a transaction. Parameters are always bound: ":NAME" markers (read by
// FbParseParams, so never inside literals or comments) and "?" markers, set by name or position.
// A value travels in the message type its QVariant has (text as UTF-8, integers as BIGINT,
// platform::Currency as NUMERIC(18,4), double, QDate/QTime/QDateTime, bool, QByteArray); the engine
// converts it to the parameter's type, raising its own error when it does not fit. A BLOB
// parameter takes a QString (stored as UTF-8 text) or a QByteArray (stored as is).
//
// Column values come as: SMALLINT, INTEGER -> int; BIGINT -> qint64; NUMERIC/DECIMAL with a scale
// of 1 to 4 -> platform::Currency (exact), larger scales -> double; FLOAT, DOUBLE -> double;
// CHAR, VARCHAR -> QString (OCTETS character set -> QByteArray); BLOB SUB_TYPE TEXT -> QString,
// other BLOBs -> QByteArray; DATE -> QDate; TIME -> QTime; TIMESTAMP -> QDateTime (local);
// BOOLEAN -> bool; NULL -> an invalid QVariant.
#include "platform/base/Currency.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
} // namespace Firebird

namespace platform::data {

class TFbConnection;
class TFbTransaction;

// What the engine describes for a column or parameter. Type is the SQL_* code (without the
// nullable bit); Length is in bytes; Scale is 0 or negative.
struct TFbColumn {
    QString Name;      // the alias (what the select list calls it)
    QString FieldName; // the table column, when there is one
    QString Relation;  // the table, when there is one
    unsigned Type = 0;
    int SubType = 0;
    int Scale = 0;
    unsigned Length = 0;
    unsigned CharSet = 0;
    bool Nullable = true;
};

enum class TFbStatementType { Unknown, Select, Insert, Update, Delete, DDL, ExecProcedure, SelectForUpdate, Other };

class TFbStatement {
public:
    explicit TFbStatement(TFbTransaction& transaction);
    // Prepares `sql` at once.
    TFbStatement(TFbTransaction& transaction, const QString& sql);
    ~TFbStatement();
    TFbStatement(const TFbStatement&) = delete;
    TFbStatement& operator=(const TFbStatement&) = delete;

    // Prepares the statement (starting the transaction when inactive). With namedParams false,
    // ":X" is plain text (procedure bodies) and only "?" markers are parameters.
    void Prepare(const QString& sql, bool namedParams = true);
    bool Prepared() const { return FStatement != nullptr; }
    const QString& SQL() const { return FSql; }
    TFbStatementType StatementType() const { return FType; }

    int ParamCount() const { return int(FParams.size()); }
    const TFbColumn& ParamInfo(int index) const;
    // The name of each position ("" for a "?").
    const QStringList& ParamNames() const { return FParamNames; }
    bool HasParam(const QString& name) const;
    // Position from 0. A null QVariant binds NULL.
    void SetParam(int index, const QVariant& value);
    // Every position of that name (a leading ":" and the case are ignored); raises when the
    // statement has no such parameter.
    void SetParam(const QString& name, const QVariant& value);
    void ClearParams();

    // Runs the statement (starting the transaction when inactive). A statement with a cursor is
    // then read with Fetch; one that returns a single row (EXECUTE PROCEDURE, RETURNING) has it
    // ready for one Fetch.
    void Execute();
    // Moves to the next row; false at the end (the cursor is then closed).
    bool Fetch();
    void Close();
    bool HasCursor() const { return FCursor != nullptr; }
    // Records changed by the last Execute (insert, update, delete).
    qint64 RowsAffected() const;

    int ColumnCount() const { return int(FColumns.size()); }
    const TFbColumn& Column(int index) const;
    // By alias (case ignored, then exact); -1 when absent.
    int ColumnIndex(const QString& name) const;
    bool IsNull(int index) const;
    // The current row's value (see above). Blobs are read when asked for.
    QVariant Value(int index) const;
    QVariant Value(const QString& name) const;

    TFbTransaction& Transaction() const { return FTransaction; }

private:
    friend class TFbConnection;
    struct TSlot {
        unsigned Type = 0;
        int SubType = 0;
        int Scale = 0;
        unsigned Length = 0;
        unsigned CharSet = 0;
        unsigned Offset = 0;
        unsigned NullOffset = 0;
        bool operator==(const TSlot& o) const
        {
            return Type == o.Type && SubType == o.SubType && Scale == o.Scale && Length == o.Length && CharSet == o.CharSet;
        }
    };
    void Drop(); // the attachment went away: forget the handles
    void Release();
    TFbConnection& Conn() const;
    void RequirePrepared() const;
    void BuildInputMessage();
    void WriteParam(int index);
    QByteArray ReadBlob(const unsigned char* id) const;
    void WriteBlob(const QByteArray& data, unsigned char* id);

    TFbTransaction& FTransaction;
    TFbConnection* FConnection; // null once the connection is destroyed
    QString FSql;
    QStringList FParamNames;
    TFbStatementType FType = TFbStatementType::Unknown;
    Firebird::IStatement* FStatement = nullptr;
    Firebird::IResultSet* FCursor = nullptr;
    Firebird::IMessageMetadata* FInDescribed = nullptr;
    Firebird::IMessageMetadata* FInMeta = nullptr;
    Firebird::IMessageMetadata* FOutMeta = nullptr;
    std::vector<TFbColumn> FParams;
    std::vector<QVariant> FParamValues;
    std::vector<TSlot> FInSlots;
    std::vector<TSlot> FNewSlots;       // scratch of BuildInputMessage
    std::vector<QByteArray> FParamBytes; // text of the parameters, scratch of BuildInputMessage
    std::vector<unsigned char> FInBuffer;
    std::vector<TFbColumn> FColumns;
    std::vector<TSlot> FOutSlots;
    std::vector<unsigned char> FOutBuffer;
    bool FHasCursor = false;
    bool FRowReady = false;   // a singleton result waits for its Fetch
    bool FOnRow = false;      // the buffer holds a current row
    qint64 FRowsAffected = 0;
};

} // namespace platform::data
