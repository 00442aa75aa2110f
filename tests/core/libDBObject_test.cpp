#include "support/db_fixture.h"

#include "core/libDB.h"
#include "core/libDBObject.h"
#include "core/libDBQuery.h"

#include <QFile>
#include <QRegularExpression>
#include <limits>

using namespace ordavo;
using platform::data::TDataSet;
using platform::data::TDataSetState;

namespace {

// A Firebird manager that records the parameterised commands it runs.
class SpyManager : public TOvZeosFirebirdManager {
public:
    void RunSQLParams(const QString& sql, const QStringList& names, const QVariantList& values,
                      const TFieldTypeList& types) override
    {
        Commands << sql;
        Values << values;
        TOvZeosFirebirdManager::RunSQLParams(sql, names, values, types);
    }
    int GetDatabaseType() override { return Type; }
    int Type = 0; // 1: writes as a MySQL manager would
    QStringList Commands;
    QList<QVariantList> Values;
};

class DataObjectTest : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        TempInstall::SetUp();
        db = testsupport::TestDatabase::Create(tmp.filePath("obj.fdb"), std::make_unique<SpyManager>());
        spy = static_cast<SpyManager*>(db.Manager.get());
        db.Exec("CREATE TABLE T (A VARCHAR(36) NOT NULL PRIMARY KEY, B VARCHAR(20), C INTEGER CHECK (C IS NULL OR C >= 0), "
                "X INTEGER)");
        db.Exec("INSERT INTO T (A, B, X) VALUES ('k1', 'um', 1)");
        db.Exec("INSERT INTO T (A, B, X) VALUES ('k2', 'dois', 2)");
        db.Exec("INSERT INTO T (A, B, X) VALUES ('k3', 'tres', 1)");
    }
    void TearDown() override
    {
        obj.reset();
        db = testsupport::TestDatabase();
        TempInstall::TearDown();
    }
    TOvDataObject& Make(const QString& sql)
    {
        obj = std::make_unique<TOvDataObject>();
        obj->Manager = spy;
        obj->SqlText = sql;
        obj->FieldList = QStringList{"A", "B", "C"};
        obj->KeyFieldList = QStringList{"A"};
        EXPECT_TRUE(obj->CreateDatasets());
        EXPECT_TRUE(obj->Open());
        return *obj;
    }
    QString Sql() { return obj->GetSql().simplified(); }

    testsupport::TestDatabase db;
    SpyManager* spy = nullptr;
    std::unique_ptr<TOvDataObject> obj;
};

} // namespace

TEST_F(DataObjectTest, AppendWritesOnlyTheFieldsSet)
{
    TOvDataObject& o = Make("SELECT A, B, C FROM T ORDER BY A");
    QStringList events;
    o.BeforeInsert = [&](TDataSet& d) { events << (&d == o.WriteDataset.get() ? "BeforeInsert(w)" : "?"); };
    o.AfterInsert = [&](TDataSet&) { events << "AfterInsert"; };
    o.BeforePost = [&](TDataSet&) { events << "BeforePost"; };
    o.AfterPost = [&](TDataSet&) { events << "AfterPost"; };
    ASSERT_TRUE(o.Append());
    EXPECT_FALSE(o.Append()); // already editing
    EXPECT_EQ(o.Dataset(), o.WriteDataset.get());
    o.FieldByName("A")->SetAsString("k9");
    o.FieldByName("B")->SetAsString("nove");
    o.Post();
    ASSERT_EQ(spy->Commands, QStringList{"UPDATE OR INSERT INTO T (A, B) VALUES (:A, :B)"});
    EXPECT_EQ(spy->Values[0], (QVariantList{"k9", "nove"}));
    EXPECT_EQ(events, (QStringList{"BeforeInsert(w)", "AfterInsert", "BeforePost", "AfterPost"}));
    EXPECT_EQ(o.State, 0);
    EXPECT_EQ(o.Dataset(), o.ReadDataset.get());
    EXPECT_EQ(o.WriteDataset->RecordCount(), 0);
    // The list (no WHERE) was read again and stands on the new record.
    EXPECT_EQ(o.RecordCount(), 4);
    EXPECT_EQ(o.FieldByName("A")->AsString(), "k9");
    EXPECT_EQ(o.FieldByName("NADA"), nullptr);

    // A MySQL database has no UPDATE OR INSERT: a plain INSERT.
    spy->Type = 1;
    ASSERT_TRUE(o.Append());
    o.FieldByName("A")->SetAsString("k8");
    o.FieldByName("C")->SetAsInteger(0);
    o.Post();
    EXPECT_EQ(spy->Commands.value(1), "INSERT INTO T (A, C) VALUES (:A, :C)");
}

TEST_F(DataObjectTest, EditWritesTheChangedFieldsByKey)
{
    TOvDataObject& o = Make("SELECT A, B, C FROM T ORDER BY A");
    o.Next(); // k2
    ASSERT_TRUE(o.Edit());
    EXPECT_TRUE(o.EditReady);
    EXPECT_EQ(o.FieldByName("B")->AsString(), "dois");
    o.FieldByName("C")->SetAsInteger(5);
    o.Post();
    ASSERT_EQ(spy->Commands, QStringList{"UPDATE T SET C=:C WHERE A = 'k2'"});
    EXPECT_EQ(o.FieldByName("A")->AsString(), "k2");
    EXPECT_EQ(o.FieldByName("C")->AsInteger(), 5);

    // Nothing changed: nothing runs, the write record still goes and AfterPost runs.
    int afterPost = 0;
    o.AfterPost = [&](TDataSet&) { ++afterPost; };
    ASSERT_TRUE(o.Edit());
    o.Post();
    EXPECT_EQ(spy->Commands.size(), 1);
    EXPECT_EQ(afterPost, 1);
    EXPECT_EQ(o.State, 0);
    EXPECT_EQ(o.WriteDataset->RecordCount(), 0);

    // WriteAllFields writes every field once.
    o.WriteAllFields = true;
    ASSERT_TRUE(o.Edit());
    o.Post();
    ASSERT_EQ(spy->Commands.size(), 2);
    EXPECT_EQ(spy->Commands[1], "UPDATE T SET A=:A, B=:B, C=:C WHERE A = 'k2'");
    EXPECT_FALSE(o.WriteAllFields);
}

TEST_F(DataObjectTest, ProtectKeyRefusesAChangedKey)
{
    TOvDataObject& o = Make("SELECT A, B, C FROM T ORDER BY A");
    o.ProtectKey = true;
    ASSERT_TRUE(o.Edit());
    o.FieldByName("A")->SetAsString("outro");
    try {
        o.Post();
        FAIL() << "no refusal";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), "Não é permitido alterar o campo chave primária!\r\nPode ter ocorrido um erro durante a "
                               "operação, cancele e refaça o procedimento para evitar perdas de dados.");
    }
    EXPECT_TRUE(spy->Commands.isEmpty());
    EXPECT_EQ(o.State, 1);
    EXPECT_TRUE(o.Cancel());
    EXPECT_EQ(o.State, 0);
}

// The database refuses the write: Post raises, the record stays in edit state with the user's
// values; corrected, it saves.
TEST_F(DataObjectTest, RefusedWriteKeepsTheRecordInEdit)
{
    TOvDataObject& o = Make("SELECT A, B, C FROM T ORDER BY A");
    ASSERT_TRUE(o.Edit());
    o.FieldByName("B")->SetAsString("mudado");
    o.FieldByName("C")->SetAsInteger(-1); // violates the CHECK
    EXPECT_THROW(o.Post(), platform::Exception);
    EXPECT_EQ(o.State, 1);
    ASSERT_EQ(o.Dataset(), o.WriteDataset.get());
    EXPECT_EQ(o.FieldByName("B")->AsString(), "mudado");
    EXPECT_EQ(o.FieldByName("C")->AsInteger(), -1);
    EXPECT_EQ(o.ReadDataset->FieldByName("B").AsString(), "um"); // nothing saved

    o.FieldByName("C")->SetAsInteger(3);
    o.Post();
    EXPECT_EQ(o.State, 0);
    EXPECT_EQ(o.FieldByName("B")->AsString(), "mudado");
    EXPECT_EQ(o.FieldByName("C")->AsInteger(), 3);
}

TEST_F(DataObjectTest, FilteredListKeepsOneExtraCondition)
{
    TOvDataObject& o = Make("SELECT A, B, C FROM T WHERE X = 1 ORDER BY A");
    ASSERT_TRUE(o.Append());
    o.FieldByName("A")->SetAsString("a");
    o.Post();
    EXPECT_EQ(Sql(), "SELECT A, B, C FROM T WHERE (X = 1) OR (A = 'a') ORDER BY A");
    EXPECT_EQ(o.FieldByName("A")->AsString(), "a");
    ASSERT_TRUE(o.Append());
    o.FieldByName("A")->SetAsString("b");
    o.Post();
    EXPECT_EQ(Sql(), "SELECT A, B, C FROM T WHERE (X = 1) OR (A = 'b') ORDER BY A");
    EXPECT_EQ(o.RecordCount(), 3); // k1, k3 and the saved b
    EXPECT_EQ(o.FieldByName("A")->AsString(), "b");
}

TEST_F(DataObjectTest, PagedListShowsOnlyTheSavedRecord)
{
    TOvDataObject& o = Make("SELECT FIRST 50 A, B, C FROM T ORDER BY A");
    ASSERT_TRUE(o.Edit());
    o.FieldByName("B")->SetAsString("x");
    o.Post();
    EXPECT_EQ(Sql(), "SELECT A, B, C FROM T WHERE (A = 'k1') ORDER BY A");
    EXPECT_EQ(o.RecordCount(), 1);
}

TEST_F(DataObjectTest, EmptyListDeleteAndRefusals)
{
    TOvDataObject& o = Make("SELECT A, B, C FROM T WHERE X = 99");
    EXPECT_FALSE(o.Edit());
    EXPECT_EQ(errors, QStringList{"Nenhum registro para manipular!"});
    EXPECT_THROW(o.Post(), platform::EAbort); // not editing: silent abort

    TOvDataObject& p = Make("SELECT A, B, C FROM T ORDER BY A");
    int beforeDelete = 0;
    p.BeforeDelete = [&](TDataSet&) { ++beforeDelete; };
    ASSERT_TRUE(p.Append());
    EXPECT_FALSE(p.Delete()); // while inserting: silent abort, nothing deleted
    EXPECT_EQ(beforeDelete, 1);
    EXPECT_TRUE(p.Cancel());
    EXPECT_EQ(p.RecordCount(), 3);

    p.Last(); // k3
    EXPECT_EQ(p.GetSQLKey(), "A = 'k3'");
    EXPECT_TRUE(p.Delete());
    EXPECT_EQ(p.RecordCount(), 2);
    EXPECT_FALSE(p.Locate("A", "k3"));
    EXPECT_EQ(errors.size(), 1); // the abort was not reported

    // Without a key nothing can be edited.
    TOvDataObject q;
    q.Manager = spy;
    q.SqlText = "SELECT A FROM T";
    ASSERT_TRUE(q.CreateDatasets());
    ASSERT_TRUE(q.Open());
    EXPECT_THROW(q.Edit(), platform::Exception);
    EXPECT_FALSE(q.Append());
}

// ---------------------------------------------------------------- dataset SQL helpers

using DatasetSqlTest = testsupport::DbTest;

TEST_F(DatasetSqlTest, ReopenWithConditionAndCount)
{
    db.Exec("CREATE TABLE V (ID INTEGER NOT NULL PRIMARY KEY, X INTEGER, Y INTEGER)");
    db.Exec("INSERT INTO V SELECT ROW_NUMBER() OVER (), MOD(ROW_NUMBER() OVER (), 2), 2 FROM RDB$RELATIONS ROWS 10");
    auto q = M().CreateQuery("SELECT ID, X FROM V WHERE Y = 2 ORDER BY ID", false, true);
    q->Open();
    q->MoveBy(3);
    DBReopenDataset(q.get(), "AND X = 1");
    EXPECT_EQ(q->SQL().simplified(), "SELECT ID, X FROM V WHERE Y = 2 AND X = 1 ORDER BY ID");
    EXPECT_EQ(q->RecNo(), 4);
    EXPECT_EQ(q->RecordCount(), 5);
    DBReopenDataset(q.get(), "AND X = 1"); // already there
    EXPECT_EQ(q->SQL().simplified(), "SELECT ID, X FROM V WHERE Y = 2 AND X = 1 ORDER BY ID");

    auto w = M().CreateQuery("SELECT ID FROM V", false, true);
    w->Open();
    DBReopenDataset(w.get(), "OR ID = 1");
    EXPECT_EQ(w->SQL().simplified(), "SELECT ID FROM V WHERE ID = 1");

    EXPECT_EQ(DBRecordCountFromDataset(&M(), q.get(), ""), 5);
    EXPECT_EQ(DBRecordCountFromDataset(&M(), q.get(), "ID"), 5);
    auto g = M().CreateQuery("SELECT X, COUNT(*) FROM V GROUP BY X", false, true);
    g->Open();
    EXPECT_EQ(DBRecordCountFromDataset(&M(), g.get(), ""), 2);
    g->Close();
    EXPECT_EQ(DBRecordCountFromDataset(&M(), g.get(), ""), 0);

    DBSetSQLToDataset(q.get(), "SELECT ID FROM V WHERE ID = 2");
    EXPECT_TRUE(q->Active()); // open before: open after
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(DBGetSQLFromDataset(q.get()), "SELECT ID FROM V WHERE ID = 2");
    platform::data::TMemDataset mem;
    EXPECT_EQ(DBGetSQLFromDataset(&mem), "");
}

// ---------------------------------------------------------------- single values and catalogue

using QueryHelpersTest = testsupport::DbTest;

TEST_F(QueryHelpersTest, SingleValues)
{
    db.Exec("CREATE TABLE PRODUTO (PRO_CODIGO VARCHAR(10), N INTEGER)");
    EXPECT_EQ(DBAutoIncrementField(&M(), "PRO_CODIGO", "PRODUTO"), 1);
    for (const char* code : {"0007", "12", "A1", "123456"})
        db.Exec(QStringLiteral("INSERT INTO PRODUTO VALUES (%1, 1)").arg(DBQuotedStr(code)));
    db.Exec("DELETE FROM PRODUTO WHERE PRO_CODIGO = '123456'");
    EXPECT_EQ(DBAutoIncrementField(&M(), "PRO_CODIGO", "PRODUTO"), 13);
    db.Exec("INSERT INTO PRODUTO VALUES ('123456', NULL)");
    EXPECT_EQ(DBAutoIncrementField(&M(), "PRO_CODIGO", "PRODUTO", 4), 13);

    EXPECT_EQ(DBGetValueInteger(&M(), "SELECT N FROM PRODUTO WHERE PRO_CODIGO = 'nada'"), 0);
    EXPECT_EQ(DBGetValueInteger(&M(), "SELECT N FROM PRODUTO WHERE PRO_CODIGO = '123456'"), 0); // NULL
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(DBGetValueInteger(&M(), "SELECT PRO_CODIGO FROM PRODUTO WHERE PRO_CODIGO = 'A1'"), 0);
    EXPECT_EQ(errors.size(), 1); // the conversion error was reported
    EXPECT_EQ(DBGetValueInteger(&M(), "SELECT PRO_CODIGO FROM PRODUTO WHERE PRO_CODIGO = '12'"), 12);
    EXPECT_DOUBLE_EQ(DBGetValueNumber(&M(), "SELECT 2.5 FROM RDB$DATABASE"), 2.5);
    EXPECT_EQ(DBGetValueString(&M(), "SELECT 'x''y' FROM RDB$DATABASE"), "x'y");
    EXPECT_EQ(DBRecordCount(&M(), "", "PRODUTO WHERE N = 1"), 3);
    EXPECT_EQ(DBRecordCount(&M(), "N", "PRODUTO"), 3);
    EXPECT_EQ(DBCurrentDate(&M()).date(), QDate::currentDate());
    EXPECT_TRUE(DBCurrentTime(&M()).time().isValid());
    EXPECT_EQ(DBGetFieldListValues(&M(), "SELECT N FROM PRODUTO ORDER BY PRO_CODIGO"), "1\n1\n1");

    db.Exec("CREATE SEQUENCE GEN_X");
    EXPECT_EQ(DBIncGenerator(&M(), "GEN_X", 5), 5);
    EXPECT_EQ(DBIncGenerator(&M(), "GEN_X", 0), 5);
    EXPECT_EQ(DBIncGenerator(&M(), "GEN_X", 0), 5);
}

// Whole numbers beyond 32 bits: an error for the 32-bit helper instead of a wrapped value, and
// counted exactly by the next-code helper.
TEST_F(QueryHelpersTest, WholeNumbersBeyond32Bits)
{
    struct Case {
        const char* sql;
        int value;
        const char* error; // "" for none
    };
    const Case cases[] = {
        {"SELECT CAST(3000000000 AS BIGINT) FROM RDB$DATABASE", 0, "'3000000000' não é um valor inteiro válido"},
        {"SELECT CAST(-2147483649 AS BIGINT) FROM RDB$DATABASE", 0, "'-2147483649' não é um valor inteiro válido"},
        {"SELECT '3000000000' FROM RDB$DATABASE", 0, "'3000000000' não é um valor inteiro válido"},
        {"SELECT CAST(1e300 AS DOUBLE PRECISION) FROM RDB$DATABASE", 0, "não é um valor inteiro válido"},
        {"SELECT CAST(2147483647 AS BIGINT) FROM RDB$DATABASE", 2147483647, ""},
        {"SELECT CAST(-2147483648 AS BIGINT) FROM RDB$DATABASE", std::numeric_limits<int>::min(), ""},
        {"SELECT CAST(41.6 AS DOUBLE PRECISION) FROM RDB$DATABASE", 42, ""},
    };
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_EQ(DBGetValueInteger(&M(), c.sql), c.value) << c.sql;
        if (*c.error == 0) {
            EXPECT_TRUE(errors.isEmpty()) << c.sql << ": " << errors.join("\n").toStdString();
        } else {
            ASSERT_EQ(errors.size(), 1) << c.sql;
            EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.error))) << errors[0].toStdString();
        }
    }

    errors.clear();
    db.Exec("CREATE TABLE PRODUTO (PRO_CODIGO VARCHAR(20))");
    db.Exec("INSERT INTO PRODUTO VALUES ('99999999999')");
    db.Exec("INSERT INTO PRODUTO VALUES ('12')");
    EXPECT_EQ(DBAutoIncrementField(&M(), "PRO_CODIGO", "PRODUTO"), Q_INT64_C(100000000000));
    db.Exec("INSERT INTO PRODUTO VALUES ('123456789012345678')"); // a double would round it
    EXPECT_EQ(DBAutoIncrementField(&M(), "PRO_CODIGO", "PRODUTO"), Q_INT64_C(123456789012345679));
    EXPECT_EQ(DBAutoIncrementField(&M(), "PRO_CODIGO", "PRODUTO", 11), Q_INT64_C(100000000000));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(QueryHelpersTest, Catalogue)
{
    db.Exec("CREATE TABLE CLIENTE (CLI_UUID VARCHAR(36) NOT NULL PRIMARY KEY, CLI_NOME VARCHAR(60))");
    db.Exec("CREATE VIEW VW_CLIENTE AS SELECT CLI_NOME FROM CLIENTE");
    db.Exec("CREATE SEQUENCE GEN_CLIENTE");
    db.Exec("CREATE TRIGGER TR_CLIENTE FOR CLIENTE BEFORE INSERT AS BEGIN END");
    EXPECT_EQ(DBGetTableNames(&M()), "CLIENTE");
    EXPECT_EQ(DBGetViewNames(&M()), "VW_CLIENTE");
    EXPECT_EQ(QStringList(DBGetFieldNames(&M(), "CLIENTE").split('\n')).size(), 2);
    EXPECT_EQ(DBGetKeyFieldNames(&M(), "CLIENTE"), "CLI_UUID");
    EXPECT_EQ(DBGetGeneratorNames(&M()), "GEN_CLIENTE");
    EXPECT_EQ(DBGetTriggerNames(&M()), "TR_CLIENTE");
    EXPECT_TRUE(DBGetIndexNames(&M()).contains("RDB$PRIMARY"));
    EXPECT_TRUE(DBTableExists(&M(), "CLIENTE"));
    EXPECT_FALSE(DBTableExists(&M(), "VW_CLIENTE"));
    EXPECT_FALSE(DBTableExists(&M(), "RDB$RELATIONS"));
    EXPECT_FALSE(DBTableExists(&M(), "X' OR '1' = '1"));
    EXPECT_TRUE(DBFieldExists(&M(), "CLI_NOME", "CLIENTE"));
    EXPECT_FALSE(DBFieldExists(&M(), "CLI_FONE", "CLIENTE"));
    EXPECT_TRUE(DBTriggerExists(&M(), "TR_CLIENTE"));
    EXPECT_FALSE(DBTriggerExists(&M(), "TR_NADA"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    db.Exec("INSERT INTO CLIENTE VALUES ('u1', 'd''Ávila')");
    auto q = M().CreateQuery("SELECT CLI_UUID, CLI_NOME FROM CLIENTE", false, true);
    q->Open();
    EXPECT_EQ(DBUpdateOrInsert(q.get(), {}), "UPDATE OR INSERT INTO CLIENTE ( CLI_UUID, CLI_NOME ) VALUES ( 'u1', 'd''Ávila' ) ");
    EXPECT_EQ(DBUpdateOrInsert(q.get(), {"cli_uuid"}), "UPDATE OR INSERT INTO CLIENTE ( CLI_NOME ) VALUES ( 'd''Ávila' ) ");
}

// The command built from a record writes its texts back unchanged, backslashes and quotes included.
TEST_F(QueryHelpersTest, UpdateOrInsertKeepsBackslashesAndQuotes)
{
    db.Exec("CREATE TABLE CLIENTE (CLI_UUID VARCHAR(36) NOT NULL PRIMARY KEY, CLI_NOME VARCHAR(60))");
    const QStringList names{"a\\", "\\'", "a\\'b\\", "C:\\novo\\tabela", "d'Ávila \\n", "'\\\\'"};
    for (int i = 0; i < names.size(); ++i)
        db.Exec(QStringLiteral("INSERT INTO CLIENTE VALUES ('u%1', 'x')").arg(i));
    auto q = M().CreateQuery("SELECT CLI_UUID, CLI_NOME FROM CLIENTE", false, false);
    q->Open();
    for (int i = 0; i < names.size(); ++i) {
        q->Locate("CLI_UUID", QStringLiteral("u%1").arg(i));
        q->Edit();
        q->FieldByName("CLI_NOME").SetAsString(names[i]);
        const QString sql = DBUpdateOrInsert(q.get(), {});
        q->Cancel();
        ASSERT_TRUE(M().ExecuteSQL(sql)) << sql.toStdString();
        EXPECT_EQ(DBGetValueString(&M(), QStringLiteral("SELECT CLI_NOME FROM CLIENTE WHERE CLI_UUID = 'u%1'").arg(i)), names[i])
            << sql.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(QueryHelpersTest, ServerReports)
{
    QStringList opened, info;
    TDBScreens screens;
    screens.Information = [&](const QString& t) { info << t; };
    screens.OpenFile = [&](const QString& f) {
        opened << f;
        EXPECT_TRUE(QFile::exists(f));
    };
    SetDBScreens(screens);
    const QString conf = DBExtractFirebirdConfigs(&M());
    EXPECT_TRUE(conf.startsWith("CONFIGURAÇÃO"));
    EXPECT_TRUE(conf.contains(QRegularExpression("\\nServerMode +\\| SuperClassic +\\| Super"))) << conf.toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith("firebirdconfs.txt"));
    EXPECT_FALSE(QFile::exists(opened[0])); // deleted after the message
    EXPECT_EQ(info, QStringList{"Gerado com sucesso, o arquivo txt foi aberto em sua tela e depois excluído!"});

    const QString users = DBExtractFirebirdConnectedUsers(&M());
    EXPECT_TRUE(users.contains("SYSDBA"));
    const QStringList lines = users.split("\r\n");
    EXPECT_EQ(lines[1], QString(30, '-') + " | " + QString(50, '-') + " | " + QString(150, '-') + " | " + QString(30, '-') +
                            " | " + QString(50, '-') + " | " + QString(50, '-'));
    EXPECT_FALSE(DBExtractFirebirdMemoryUsed(&M()).isEmpty());
    EXPECT_TRUE(DBExtractFirebirdMemoryUsedSql(&M()).contains("COMANDO SQL: "));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
