#pragma once
// The installed structure on a test database: the tables, triggers and procedures of install/SQL
// named by the test, each file run as the structure script runs it (one statement a file), and
// the installed screen definitions copied into the installation's "Estrutura" folder.
#include "case/case_db.h"
#include "core/libDB.h"

#include <QFile>
#include "support/test_paths.h"

namespace casetest {

inline QString InstalledSql(const QString& name)
{
    QFile file(testsupport::SourceDir() + QStringLiteral("/install/SQL/") + name);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

class StructureDbTest : public CaseDbTest {
protected:
    // Runs the named files of install/SQL in order.
    void Structure(const QStringList& files)
    {
        for (const QString& f : files) {
            const QString sql = InstalledSql(f);
            ASSERT_FALSE(sql.isEmpty()) << f.toStdString();
            Exec(sql);
        }
    }
    // Copies installed screen definitions.
    void Installed(const QStringList& definitions)
    {
        for (const QString& d : definitions)
            Definition(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/") + d);
    }
    // A global setting's stored value (table AJUSTE of the installed structure).
    void Setting(const QString& key, const QString& value)
    {
        Exec(QStringLiteral("UPDATE OR INSERT INTO AJUSTE (AJU_UUID, AJU_VALOR) VALUES (") + ordavo::DBQuotedStr(key) +
             QStringLiteral(", ") + ordavo::DBQuotedStr(value) + QStringLiteral(") MATCHING (AJU_UUID)"));
    }
    QString Value(const QString& sql)
    {
        auto q = manager.OpenQuery(sql);
        return q->IsEmpty() ? QString() : q->Fields()[0].AsString();
    }
};

} // namespace casetest
