#pragma once
// The libDB unit's helpers over a manager and its datasets: getting, setting and reopening a
// dataset's SQL in place; single-value questions; the Firebird catalogue lists and existence
// tests; and the diagnostic reports about the server.
//
// Every routine reports its errors to the trace facility and returns its default (0, empty,
// false); a failing query cannot be told apart from an empty result by the caller.
//
// Names passed to the catalogue routines are compared as stored by the server (upper case for
// unquoted names) and reach the SQL only as quoted literals.
#include "core/libDBManager.h"
#include "platform/data/DataSet.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ordavo {

// ---------------------------------------------------------------- dataset SQL

// The SQL text of a query dataset; empty for any other dataset.
QString DBGetSQLFromDataset(platform::data::TDataSet* dataset);
// Sets a query dataset's SQL; an open one is closed before and opened again after.
void DBSetSQLToDataset(platform::data::TDataSet* dataset, const QString& sql);
// Puts a query dataset on the manager's connection.
void DBSetConnectionToDataset(TOvAbstractManager* manager, platform::data::TDataSet* dataset);
// Closes and reopens the dataset, adding `condition` (which begins with "AND " or "OR ") unless
// it is already in the SQL, and comes back to the same record (its bookmark, else its record
// number).
void DBReopenDataset(platform::data::TDataSet* dataset, const QString& condition = QString());
// Reads the current row again: an editable query refreshes itself in place; any other dataset is
// reopened on the same record.
void DBRefreshRow(platform::data::TDataSet* dataset);
// The number of rows of the dataset's query: a grouped query counts its fetched rows, any other
// runs "SELECT COUNT(countField) AS TOTAL" over its FROM and WHERE. 0 for a closed or empty one.
int DBRecordCountFromDataset(TOvAbstractManager* manager, platform::data::TDataSet* dataset,
                             const QString& countField = QString());

// ---------------------------------------------------------------- single values
// The first column of the first row; the default for no row, no column, NULL or an error.

// DBGetValueInteger reports a value beyond 32 bits as no valid integer instead of wrapping it.
int DBGetValueInteger(TOvAbstractManager* manager, const QString& sql);
double DBGetValueNumber(TOvAbstractManager* manager, const QString& sql);
QString DBGetValueString(TOvAbstractManager* manager, const QString& sql);
QDateTime DBGetValueDate(TOvAbstractManager* manager, const QString& sql);
QDateTime DBGetValueTime(TOvAbstractManager* manager, const QString& sql);
QDateTime DBGetValueDatetime(TOvAbstractManager* manager, const QString& sql);

// "SELECT COUNT(field) AS TOTAL FROM " + tableText (which may carry a WHERE); COUNT(*) for "".
int DBRecordCount(TOvAbstractManager* manager, const QString& countField, const QString& tableText);
QDateTime DBCurrentDate(TOvAbstractManager* manager);
QDateTime DBCurrentTime(TOvAbstractManager* manager);
// The next numeric code of a text column (DBAutoIncrementFieldSQL): the largest all-digit value
// (shorter than size + 1 characters when size > 0) plus 1; 1 when there is none. Codes of up to
// 18 digits are counted exactly.
qint64 DBAutoIncrementField(TOvAbstractManager* manager, const QString& field, const QString& table, int fieldSize = 0);
// Advances a generator by `step` and returns its new value (step 0 reads it).
int DBIncGenerator(TOvAbstractManager* manager, const QString& generator, int step);
// The first column's non-null values of all rows, one per line.
QString DBGetFieldListValues(TOvAbstractManager* manager, const QString& sql);
// "UPDATE OR INSERT INTO T ( fields ) VALUES ( literals ) " for the dataset's current record,
// every field but the skipped ones and blobs (built, not run).
QString DBUpdateOrInsert(platform::data::TDataSet* dataset, const QStringList& skip);

// ---------------------------------------------------------------- catalogue
// The trimmed values, one per line (joined with "\n"), in the server's order.

QString DBGetTableNames(TOvAbstractManager* manager);
QString DBGetViewNames(TOvAbstractManager* manager);
QString DBGetFieldNames(TOvAbstractManager* manager, const QString& table);
QString DBGetKeyFieldNames(TOvAbstractManager* manager, const QString& table);
QString DBGetGeneratorNames(TOvAbstractManager* manager);
QString DBGetTriggerNames(TOvAbstractManager* manager);
QString DBGetProcedureNames(TOvAbstractManager* manager);
QString DBGetIndexNames(TOvAbstractManager* manager);

bool DBTableExists(TOvAbstractManager* manager, const QString& table);
bool DBFieldExists(TOvAbstractManager* manager, const QString& field, const QString& table);
bool DBTriggerExists(TOvAbstractManager* manager, const QString& trigger);

// ---------------------------------------------------------------- server reports
// Each writes a text table into the temporary folder, opens it with the associated program, shows
// "Gerado com sucesso, ..." and deletes the file after the message. They return the file's text.

// The engine's configuration (name, current value, default), read from the firebird.conf of the
// engine's root: the server has no configuration table.
QString DBExtractFirebirdConfigs(TOvAbstractManager* manager);
QString DBExtractFirebirdConnectedUsers(TOvAbstractManager* manager);
QString DBExtractFirebirdMemoryUsed(TOvAbstractManager* manager);
QString DBExtractFirebirdMemoryUsedSql(TOvAbstractManager* manager);

// The entries of a firebird.conf text: (name, value) of every line that is not a comment.
QList<QPair<QString, QString>> DBFirebirdConfEntries(const QString& confText);

} // namespace ordavo
