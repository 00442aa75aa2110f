#include "support/db_fixture.h"

#include "core/libDBPump.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "core/uniDataSemaforo.h"

#include <QFile>
#include <QTimer>
#include <atomic>
#include <thread>

using namespace ordavo;

namespace {

class PumpTest : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        TempInstall::SetUp();
        src = testsupport::TestDatabase::Create(tmp.filePath("old.fdb"));
        dst = testsupport::TestDatabase::Create(tmp.filePath("new.fdb"));
        TDBScreens screens;
        screens.ProgressStart = [&](const QString& t, int max) { progress << t + " " + QString::number(max); };
        screens.Information = [&](const QString& t) { messages << t; };
        screens.Warning = [&](const QString& t) { messages << t; };
        SetDBScreens(screens);
    }
    void TearDown() override
    {
        SetDBScreens({});
        src = testsupport::TestDatabase();
        dst = testsupport::TestDatabase();
        TempInstall::TearDown();
    }
    QString Log() { return FileDirLogs() + "datapump.txt"; }

    testsupport::TestDatabase src, dst;
    QStringList progress, messages;
};

} // namespace

TEST_F(PumpTest, CopiesTablesColumnsAndGenerators)
{
    src.Exec("CREATE TABLE CLIENTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), OBS BLOB SUB_TYPE TEXT, "
             "FOTO BLOB, DT DATE, VALOR NUMERIC(15,2), EXTRA VARCHAR(10))");
    src.Exec("CREATE TABLE SO_NA_ORIGEM (ID INTEGER NOT NULL PRIMARY KEY)");
    src.Exec("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, QTD INTEGER)");
    src.Exec("INSERT INTO SO_NA_ORIGEM VALUES (1)");
    src.Exec("INSERT INTO CLIENTE VALUES (1, 'Ana d''Ávila', 'linha 1\nlinha 2', x'00FF10', '2024-02-29', 1234.56, 'x')");
    src.Exec("INSERT INTO CLIENTE (ID, NOME) VALUES (2, NULL)");
    src.Exec("INSERT INTO ITEM VALUES (1, 5)");
    src.Exec("INSERT INTO ITEM VALUES (2, -1)");
    src.Exec("INSERT INTO ITEM VALUES (3, 7)");
    src.Exec("CREATE SEQUENCE GEN_A");
    src.Exec("CREATE SEQUENCE GEN_B");
    src.Exec("ALTER SEQUENCE GEN_A RESTART WITH 500");
    src.Exec("ALTER SEQUENCE GEN_B RESTART WITH 500");

    // The destination lacks a column and a table, refuses negative quantities and counts inserts
    // through a trigger (which the copy must not fire).
    dst.Exec("CREATE TABLE CLIENTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), OBS BLOB SUB_TYPE TEXT, "
             "FOTO BLOB, DT DATE, VALOR NUMERIC(15,2))");
    dst.Exec("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, QTD INTEGER CHECK (QTD >= 0))");
    dst.Exec("CREATE TABLE CONTA (N INTEGER)");
    dst.Exec("INSERT INTO CONTA VALUES (0)");
    dst.Exec("CREATE TRIGGER TR_ITEM FOR ITEM AFTER INSERT POSITION 3 AS BEGIN UPDATE CONTA SET N = N + 1; END");
    dst.Exec("CREATE SEQUENCE GEN_A");
    dst.Exec("CREATE SEQUENCE GEN_B");
    dst.Exec("ALTER SEQUENCE GEN_B RESTART WITH 700");

    DBDataPump(src.Manager.get(), dst.Manager.get());

    EXPECT_EQ(progress, QStringList{"Copiando base de dados 5"});
    EXPECT_EQ(DBGetValueString(dst.Manager.get(), "SELECT NOME FROM CLIENTE WHERE ID = 1"), "Ana d'Ávila");
    EXPECT_EQ(DBGetValueString(dst.Manager.get(), "SELECT OBS FROM CLIENTE WHERE ID = 1"), "linha 1\nlinha 2");
    EXPECT_EQ(DBGetValueInteger(dst.Manager.get(), "SELECT OCTET_LENGTH(FOTO) FROM CLIENTE WHERE ID = 1"), 3);
    EXPECT_EQ(DBGetValueDate(dst.Manager.get(), "SELECT DT FROM CLIENTE WHERE ID = 1").date(), QDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(DBGetValueNumber(dst.Manager.get(), "SELECT VALOR FROM CLIENTE WHERE ID = 1"), 1234.56);
    EXPECT_EQ(DBRecordCount(dst.Manager.get(), "", "CLIENTE WHERE ID = 2 AND NOME IS NULL"), 1);
    EXPECT_EQ(DBRecordCount(dst.Manager.get(), "", "ITEM"), 2);
    EXPECT_EQ(DBGetValueInteger(dst.Manager.get(), "SELECT N FROM CONTA"), 0); // triggers were off
    EXPECT_EQ(DBGetValueInteger(dst.Manager.get(), "SELECT RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE "
                                                   "RDB$TRIGGER_NAME = 'TR_ITEM'"),
              0); // and are on again
    EXPECT_EQ(DBGetValueInteger(dst.Manager.get(), "SELECT RDB$TRIGGER_SEQUENCE FROM RDB$TRIGGERS WHERE "
                                                   "RDB$TRIGGER_NAME = 'TR_ITEM'"),
              3);
    EXPECT_EQ(DBIncGenerator(dst.Manager.get(), "GEN_A", 0), 500);
    EXPECT_EQ(DBIncGenerator(dst.Manager.get(), "GEN_B", 0), 700); // the larger of the two

    // The refused row is in the log with its row number; the message names the log.
    const QString log = QString::fromUtf8(Bytes(Log()));
    EXPECT_TRUE(log.startsWith("ERRO COPIANDO TABELA!\r\nDATA/HORA: ")) << log.toStdString();
    EXPECT_TRUE(log.contains("\r\nTABELA: ITEM\r\nREGISTRO: 2\r\nMENSAGEM: ")) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QString(42, '-') + "\r\n"));
    EXPECT_EQ(log.count("ERRO COPIANDO TABELA!"), 1);
    EXPECT_EQ(messages, QStringList{"Cópia de base de dados finalizada, porém com erros!\r\nConsulte o arquivo \"" + Log() +
                                    "\" para mais detalhes!"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString(); // nothing shown during the copy
    EXPECT_FALSE(TraceSilent());
    EXPECT_FALSE(TraceRaise());

    // One table again, cleanly: the old log goes, the success message comes.
    messages.clear();
    src.Exec("UPDATE ITEM SET QTD = 1");
    DBDataPump(src.Manager.get(), dst.Manager.get(), "ITEM");
    EXPECT_FALSE(QFile::exists(Log()));
    EXPECT_EQ(messages, QStringList{"Cópia de base de dados finalizada!"});
    EXPECT_EQ(DBRecordCount(dst.Manager.get(), "", "ITEM"), 3);
}

TEST_F(PumpTest, EnableTriggersAndCheckAlterTable)
{
    TOvAbstractManager* m = dst.Manager.get();
    dst.Exec("CREATE TABLE A (ID INTEGER, NOME VARCHAR(10))");
    dst.Exec("CREATE TABLE B (ID INTEGER)");
    dst.Exec("CREATE TABLE CONTA (N INTEGER)");
    dst.Exec("INSERT INTO CONTA VALUES (0)");
    dst.Exec("CREATE TRIGGER TR_A FOR A BEFORE INSERT OR UPDATE AS BEGIN UPDATE CONTA SET N = N + 1; END");
    dst.Exec("CREATE TRIGGER TR_B FOR B AFTER DELETE AS BEGIN UPDATE CONTA SET N = N + 10; END");
    DBEnableTriggers(m, false, "a");
    auto inactive = [&](const char* name) {
        return DBGetValueInteger(m, QStringLiteral("SELECT RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = '%1'")
                                        .arg(name));
    };
    EXPECT_EQ(inactive("TR_A"), 1);
    EXPECT_EQ(inactive("TR_B"), 0);
    dst.Exec("INSERT INTO A VALUES (1, 'x')");
    EXPECT_EQ(DBGetValueInteger(m, "SELECT N FROM CONTA"), 0);
    DBEnableTriggers(m, true);
    EXPECT_EQ(inactive("TR_A"), 0);
    dst.Exec("UPDATE A SET ID = 2");
    EXPECT_EQ(DBGetValueInteger(m, "SELECT N FROM CONTA"), 1); // still before insert OR update

    const struct {
        const char* command;
        bool run;
    } cases[] = {
        {"ALTER TABLE A ADD VALOR NUMERIC(15,2)", true},
        {"alter  table a\r\n add VALOR numeric(15,2), ADD QTD INTEGER", true},
        {"ALTER TABLE A ADD NOME VARCHAR(10)", false},
        {"ALTER TABLE A ADD VALOR NUMERIC(15,2), ADD NOME VARCHAR(10)", false},
        {"ALTER TABLE A DROP NOME", true},
        {"ALTER TABLE A DROP FALTA", false},
        {"ALTER TABLE NAO_EXISTE ADD X INTEGER", false},
        {"ALTER TABLE A ALTER NOME TYPE VARCHAR(20)", true},
        {"CREATE TABLE C (ID INTEGER)", true},
        {"ALTER TABLE", true},
    };
    for (const auto& c : cases) EXPECT_EQ(DBCheckAlterTable(m, c.command), c.run) << c.command;
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// ---------------------------------------------------------------- station semaphore

using SemaforoTest = testsupport::DbTest;

TEST_F(SemaforoTest, TestTakeRelease)
{
    db.Exec("CREATE TABLE SEMAFORO (SEM_ID VARCHAR(100) NOT NULL PRIMARY KEY, SEM_LIBERADO VARCHAR(10))");
    SetDBMainManager(&M());
    EXPECT_TRUE(Semaforo("itemVenda", 0, 15)); // never stored: free at once
    EXPECT_TRUE(Semaforo("itemVenda", 1));
    EXPECT_EQ(DBGetValueString(&M(), "SELECT SEM_LIBERADO FROM SEMAFORO WHERE SEM_ID = 'itemVenda'"), "itemNao");
    EXPECT_FALSE(Semaforo("itemVenda", 1)); // already taken
    EXPECT_FALSE(Semaforo("itemVenda", 0, 0));

    // Released by another station while this one waits: free at the next step.
    QTimer::singleShot(600, [&] {
        platform::data::TFbSQLConnection other;
        other.Settings = db.Connection->Settings;
        other.Connect();
        other.ExecuteDirect("UPDATE SEMAFORO SET SEM_LIBERADO = 'itemSim'");
    });
    EXPECT_TRUE(Semaforo("itemVenda", 0, 3));
    EXPECT_TRUE(Semaforo("itemVenda", 1));
    EXPECT_TRUE(Semaforo("itemVenda", 2));
    EXPECT_EQ(DBGetValueString(&M(), "SELECT SEM_LIBERADO FROM SEMAFORO WHERE SEM_ID = 'itemVenda'"), "itemSim");
    EXPECT_TRUE(Semaforo("d'agua", 1)); // names are quoted
    EXPECT_FALSE(Semaforo("itemVenda", 3));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    SetDBMainManager(nullptr);
    EXPECT_FALSE(Semaforo("itemVenda", 0));
}

// Names are stored as given, backslashes and quotes included; a name the table cannot hold and a
// database error are reported, never answered as a free flag or as a flag lost to another station.
TEST_F(SemaforoTest, NamesAndErrors)
{
    for (int mode : {0, 1, 2}) { // no table yet: every mode fails and says so
        errors.clear();
        EXPECT_FALSE(Semaforo(&M(), "itemVenda", mode)) << mode;
        EXPECT_EQ(errors.size(), 1) << mode;
    }
    errors.clear();
    db.Exec("CREATE TABLE SEMAFORO (SEM_ID VARCHAR(100) NOT NULL PRIMARY KEY, SEM_LIBERADO VARCHAR(10))");
    const QStringList names{"a\\'b\\", "\\", "'", QString(100, u'x'), QString(99, u'y') + QStringLiteral("ç")};
    for (const QString& name : names) {
        EXPECT_TRUE(Semaforo(&M(), name, 1)) << name.toStdString();
        EXPECT_FALSE(Semaforo(&M(), name, 0)) << name.toStdString();
        EXPECT_TRUE(Semaforo(&M(), name, 2)) << name.toStdString();
        EXPECT_TRUE(Semaforo(&M(), name, 0)) << name.toStdString();
    }
    QStringList stored = DBGetFieldListValues(&M(), "SELECT SEM_ID FROM SEMAFORO").split(u'\n');
    QStringList expected = names;
    stored.sort();
    expected.sort();
    EXPECT_EQ(stored, expected);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    const QString tooLong = QString(150, u'n');
    for (int mode : {0, 1, 2}) {
        errors.clear();
        EXPECT_FALSE(Semaforo(&M(), tooLong, mode)) << mode;
        ASSERT_EQ(errors.size(), 1) << mode;
        EXPECT_TRUE(errors[0].contains(tooLong) && errors[0].contains("100")) << errors[0].toStdString();
    }
    EXPECT_EQ(DBRecordCount(&M(), "", "SEMAFORO"), names.size());
}

// Two stations race for the same free flag, each on its own connection: exactly one takes it.
TEST_F(SemaforoTest, TakingIsAtomic)
{
    db.Exec("CREATE TABLE SEMAFORO (SEM_ID VARCHAR(100) NOT NULL PRIMARY KEY, SEM_LIBERADO VARCHAR(10))");
    db.Exec("INSERT INTO SEMAFORO VALUES ('livre', 'itemSim')");
    for (const QString name : {"novo", "livre"}) {
        for (int round = 0; round < 3; ++round) {
            std::atomic<int> ready{0}, wins{0};
            auto station = [&] {
                platform::data::TFbSQLConnection c;
                TOvZeosFirebirdManager m;
                m.Database = db.Manager->Database;
                m.SetConnection(&c);
                m.ApplyConfig();
                m.ConnectionOpen(false);
                ++ready;
                while (ready < 2) std::this_thread::yield();
                if (Semaforo(&m, name, 1)) ++wins;
                c.Disconnect();
            };
            std::thread a(station), b(station);
            a.join();
            b.join();
            EXPECT_EQ(wins, 1) << name.toStdString() << " round " << round;
            ASSERT_TRUE(Semaforo(&M(), name, 2));
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
