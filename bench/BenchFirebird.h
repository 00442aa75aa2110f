#pragma once
// The database both Firebird benchmarks read and write: table BIG with QueryRows rows, empty table
// INS for the inserts, on the embedded engine with one Firebird root for the whole run.
#include "platform/data/firebird/FbRoot.h"

#include <QString>
#include <QTemporaryDir>

namespace benchfb {

constexpr int QueryRows = 100000;
constexpr int InsertRows = 10000;

// Points the engine at a root folder inside `dir`, unless the run already has one.
inline void PrepareRoot(const QTemporaryDir& dir)
{
    if (qgetenv("FIREBIRD").isEmpty()) platform::data::FirebirdPrepareRoot(dir.filePath(QStringLiteral("firebird")));
}

inline const QString CreateTables = QStringLiteral(
    "CREATE TABLE BIG (ID INTEGER NOT NULL, NOME VARCHAR(40), VALOR NUMERIC(18,4), DIA DATE);"
    "CREATE TABLE INS (ID INTEGER NOT NULL, NOME VARCHAR(40), VALOR NUMERIC(18,4), DIA DATE);");

inline const QString FillBig = QStringLiteral(
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
    "INSERT INTO BIG VALUES (:I, 'Cliente número ' || :I, :I * 1.2345, DATEADD(MOD(:I, 3650) DAY TO DATE '2020-01-01'));"
    " I = I + 1; END END");

} // namespace benchfb
