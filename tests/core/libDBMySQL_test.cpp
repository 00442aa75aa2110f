// SQL literals built by the core helpers, read by a real MariaDB server through a MySQL manager
// as the program connects it: a backslash inside a quoted text is an ordinary character there too.
#include "support/temp_install.h"

#include "core/libDB.h"
#include "core/libDBManager.h"
#include "core/libDBQuery.h"
#include "core/libsql.h"
#include "platform/data/MariaServer.h"
#include "platform/data/MemDataset.h"
#include "platform/data/MySQLConnection.h"
#include "support/required.h"

using namespace ordavo;
using platform::data::TMySQLConnection;

namespace {

class MariaDbLiteralsTest : public testsupport::TempInstall {
protected:
    static void SetUpTestSuite()
    {
        FServer = new testsupport::TMariaServer;
        if (!FServer->Start()) std::fprintf(stderr, "MariaDB server not started: %s\n", qPrintable(FServer->Why));
    }
    static void TearDownTestSuite()
    {
        delete FServer;
        FServer = nullptr;
    }

    void SetUp() override
    {
        TempInstall::SetUp();
        ORDAVO_REQUIRE(FServer->Running(), FServer->Why.toStdString());
        static int counter = 0;
        const QString database = QStringLiteral("literais%1").arg(++counter);
        TMySQLConnection admin;
        admin.Settings = FServer->Settings(QString());
        admin.Connect();
        admin.ExecuteDirect(QStringLiteral("CREATE DATABASE ") + database + QStringLiteral(" CHARACTER SET utf8mb4"));
        m.Host = QStringLiteral("127.0.0.1");
        m.Port = FServer->Port;
        m.UserName = QStringLiteral("root");
        m.Database = database;
        m.SetConnection(&connection);
        m.ApplyConfig();
        m.ConnectionOpen(false);
    }
    void TearDown() override
    {
        connection.Disconnect();
        TempInstall::TearDown();
    }

    static testsupport::TMariaServer* FServer;
    TMySQLConnection connection;
    TOvZeosMySQLManager m;
};

testsupport::TMariaServer* MariaDbLiteralsTest::FServer = nullptr;

} // namespace

TEST_F(MariaDbLiteralsTest, SearchTextStaysInsideItsLiteral)
{
    ASSERT_TRUE(m.ExecuteSQL("CREATE TABLE C (ID INT PRIMARY KEY, NOME VARCHAR(40))"));
    ASSERT_TRUE(m.ExecuteSQL("INSERT INTO C VALUES (1, " + DBQuotedStr("C:\\pasta\\") + "), (2, " + DBQuotedStr("d'agua") + ")"));
    ASSERT_EQ(DBGetValueString(&m, "SELECT NOME FROM C WHERE ID = 1"), "C:\\pasta\\");
    struct Case {
        QString text;
        int matches;
    };
    const Case cases[] = {
        // A backslash before the doubled quote would end the literal under the server's default
        // mode and let the rest (OR 1=1, a comment) run as SQL.
        {"zzz\\' OR 1=1)) #", 0},
        {"zzz\\' OR 1=1)) -- ", 0},
        {"--zzz\\' AND 1=0)) #", 2},
        {"pasta", 1},
        {"d'a", 1},
        {"", 2},
    };
    for (const Case& c : cases) {
        const QString condition = sql_desmebra("NOME", c.text);
        EXPECT_EQ(DBRecordCount(&m, "", "C WHERE " + condition), c.matches) << condition.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(MariaDbLiteralsTest, QuotedTextsAndFieldValuesComeBackUnchanged)
{
    EXPECT_EQ(DBGetValueString(&m, "SELECT " + DBQuotedStr("a\\")), "a\\");
    ASSERT_TRUE(m.ExecuteSQL("CREATE TABLE T (ID INT PRIMARY KEY, TEXTO VARCHAR(60))"));
    platform::data::TMemDataset source;
    source.FieldDefs().Add("TEXTO", platform::data::TFieldType::ftString, 60);
    source.Open();
    const QStringList values{"a\\", "\\'", "a\\'b\\", "C:\\novo\\tabela", "d'Ávila \\n\\0", "'\\\\'"};
    int id = 0;
    for (const QString& value : values) {
        source.Append();
        source.FieldByName("TEXTO").SetAsString(value);
        source.Post();
        ASSERT_TRUE(m.ExecuteSQL(QStringLiteral("INSERT INTO T VALUES (%1, %2)").arg(++id).arg(DBFieldToSql(&source.FieldByName("TEXTO")))));
        EXPECT_EQ(DBGetValueString(&m, QStringLiteral("SELECT TEXTO FROM T WHERE ID = %1").arg(id)), value) << value.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
