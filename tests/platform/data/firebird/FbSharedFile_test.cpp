// Two processes of one station write the same embedded database file. The test program starts a
// copy of itself that runs the writer below as a child role.
#include "FbTestSupport.h"
#include "support/child_process.h"

#include "platform/data/firebird/FbStatement.h"
#include "platform/data/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <iostream>

using namespace platform::data;

namespace {
const char* const SharedFileVariable = "ORDAVO_FB_SHARED_FILE";

int CountRows(TFbConnection& db, const QString& where)
{
    TFbTransaction tr(db);
    TFbStatement st(tr, u"SELECT COUNT(*) FROM LOG WHERE "_qs + where);
    st.Execute();
    st.Fetch();
    return st.Value(0).toInt();
}
} // namespace

// The second process: attaches while the first holds its attachment, sees the first one's
// committed row, writes its own.
ORDAVO_CHILD_ROLE(FbSharedFileWriter)
{
    try {
        fbtest::RootFolder();
        TFbConnection db;
        db.Connect(fbtest::LocalParams(QString::fromLocal8Bit(qgetenv(SharedFileVariable))));
        if (CountRows(db, u"ORIGEM = 'pai'"_qs) != 1) {
            std::cerr << "the first process's row is missing" << std::endl;
            return 1;
        }
        TFbTransaction tr(db);
        TFbStatement ins(tr, u"INSERT INTO LOG (ORIGEM) VALUES (:O)"_qs);
        ins.SetParam(u"O"_qs, u"filho"_qs);
        ins.Execute();
        tr.Commit();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        return 1;
    }
}

class FbSharedFile : public fbtest::FbDatabaseTest {};

TEST_F(FbSharedFile, SecondProcessWritesTheOpenFile)
{
    FDb.ExecuteScript(u"CREATE TABLE LOG (ORIGEM VARCHAR(10)); COMMIT; INSERT INTO LOG VALUES ('pai');"_qs);
    // Keep a transaction with uncommitted work open in this process while the other one writes.
    TFbTransaction pending(FDb);
    TFbStatement ins(pending, u"INSERT INTO LOG VALUES ('pendente')"_qs);
    ins.Execute();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(SharedFileVariable), FFile);
    env.remove(u"FIREBIRD"_qs);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    testsupport::StartChild(child, "FbSharedFileWriter");
    ASSERT_TRUE(child.waitForFinished(20000)) << child.readAll().toStdString();
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();

    pending.Commit();
    EXPECT_EQ(CountRows(FDb, u"ORIGEM = 'filho'"_qs), 1);
    EXPECT_EQ(CountRows(FDb, u"1 = 1"_qs), 3);
}
