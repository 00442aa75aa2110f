#pragma once
// A fresh embedded Firebird database file in a temporary folder, with a Firebird manager
// connected to it, inside a throw-away installation (settings and logs folders, error dialogs
// collected).
#include "support/fb_test_root.h"
#include "support/temp_install.h"

#include "core/libDBManager.h"
#include "platform/data/FbSQLConnection.h"

#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

// One database: its connection and the manager that drives it.
struct TestDatabase {
    std::unique_ptr<platform::data::TFbSQLConnection> Connection;
    std::unique_ptr<ordavo::TOvZeosFirebirdManager> Manager;

    // Creates `path` and connects a manager (the station's own address: the embedded engine).
    static TestDatabase Create(const QString& path, std::unique_ptr<ordavo::TOvZeosFirebirdManager> manager = {})
    {
        FbTestRoot();
        TestDatabase db;
        db.Connection = std::make_unique<platform::data::TFbSQLConnection>();
        db.Connection->Settings.Database = path;
        db.Connection->Settings.User = QStringLiteral("SYSDBA");
        db.Connection->CreateDatabase();
        db.Connection->Disconnect();
        db.Manager = manager ? std::move(manager) : std::make_unique<ordavo::TOvZeosFirebirdManager>();
        db.Manager->Database = path;
        db.Manager->SetConnection(db.Connection.get());
        db.Manager->ApplyConfig();
        db.Manager->ConnectionOpen(false);
        return db;
    }
    void Exec(const QString& sql) { Connection->ExecuteDirect(sql); }
};

class DbTest : public TempInstall {
protected:
    void SetUp() override
    {
        TempInstall::SetUp();
        db = TestDatabase::Create(tmp.filePath(QStringLiteral("test.fdb")));
    }
    void TearDown() override
    {
        ordavo::SetDBScreens({});
        db = TestDatabase();
        TempInstall::TearDown();
    }
    ordavo::TOvZeosFirebirdManager& M() { return *db.Manager; }
    TestDatabase db;
};

} // namespace testsupport
