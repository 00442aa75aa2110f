#include "support/db_fixture.h"

#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/libcrypt.h"
#include "core/libinifile.h"

#include <QCryptographicHash>
#include <QFile>

using namespace ordavo;
using testsupport::DbTest;
using platform::data::TFieldType;

namespace {

QVariant One(TOvAbstractManager& m, const QString& sql)
{
    auto q = m.CreateQuery(sql, false, true);
    if (!q) return QStringLiteral("<no query>");
    q->Open();
    return q->IsEmpty() ? QVariant() : q->Fields()[0].AsVariant();
}

} // namespace

// ---------------------------------------------------------------- settings

class ManagerSettingsTest : public testsupport::TempInstall {};

TEST_F(ManagerSettingsTest, FirebirdDefaultsAndApplyConfig)
{
    TOvZeosFirebirdManager m;
    EXPECT_EQ(m.Port, 3067);
    EXPECT_EQ(m.UserName, "SYSDBA");
    EXPECT_EQ(m.Password, FirebirdDefaults().Password);
    EXPECT_EQ(m.Host, "127.0.0.1");
    EXPECT_EQ(m.GetDatabaseType(), 0);
    EXPECT_FALSE(m.ReconnectSuppressed);

    platform::data::TFbSQLConnection c;
    m.SetConnection(&c);
    m.Database = "/dados/DBGESTAO.FDB";
    m.ApplyConfig();
    m.ApplyConfig();
    EXPECT_EQ(c.Settings.Properties.count("isc_tpb_wait"), 1); // added once
    EXPECT_EQ(c.Settings.Database, "/dados/DBGESTAO.FDB");
    EXPECT_EQ(c.Settings.User, "SYSDBA");
    EXPECT_TRUE(c.Settings.AutoCommit);
    EXPECT_EQ(c.Settings.ClientCodepage, "UTF8");
    EXPECT_TRUE(c.Settings.HostName.isEmpty()); // the station's own address: embedded engine

    m.Host = "servidor";
    m.ApplyConfig();
    EXPECT_EQ(c.Settings.HostName, "servidor");
    EXPECT_EQ(c.Settings.Port, 3067);

    TOvZeosMySQLManager my;
    EXPECT_EQ(my.GetDatabaseType(), 1);
    EXPECT_EQ(my.Port, 0);
    my.SetConnection(&c);
    my.Host = "mysql.local";
    my.ApplyConfig();
    EXPECT_EQ(c.Settings.HostName, "mysql.local");
}

TEST_F(ManagerSettingsTest, LibraryPathWithAccentsFallsBackToTheBareName)
{
    TOvZeosFirebirdManager m;
    m.SetLibraryPath("C:/Programas/fbclient.dll");
    EXPECT_EQ(m.LibraryPath(), "C:/Programas/fbclient.dll");
    m.SetLibraryPath("C:/Programação/fbclient.dll");
    EXPECT_EQ(m.LibraryPath(), "fbclient.dll");
}

TEST_F(ManagerSettingsTest, EncryptedConnectionTextRoundTrip)
{
    TOvZeosFirebirdManager a;
    a.Database = "C:/Dados/DBGESTAO.FDB";
    a.Host = "192.168.0.10";
    a.Password = "s3nh@;=x";
    a.Port = 3050;
    a.UserName = "OPERADOR";
    const QString withPrefix = a.GenerateEncrypted(true);
    ASSERT_TRUE(withPrefix.startsWith("crypt="));
    const QString text = a.GenerateEncrypted(false);
    EXPECT_FALSE(text.contains("s3nh@"));
    // The deciphered form is the INI text with the password enciphered once more.
    const QString ini = DecryptDouble(text);
    EXPECT_TRUE(ini.startsWith("[conexao]\r\nDatabase=C:/Dados/DBGESTAO.FDB\r\nHost=192.168.0.10\r\nPassword="));
    EXPECT_TRUE(ini.endsWith("\r\nPort=3050\r\nUsername=OPERADOR\r\n"));

    TOvZeosFirebirdManager b;
    b.LoadConnectionEncripted(text);
    EXPECT_EQ(b.Encrypted, text);
    EXPECT_TRUE(b.IsEncrypted());
    EXPECT_EQ(b.Database, a.Database);
    EXPECT_EQ(b.Host, a.Host);
    EXPECT_EQ(b.Password, a.Password);
    EXPECT_EQ(b.Port, a.Port);
    EXPECT_EQ(b.UserName, a.UserName);
}

TEST_F(ManagerSettingsTest, ConexaoIni)
{
    const QString file = IniFilePath("conexao.ini");
    TOvZeosFirebirdManager m;
    m.LoadConnectionFromFile(); // missing file: nothing changes
    EXPECT_EQ(m.Host, "127.0.0.1");

    m.Database = "/dados/a.fdb";
    m.Host = "srv";
    m.Password = "segredo123";
    m.Port = 3051;
    m.UserName = "U1";
    m.SaveConnectionToFile();
    const QByteArray stored = Bytes(file);
    EXPECT_FALSE(stored.contains("segredo123")); // never in plain
    EXPECT_TRUE(stored.contains("Host=srv"));
    EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    TOvZeosFirebirdManager r;
    r.LoadConnectionFromFile();
    EXPECT_EQ(r.Database, "/dados/a.fdb");
    EXPECT_EQ(r.Host, "srv");
    EXPECT_EQ(r.Password, "segredo123");
    EXPECT_EQ(r.Port, 3051);
    EXPECT_EQ(r.UserName, "U1");

    // An "Encrypted" key replaces every plain key.
    TOvZeosFirebirdManager e;
    e.Database = "/outro/b.fdb";
    e.Host = "cifrado";
    IniSaveString("conexao.ini", "conexao", "Encrypted", e.GenerateEncrypted(false));
    TOvZeosFirebirdManager r2;
    r2.LoadConnectionFromFile();
    EXPECT_EQ(r2.Host, "cifrado");
    EXPECT_EQ(r2.Database, "/outro/b.fdb");
    EXPECT_TRUE(r2.IsEncrypted());

    // A manager holding an enciphered text writes only that key.
    QFile::remove(file);
    r2.SaveConnectionToFile();
    EXPECT_FALSE(Bytes(file).contains("Host="));
    EXPECT_TRUE(Bytes(file).contains("Encrypted="));
}

TEST_F(ManagerSettingsTest, CryptSHA512)
{
    TOvZeosFirebirdManager m;
    QString digest;
    m.CryptSHA512("abc", digest);
    EXPECT_EQ(digest, "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
                      "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F");
    m.CryptSHA512("d'água", digest);
    EXPECT_EQ(digest, QString::fromLatin1(
                          QCryptographicHash::hash(QString("d'água").toUtf8(), QCryptographicHash::Sha512).toHex().toUpper()));
}

TEST_F(ManagerSettingsTest, CopiesKeepTheClassAndShareTheConnection)
{
    platform::data::TFbSQLConnection c;
    TOvZeosFirebirdManager fb;
    fb.SetConnection(&c);
    fb.Database = "x.fdb";
    fb.Password = "p";
    fb.IsServer = true;
    fb.Encrypted = "abc";
    auto copy = DBCloneDatamanager(&fb);
    ASSERT_NE(dynamic_cast<TOvZeosFirebirdManager*>(copy.get()), nullptr);
    EXPECT_EQ(copy->GetDatabaseType(), 0);
    EXPECT_EQ(static_cast<TOvZeosManager*>(copy.get())->Connection(), &c);
    EXPECT_EQ(copy->Database, "x.fdb");
    EXPECT_EQ(copy->Password, "p");
    EXPECT_TRUE(copy->IsServer);
    EXPECT_TRUE(copy->Encrypted.isEmpty()); // not the enciphered text

    TOvZeosMySQLManager my;
    EXPECT_EQ(DBCloneDatamanager(&my)->GetDatabaseType(), 1);
    EXPECT_NE(dynamic_cast<TOvZeosFirebirdManager*>(DBCloneDatamanagerZeosFB(&my).get()), nullptr);

    c.Settings.Database = "y.fdb";
    c.Settings.Properties << "isc_tpb_wait";
    auto conn = DBCloneConnection(&c);
    ASSERT_NE(conn, nullptr);
    EXPECT_FALSE(conn->Connected());
    EXPECT_EQ(conn->Protocol(), "firebird");
    EXPECT_EQ(conn->Settings.Database, "y.fdb");
    EXPECT_EQ(conn->Settings.Properties, QStringList{"isc_tpb_wait"});
}

TEST(DBSplitScriptTest, TerminatorsQuotesCommentsAndSetTerm)
{
    const QString script = "CREATE TABLE A (X VARCHAR(5));\n"
                           "INSERT INTO A VALUES ('a;b'); -- a comment; with a terminator\n"
                           "/* block; */ INSERT INTO A VALUES ('c');\n"
                           "SET TERM ^ ;\n"
                           "CREATE PROCEDURE P AS BEGIN INSERT INTO A VALUES ('d'); END^\n"
                           "SET TERM ; ^\n"
                           "DELETE FROM A;;  ;";
    const QStringList s = DBSplitScript(script);
    ASSERT_EQ(s.size(), 5) << s.join("|").toStdString();
    EXPECT_EQ(s[0], "CREATE TABLE A (X VARCHAR(5))");
    EXPECT_EQ(s[1], "INSERT INTO A VALUES ('a;b')");
    EXPECT_TRUE(s[2].endsWith("INSERT INTO A VALUES ('c')"));
    EXPECT_EQ(s[3], "CREATE PROCEDURE P AS BEGIN INSERT INTO A VALUES ('d'); END");
    EXPECT_EQ(s[4], "DELETE FROM A");
}

// ---------------------------------------------------------------- commands

using ManagerTest = DbTest;

TEST_F(ManagerTest, ExecuteSqlAndScripts)
{
    EXPECT_TRUE(M().ExecuteSQL("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, S VARCHAR(20))"));
    qint64 rows = 0;
    EXPECT_TRUE(M().ExecuteSQL("INSERT INTO T VALUES (1, 'a')", rows));
    EXPECT_EQ(rows, 1);
    EXPECT_FALSE(M().ExecuteSQL("INSERT INTO T VALUES (1, 'dup')", rows)); // reported, false
    EXPECT_EQ(errors.size(), 1);
    errors.clear();

    // A failing statement is shown and skipped; the others run; ":X" is plain text.
    EXPECT_TRUE(M().ExecuteScript("INSERT INTO T VALUES (2, ':X');\n"
                                  "INSERT INTO T VALUES (1, 'dup');\n"
                                  "SET TERM ^ ;\n"
                                  "EXECUTE BLOCK AS BEGIN INSERT INTO T VALUES (3, 'c'); END^\n"
                                  "SET TERM ; ^\n"
                                  "INSERT INTO T VALUES (4, 'd');"));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(One(M(), "SELECT LIST(ID || S, ',') FROM (SELECT ID, S FROM T ORDER BY ID)").toString(), "1a,2:X,3c,4d");
}

TEST_F(ManagerTest, ExecuteSqlParamsBindsAndEmptyTextIsNull)
{
    db.Exec("CREATE TABLE P (ID INTEGER NOT NULL PRIMARY KEY, S VARCHAR(20), M BLOB SUB_TYPE TEXT, N NUMERIC(15,2), "
            "D DATE)");
    EXPECT_TRUE(M().ExecuteSQLParams("INSERT INTO P (ID, S, M, N, D) VALUES (:ID, :S, :M, :N, :D)",
                                     {":ID", "S", ":M", ":N", ":D"}, {1, "", "", 0, QVariant()},
                                     {TFieldType::ftInteger, TFieldType::ftString, TFieldType::ftMemo,
                                      TFieldType::ftFloat, TFieldType::ftDate}));
    EXPECT_EQ(One(M(), "SELECT COUNT(*) FROM P WHERE S IS NULL AND M IS NULL AND N = 0 AND D IS NULL").toInt(), 1);

    EXPECT_TRUE(M().ExecuteSQLParams("INSERT INTO P (ID, S, D) VALUES (:ID, :S, :D)", {"ID", "S", "D"},
                                     {2, "ação d'água", QDate(2025, 3, 15)},
                                     {TFieldType::ftInteger, TFieldType::ftString, TFieldType::ftDate}));
    EXPECT_EQ(One(M(), "SELECT S FROM P WHERE ID = 2").toString(), "ação d'água");
    EXPECT_EQ(One(M(), "SELECT OCTET_LENGTH(S) FROM P WHERE ID = 2").toInt(), 14); // UTF-8 bytes
    EXPECT_EQ(One(M(), "SELECT D FROM P WHERE ID = 2").toDate(), QDate(2025, 3, 15));

    EXPECT_FALSE(M().ExecuteSQLParams("INSERT INTO P (ID) VALUES (:ID)", {"ID"}, {2}, {TFieldType::ftInteger}));
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(ManagerTest, ExecuteScriptParamsStopsAtTheFirstFailureAndRollsBack)
{
    db.Exec("CREATE TABLE P (ID INTEGER NOT NULL PRIMARY KEY, S VARCHAR(20))");
    EXPECT_TRUE(M().ExecuteScriptParams("INSERT INTO P VALUES (:A, :S); INSERT INTO P VALUES (:B, :S);", {"A", "B", "S"},
                                        {1, 2, "x"}, {TFieldType::ftInteger, TFieldType::ftInteger, TFieldType::ftString}));
    EXPECT_EQ(One(M(), "SELECT COUNT(*) FROM P WHERE S = 'x'").toInt(), 2);
    EXPECT_FALSE(M().ExecuteScriptParams("INSERT INTO P VALUES (:A, 'y'); INSERT INTO P VALUES (:B, 'y');", {"A", "B"},
                                         {3, 1}, {TFieldType::ftInteger, TFieldType::ftInteger}));
    EXPECT_EQ(One(M(), "SELECT COUNT(*) FROM P WHERE S = 'y'").toInt(), 0); // the first one rolled back too
    EXPECT_FALSE(db.Connection->InTransaction());
}

TEST_F(ManagerTest, CreateQueryMakesFieldsWithoutOpening)
{
    db.Exec("CREATE TABLE Q (ID INTEGER NOT NULL, NOME VARCHAR(30) NOT NULL)");
    auto q = M().CreateQuery("SELECT ID, NOME FROM Q", true, true);
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(q->Active());
    ASSERT_EQ(q->FieldCount(), 2);
    EXPECT_EQ(q->Fields()[1].Size(), 30);
    EXPECT_FALSE(q->Fields()[1].Required);
    EXPECT_TRUE(q->ReadOnly);
    auto e = M().CreateQuery("", true, false);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->ReadOnly);
    EXPECT_EQ(e->FieldCount(), 0);
}

// The server drops the connection (its attachment is killed from another one): TestConnection
// reconnects, and the query comes back on the record it showed.
TEST_F(ManagerTest, TestConnectionReconnectsAfterTheAttachmentIsKilled)
{
    db.Exec("CREATE TABLE R (ID INTEGER NOT NULL PRIMARY KEY)");
    db.Exec("INSERT INTO R SELECT ROW_NUMBER() OVER () FROM RDB$RELATIONS ROWS 10");
    int reconnects = 0;
    db.Connection->AfterReconnect = [&](platform::data::TSQLConnection&) { ++reconnects; };
    QStringList panel;
    TDBScreens screens;
    screens.StatusShow = [&](const QString& t) { panel << t; };
    SetDBScreens(screens);

    auto q = M().CreateQuery("SELECT ID FROM R ORDER BY ID", false, true);
    ASSERT_NE(q, nullptr);
    q->KeyFields = "ID";
    q->Open();
    q->MoveBy(6);
    ASSERT_EQ(q->FieldByName("ID").AsInteger(), 7);
    const auto saved = q->SavePosition();

    platform::data::TFbSQLConnection killer;
    killer.Settings = db.Connection->Settings;
    killer.Connect();
    EXPECT_GE(killer.ExecuteDirect("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"), 1);
    killer.Disconnect();

    EXPECT_TRUE(M().TestConnection(q.get()));
    EXPECT_EQ(reconnects, 1);
    EXPECT_FALSE(q->Active()); // closed by the test, reopened by its owner
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(panel, (QStringList{"Desconectando...", "Reconectando..."}));
    EXPECT_TRUE(q->RestorePosition(saved));
    EXPECT_EQ(q->FieldByName("ID").AsInteger(), 7);
    EXPECT_EQ(One(M(), "SELECT COUNT(*) FROM R").toInt(), 10);

    // Suppressed reconnection: the connection stays down and the failure is shown.
    M().ReconnectSuppressed = true;
    M().ConnectionClose();
    EXPECT_FALSE(M().TestConnection(nullptr));
    EXPECT_EQ(errors, QStringList{"Não foi possível estabelecer a conexão com o banco de dados!"});
    EXPECT_EQ(M().CreateQuery("SELECT 1 FROM RDB$DATABASE", false, true), nullptr);
}

// ---------------------------------------------------------------- Connect

TEST_F(ManagerTest, ConnectOnTheServerStationWithoutSettingsNeedsNoDialog)
{
    M().ConnectionClose();
    int dialogs = 0;
    TDBScreens screens;
    screens.ConnectionDialog = [&](TOvAbstractManager&, int) { return ++dialogs, false; };
    SetDBScreens(screens);
    M().IsServer = true;
    M().Host = "";
    M().Connect(0, false);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(M().Host, "127.0.0.1");
    EXPECT_TRUE(db.Connection->Connected());
}

TEST_F(ManagerTest, ConnectOnAClientStationAsksAndEndsTheProgramWhenCancelled)
{
    M().ConnectionClose();
    QList<int> modes;
    int terminated = 0;
    TDBScreens screens;
    screens.ConnectionDialog = [&](TOvAbstractManager&, int mode) { return modes << mode, false; };
    screens.Terminate = [&] { ++terminated; };
    SetDBScreens(screens);
    M().Connect(0, false);
    EXPECT_EQ(modes, QList<int>{1});
    EXPECT_EQ(terminated, 1);
    EXPECT_FALSE(db.Connection->Connected());
}

TEST_F(ManagerTest, ConnectFailureShowsTheErrorAndAsksAgain)
{
    M().ConnectionClose();
    const QString good = M().Database;
    M().Database = tmp.filePath("missing.fdb");
    M().SaveConnectionToFile(); // the station has settings, but they are wrong
    QList<int> modes;
    TDBScreens screens;
    screens.ConnectionDialog = [&](TOvAbstractManager& m, int mode) {
        modes << mode;
        m.Database = good;
        return true;
    };
    SetDBScreens(screens);
    M().Connect(2, false);
    // Mode 2 shows the full form first even though the file exists; then the first attempt fails.
    ASSERT_EQ(modes, (QList<int>{2}));
    EXPECT_TRUE(db.Connection->Connected());
    EXPECT_TRUE(errors.isEmpty());

    M().ConnectionClose();
    M().Database = tmp.filePath("missing.fdb");
    M().SaveConnectionToFile();
    modes.clear();
    M().Connect(0, false);
    EXPECT_EQ(modes, QList<int>{1});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Erro ao conectar: \n")) << errors[0].toStdString();
    EXPECT_TRUE(db.Connection->Connected());
    TOvZeosFirebirdManager saved;
    saved.LoadConnectionFromFile();
    EXPECT_EQ(saved.Database, good); // the confirmed settings were saved
}

// A query on a second connection (a copy of the main one): TestConnection re-establishes that
// connection, through a copy of the manager, and leaves the main one alone.
TEST_F(ManagerTest, TestConnectionOfAQueryOnAnotherConnection)
{
    auto second = DBCloneConnection(db.Connection.get());
    ASSERT_NE(second, nullptr);
    second->Connect();
    platform::data::TSQLQuery q(second.get(), "SELECT 1 FROM RDB$DATABASE");
    q.Open();
    second->Disconnect();
    EXPECT_FALSE(q.Active());
    EXPECT_TRUE(M().TestConnection(&q));
    EXPECT_TRUE(second->Connected());
    EXPECT_TRUE(db.Connection->Connected());
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsInteger(), 1);
}

TEST_F(ManagerTest, ConnectWithAnEncryptedTextUsesNoSettingsFile)
{
    M().ConnectionClose();
    TOvZeosFirebirdManager source;
    source.Database = M().Database;
    source.UserName = "SYSDBA";
    TOvZeosFirebirdManager m;
    m.SetConnection(db.Connection.get());
    m.Host = "";
    m.LoadConnectionEncripted(source.GenerateEncrypted(false));
    int dialogs = 0;
    TDBScreens screens;
    screens.ConnectionDialog = [&](TOvAbstractManager&, int) { return ++dialogs, false; };
    SetDBScreens(screens);
    m.Connect(0, true);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(db.Connection->Connected());
    EXPECT_FALSE(QFile::exists(IniFilePath("conexao.ini")));
    EXPECT_EQ(m.Host, "127.0.0.1");
}
