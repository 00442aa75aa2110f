#pragma once
// The database the Firebird benchmarks read and write: table BIG with QueryRows rows, empty table
// INS for the inserts, on the embedded engine with the program's Firebird root for the whole run.
#include "core/libfirebird.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace benchfb {

constexpr int QueryRows = 100000;
constexpr int InsertRows = 10000;

// The installation of the run (a temporary folder with "Bin"), shared by every benchmark, so that
// the start-up benchmark and the database ones use one Firebird root.
inline QString Installation()
{
    static QTemporaryDir dir;
    static const bool made = QDir(dir.path()).mkpath(QStringLiteral("Bin"));
    (void)made;
    return dir.path();
}

// The program's own Firebird root of that installation, as the start-up makes it.
inline void PrepareRoot() { ordavo::FirebirdPrepareInstallationRoot(Installation()); }

// The SuperClassic / Super comparison runs each mode in a copy of the benchmark program: the
// program's main calls this first; -1 unless it was started as such a copy.
int RunModeChild();

inline const QString CreateTables = QStringLiteral(
    "CREATE TABLE BIG (ID INTEGER NOT NULL, NOME VARCHAR(40), VALOR NUMERIC(18,4), DIA DATE);"
    "CREATE TABLE INS (ID INTEGER NOT NULL, NOME VARCHAR(40), VALOR NUMERIC(18,4), DIA DATE);");

inline const QString FillBig = QStringLiteral(
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
    "INSERT INTO BIG VALUES (:I, 'Cliente número ' || :I, :I * 1.2345, DATEADD(MOD(:I, 3650) DAY TO DATE '2020-01-01'));"
    " I = I + 1; END END");

} // namespace benchfb
