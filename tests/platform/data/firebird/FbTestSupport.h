#pragma once
// Shared by the Firebird tests: the process's own Firebird root (SuperClassic embedded engine),
// prepared once before the client is first used, and a fresh database per fixture.
#include "platform/data/firebird/FbConnection.h"
#include "platform/data/firebird/FbRoot.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fbtest {

inline QString RootFolder()
{
    static QTemporaryDir dir;
    static const QString root = [] {
        const QString folder = dir.path() + QStringLiteral("/firebird");
        platform::data::FirebirdPrepareRoot(folder);
        return folder;
    }();
    return root;
}

inline platform::data::TFbConnectParams LocalParams(const QString& file)
{
    platform::data::TFbConnectParams params;
    params.Database = file;
    params.User = QStringLiteral("SYSDBA");
    return params;
}

// A new empty database in a temporary folder, attached.
class FbDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RootFolder();
        ASSERT_TRUE(FDir.isValid());
        FFile = FDir.filePath(QStringLiteral("test.fdb"));
        FDb.CreateDatabase(LocalParams(FFile));
    }

    QTemporaryDir FDir;
    QString FFile;
    platform::data::TFbConnection FDb;
};

} // namespace fbtest
