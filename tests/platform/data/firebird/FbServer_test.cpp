// The server path: a real Firebird server started on 127.0.0.1 with a root folder and security
// database of its own, reached through "host/port:path" connection strings.
#include "FbTestSupport.h"
#include "support/fb_server.h"
#include "support/required.h"

#include "platform/data/firebird/FbStatement.h"
#include "platform/data/firebird/FbTransaction.h"

using namespace platform::data;
using testsupport::TTestServer;

TEST(FbServer, ClientReachesALoopbackServer)
{
    ORDAVO_REQUIRE(!TTestServer::ServerProgram().isEmpty(), "the Firebird server program is not installed");
    fbtest::RootFolder();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TTestServer server(dir.path(), TTestServer::RandomPassword());
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();

    const QString file = dir.filePath(u"remoto.fdb"_qs);
    TFbConnection db;
    db.CreateDatabase(server.Params(file));
    db.ExecuteScript(u"CREATE TABLE T (ID INTEGER, NOME VARCHAR(20)); COMMIT; INSERT INTO T VALUES (1, 'Antônio');"_qs);
    {
        TFbTransaction tr(db);
        TFbStatement ins(tr, u"INSERT INTO T VALUES (:ID, :NOME)"_qs);
        ins.SetParam(u"ID"_qs, 2);
        ins.SetParam(u"NOME"_qs, u"O'Brien"_qs);
        ins.Execute();
        tr.Commit();
    }
    {
        TFbTransaction tr(db);
        TFbStatement sel(tr, u"SELECT LIST(NOME, ','), MAX(A.MON$REMOTE_PROTOCOL) FROM T "
                             "CROSS JOIN MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"_qs);
        sel.Execute();
        ASSERT_TRUE(sel.Fetch());
        EXPECT_EQ(sel.Value(0).toString(), u"Antônio,O'Brien"_qs);
        EXPECT_EQ(sel.Value(1).toString().trimmed(), u"TCPv4"_qs); // over the network, not embedded
    }

    TFbConnectParams wrong = server.Params(file);
    wrong.Password = u"errada"_qs;
    TFbConnection refused;
    try {
        refused.Connect(wrong);
        FAIL() << "connected with a wrong password";
    } catch (const EFbError& e) {
        EXPECT_TRUE(e.message().contains(u"user name and password are not defined"_qs)) << e.message().toStdString();
    }

    // The server goes away under an open connection.
    server.Stop();
    EXPECT_FALSE(db.Ping());
    EXPECT_TRUE(db.ConnectionLost());
    db.Disconnect();
}
