#pragma once
// A fresh embedded Firebird database for the case tests (the core tests' database helper, on the
// one Firebird root of this test program), with the case manager over it, definition files put
// into the installation's "Estrutura" folder, and test cases that record their events.
#include "case/case_support.h"
#include "support/db_fixture.h"
#include "support/test_paths.h"

#include <QFile>
#include <QFileInfo>

namespace casetest {

// One raised event.
struct Raised {
    QString Who;  // "hook" (the global hook) or "case"
    ordavo::TCaseEventCode Code;
    int Phase;
    friend bool operator==(const Raised&, const Raised&) = default;
};

// The database whose key enciphers the secrets of cases without one of their own (the main
// manager; core/libDBSecret.h): `m` while this lives, the installed script of its table in place.
class SecretsDatabase {
public:
    explicit SecretsDatabase(ordavo::TOvAbstractManager* m)
    {
        const QString script = ordavo::FileDirSQL() + QStringLiteral("tb_usuarioacesso.sql");
        QFile::remove(script);
        QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/SQL/tb_usuarioacesso.sql"), script);
        ordavo::SetDBMainManager(m);
    }
    ~SecretsDatabase() { ordavo::SetDBMainManager(nullptr); }
    SecretsDatabase(const SecretsDatabase&) = delete;
    SecretsDatabase& operator=(const SecretsDatabase&) = delete;
};

// A case over a definition file of the fixtures, on the test database, whose handler calls the
// global hook first and records every event; Veto may refuse one.
class TTestCase : public ordavo::TCaseForm {
public:
    TTestCase(const QString& definition, ordavo::TCaseManager* manager) : FManager(manager)
    {
        DefinitionFile = definition;
    }
    void Start() override
    {
        if (Started) return;
        Manager = FManager;
        OnEvent = [this](ordavo::TCaseForm& sender, const QString& name, ordavo::TCaseEventCode code, int phase,
                         ordavo::TCaseObject* obj) {
            ordavo::CaseGlobalEvent(sender, name, code, phase, obj);
            Events.push_back({QStringLiteral("case"), code, phase});
            if (Veto) Veto(code, phase);
        };
        ordavo::TCaseForm::Start();
    }
    // The events of one code, in order.
    QList<int> Phases(ordavo::TCaseEventCode code) const
    {
        QList<int> result;
        for (const Raised& r : Events)
            if (r.Code == code) result << r.Phase;
        return result;
    }

    std::vector<Raised> Events;
    std::function<void(ordavo::TCaseEventCode code, int phase)> Veto;

private:
    ordavo::TCaseManager* FManager;
};

class CaseDbTest : public CaseInstall {
protected:
    void SetUp() override
    {
        CaseInstall::SetUp();
        db = testsupport::TestDatabase::Create(tmp.filePath(QStringLiteral("case.fdb")));
        manager.Manager = db.Manager.get();
    }
    void TearDown() override
    {
        ordavo::SetTrataEvento({});
        ordavo::CaseListScreen = {};
        ordavo::SetDBScreens({});
        db = testsupport::TestDatabase();
        CaseInstall::TearDown();
    }
    // Copies a definition file into the installation's definitions folder.
    void Definition(const QString& source, const QString& name = QString())
    {
        const QString target = ordavo::FileDirEstrutura() + (name.isEmpty() ? QFileInfo(source).fileName() : name);
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
    }
    void Exec(const QString& sql) { db.Exec(sql); }
    // The table of an installed definition, one column per field: booleans SMALLINT, dates DATE,
    // numbers INTEGER, pictures and memos blobs, the rest VARCHAR(200); the key field the key.
    void CreateTableOf(const QString& definition)
    {
        ordavo::TCaseForm d;
        ASSERT_TRUE(d.LoadFromFile(ordavo::FileDirEstrutura() + definition));
        QStringList columns;
        for (const auto& f : d.Fields) {
            if (f->FIELDNAME.isEmpty()) continue;
            QString type = QStringLiteral("VARCHAR(200)");
            switch (f->FIELDTYPE) {
            case ordavo::TCaseFieldType::cftBoolean: type = QStringLiteral("SMALLINT"); break;
            case ordavo::TCaseFieldType::cftDate: type = QStringLiteral("DATE"); break;
            case ordavo::TCaseFieldType::cftNumeric: type = QStringLiteral("INTEGER"); break;
            case ordavo::TCaseFieldType::cftImage:
            case ordavo::TCaseFieldType::cftFile: type = QStringLiteral("BLOB SUB_TYPE 0"); break;
            case ordavo::TCaseFieldType::cftMemo: type = QStringLiteral("BLOB SUB_TYPE 1"); break;
            default: break;
            }
            if (f->FIELDNAME == d.KEYFIELD) type = QStringLiteral("VARCHAR(38) NOT NULL PRIMARY KEY");
            const QString column = f->FIELDNAME + u' ' + type;
            if (!columns.contains(column)) columns << column;
        }
        Exec(QStringLiteral("CREATE TABLE ") + d.TABLENAME + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
             u')');
    }
    int Count(const QString& sql)
    {
        auto q = manager.OpenQuery(sql);
        return q->Fields()[0].AsInteger();
    }

    testsupport::TestDatabase db;
    ordavo::TCaseDBManager manager;
};

} // namespace casetest
