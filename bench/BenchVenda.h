#pragma once
// What the till and counter benchmarks share: the installed structure files, the screen
// definitions copied into the run's installation, and an embedded database made from a list of
// installed table, index, trigger and procedure files with the installation's generators.
#include "core/libfiles.h"
#include "platform/data/FbSQLConnection.h"
#include "BenchFirebird.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <initializer_list>
#include "support/test_paths.h"

namespace benchvenda {

// The text of an installed structure file (install/SQL), trimmed; empty when missing.
inline QString Installed(const QString& name)
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/install/SQL/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

// The program's Firebird root and installation folders of the run, with these screen definitions.
inline void PrepareInstallation(std::initializer_list<const char*> estruturas)
{
    benchfb::PrepareRoot();
    ordavo::FileSetExeDir(benchfb::Installation() + QStringLiteral("/Bin"));
    ordavo::FileDirInit();
    QDir().mkpath(ordavo::FileDirEstrutura());
    for (const char* d : estruturas) {
        QFile::remove(ordavo::FileDirEstrutura() + QString::fromLatin1(d));
        QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/") + QString::fromLatin1(d),
                    ordavo::FileDirEstrutura() + QString::fromLatin1(d));
    }
}

// A new database file at `path` with the given table files, then the installation's generators.
inline void CreateDatabase(platform::data::TFbSQLConnection& connection, const QString& path,
                           std::initializer_list<const char*> tabelas)
{
    connection.Settings.Database = path;
    connection.Settings.User = QStringLiteral("SYSDBA");
    connection.CreateDatabase();
    for (const char* f : tabelas) connection.ExecuteDirect(Installed(QString::fromLatin1(f)));
    for (const QString& line : Installed(QStringLiteral("database.txt")).split(u'\n'))
        if (line.startsWith(QLatin1String("GENERATOR;SQL;CREATE;"))) connection.ExecuteDirect(line.section(u';', 3).trimmed());
}

// Runs installed files (indexes, triggers, procedures) in order.
inline void RunInstalled(platform::data::TFbSQLConnection& connection, std::initializer_list<const char*> arquivos)
{
    for (const char* f : arquivos) connection.ExecuteDirect(Installed(QString::fromLatin1(f)));
}

} // namespace benchvenda
