#include "core/libDB.h"

#include "support/fb_test_root.h"
#include "support/format_guard.h"

#include "platform/base/FormatSettings.h"
#include "platform/data/MemDataset.h"
#include "platform/data/firebird/FbConnection.h"
#include "platform/data/firebird/FbStatement.h"
#include "platform/data/firebird/FbTransaction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using namespace ordavo;
using platform::data::TDataSet;
using platform::data::TFieldType;
using platform::data::TMemDataset;

namespace {

// A memory table with one column of each kind, one record.
class FieldKindsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& d = FData.FieldDefs();
        d.Add("S", TFieldType::ftString, 30);
        d.Add("FC", TFieldType::ftFixedChar, 2);
        d.Add("WS", TFieldType::ftWideString, 40);
        d.Add("M", TFieldType::ftMemo);
        d.Add("WM", TFieldType::ftWideMemo);
        d.Add("FLT", TFieldType::ftFloat);
        d.Add("CUR", TFieldType::ftCurrency);
        d.Add("BCD", TFieldType::ftBCD, 2);
        d.Add("FMT", TFieldType::ftFMTBcd, 4);
        d.Add("BLB", TFieldType::ftBlob);
        d.Add("GRA", TFieldType::ftGraphic);
        d.Add("BOO", TFieldType::ftBoolean);
        d.Add("DT", TFieldType::ftDate);
        d.Add("TM", TFieldType::ftTime);
        d.Add("DTM", TFieldType::ftDateTime);
        d.Add("TS", TFieldType::ftTimeStamp);
        d.Add("SI", TFieldType::ftSmallint);
        d.Add("I", TFieldType::ftInteger);
        d.Add("W", TFieldType::ftWord);
        d.Add("AI", TFieldType::ftAutoInc);
        d.Add("LI", TFieldType::ftLargeint);
        d.Add("BY", TFieldType::ftBytes, 8);
        FData.Open();
        FData.Append();
    }

    platform::data::TField* F(const char* name) { return FData.FindField(QString::fromLatin1(name)); }

    TMemDataset FData;
};

} // namespace

// ---------------------------------------------------------------- SQL literal

TEST(DBQuotedStrTest, EnclosesAndDoublesQuotes)
{
    const std::pair<QString, QString> cases[] = {
        {"", "''"},
        {"abc", "'abc'"},
        {"d'agua", "'d''agua'"},
        {"''", "''''''"},
        {"x'; DROP TABLE T; --", "'x''; DROP TABLE T; --'"},
        {QStringLiteral("ação"), QStringLiteral("'ação'")},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DBQuotedStr(text), expected) << text.toStdString();
}

// ---------------------------------------------------------------- SELECT splitter

TEST(DBExtractSQLTest, FirstSkipAndClauses)
{
    auto s = DBExtractSQL("SELECT FIRST 10 SKIP 20 A, B FROM T X WHERE A = 1 ORDER BY B");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->First, 10);
    EXPECT_EQ(s->Skip, 20);
    EXPECT_EQ(s->WithClause, "");
    EXPECT_EQ(s->SelectClause, "SELECT FIRST 10 SKIP 20 A, B ");
    EXPECT_EQ(s->FromClause, "FROM T X ");
    EXPECT_EQ(s->WhereClause, "WHERE A = 1 ");
    EXPECT_EQ(s->OrderClause, "ORDER BY B ");
    EXPECT_EQ(s->GroupClause, "");
    EXPECT_EQ(s->HavingClause, "");
    EXPECT_EQ(DBExtractSQLTable("SELECT FIRST 10 SKIP 20 A, B FROM T X WHERE A = 1 ORDER BY B"), "T");
    EXPECT_EQ(DBCombineSQL(*s), "SELECT FIRST 10 SKIP 20 A, B \r\nFROM T X \r\nWHERE A = 1 \r\nORDER BY B \r\n");
}

TEST(DBExtractSQLTest, ClauseBoundaries)
{
    struct Case {
        const char* name;
        QString sql;
        QString with, select, from, where, group, having, order;
        int first = 0, skip = 0;
    };
    const Case cases[] = {
        {"subqueries in parentheses",
         "SELECT A, (SELECT MAX(B) FROM U WHERE U.X = T.X) M FROM T WHERE A IN (SELECT C FROM V ORDER BY C) ORDER BY A",
         "", "SELECT A, (SELECT MAX(B) FROM U WHERE U.X = T.X) M ", "FROM T ",
         "WHERE A IN (SELECT C FROM V ORDER BY C) ", "", "", "ORDER BY A "},
        {"with", "WITH X AS (SELECT 1 A FROM RDB$DATABASE) SELECT A FROM X",
         "WITH X AS (SELECT 1 A FROM RDB$DATABASE) ", "SELECT A ", "FROM X ", "", "", "", ""},
        {"having after group stays in group",
         "SELECT A, COUNT(*) FROM T GROUP BY A HAVING COUNT(*) > 1 ORDER BY A", "", "SELECT A, COUNT(*) ", "FROM T ",
         "", "GROUP BY A HAVING COUNT(*) > 1 ", "", "ORDER BY A "},
        {"having before group", "SELECT A FROM T WHERE B = 1 HAVING 1 = 1 GROUP BY A", "", "SELECT A ", "FROM T ",
         "WHERE B = 1 ", "GROUP BY A ", "HAVING 1 = 1 ", ""},
        {"keyword before a parenthesis", "SELECT A FROM T WHERE(A = 1)", "", "SELECT A ", "FROM T ", "WHERE(A = 1) ",
         "", "", ""},
        {"line breaks kept", "SELECT A\r\nFROM T\r\nJOIN U ON U.ID = T.ID\r\nWHERE A = 1", "", "SELECT A\r\n",
         "FROM T\r\nJOIN U ON U.ID = T.ID\r\n", "WHERE A = 1 ", "", "", ""},
        {"lower case keywords as written", "select a from t where b = 1 order by a", "", "select a ", "from t ",
         "where b = 1 ", "", "", "order by a "},
        {"names that begin with a keyword", "SELECT FIRST_NAME, ORDER_ID FROM T WHERE ORDER_ID = 1 AND GROUP_ID = 2 ORDER BY A",
         "", "SELECT FIRST_NAME, ORDER_ID ", "FROM T ", "WHERE ORDER_ID = 1 AND GROUP_ID = 2 ", "", "", "ORDER BY A "},
        {"keywords and parentheses inside a literal",
         "SELECT A FROM T WHERE (NOME LIKE '% order (x%') OR (NOME LIKE '%)group%') ORDER BY A", "", "SELECT A ",
         "FROM T ", "WHERE (NOME LIKE '% order (x%') OR (NOME LIKE '%)group%') ", "", "", "ORDER BY A "},
        {"doubled quote inside a literal", "SELECT A FROM T WHERE B = 'it''s from here' ORDER BY A", "", "SELECT A ",
         "FROM T ", "WHERE B = 'it''s from here' ", "", "", "ORDER BY A "},
        {"quoted name", "SELECT \"order where\" FROM T", "", "SELECT \"order where\" ", "FROM T ", "", "", "", ""},
        {"first only, extra blanks", "SELECT FIRST  5 A FROM T", "", "SELECT FIRST  5 A ", "FROM T ", "", "", "", "", 5, 0},
        {"skip only", "SELECT SKIP 3 A FROM T", "", "SELECT SKIP 3 A ", "FROM T ", "", "", "", "", 0, 3},
        {"first that is no number", "SELECT FIRST X A FROM T", "", "SELECT FIRST X A ", "FROM T ", "", "", "", "", 0, 0},
        {"no select", "UPDATE T SET A = 1 WHERE B = 2", "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = DBExtractSQL(c.sql);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->WithClause, c.with);
        EXPECT_EQ(s->SelectClause, c.select);
        EXPECT_EQ(s->FromClause, c.from);
        EXPECT_EQ(s->WhereClause, c.where);
        EXPECT_EQ(s->GroupClause, c.group);
        EXPECT_EQ(s->HavingClause, c.having);
        EXPECT_EQ(s->OrderClause, c.order);
        EXPECT_EQ(s->First, c.first);
        EXPECT_EQ(s->Skip, c.skip);
    }
}

TEST(DBCombineSQLTest, JoinsInOrderAndSkipsEmptyClauses)
{
    auto s = DBExtractSQL("WITH X AS (SELECT 1 A FROM RDB$DATABASE) SELECT A, COUNT(*) FROM X GROUP BY A HAVING COUNT(*) > 0 ORDER BY 1");
    ASSERT_TRUE(s);
    EXPECT_EQ(DBCombineSQL(*s), "WITH X AS (SELECT 1 A FROM RDB$DATABASE) \r\nSELECT A, COUNT(*) \r\nFROM X \r\n"
                                "GROUP BY A HAVING COUNT(*) > 0 \r\nORDER BY 1 \r\n");
    auto none = DBExtractSQL("UPDATE T SET A = 1");
    ASSERT_TRUE(none);
    EXPECT_EQ(DBCombineSQL(*none), "\r\n\r\n");
}

TEST(DBAddConditionToSQLTest, NewWhereGoesBeforeGroupAndOrder)
{
    EXPECT_EQ(DBAddConditionToSQL("SELECT A FROM T ORDER BY A", "B = 1"), "SELECT A \r\nFROM T \r\nWHERE B = 1\r\nORDER BY A \r\n");
    EXPECT_EQ(DBAddConditionToSQL("SELECT A, COUNT(*) FROM T GROUP BY A", "B = 1"),
              "SELECT A, COUNT(*) \r\nFROM T \r\nWHERE B = 1\r\nGROUP BY A \r\n");
}

TEST(DBAddConditionToSQLTest, ExistingConditionCannotEscapeTheAnd)
{
    // An OR in the list's own condition must not let rows past the added restriction.
    EXPECT_EQ(DBAddConditionToSQL("SELECT A FROM T WHERE A = 1 OR B = 2 ORDER BY A", "EMP_UUID = 'X'"),
              "SELECT A \r\nFROM T \r\nWHERE (A = 1 OR B = 2) AND EMP_UUID = 'X'\r\nORDER BY A \r\n");
    // A bare WHERE clause (a search's filter text).
    EXPECT_EQ(DBAddConditionToSQL("  where A = 1 OR B = 2 ", "C = 3"), "where (A = 1 OR B = 2) AND C = 3");
    // A user literal holding "order" does not split the WHERE clause.
    EXPECT_EQ(DBAddConditionToSQL("SELECT A FROM T WHERE (NOME LIKE '% order%')", "C = 3"),
              "SELECT A \r\nFROM T \r\nWHERE ((NOME LIKE '% order%')) AND C = 3\r\n");
}

TEST(DBExtractSQLTableTest, FirstTableOnly)
{
    const std::pair<QString, QString> cases[] = {
        {"SELECT * FROM T", "T"},
        {"select * from pessoa p where p.x = 1", "pessoa"},
        {"SELECT *\r\nFROM\r\nCLIENTE C\r\nJOIN CIDADE D ON D.ID = C.CID", "CLIENTE"},
        {"SELECT *\nFROM\nPRODUTO\nWHERE X = 1", "PRODUTO"},
        {"SELECT A FROM T, U", "T"},
        {"SELECT A FROM T,U WHERE 1 = 1", "T"},
        {"DELETE FROM T", ""},
        {"", ""},
    };
    for (const auto& [sql, table] : cases) EXPECT_EQ(DBExtractSQLTable(sql), table) << sql.toStdString();
}

// ---------------------------------------------------------------- field kinds

TEST_F(FieldKindsTest, KindOfEachType)
{
    const std::pair<const char*, int> cases[] = {
        {"S", DBKindText},      {"FC", DBKindText},     {"WS", DBKindText},     {"M", DBKindMemo},
        {"WM", DBKindMemo},     {"FLT", DBKindFloat},   {"CUR", DBKindCurrency}, {"BCD", DBKindFloat},
        {"FMT", DBKindFloat},   {"BLB", DBKindBlob},    {"GRA", DBKindBlob},    {"BOO", DBKindBoolean},
        {"DT", DBKindDate},     {"TM", DBKindTime},     {"DTM", DBKindDateTime}, {"TS", DBKindDateTime},
        {"SI", DBKindInteger},  {"I", DBKindInteger},   {"W", DBKindInteger},   {"AI", DBKindInteger},
        {"LI", DBKindInteger},  {"BY", DBKindUnknown},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(DBFieldAsType(F(name)), kind) << name;
    EXPECT_EQ(DBFieldAsType(nullptr), DBKindUnknown);

    const char* quoted[] = {"S", "FC", "WS", "M", "WM", "BLB", "GRA", "DT", "TM", "DTM", "TS"};
    const char* bare[] = {"FLT", "CUR", "BCD", "FMT", "BOO", "SI", "I", "W", "AI", "LI", "BY"};
    for (const char* n : quoted) EXPECT_TRUE(DBFieldAsQuoted(F(n))) << n;
    for (const char* n : bare) EXPECT_FALSE(DBFieldAsQuoted(F(n))) << n;
    EXPECT_FALSE(DBFieldAsQuoted(nullptr));

    EXPECT_EQ(DBFieldSize(F("S")), 30);
    EXPECT_EQ(DBFieldSize(F("FC")), 2);
    EXPECT_EQ(DBFieldSize(F("WS")), 40);
    EXPECT_EQ(DBFieldSize(F("I")), 0);
    EXPECT_EQ(DBFieldSize(F("M")), 0);
    EXPECT_EQ(DBFieldSize(nullptr), 0);
}

TEST_F(FieldKindsTest, FloatAsCurrencyOrPercent)
{
    auto* f = F("FLT");
    f->SetAsFloat(12.5);
    f->Currency = true;
    EXPECT_EQ(DBFieldAsType(f), DBKindCurrency);
    f->Currency = false;

    f->DisplayFormat = ",0.##%";
    EXPECT_EQ(DBFieldAsType(f, true), DBKindPercent);
    EXPECT_EQ(DBFieldAsType(f, false), DBKindFloat);
    f->DisplayFormat = "'R$ ',0.00";
    EXPECT_EQ(DBFieldAsType(f, true), DBKindCurrency);
    f->Clear(); // an empty display text says nothing
    EXPECT_EQ(DBFieldAsType(f, true), DBKindFloat);

    // Only an open dataset's display text counts.
    TMemDataset closed;
    closed.FieldDefs().Add("P", TFieldType::ftFloat);
    auto& p = closed.CreateField("P", TFieldType::ftFloat);
    p.DisplayFormat = ",0.##%";
    EXPECT_EQ(DBFieldAsType(&p, true), DBKindFloat);
}

TEST_F(FieldKindsTest, SqlLiterals)
{
    FormatGuard guard;
    F("FLT")->SetAsFloat(1234.5);
    F("BCD")->SetAsFloat(12.34);
    F("CUR")->SetAsFloat(-0.5);
    F("DT")->SetAsDate(QDate(2024, 3, 1));
    F("TM")->SetAsTime(QTime(10, 5, 3));
    F("DTM")->SetAsDateTime(QDateTime(QDate(2024, 3, 1), QTime(10, 5, 3, 7)));
    F("S")->SetAsString("d'agua");
    F("M")->SetAsString("linha 1\r\nlinha 2");
    F("BLB")->SetAsBytes("abc");
    F("I")->SetAsInteger(42);
    F("LI")->SetAsLargeInt(-9000000000LL);
    const std::pair<const char*, QString> cases[] = {
        {"FLT", "1234.5"},        {"BCD", "12.34"},          {"CUR", "-0.5"},
        {"DT", "'03/01/2024'"},   {"TM", "'10:05:03'"},     {"DTM", "'03/01/2024 10:05:03:007'"},
        {"S", "'d''agua'"},       {"M", "'linha 1\r\nlinha 2'"}, {"BLB", "NULL"},
        {"I", "42"},              {"LI", "-9000000000"},    {"SI", "NULL"},
        {"WS", "NULL"},           {"TS", "NULL"},
    };
    for (const auto& [name, sql] : cases) EXPECT_EQ(DBFieldToSql(F(name)), sql) << name;

    // The literal does not follow the regional format.
    auto& fs = platform::DefaultFormatSettings();
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ',';
    EXPECT_EQ(DBFieldToSql(F("FLT")), "1234.5");
    EXPECT_EQ(DBFieldToSql(F("BCD")), "12.34");
    fs.DateSeparator = '-';
    EXPECT_EQ(DBFieldToSql(F("DT")), "'03/01/2024'");
    EXPECT_EQ(DBFieldToSql(nullptr), "");
}

TEST_F(FieldKindsTest, DisplayObjects)
{
    auto* f = F("FLT");
    f->OnGetText = std::ref(FieldPercent);
    EXPECT_EQ(f->DisplayText(), "");
    f->SetAsFloat(12.5);
    EXPECT_EQ(f->DisplayText(), "12,5%");
    f->SetAsFloat(1234.567);
    EXPECT_EQ(f->DisplayText(), "1.234,57%");

    f->OnGetText = std::ref(FieldQtde);
    f->SetAsFloat(1234.5678914);
    EXPECT_EQ(f->DisplayText(), "1.234,567891");
    f->SetAsFloat(3);
    EXPECT_EQ(f->Text(), "3");

    f->OnGetText = std::ref(FieldCurrency);
    f->SetAsFloat(1234.5);
    EXPECT_EQ(f->DisplayText(), "R$ 1.234,50");
    f->SetAsFloat(-2);
    EXPECT_EQ(f->DisplayText(), "(R$ 2,00)");
    f->Clear();
    EXPECT_EQ(f->DisplayText(), "");
}

TEST_F(FieldKindsTest, Formats)
{
    const auto& fs = platform::DefaultFormatSettings();
    F("I")->EditFormat = "0";
    F("FLT")->EditFormat = "0.00";
    EXPECT_EQ(DBGetFieldEditFormat(F("I")), "0");
    EXPECT_EQ(DBGetFieldEditFormat(F("FLT")), "0.00");
    EXPECT_EQ(DBGetFieldEditFormat(F("DT")), fs.ShortDateFormat);
    EXPECT_EQ(DBGetFieldEditFormat(F("TM")), fs.ShortTimeFormat);
    EXPECT_EQ(DBGetFieldEditFormat(F("DTM")), fs.ShortDateFormat + " " + fs.ShortTimeFormat);
    EXPECT_EQ(DBGetFieldEditFormat(F("S")), "");
    EXPECT_EQ(DBGetFieldEditFormat(nullptr), "");

    DBSetFieldEditFormat(F("BCD"), "#,##0.00");
    DBSetFieldEditFormat(F("DT"), "dd-mm-yy");
    DBSetFieldEditFormat(F("S"), "x");
    EXPECT_EQ(F("BCD")->EditFormat, "#,##0.00");
    EXPECT_EQ(F("DT")->EditFormat, "dd-mm-yy");
    EXPECT_EQ(F("S")->EditFormat, "");

    DBSetFieldDisplayFormat(F("FLT"), ",0.00");
    DBSetFieldDisplayFormat(F("DTM"), "dd/mm/yyyy hh:nn");
    DBSetFieldDisplayFormat(F("M"), "x");
    EXPECT_EQ(DBGetFieldDisplayFormat(F("FLT")), ",0.00");
    EXPECT_EQ(DBGetFieldDisplayFormat(F("DTM")), "dd/mm/yyyy hh:nn");
    EXPECT_EQ(DBGetFieldDisplayFormat(F("M")), "");
    F("FLT")->SetAsFloat(1234.5);
    EXPECT_EQ(F("FLT")->DisplayText(), "1.234,50");

    DBSetFieldCurrency(F("FMT"), true);
    DBSetFieldCurrency(F("I"), true);
    EXPECT_TRUE(DBGetFieldCurrency(F("FMT")));
    EXPECT_FALSE(F("I")->Currency);
    EXPECT_FALSE(DBGetFieldCurrency(F("I")));
    EXPECT_FALSE(DBGetFieldCurrency(F("FLT")));
    EXPECT_FALSE(DBGetFieldCurrency(nullptr));
}

// ---------------------------------------------------------------- fields

TEST(DBUpdateFieldDefsTest, CreatesPersistentFieldsOnlyWhenDue)
{
    TMemDataset d;
    d.FieldDefs().Add("ID", TFieldType::ftString, 36, true);
    d.FieldDefs().Add("N", TFieldType::ftInteger, 0, true);
    DBUpdateFieldDefs(&d);
    ASSERT_EQ(d.FieldCount(), 2);
    EXPECT_FALSE(d.FieldByName("ID").Required);
    EXPECT_FALSE(d.FieldByName("N").Required);
    EXPECT_EQ(d.FieldByName("ID").Size(), 36);
    EXPECT_FALSE(d.Active());
    d.Open();
    d.AppendRecord({"a", 1}); // no required check: the fields are not required
    d.Append();
    d.Post();
    EXPECT_EQ(d.RecordCount(), 2);

    // Definitions already read: nothing without force; with force, but fields exist: nothing.
    TMemDataset e;
    e.FieldDefs().Add("A", TFieldType::ftString, 5);
    e.FieldDefs().Updated = true;
    DBUpdateFieldDefs(&e);
    EXPECT_EQ(e.FieldCount(), 0);
    DBUpdateFieldDefs(&e, true);
    EXPECT_EQ(e.FieldCount(), 1);
    e.FieldDefs().Add("B", TFieldType::ftString, 5);
    DBUpdateFieldDefs(&e, true);
    EXPECT_EQ(e.FieldCount(), 1);

    // An open dataset is left alone.
    TMemDataset open;
    open.FieldDefs().Add("A", TFieldType::ftString, 5);
    open.Open();
    const bool defaults = open.DefaultFields();
    DBUpdateFieldDefs(&open, true);
    EXPECT_EQ(open.DefaultFields(), defaults);
    EXPECT_EQ(open.FieldCount(), 1);
    DBUpdateFieldDefs(nullptr, true);
}

TEST(DBAddCalcFieldTest, CalculatedTextAndFloat)
{
    TMemDataset d;
    d.FieldDefs().Add("N", TFieldType::ftInteger);
    DBUpdateFieldDefs(&d);
    DBAddCalcFieldStr(&d, "NOME", 20);
    DBAddCalcFieldFloat(&d, "METADE");
    d.OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName("NOME").SetAsString("n" + ds.FieldByName("N").AsString());
        ds.FieldByName("METADE").SetAsFloat(ds.FieldByName("N").AsInteger() / 2.0);
    };
    d.Open();
    d.AppendRecord({5});
    auto& nome = d.FieldByName("NOME");
    EXPECT_TRUE(nome.Calculated());
    EXPECT_EQ(nome.DataType(), TFieldType::ftWideString);
    EXPECT_EQ(nome.Size(), 20);
    EXPECT_EQ(nome.AsString(), "n5");
    EXPECT_EQ(d.FieldByName("METADE").DataType(), TFieldType::ftFloat);
    EXPECT_DOUBLE_EQ(d.FieldByName("METADE").AsFloat(), 2.5);

    // On an open dataset the field cannot be added: reported, nothing changes.
    DBAddCalcFieldFloat(&d, "OUTRO");
    EXPECT_EQ(d.FindField("OUTRO"), nullptr);
}

TEST(DBCloneRecordTest, CopiesARecordThroughText)
{
    TMemDataset d;
    d.FieldDefs().Add("ID", TFieldType::ftString, 36);
    d.FieldDefs().Add("NOME", TFieldType::ftString, 40);
    d.FieldDefs().Add("VALOR", TFieldType::ftFloat);
    d.FieldDefs().Add("DATA", TFieldType::ftDate);
    d.FieldDefs().Add("QTD", TFieldType::ftInteger);
    d.FieldDefs().Add("OK", TFieldType::ftBoolean);
    d.Open();
    d.AppendRecord({"a", "Ana", 12.5, QDate(2024, 3, 1), 3, true});
    d.AppendRecord({"b", "Bia", QVariant(), QVariant(), 7, false});

    d.First();
    const QString text = DBCloneRecordToStr(&d, {"id"});
    EXPECT_EQ(text, "Ana;12,5;01/03/2024;3;True;");

    d.Last();
    d.Edit();
    DBCloneStrToRecord(&d, {"ID"}, text);
    d.Post();
    EXPECT_EQ(d.FieldByName("ID").AsString(), "b");
    EXPECT_EQ(DBCloneRecordToStr(&d, {"ID"}), text);
    EXPECT_DOUBLE_EQ(d.FieldByName("VALOR").AsFloat(), 12.5);
    EXPECT_EQ(d.FieldByName("DATA").AsDate(), QDate(2024, 3, 1));

    // Fewer values than fields: the rest become empty (null for non-text fields).
    d.Edit();
    DBCloneStrToRecord(&d, {"ID"}, "Caio;");
    d.Post();
    EXPECT_EQ(d.FieldByName("NOME").AsString(), "Caio");
    EXPECT_TRUE(d.FieldByName("VALOR").IsNull());
    EXPECT_TRUE(d.FieldByName("QTD").IsNull());
    EXPECT_EQ(DBCloneRecordToStr(&d, {}), "b;Caio;;;;;");

    // Not in edit state: reported, nothing changes.
    DBCloneStrToRecord(&d, {}, "x;y;");
    EXPECT_EQ(d.FieldByName("ID").AsString(), "b");
}

// ---------------------------------------------------------------- next numeric code

TEST(DBAutoIncrementFieldTest, SelectText)
{
    EXPECT_EQ(DBAutoIncrementFieldSQL("PRO_CODIGO", "PRODUTO", 0),
              "SELECT MAX(CAST(PRO_CODIGO AS NUMERIC(18,0))) FROM PRODUTO WHERE PRO_CODIGO SIMILAR TO '[0-9]+'");
    EXPECT_EQ(DBAutoIncrementFieldSQL("PRO_CODIGO", "PRODUTO", 4),
              "SELECT MAX(CAST(PRO_CODIGO AS NUMERIC(18,0))) FROM PRODUTO WHERE PRO_CODIGO SIMILAR TO '[0-9]+'"
              " AND CHAR_LENGTH(PRO_CODIGO)  < 5");
}

namespace {

// An embedded database in a temporary folder, on this process's own Firebird root.
class EmbeddedDatabase {
public:
    EmbeddedDatabase()
    {
        testsupport::FbTestRoot();
        platform::data::TFbConnectParams params;
        params.Database = FDir.filePath("test.fdb");
        Db.CreateDatabase(params);
    }
    ~EmbeddedDatabase() { Db.Disconnect(); }

    // The first row's values of a SELECT.
    QVariantList Row(const QString& sql)
    {
        platform::data::TFbTransaction tr(Db);
        platform::data::TFbStatement st(tr, sql);
        st.Execute();
        QVariantList row;
        if (st.Fetch())
            for (int i = 0; i < st.ColumnCount(); ++i) row << st.Value(i);
        st.Close();
        tr.Commit();
        return row;
    }

    QTemporaryDir FDir;
    platform::data::TFbConnection Db;
};

} // namespace

// The SELECT on a real (embedded) database: digits-only codes count, "A1" does not.
TEST(DBAutoIncrementFieldTest, NextCodeOnAnEmbeddedDatabase)
{
    EmbeddedDatabase e;
    e.Db.ExecuteDirect("CREATE TABLE PRODUTO (PRO_CODIGO VARCHAR(10))");
    auto next = [&](int size) {
        const QVariantList row = e.Row(DBAutoIncrementFieldSQL("PRO_CODIGO", "PRODUTO", size));
        EXPECT_EQ(row.size(), 1);
        return row.isEmpty() ? -1 : std::llround(row[0].toDouble()) + 1; // NULL reads as 0
    };
    EXPECT_EQ(next(0), 1); // no code yet
    for (const char* code : {"0007", "12", "A1"})
        e.Db.ExecuteDirect(QStringLiteral("INSERT INTO PRODUTO VALUES (%1)").arg(DBQuotedStr(code)));
    EXPECT_EQ(next(0), 13);
    e.Db.ExecuteDirect("INSERT INTO PRODUTO VALUES ('123456')");
    EXPECT_EQ(next(0), 123457);
    EXPECT_EQ(next(4), 13); // only values shorter than 5 characters: 0007, 12
}

// The literals the layer writes are read back by the server as the same values.
TEST_F(FieldKindsTest, SqlLiteralsReadByTheServer)
{
    F("FLT")->SetAsFloat(1234.5);
    F("BCD")->SetAsFloat(-12.34);
    F("DT")->SetAsDate(QDate(2024, 3, 1));
    F("TM")->SetAsTime(QTime(10, 5, 3));
    F("DTM")->SetAsDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58, 7)));
    F("S")->SetAsString("d'agua; '' --");
    F("I")->SetAsInteger(42);
    EmbeddedDatabase e;
    const QVariantList row = e.Row("SELECT CAST(" + DBFieldToSql(F("FLT")) + " AS DOUBLE PRECISION), CAST(" +
                                   DBFieldToSql(F("BCD")) + " AS NUMERIC(18,2)), CAST(" + DBFieldToSql(F("DT")) +
                                   " AS DATE), CAST(" + DBFieldToSql(F("TM")) + " AS TIME), CAST(" +
                                   DBFieldToSql(F("DTM")) + " AS TIMESTAMP), CAST(" + DBFieldToSql(F("S")) +
                                   " AS VARCHAR(40)), " + DBFieldToSql(F("I")) + ", CAST(" + DBFieldToSql(F("SI")) +
                                   " AS INTEGER) FROM RDB$DATABASE");
    ASSERT_EQ(row.size(), 8);
    EXPECT_DOUBLE_EQ(row[0].toDouble(), 1234.5);
    EXPECT_EQ(row[1].value<platform::Currency>(), platform::Currency(-12.34)); // NUMERIC(18,2) reads exactly
    EXPECT_EQ(row[2].toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(row[3].toTime(), QTime(10, 5, 3));
    EXPECT_EQ(row[4].toDateTime(), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58, 7)));
    EXPECT_EQ(row[5].toString(), "d'agua; '' --");
    EXPECT_EQ(row[6].toInt(), 42);
    EXPECT_TRUE(row[7].isNull());
}

// ---------------------------------------------------------------- memory dataset

TEST(TOvMemoryDatasetTest, DefineFillEmptyFinish)
{
    TOvMemoryDataset m;
    EXPECT_EQ(m.AddField("X", TFieldType::ftString, 10), nullptr); // not started
    m.Finish();                                                     // never started: nothing
    EXPECT_FALSE(m.Started());

    m.Start();
    ASSERT_TRUE(m.Started());
    EXPECT_EQ(m.DataSource()->DataSet(), m.Dataset());
    auto* id = m.AddField("ID", TFieldType::ftString, 36);
    ASSERT_NE(id, nullptr);
    id->Required = true; // the definition can still be changed before Open
    auto* n = m.AddField("N", TFieldType::ftInteger, 0);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Size, 0);
    EXPECT_EQ(m.AddField("id", TFieldType::ftInteger), nullptr); // name taken
    m.Open();
    ASSERT_TRUE(m.Dataset()->Active());
    EXPECT_TRUE(m.Dataset()->FieldByName("ID").Required);
    m.Dataset()->AppendRecord({"a", 1});
    m.Dataset()->AppendRecord({"b", 2});
    EXPECT_EQ(m.Dataset()->RecordCount(), 2);

    m.Empty();
    EXPECT_TRUE(m.Dataset()->Active());
    EXPECT_EQ(m.Dataset()->RecordCount(), 0);
    EXPECT_EQ(m.Dataset()->FieldCount(), 2);

    m.Finish();
    EXPECT_FALSE(m.Started());
    EXPECT_EQ(m.Dataset(), nullptr);
    EXPECT_EQ(m.DataSource(), nullptr);
    m.Empty(); // reported, no crash
}

TEST(TMemoryLookupTest, ChooserOverAListQuery)
{
    auto list = std::make_unique<TMemDataset>();
    list->FieldDefs().Add("EMP_UUID", TFieldType::ftString, 36);
    list->FieldDefs().Add("EMP_NOME", TFieldType::ftString, 60);
    list->CreateTable();
    list->Open();
    list->AppendRecord({"K1", "Loja Um"});
    list->AppendRecord({"K2", "Loja Dois"});
    list->Close(); // the lookup opens it
    TDataSet* query = list.get();

    TMemoryLookup lookup;
    EXPECT_EQ(lookup.GetLookupValue(), "");
    ASSERT_TRUE(lookup.CreateLookup(std::move(list), "EMP_UUID", "EMP_NOME"));
    EXPECT_EQ(lookup.Query(), query);
    EXPECT_TRUE(query->Active());
    EXPECT_EQ(query->RecordCount(), 2);
    EXPECT_EQ(lookup.ListSource()->DataSet(), query);
    EXPECT_EQ(lookup.KeyFieldName(), "EMP_UUID");
    EXPECT_EQ(lookup.ListFieldName(), "EMP_NOME");

    TDataSet* memory = lookup.DataSource()->DataSet();
    ASSERT_NE(memory, nullptr);
    ASSERT_EQ(memory->FieldCount(), 1);
    EXPECT_EQ(memory->FieldByName("EMP_UUID").Size(), 36);
    EXPECT_EQ(memory->State(), platform::data::TDataSetState::dsInsert);
    EXPECT_EQ(lookup.GetLookupValue(), ""); // nothing chosen yet

    // The box writes the chosen key into the memory record.
    memory->FieldByName("EMP_UUID").SetAsString("K2");
    EXPECT_EQ(lookup.GetLookupValue(), "K2");

    lookup.DestroyLookup();
    EXPECT_EQ(lookup.Query(), nullptr);
    EXPECT_EQ(lookup.Memory(), nullptr);
    EXPECT_EQ(lookup.ListSource(), nullptr);
    EXPECT_EQ(lookup.GetLookupValue(), "");

    EXPECT_FALSE(lookup.CreateLookup(nullptr, "A", "B"));
}
