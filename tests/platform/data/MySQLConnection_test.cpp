// The MySQL connection of the SQL layer against a real MariaDB server, started by the suite on a
// loopback port with a throw-away data folder (required under CI).
#include "platform/data/MariaServer.h"
#include "platform/data/MySQLConnection.h"
#include "platform/data/SQLQuery.h"
#include "support/required.h"

#include <gtest/gtest.h>

using namespace platform::data;
using platform::Currency;
using testsupport::TMariaServer;

namespace {

class MySQLTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FServer = new TMariaServer;
        if (!FServer->Start()) std::fprintf(stderr, "MariaDB server not started: %s\n", qPrintable(FServer->Why));
    }
    static void TearDownTestSuite()
    {
        delete FServer;
        FServer = nullptr;
    }

    void SetUp() override
    {
        ORDAVO_REQUIRE(FServer->Running(), FServer->Why.toStdString());
        static int counter = 0;
        FDatabase = u"teste%1"_qs.arg(++counter);
        TMySQLConnection admin;
        admin.Settings = FServer->Settings(QString());
        admin.Connect();
        admin.ExecuteDirect(u"CREATE DATABASE "_qs + FDatabase + u" CHARACTER SET utf8mb4"_qs);
        FDb.Settings = FServer->Settings(FDatabase);
        FDb.Connect();
    }

    std::unique_ptr<TSQLConnection> Other() const
    {
        auto other = FDb.Clone();
        other->Connect();
        return other;
    }

    static QVariant Scalar(TSQLConnection& db, const QString& sql)
    {
        TSQLQuery q(&db, sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields()[0].AsVariant();
    }

    static TMariaServer* FServer;
    QString FDatabase;
    TMySQLConnection FDb;
};

TMariaServer* MySQLTest::FServer = nullptr;

} // namespace

TEST_F(MySQLTest, BoundValuesComeBackWithTheirTypes)
{
    FDb.ExecuteDirect(u"CREATE TABLE T (ID INT NOT NULL PRIMARY KEY, BIG BIGINT, PEQ SMALLINT, ATIVO BOOLEAN, "
                      "PRECO DECIMAL(15,2), VALOR DECIMAL(18,4), TAXA DECIMAL(20,6), REAL_ DOUBLE, NOME VARCHAR(40), "
                      "SIGLA CHAR(3), OBS TEXT, FOTO BLOB, DIA DATE, HORA TIME, MOMENTO DATETIME(3)) ENGINE=InnoDB"_qs);
    const QString hostile = u"Conceição D'Ávila\"; DROP TABLE T; --"_qs;
    const QString obs = u"linha – ção\n"_qs.repeated(100); // longer than the first read buffer
    QByteArray foto;
    for (int i = 0; i < 1000; ++i) foto.append(char(i * 7));
    const QDateTime momento(QDate(2024, 2, 29), QTime(23, 59, 58, 123));

    TSQLCommand ins(&FDb, u"INSERT INTO T VALUES (:ID, :BIG, :PEQ, :ATIVO, :PRECO, :VALOR, :TAXA, :REAL, :NOME, :SIGLA, "
                          ":OBS, :FOTO, :DIA, :HORA, :MOMENTO)"_qs);
    ASSERT_EQ(ins.Params.Count(), 15);
    ins.ParamByName(u"ID"_qs).SetAsInteger(1);
    ins.ParamByName(u"BIG"_qs).SetAsLargeInt(Q_INT64_C(9000000000000000001));
    ins.ParamByName(u"PEQ"_qs).SetAsInteger(-7);
    ins.ParamByName(u"ATIVO"_qs).SetAsBoolean(true);
    ins.ParamByName(u"PRECO"_qs).SetAsCurrency(Currency::FromRaw(123400));
    ins.ParamByName(u"VALOR"_qs).SetAsCurrency(Currency::FromRaw(Q_INT64_C(92233720368547758)));
    ins.ParamByName(u"TAXA"_qs).SetAsFloat(0.125);
    ins.ParamByName(u"REAL"_qs).SetAsFloat(1.5e-3);
    ins.ParamByName(u"NOME"_qs).SetAsString(hostile);
    ins.ParamByName(u"SIGLA"_qs).SetAsString(u""_qs);
    ins.ParamByName(u"OBS"_qs).SetAsString(obs);
    ins.ParamByName(u"FOTO"_qs).SetAsBytes(foto);
    ins.ParamByName(u"DIA"_qs).SetAsDate(QDate(1900, 1, 1));
    ins.ParamByName(u"HORA"_qs).SetValue(QTime(7, 8, 9));
    ins.ParamByName(u"MOMENTO"_qs).SetAsDateTime(momento);
    ins.Execute();
    EXPECT_EQ(ins.RowsAffected(), 1);
    for (int i = 1; i < ins.Params.Count(); ++i) ins.Params[i].Clear();
    ins.ParamByName(u"ID"_qs).SetAsInteger(2);
    ins.Execute();

    TSQLQuery q(&FDb, u"SELECT * FROM T ORDER BY ID"_qs);
    q.Open();
    struct Case {
        const char* name;
        TFieldType type;
        int size;
        QVariant value;
    };
    const Case cases[] = {
        {"ID", TFieldType::ftInteger, 0, 1},
        {"BIG", TFieldType::ftLargeint, 0, QVariant(Q_INT64_C(9000000000000000001))},
        {"PEQ", TFieldType::ftSmallint, 0, -7},
        {"ATIVO", TFieldType::ftBoolean, 0, true},
        {"PRECO", TFieldType::ftBCD, 2, QVariant::fromValue(Currency::FromRaw(123400))},
        {"VALOR", TFieldType::ftBCD, 4, QVariant::fromValue(Currency::FromRaw(Q_INT64_C(92233720368547758)))},
        {"TAXA", TFieldType::ftFMTBcd, 6, 0.125},
        {"REAL_", TFieldType::ftFloat, 0, 1.5e-3},
        {"NOME", TFieldType::ftString, 40, hostile},
        {"SIGLA", TFieldType::ftFixedChar, 3, u""_qs}, // "" stays "" (not NULL)
        {"OBS", TFieldType::ftMemo, 0, obs},
        {"FOTO", TFieldType::ftBlob, 0, foto},
        {"DIA", TFieldType::ftDate, 0, QDate(1900, 1, 1)},
        {"HORA", TFieldType::ftTime, 0, QTime(7, 8, 9)},
        {"MOMENTO", TFieldType::ftDateTime, 0, momento},
    };
    for (const Case& c : cases) {
        const TFieldDef* def = q.FieldDefs().Find(QString::fromLatin1(c.name));
        ASSERT_NE(def, nullptr) << c.name;
        EXPECT_EQ(FieldTypeName(def->DataType), FieldTypeName(c.type)) << c.name;
        EXPECT_EQ(def->Size, c.size) << c.name;
        EXPECT_EQ(q.FieldByName(QString::fromLatin1(c.name)).AsVariant(), c.value) << c.name;
    }
    q.Next();
    EXPECT_EQ(q.FieldByName(u"ID"_qs).AsInteger(), 2);
    for (int i = 1; i < q.FieldCount(); ++i) EXPECT_TRUE(q.Fields()[i].IsNull()) << i;
    q.Next();
    EXPECT_TRUE(q.Eof());

    // A text where a number belongs is the server's error, with its code.
    TSQLCommand bad(&FDb, u"INSERT INTO T (ID) VALUES (:ID)"_qs);
    bad.ParamByName(u"ID"_qs).SetAsInteger(1);
    try {
        bad.Execute();
        FAIL() << "inserted a duplicate key";
    } catch (const ESQLError& e) {
        EXPECT_EQ(e.ErrorCode(), 1062); // duplicate entry
        EXPECT_FALSE(e.ConnectionLost());
    }
}

TEST_F(MySQLTest, QueriesEditThroughTheirSqlAndTransactionsHold)
{
    FDb.ExecuteScript(u"CREATE TABLE C (ID INT AUTO_INCREMENT PRIMARY KEY, NOME VARCHAR(20)) ENGINE=InnoDB;\n"
                      "INSERT INTO C (NOME) VALUES ('a'), ('b');\n"
                      "INSERT INTO NAO_EXISTE VALUES (1);\n"
                      "INSERT INTO C (NOME) VALUES ('c');"_qs,
                      u";"_qs, [](const QString&, const ESQLError&) { return true; });
    EXPECT_EQ(FDb.ExecuteDirect(u"UPDATE C SET NOME = UPPER(NOME) WHERE ID > 1"_qs), 2);

    TSQLQuery q(&FDb, u"SELECT ID, NOME FROM C ORDER BY ID"_qs);
    q.InsertSQL = u"INSERT INTO C (NOME) VALUES (:NOME) RETURNING ID"_qs;
    q.UpdateSQL = u"UPDATE C SET NOME = :NOME WHERE ID = :OLD_ID"_qs;
    q.DeleteSQL = u"DELETE FROM C WHERE ID = :OLD_ID"_qs;
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    q.Append();
    q.FieldByName(u"NOME"_qs).SetAsString(u"novo"_qs);
    q.Post();
    EXPECT_EQ(q.FieldByName(u"ID"_qs).AsInteger(), 4);
    q.First();
    q.Edit();
    q.FieldByName(u"NOME"_qs).SetAsString(u"á"_qs);
    q.Post();
    q.Next();
    q.Delete();

    auto other = Other();
    TSQLQuery check(other.get(), u"SELECT NOME FROM C ORDER BY ID"_qs);
    check.Open();
    QStringList names;
    for (; !check.Eof(); check.Next()) names << check.Fields()[0].AsString();
    EXPECT_EQ(names, (QStringList{u"á"_qs, u"C"_qs, u"novo"_qs}));

    const QString count = u"SELECT COUNT(*) FROM C"_qs;
    FDb.StartTransaction();
    FDb.ExecuteDirect(u"DELETE FROM C"_qs);
    EXPECT_EQ(Scalar(FDb, count).toLongLong(), 0);
    EXPECT_EQ(Scalar(*other, count).toLongLong(), 3);
    FDb.Rollback();
    EXPECT_EQ(Scalar(FDb, count).toLongLong(), 3);
    FDb.StartTransaction();
    TSQLCommand ins(&FDb, u"INSERT INTO C (NOME) VALUES (?)"_qs);
    ins.Params[0].SetAsString(u"tx"_qs);
    ins.Execute();
    EXPECT_EQ(Scalar(*other, count).toLongLong(), 3);
    FDb.Commit();
    EXPECT_EQ(Scalar(*other, count).toLongLong(), 4);
}

// Inside a literal a backslash is an ordinary character on every connection: the session adds
// NO_BACKSLASH_ESCAPES to the server's own modes, which it keeps.
TEST_F(MySQLTest, BackslashIsAnOrdinaryCharacterInLiterals)
{
    auto modes = [](TSQLConnection& db, const QString& scope) {
        QStringList list = Scalar(db, u"SELECT @@"_qs + scope + u".sql_mode"_qs).toString().split(u',', Qt::SkipEmptyParts);
        list.sort();
        return list;
    };
    const QString original = Scalar(FDb, u"SELECT @@GLOBAL.sql_mode"_qs).toString();
    for (const QString& global : {original, QString(), u"NO_BACKSLASH_ESCAPES"_qs, u"ANSI_QUOTES,NO_ZERO_DATE"_qs}) {
        FDb.ExecuteDirect(u"SET GLOBAL sql_mode = '"_qs + global + u"'"_qs);
        auto db = Other();
        QStringList expected = modes(*db, u"GLOBAL"_qs);
        if (!expected.contains(u"NO_BACKSLASH_ESCAPES"_qs)) expected << u"NO_BACKSLASH_ESCAPES"_qs;
        expected.sort();
        EXPECT_EQ(modes(*db, u"SESSION"_qs), expected) << global.toStdString();
        EXPECT_EQ(Scalar(*db, u"SELECT 'a\\'"_qs).toString(), u"a\\"_qs) << global.toStdString();
        EXPECT_EQ(Scalar(*db, u"SELECT 'x\\'' OR 1=1 #'"_qs).toString(), u"x\\' OR 1=1 #"_qs) << global.toStdString();
    }
    FDb.ExecuteDirect(u"SET GLOBAL sql_mode = '"_qs + original + u"'"_qs);
    EXPECT_FALSE(original.isEmpty()); // the server's defaults were among the modes kept
}

TEST_F(MySQLTest, KilledConnectionIsLostAndTheQueryComesBack)
{
    FDb.ExecuteDirect(u"CREATE TABLE R (ID INT PRIMARY KEY)"_qs);
    FDb.ExecuteDirect(u"INSERT INTO R VALUES (1), (2), (3), (4), (5)"_qs);
    TSQLQuery q(&FDb, u"SELECT ID FROM R ORDER BY ID"_qs);
    q.KeyFields = u"ID"_qs;
    q.Open();
    q.SetRecNo(4);
    int lost = 0;
    FDb.OnLost = [&](TSQLConnection&) { ++lost; };
    const qint64 id = Scalar(FDb, u"SELECT CONNECTION_ID()"_qs).toLongLong();
    {
        auto other = Other();
        other->ExecuteDirect(u"KILL %1"_qs.arg(id));
        other->ExecuteDirect(u"DELETE FROM R WHERE ID = 1"_qs);
    }
    try {
        q.Refresh();
        FAIL() << "read over a killed connection";
    } catch (const ESQLError& e) {
        EXPECT_TRUE(e.ConnectionLost()) << e.message().toStdString() << " " << e.ErrorCode();
    }
    EXPECT_TRUE(FDb.ConnectionLost());
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(FDb.Ping());
    const TSQLQueryPosition saved = q.SavePosition();
    FDb.Reconnect();
    EXPECT_TRUE(FDb.Ping());
    EXPECT_EQ(Scalar(FDb, u"SELECT 'a\\'"_qs).toString(), u"a\\"_qs); // the session's modes again
    EXPECT_TRUE(q.RestorePosition(saved));
    EXPECT_EQ(q.Fields()[0].AsInteger(), 4);
    EXPECT_EQ(q.RecNo(), 3);
}

TEST(MySQLConnection, UnreachableServerRaisesWithoutBeingLost)
{
    TMySQLConnection db;
    db.Settings.HostName = u"127.0.0.1"_qs;
    db.Settings.Port = 1; // nothing listens there
    db.Settings.User = u"root"_qs;
    db.ConnectTimeout = 2;
    try {
        db.Connect();
        FAIL() << "connected to a closed port";
    } catch (const ESQLError& e) {
        EXPECT_FALSE(e.ConnectionLost());
        EXPECT_NE(e.ErrorCode(), 0);
    }
    EXPECT_FALSE(db.Connected());
    EXPECT_FALSE(db.Ping());
    EXPECT_THROW(db.ExecuteDirect(u"SELECT 1"_qs), ESQLError);
    EXPECT_TRUE(MySQLIsConnectionLostCode(2013));
    EXPECT_FALSE(MySQLIsConnectionLostCode(1062));
}
