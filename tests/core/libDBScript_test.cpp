#include "support/db_fixture.h"

#include "core/libApplication.h"
#include "core/libDBQuery.h"
#include "core/libDBScript.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/uniDataSistema.h"
#include "platform/data/FbSQLConnection.h"
#include "platform/data/SQLQuery.h"

#include <QCoreApplication>

// The update tests use 1300 as a number above the program's own.
static_assert(ordavo::SisVersao3 + 1 < 1300);
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include "support/test_paths.h"

using namespace ordavo;

namespace {

class ScriptTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TDBScreens screens;
        screens.ProgressStart = [&](const QString& t, int max) { progress << t + " " + QString::number(max); };
        screens.ProgressStatus = [&](const QString& t, int pos) { progress << QString::number(pos) + " " + t; };
        screens.ProgressFinish = [&] { progress << "fim"; };
        SetDBScreens(screens);
        SetDBMainManager(&M());
        SetParams({});
    }
    void TearDown() override
    {
        SetDBDescriptionsProvider({});
        SetDBMainManager(nullptr);
        SetParams(QCoreApplication::arguments().mid(1));
        DbTest::TearDown();
    }
    // The installation's structure script and its files.
    void InstallSQL()
    {
        const QDir from(testsupport::SourceDir() + QStringLiteral("/install/SQL"));
        for (const QString& name : from.entryList(QDir::Files)) {
            QFile::remove(FileDirSQL() + name);
            ASSERT_TRUE(QFile::copy(from.filePath(name), FileDirSQL() + name)) << name.toStdString();
        }
    }
    void NewDatabase()
    {
        InstallSQL();
        script.NewDatabase = true;
        script.CreateStructure();
    }
    QString Value(const QString& sql) { return DBGetValueString(&M(), sql); }
    int Int(const QString& sql) { return DBGetValueInteger(&M(), sql); }
    QStringList Rows(const QString& sql)
    {
        return DBGetFieldListValues(&M(), sql).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    }
    QString Description(const QString& table, const QString& column = QString())
    {
        if (column.isEmpty())
            return Value("SELECT RDB$DESCRIPTION FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '" + table + "'");
        return Value("SELECT RDB$DESCRIPTION FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '" + table +
                     "' AND RDB$FIELD_NAME = '" + column + "'");
    }
    // What an update may change: the catalogue's objects with their sources and comments, and the
    // rows of the given tables.
    // Ordered by the names: the texts are blobs, which Firebird orders by where they are stored, and a
    // view or trigger made again is stored elsewhere.
    QString Snapshot(const QStringList& tables)
    {
        QString s = DBGetFieldListValues(
            &M(), "SELECT TRIM(RDB$RELATION_NAME) || '.' || TRIM(RDB$FIELD_NAME) || ':' || COALESCE(RDB$DESCRIPTION, '') "
                  "FROM RDB$RELATION_FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$RELATION_NAME, RDB$FIELD_NAME");
        s += DBGetFieldListValues(&M(), "SELECT TRIM(RDB$TRIGGER_NAME) || ':' || RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS "
                                        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$TRIGGER_NAME");
        s += DBGetProcedureNames(&M()) + DBGetIndexNames(&M());
        for (const QString& t : tables) {
            std::unique_ptr<platform::data::TSQLQuery> q = M().CreateQuery("SELECT * FROM " + t, false, true);
            q->Open();
            for (; !q->Eof(); q->Next()) {
                for (int i = 0; i < q->FieldCount(); ++i)
                    s += q->Fields()[i].FieldName() + '=' + (q->Fields()[i].IsNull() ? "NULL" : q->Fields()[i].AsString()) + '|';
                s += '\n';
            }
        }
        return s;
    }
    void WriteUpdate(const QString& name, const QString& text) { Put(FileDirUpdate() + name, text.toUtf8()); }

    TOvDBScript script;  // on the main manager
    QStringList progress;
};

} // namespace

// ---------------------------------------------------------------- buffers

TEST_F(ScriptTest, ScriptAdicionarEndsEveryStatementWithTheTerminator)
{
    const struct {
        QString in, out;
    } cases[] = {
        {"UPDATE X SET A = 1;", "UPDATE X SET A = 1 ^"},
        {"  UPDATE X SET A = 1  ", "UPDATE X SET A = 1 ^"},
        {"UPDATE X SET A = 1 ^", "UPDATE X SET A = 1 ^"},
        {"CREATE PROCEDURE P AS BEGIN EXIT; END", "CREATE PROCEDURE P AS BEGIN EXIT; END ^"},
    };
    for (const auto& c : cases) {
        TOvDBScript s(&M());
        s.ScriptAdicionar(c.in);
        EXPECT_EQ(s.Buffer1(), QStringList{c.out}) << c.in.toStdString();
        EXPECT_TRUE(s.Buffer2().isEmpty());
    }
    script.ScriptAdicionar("   ");
    script.ScriptAdicionar("UPDATE Y SET B = 2;", true);
    EXPECT_TRUE(script.Buffer1().isEmpty());
    EXPECT_EQ(script.Buffer2(), QStringList{"UPDATE Y SET B = 2 ^"});
}

TEST_F(ScriptTest, ScriptExecutarRunsTheSecondBufferAfterTheFirstAndOnlyWithIt)
{
    script.ScriptAdicionar("UPDATE T SET A = 2", true);
    script.ScriptExecutar();  // first buffer empty: nothing runs, the second waits
    EXPECT_EQ(script.Buffer2().size(), 1);
    script.ScriptAdicionar("CREATE TABLE T (A INTEGER)");
    script.ScriptAdicionar("INSERT INTO T VALUES (1)", true);  // needs the table committed first
    script.ScriptExecutar();
    EXPECT_TRUE(script.Buffer1().isEmpty());
    EXPECT_TRUE(script.Buffer2().isEmpty());
    EXPECT_EQ(Int("SELECT COUNT(*) FROM T WHERE A = 2"), 0);  // the update ran before the insert
    EXPECT_EQ(Int("SELECT COUNT(*) FROM T WHERE A = 1"), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// ---------------------------------------------------------------- database.txt

TEST_F(ScriptTest, ScriptStructureAppliesEachLineInTheModesOfItsOperation)
{
    Put(FileDirSQL() + "database.txt", "TABLE;SQL;ALTER;CABECALHO NUNCA USADO\r\n"
                                       "TABLE;SQL;DROP;DROP TABLE XYZ\r\n"
                                       "INDEX;FILE;CREATE;idx_a.sql\r\n"
                                       "VIEW;SQL;ALTER;ALTER X\r\n"
                                       "GENERATOR;SQL;CREATE;CREATE SEQUENCE G\r\n"
                                       "INDEX;SQL;DROP;DROP INDEX IDX_NAO_EXISTE\r\n"
                                       "TRIGGER;SQL;DROP;drop  trigger  tr_existe\r\n"
                                       "VIEW;OUTRO;ALTER;NUNCA\r\n"
                                       "INDEX;FILE;CREATE;falta.sql\r\n");
    Put(FileDirSQL() + "idx_a.sql", "CREATE INDEX IDX_A ON Q (A);");
    const QStringList withoutXYZ[] = {
        {"CREATE INDEX IDX_A ON Q (A) ^", "ALTER X ^", "CREATE SEQUENCE G ^"},
        {"drop  trigger  tr_existe ^", "ALTER X ^"},
        {"CREATE INDEX IDX_A ON Q (A) ^", "ALTER X ^"},
    };
    db.Exec("CREATE TABLE Q (A INTEGER)");
    db.Exec("CREATE TRIGGER TR_EXISTE FOR Q BEFORE INSERT AS BEGIN END");
    for (int mode = 0; mode < 3; ++mode) {
        TOvDBScript s(&M());
        s.ScriptStructure(mode);
        EXPECT_EQ(s.Buffer1(), withoutXYZ[mode]) << mode;
    }
    // the missing file of the last line is reported once per mode that reads it, and skipped
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(errors.value(0), "O arquivo " + FileDirSQL() + "falta.sql não foi encontrado!");

    db.Exec("CREATE TABLE XYZ (A INTEGER)");
    TOvDBScript s(&M());
    s.ScriptStructure(1);
    EXPECT_EQ(s.Buffer1(), (QStringList{"drop  trigger  tr_existe ^", "ALTER X ^", "DROP TABLE XYZ ^"}));
}

TEST_F(ScriptTest, MissingStructureScriptIsReportedAndTheCreationGoesOn)
{
    script.NewDatabase = true;
    script.CreateStructure();
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.join("\n").contains("database.txt")) << errors.join("\n").toStdString();
    EXPECT_TRUE(progress.contains("7 executando script final..."));
    EXPECT_EQ(progress.last(), "fim");
    EXPECT_TRUE(script.StructureChanged);
}

TEST_F(ScriptTest, CreateStructureDoesNothingForAnExistingDatabase)
{
    InstallSQL();
    script.CreateStructure();
    EXPECT_FALSE(DBTableExists(&M(), "SISTEMA"));
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_FALSE(script.StructureChanged);
}

// ---------------------------------------------------------------- a new database

TEST_F(ScriptTest, NewDatabaseIsBuiltFromTheInstallationScript)
{
    SetDBDescriptionsProvider([] {
        return QList<TDBDescription>{{"EMPRESA", "Empresas", {{"EMP_FANTASIA", "Nome fantasia:"}, {"EMP_RAZAO", "Razão d'água:"}}}};
    });
    NewDatabase();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(progress.first(), "CRIANDO BASE DE DADOS 7");
    EXPECT_TRUE(script.StructureChanged);

    for (const char* t : {"SISTEMA", "SISTEMADELETE", "AJUSTE", "EMPRESA", "LOGSIS", "LOGSPEED", "LOGDB", "EXECUTASQL",
                          "SEMAFORO"})
        EXPECT_TRUE(DBTableExists(&M(), t)) << t;
    EXPECT_EQ(Value("SELECT RDB$RELATION_TYPE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'USUARIOLOGADO'"), "4");
    const QString procedures = DBGetProcedureNames(&M());
    for (const char* p : {"SP_LOG", "SP_STARTDATABASE", "SP_CHECKFALTADIA", "SP_CONTRATOPARCELA_ATUALIZA"})
        EXPECT_TRUE(procedures.split('\n').contains(p)) << p;

    // ordinary tables: synchronisation column, trigger and audit trigger; system tables: none
    for (const char* t : {"EMPRESA", "EXECUTASQL"}) {
        EXPECT_TRUE(DBFieldExists(&M(), "SINCRO_DATAHORA", t)) << t;
        EXPECT_TRUE(DBTriggerExists(&M(), QString("TR_%1_SINCRO").arg(t))) << t;
        EXPECT_TRUE(DBTriggerExists(&M(), QString("TR_%1_LOGDB").arg(t))) << t;
        EXPECT_EQ(Description(t, "SINCRO_DATAHORA"), "DATA/HORA ÚLTIMA ALTERAÇÃO") << t;
    }
    for (const char* t : {"AJUSTE", "SEMAFORO", "LOGDB", "LOGSIS", "LOGSPEED", "SISTEMADELETE"}) {
        EXPECT_FALSE(DBFieldExists(&M(), "SINCRO_DATAHORA", t)) << t;
        EXPECT_FALSE(DBTriggerExists(&M(), QString("TR_%1_SINCRO").arg(t))) << t;
        // settings changes are audited; the logs themselves are not
        EXPECT_EQ(DBTriggerExists(&M(), QString("TR_%1_LOGDB").arg(t)), QString(t) == "AJUSTE") << t;
    }
    EXPECT_TRUE(DBFieldExists(&M(), "SINCRO_DATAHORA", "SISTEMA"));
    EXPECT_EQ(Description("EMPRESA"), "Empresas");
    EXPECT_EQ(Description("EMPRESA", "EMP_RAZAO"), "Razão d'água:");

    // the start-up's procedures
    ASSERT_TRUE(M().ExecuteSQL("EXECUTE PROCEDURE SP_STARTDATABASE('segComercio', 'A', 'B')"));
    SisUpdateVersaoDB();
    EXPECT_EQ(SisVersaoStr(&M()), QString(SisVersaoTexto));
    EXPECT_EQ(Int("SELECT COUNT(EMP_UUID) FROM EMPRESA"), 1);
    EXPECT_EQ(Value("SELECT EMP_SEGMENTO FROM EMPRESA"), "segComercio");
    EXPECT_EQ(Value("SELECT CHAR_LENGTH(SIS_UUID) FROM SISTEMA"), "36");
    EXPECT_TRUE(M().ExecuteSQL("EXECUTE PROCEDURE SP_CHECKFALTADIA(CURRENT_DATE-30, CURRENT_DATE-1)"));
    EXPECT_TRUE(M().ExecuteSQL("EXECUTE PROCEDURE SP_CONTRATOPARCELA_ATUALIZA"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ScriptTest, AuditTriggerRecordsChangesWithTheSession)
{
    NewDatabase();
    db.Exec("INSERT INTO USUARIOLOGADO (USU_UUID, EMP_UUID, FUN_UUID) VALUES ('U1', 'E1', 'F1')");
    db.Exec("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA) VALUES ('K''1', 'A')");
    db.Exec("UPDATE EMPRESA SET EMP_FANTASIA = 'B'");
    db.Exec("DELETE FROM EMPRESA");
    EXPECT_EQ(Rows("SELECT LOD_TIPO || '|' || LOD_TABELA || '|' || LOD_DETALHES || '|' || USU_UUID || "
                   "'|' || EMP_UUID || '|' || FUN_UUID FROM LOGDB ORDER BY LOD_TIPO"),
              (QStringList{"ALTERAÇÃO|EMPRESA|EMP_UUID=K'1|U1|E1|F1", "EXCLUSÃO|EMPRESA|EMP_UUID=K'1|U1|E1|F1",
                           "INCLUSÃO|EMPRESA|EMP_UUID=K'1|U1|E1|F1"}));
    EXPECT_EQ(Int("SELECT COUNT(*) FROM LOGDB WHERE LOD_DATA = CURRENT_DATE AND CHAR_LENGTH(LOD_UUID) = 36"), 3);
}

// ---------------------------------------------------------------- synchronisation objects

TEST_F(ScriptTest, DeletedKeysAreRecordedAsExecutableConditions)
{
    NewDatabase();
    db.Exec("CREATE TABLE CLIENTE (CLI_UUID VARCHAR(36) NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
    db.Exec("CREATE TABLE ITEM (A VARCHAR(20) NOT NULL, B VARCHAR(20) NOT NULL, C VARCHAR(20) UNIQUE, "
            "CONSTRAINT PK_ITEM PRIMARY KEY (B, A))");
    script.ScriptCreateSincroTriggers();
    script.ScriptExecutar();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_TRUE(DBTriggerExists(&M(), "TR_ITEM_SINCRO"));  // the unique column is not part of the key

    const struct {
        QString table, insert, del;
    } cases[] = {
        {"CLIENTE", "INSERT INTO CLIENTE (CLI_UUID) VALUES ('D''AGUA ''X''')", "DELETE FROM CLIENTE"},
        {"ITEM", "INSERT INTO ITEM (A, B) VALUES ('o''a', 'b''''b')", "DELETE FROM ITEM"},
    };
    for (const auto& c : cases) {
        db.Exec(c.insert);
        db.Exec(c.del);
        const QString where = Value("SELECT SID_SQL FROM SISTEMADELETE WHERE SID_TABLE = '" + c.table + "'");
        ASSERT_FALSE(where.isEmpty()) << c.table.toStdString();
        EXPECT_EQ(Value("SELECT SIS_UUID FROM SISTEMADELETE WHERE SID_TABLE = '" + c.table + "'"),
                  Value("SELECT SIS_UUID FROM SISTEMA"));
        db.Exec(c.insert);  // the synchroniser's copy still holds the row: the condition selects it
        EXPECT_EQ(Int("SELECT COUNT(*) FROM " + c.table + " " + where), 1) << where.toStdString();
    }
    EXPECT_EQ(Value("SELECT SID_SQL FROM SISTEMADELETE WHERE SID_TABLE = 'ITEM'"),
              "WHERE B = 'b' || ASCII_CHAR(39) || '' || ASCII_CHAR(39) || 'b' AND A = 'o' || ASCII_CHAR(39) || 'a'");
}

TEST_F(ScriptTest, NothingIsRecordedWhileSynchronising)
{
    NewDatabase();
    db.Exec("INSERT INTO EMPRESA (EMP_UUID) VALUES ('E1')");
    db.Exec("UPDATE EMPRESA SET SINCRO_DATAHORA = TIMESTAMP '2001-01-01 00:00'");
    db.Exec("INSERT INTO USUARIOLOGADO (USU_UUID, ULO_SINCRONIZANDO) VALUES ('IDDEFAULT', 1)");
    db.Exec("UPDATE EMPRESA SET EMP_FANTASIA = 'X'");
    db.Exec("DELETE FROM EMPRESA");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM SISTEMADELETE"), 0);
    db.Exec("UPDATE USUARIOLOGADO SET ULO_SINCRONIZANDO = 0");
    db.Exec("INSERT INTO EMPRESA (EMP_UUID) VALUES ('E2')");
    db.Exec("UPDATE EMPRESA SET SINCRO_DATAHORA = TIMESTAMP '2001-01-01 00:00'");
    db.Exec("UPDATE EMPRESA SET EMP_FANTASIA = 'Y'");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM EMPRESA WHERE SINCRO_DATAHORA > TIMESTAMP '2001-01-01 00:00'"), 1);
    db.Exec("DELETE FROM EMPRESA");
    EXPECT_EQ(Value("SELECT SID_SQL FROM SISTEMADELETE"), "WHERE EMP_UUID = 'E2'");
}

TEST_F(ScriptTest, SincroTriggerTextFollowsTheTablesStockRules)
{
    const QString produto = ScriptSincroTrigger("PRODUTO", "PRO_UUID");
    EXPECT_TRUE(produto.startsWith("RECREATE TRIGGER TR_PRODUTO_SINCRO FOR PRODUTO\r\nACTIVE BEFORE INSERT OR UPDATE OR "
                                   "DELETE POSITION 9998\r\nAS\r\n"));
    EXPECT_TRUE(produto.contains("\r\n  IF ((INSERTING) OR ((UPDATING) AND (COALESCE(OLD.PRO_EST_ATUAL,0) = "
                                 "COALESCE(NEW.PRO_EST_ATUAL,0)))) THEN\r\n"));
    EXPECT_TRUE(produto.endsWith("\r\n  END\r\nEND"));
    EXPECT_TRUE(ScriptSincroTrigger("PESSOA", "PES_UUID").contains("COALESCE(OLD.PES_PONTOS,0) = COALESCE(NEW.PES_PONTOS,0)"));
    EXPECT_TRUE(ScriptSincroTrigger("PRODUTOEMPRESA", "PRO_UUID", "EMP_UUID")
                    .contains("COALESCE(OLD.PRE_ESTOQUE,0) = COALESCE(NEW.PRE_ESTOQUE,0)"));
    EXPECT_TRUE(ScriptSincroTrigger("CLIENTE", "ID").contains("\r\n  IF ((INSERTING) OR (UPDATING)) THEN\r\n"));
}

TEST_F(ScriptTest, SincroTriggerNamesFitTheDatabasesNameLimit)
{
    const QString t21 = "ABCDEFGHIJKLMNOPQRSTU", t22 = t21 + "V";
    EXPECT_EQ(ScriptSincroTriggerName("CLIENTE"), "TR_CLIENTE_SINCRO");
    EXPECT_EQ(ScriptSincroTriggerName(t21), "TR_" + t21 + "_SINCRO");  // 31 characters: as it is
    const QStringList longNames{t22, "MOVIMENTACAOESTOQUEFILIAL", "MOVIMENTACAOESTOQUEMATRIZ",
                                "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"};
    QSet<QString> seen;
    for (const QString& t : longNames) {
        const QString name = ScriptSincroTriggerName(t);
        EXPECT_EQ(name.size(), 31) << name.toStdString();
        EXPECT_TRUE(QRegularExpression("^TR_" + t.left(14) + "_[0-9A-F]{6}_SINCRO$").match(name).hasMatch())
            << name.toStdString();
        EXPECT_EQ(ScriptSincroTriggerName(t), name);
        EXPECT_TRUE(ScriptSincroTrigger(t, "ID").startsWith("RECREATE TRIGGER " + name + " FOR " + t + "\r\n"));
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), longNames.size());
}

TEST_F(ScriptTest, LongNamedTableRecordsDeletionsAndKeepsItsTriggerAcrossUpdates)
{
    NewDatabase();
    const QString table = "MOVIMENTACAOESTOQUEFILIAL";
    ASSERT_EQ(table.size(), 25);
    db.Exec("CREATE TABLE " + table + " (MEF_UUID VARCHAR(36) NOT NULL PRIMARY KEY, QTD INTEGER)");
    db.Exec("CREATE TABLE \"Tabela livre\" (ID INTEGER NOT NULL PRIMARY KEY)");
    errors.clear();
    script.ScriptCreateSincroTriggers();
    script.ScriptExecutar();
    // the table whose name the statements cannot carry is named in one entry; nothing else failed
    ASSERT_EQ(errors.size(), 1) << errors.join("\n").toStdString();
    EXPECT_TRUE(errors[0].contains("\"Tabela livre\"")) << errors[0].toStdString();
    const QString trigger = ScriptSincroTriggerName(table);
    ASSERT_TRUE(DBTriggerExists(&M(), trigger));

    db.Exec("INSERT INTO " + table + " (MEF_UUID, QTD) VALUES ('K1', 1)");
    db.Exec("DELETE FROM " + table);
    EXPECT_EQ(Value("SELECT SID_SQL FROM SISTEMADELETE WHERE SID_TABLE = '" + table + "'"), "WHERE MEF_UUID = 'K1'");

    // the update removes it by the same name and creates it again
    script.ScriptDropLogAndSincroTriggers();
    EXPECT_TRUE(script.Buffer1().contains("DROP TRIGGER " + trigger + " ^")) << script.Buffer1().join("\n").toStdString();
    script.ScriptExecutar();
    EXPECT_FALSE(DBTriggerExists(&M(), trigger));
    script.ScriptCreateSincroTriggers();
    script.ScriptExecutar();
    EXPECT_TRUE(DBTriggerExists(&M(), trigger));
    db.Exec("INSERT INTO " + table + " (MEF_UUID, QTD) VALUES ('K2', 1)");
    db.Exec("DELETE FROM " + table);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM SISTEMADELETE WHERE SID_TABLE = '" + table + "'"), 2);
}

TEST_F(ScriptTest, IsSystemTableTrimsAndIgnoresCase)
{
    for (const char* n : {"SISTEMA", " usuariologado ", "LogDfe", "PDVLOG", "SISTEMACHECK"})
        EXPECT_TRUE(TOvDBScript::IsSystemTable(n)) << n;
    for (const char* n : {"EMPRESA", "SISTEMAX", "LOGDBX", "", "USUARIOACESSO"}) EXPECT_FALSE(TOvDBScript::IsSystemTable(n)) << n;
}

// The access codes' salt and the database's secrets key travel with the users to a synchronised
// copy: the table gets the synchronisation column and trigger like the users' own.
TEST_F(ScriptTest, TheAccessTableIsSynchronisedWithTheUsers)
{
    NewDatabase();
    ASSERT_TRUE(DBTableExists(&M(), "USUARIOACESSO"));
    script.ScriptCreateSincroTriggers();
    script.ScriptExecutar();
    EXPECT_TRUE(DBFieldExists(&M(), "SINCRO_DATAHORA", "USUARIOACESSO"));
    EXPECT_TRUE(DBTriggerExists(&M(), ScriptSincroTriggerName("USUARIOACESSO")));
    db.Exec("INSERT INTO USUARIOACESSO (UAC_CHAVE, UAC_VALOR) VALUES ('SAL', '00112233')");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM USUARIOACESSO WHERE UAC_CHAVE = 'SAL' AND SINCRO_DATAHORA IS NOT NULL"), 1);
    db.Exec("DELETE FROM USUARIOACESSO WHERE UAC_CHAVE = 'SAL'");
    EXPECT_EQ(Value("SELECT SID_SQL FROM SISTEMADELETE WHERE SID_TABLE = 'USUARIOACESSO'"), "WHERE UAC_CHAVE = 'SAL'");
}

TEST_F(ScriptTest, OldTriggersAndObsoleteTablesAreRemoved)
{
    db.Exec("CREATE TABLE A (ID INTEGER NOT NULL PRIMARY KEY)");
    db.Exec("CREATE TRIGGER LOG_A FOR A AFTER INSERT AS BEGIN END");
    db.Exec("CREATE TRIGGER TR_A_LOGDB FOR A AFTER INSERT AS BEGIN END");
    db.Exec("CREATE TRIGGER TR_A_OUTRO FOR A AFTER INSERT AS BEGIN END");
    script.ScriptDropLogAndSincroTriggers();
    EXPECT_EQ(script.Buffer1(), (QStringList{"DROP TRIGGER LOG_A ^", "DROP TRIGGER TR_A_LOGDB ^"}));
}

// ---------------------------------------------------------------- the update

TEST_F(ScriptTest, UpdateFilesRunInNumericOrderAboveTheDatabasesBuild)
{
    NewDatabase();
    ASSERT_TRUE(M().ExecuteSQL("EXECUTE PROCEDURE SP_STARTDATABASE('segComercio', 'A', 'B')"));
    SisUpdateVersaoDB();
    db.Exec("CREATE TABLE ORDEM (N INTEGER, ARQ VARCHAR(10))");
    db.Exec("CREATE SEQUENCE G_ORDEM");
    const QString marker = "@@FIM_DE_COMANDO_SQL@@";
    WriteUpdate("1300.txt", "INSERT INTO ORDEM (N, ARQ) VALUES (NEXT VALUE FOR G_ORDEM, '1300')" + marker + "\r\n scr: ajuste.sql \r\n" +
                                marker + marker + "SCR:falta.sql" + marker + "UPDATE ORDEM SET ARQ = ARQ || '+' WHERE ARQ = '1300'");
    // the program's own number has run already; the next one runs first
    const QString atual = QString::number(SisVersao3), proxima = QString::number(SisVersao3 + 1);
    WriteUpdate(proxima + ".TXT", "ALTER TABLE ORDEM ADD EXTRA INTEGER" + marker +
                                      "INSERT INTO ORDEM (N, ARQ) VALUES (NEXT VALUE FOR G_ORDEM, '" + proxima + "')" + marker +
                                      "ALTER TABLE ORDEM ADD EXTRA INTEGER");
    WriteUpdate("10000.txt", "INSERT INTO ORDEM (N, ARQ) VALUES (NEXT VALUE FOR G_ORDEM, '10000')");
    WriteUpdate(atual + ".txt", "INSERT INTO ORDEM (N, ARQ) VALUES (NEXT VALUE FOR G_ORDEM, '" + atual + "')");
    WriteUpdate("leia.txt", "INSERT INTO ORDEM (N, ARQ) VALUES (NEXT VALUE FOR G_ORDEM, 'leia')");
    Put(FileDirSQL() + "ajuste.sql", "UPDATE ORDEM SET EXTRA = 7");

    progress.clear();
    script.RunUpdate();
    // the next first, then 1300 with its script file (which sets EXTRA on the rows so far), then 10000
    EXPECT_EQ(Rows("SELECT N || ':' || ARQ || ':' || COALESCE(EXTRA, 0) FROM ORDEM ORDER BY N"),
              (QStringList{"1:" + proxima + ":7", "2:1300+:7", "3:10000:0"}));
    EXPECT_FALSE(QFile::exists(FileDirUpdate() + "leia.txt"));
    EXPECT_TRUE(QFile::exists(FileDirUpdate() + "1300.txt"));
    EXPECT_EQ(errors, QStringList{"O arquivo " + FileDirSQL() + "falta.sql não foi encontrado!"});
    EXPECT_EQ(SisVersaoStr(&M()), QString(SisVersaoTexto));
    EXPECT_EQ(progress.first(), "ATUALIZANDO BASE DE DADOS 11");
    EXPECT_EQ(progress.last(), "fim");
    EXPECT_TRUE(script.StructureChanged);

    // a database at 1300 runs only what lies above it
    db.Exec("DELETE FROM ORDEM");
    SisUpdateVersaoDB(0, 0, 1300);
    errors.clear();
    script.RunUpdateFiles();
    EXPECT_EQ(DBGetFieldListValues(&M(), "SELECT ARQ FROM ORDEM"), "10000");
}

TEST_F(ScriptTest, RunningTheUpdateTwiceChangesNothing)
{
    NewDatabase();
    ASSERT_TRUE(M().ExecuteSQL("EXECUTE PROCEDURE SP_STARTDATABASE('segComercio', 'A', 'B')"));
    SisUpdateVersaoDB(2026, 186, 1100);
    db.Exec("CREATE TABLE PEDIDO (PED_UUID VARCHAR(36) NOT NULL PRIMARY KEY, V INTEGER)");
    db.Exec("INSERT INTO PEDIDO (PED_UUID, V) VALUES ('P1', 1)");
    WriteUpdate("1200.txt", "ALTER TABLE PEDIDO ADD OBS VARCHAR(10)@@FIM_DE_COMANDO_SQL@@UPDATE PEDIDO SET V = V + 1");
    SetDBDescriptionsProvider([] { return QList<TDBDescription>{{"PEDIDO", "Pedidos", {{"V", "Valor:"}}}}; });

    script.RunUpdate();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_TRUE(DBTriggerExists(&M(), "TR_PEDIDO_SINCRO"));
    EXPECT_TRUE(DBTriggerExists(&M(), "TR_PEDIDO_LOGDB"));
    EXPECT_EQ(Int("SELECT V FROM PEDIDO"), 2);
    EXPECT_EQ(Description("PEDIDO", "V"), "Valor:");
    const QStringList tables{"SISTEMA", "PEDIDO", "EMPRESA", "SISTEMADELETE"};
    const QString first = Snapshot(tables);

    script.RunUpdate();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(Snapshot(tables), first);
}

TEST_F(ScriptTest, UpdateRunsOnTheServerOrWhenForced)
{
    NewDatabase();
    ASSERT_TRUE(M().ExecuteSQL("EXECUTE PROCEDURE SP_STARTDATABASE('segComercio', 'A', 'B')"));
    SisUpdateVersaoDB(2026, 186, 1);
    db.Exec("CREATE TABLE ORDEM (ARQ VARCHAR(10))");
    const QString update = FileDirUpdate() + "update.sql";
    const struct {
        bool server, marker;
        QStringList params;
        bool runs;
    } cases[] = {
        {false, true, {}, false},               // a client station never alters the structure
        {false, false, {}, false},
        {true, false, {}, false},               // no request
        {true, true, {}, true},
        {false, false, {"UPDATE"}, true},       // forced
        {false, false, {"cloudupdate"}, true},
    };
    for (const auto& c : cases) {
        SetParams(c.params);
        QFile::remove(FileDirConfigura() + "servidor.ini");
        if (c.server) Put(FileDirConfigura() + "servidor.ini", "");
        if (c.marker) Put(update, "");
        Put(FileDirUpdate() + "update.txt", "");
        Put(FileDirConfigura() + "autosearch.ini", "");
        WriteUpdate("5.txt", "INSERT INTO ORDEM (ARQ) VALUES ('5')");
        db.Exec("DELETE FROM ORDEM");
        SisUpdateVersaoDB(2026, 186, 1);
        progress.clear();

        script.UpdateDatabase();
        const int rows = Int("SELECT COUNT(*) FROM ORDEM");
        EXPECT_EQ(rows, c.runs ? 1 : 0) << c.server << c.marker << c.params.join(",").toStdString();
        EXPECT_EQ(!progress.isEmpty(), c.runs);
        EXPECT_FALSE(QFile::exists(FileDirUpdate() + "update.txt"));
        EXPECT_FALSE(QFile::exists(update));
        const bool asked = c.marker || !c.params.isEmpty();
        EXPECT_EQ(QFile::exists(FileDirConfigura() + "autosearch.ini"), !asked);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ScriptTest, NewerDatabaseIsLeftAsItIsAndTheVersionCheckRefusesIt)
{
    NewDatabase();
    ASSERT_TRUE(M().ExecuteSQL("EXECUTE PROCEDURE SP_STARTDATABASE('segComercio', 'A', 'B')"));
    db.Exec("CREATE TABLE ORDEM (ARQ VARCHAR(10))");
    Put(FileDirConfigura() + "servidor.ini", "");
    int terminated = 0;
    TDBScreens screens = DBScreens();
    screens.Terminate = [&] { ++terminated; };
    SetDBScreens(screens);
    const struct {
        int build;
        bool updates;
    } cases[] = {{1300, false}, {1200, true}};
    for (const auto& c : cases) {
        SisUpdateVersaoDB(2026, 186, c.build);
        db.Exec("DELETE FROM ORDEM");
        WriteUpdate("1250.txt", "INSERT INTO ORDEM (ARQ) VALUES ('1250')");
        WriteUpdate("1301.txt", "INSERT INTO ORDEM (ARQ) VALUES ('1301')");
        Put(FileDirUpdate() + "update.sql", "");
        errors.clear();
        progress.clear();
        terminated = 0;

        script.UpdateDatabase();
        EXPECT_EQ(progress.isEmpty(), !c.updates) << c.build;
        const QStringList ran = c.updates ? QStringList{"1250", "1301"} : QStringList{};
        EXPECT_EQ(Rows("SELECT ARQ FROM ORDEM ORDER BY ARQ"), ran) << c.build;
        EXPECT_EQ(Int("SELECT SIS_VERSAO3 FROM SISTEMA"), c.updates ? SisVersao3 : 1300);
        EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

        EXPECT_EQ(SisPodeExecutar(&M()), c.updates);
        EXPECT_EQ(terminated, c.updates ? 0 : 1);
        if (!c.updates) {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors[0].startsWith("A versão encontrada no banco de dados é a \"2026.186.1300\", porém a versão "
                                             "atual do software é a \"" + QString(SisVersaoTexto) + "\"!"))
                << errors[0].toStdString();
        }
    }

    // the update run of the cloud update window refuses it as well, saying so
    SisUpdateVersaoDB(2026, 186, 1300);
    errors.clear();
    progress.clear();
    script.RunUpdate();
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_EQ(Int("SELECT SIS_VERSAO3 FROM SISTEMA"), 1300);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("2026.186.1300")) << errors[0].toStdString();
}

TEST_F(ScriptTest, UpdateMovesThePdvModelSetting)
{
    SetParams({"update"});
    IniSaveInteger("diversos.ini", "notapdv", "modelo", 65);
    IniSaveString("diversos.ini", "notapdv", "outro", "x");
    script.UpdateDatabase();
    EXPECT_EQ(IniLoadInteger("pdv.ini", "notapdv", "modelo", 0), 65);
    EXPECT_FALSE(IniValueExists("diversos.ini", "notapdv", "modelo"));
    EXPECT_EQ(IniLoadString("diversos.ini", "notapdv", "outro", ""), "x");
}

TEST_F(ScriptTest, ConcurrentUpdateIsRefusedWhileAnotherConnectionRunsIt)
{
    NewDatabase();
    ASSERT_TRUE(M().ExecuteSQL("EXECUTE PROCEDURE SP_STARTDATABASE('segComercio', 'A', 'B')"));
    db.Exec("CREATE TABLE ORDEM (ARQ VARCHAR(10))");
    WriteUpdate("1262.txt", "INSERT INTO ORDEM VALUES ('x')");
    SisUpdateVersaoDB(2026, 186, 1);

    auto other = std::make_unique<platform::data::TFbSQLConnection>();
    other->Settings = db.Connection->Settings;
    other->Connect();
    other->ExecuteDirect("UPDATE SISTEMA SET SIS_ATUALIZANDO = CURRENT_CONNECTION");

    script.RunUpdate();
    EXPECT_EQ(errors, QStringList{"A base de dados está sendo atualizada por outra estação neste momento, a "
                                  "atualização não foi executada!"});
    EXPECT_EQ(Int("SELECT COUNT(*) FROM ORDEM"), 0);
    EXPECT_EQ(SisVersaoNum(3, &M()), 1);

    // the other station stopped without releasing its flag: the next update runs and frees it
    other->Disconnect();
    other.reset();
    errors.clear();
    script.RunUpdate();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(Int("SELECT COUNT(*) FROM ORDEM"), 1);
    EXPECT_EQ(Value("SELECT SIS_ATUALIZANDO FROM SISTEMA"), "");
}
