// The case's list SQL (filters, paging, quick search, alerts), keys and grid colours, over memory
// datasets and a manager answering from memory.
#include "case/case_support.h"
#include "core/libDB.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"

using namespace ordavo;
using platform::data::TFieldType;

namespace {

struct FieldSpec {
    QString Name;
    TCaseFieldType Type;
    TFieldType Column;
    QString Options = QStringLiteral("cfoShowInSearch;");
};

class MySqlManager : public casetest::FakeManager {
public:
    int GetDatabaseType() const override { return 1; }
};

// A case over a memory data object with the given fields and one row of values.
class CaseSqlTest : public casetest::CaseInstall {
protected:
    void Build(const QString& sql, const std::vector<FieldSpec>& fields, const QVariantList& row = {},
               casetest::FakeManager* with = nullptr)
    {
        c = std::make_unique<TCaseForm>();
        c->ID = QStringLiteral("T");
        c->SQL = c->BaseSQL = sql;
        c->Manager = with ? with : &manager;
        std::vector<casetest::Column> columns;
        for (const FieldSpec& spec : fields) {
            TCaseField* f = c->AddField();
            f->FIELDNAME = spec.Name;
            f->FIELDTYPE = spec.Type;
            f->SetOptions(TCaseFieldOptions::FromText(spec.Options));
            if (spec.Column != TFieldType::ftUnknown) columns.push_back({spec.Name, spec.Column, 60});
        }
        auto object = std::make_unique<casetest::MemDataObject>(columns);
        object->Open();
        if (!row.isEmpty()) object->Read.AppendRecord(row);
        data = object.get();
        c->SetDataObject(std::move(object));
        c->Start();
    }
    std::unique_ptr<TOvSelectSQL> Opened() { return DBExtractSQL(c->DataObject()->GetSql()); }
    QString Where() { return Opened()->WhereClause.trimmed(); }

    casetest::FakeManager manager;
    std::unique_ptr<TCaseForm> c;
    casetest::MemDataObject* data = nullptr;
};

const std::vector<FieldSpec> XField{{"X", TCaseFieldType::cftText, TFieldType::ftString}};

// ---------------------------------------------------------------------------------------------
// OpenDataset

TEST_F(CaseSqlTest, OpenDatasetJoinsReplacesOrdersAndLimits)
{
    struct Case {
        const char* Sql;
        const char* Where;
        const char* Order;
        int First, Skip;
        bool Replace, MySql;
        const char* Select;       // expected select clause
        const char* WhereResult;  // expected WHERE clause
        const char* OrderResult;  // expected ORDER clause
    } cases[] = {
        {"SELECT * FROM T WHERE Y = 2", "WHERE X = 1", "", 0, 0, false, false, "SELECT *", "WHERE Y = 2 AND (X = 1)", ""},
        {"SELECT * FROM T WHERE Y = 2", "WHERE X = 1", "", 0, 0, true, false, "SELECT *", "WHERE X = 1", ""},
        {"SELECT * FROM T", "WHERE X = 1", "", 0, 0, false, false, "SELECT *", "WHERE X = 1", ""},
        {"SELECT * FROM T WHERE Y = 2", "", "", 0, 0, false, false, "SELECT *", "WHERE Y = 2", ""},
        // a base condition with an OR of its own is kept whole
        {"SELECT * FROM T WHERE Y = 2 OR Y = 3", "WHERE X = 1", "", 0, 0, false, false, "SELECT *",
         "WHERE (Y = 2 OR Y = 3) AND (X = 1)", ""},
        {"SELECT * FROM T WHERE Y = 'A OR B' AND (Z = 1 OR Z = 2)", "where X = 1", "", 0, 0, false, false, "SELECT *",
         "WHERE Y = 'A OR B' AND (Z = 1 OR Z = 2) AND (X = 1)", ""},
        {"select * from T order by Y", "", "ORDER BY X", 10, 20, false, false, "SELECT FIRST 10 SKIP 20 *", "",
         "ORDER BY X"},
        {"SELECT * FROM T", "", "", 0, 5, false, false, "SELECT SKIP 5 *", "", ""},
        // the first and skip counts follow SELECT whatever white space comes after it
        {"select\n  A\nfrom T", "WHERE X = 1", "", 10, 20, false, false, "SELECT FIRST 10 SKIP 20 A", "WHERE X = 1", ""},
        {"SELECT\tA FROM T", "", "", 3, 0, false, false, "SELECT FIRST 3 A", "", ""},
        {"SELECT * FROM T ORDER BY Y", "", "", 10, 20, false, true, "SELECT *", "", "ORDER BY Y LIMIT 10"},
        // a statement with its own limit keeps it and gets no second FIRST
        {"SELECT FIRST 5 * FROM T", "", "", 10, 20, false, false, "SELECT FIRST 5 *", "", ""},
        {"SELECT SKIP 2 A FROM T", "", "", 10, 0, false, false, "SELECT SKIP 2 A", "", ""},
        // the caller's condition merges whatever white space follows its WHERE
        {"SELECT * FROM T WHERE Y = 2", "WHERE\n  X = 1", "", 0, 0, false, false, "SELECT *", "WHERE Y = 2 AND (X = 1)", ""},
        {"SELECT * FROM T WHERE Y = 2", "WHERE\tX = 1", "", 0, 0, false, false, "SELECT *", "WHERE Y = 2 AND (X = 1)", ""},
    };
    MySqlManager mysql;
    for (const Case& t : cases) {
        SCOPED_TRACE(t.Sql);
        Build(QString::fromUtf8(t.Sql), XField, {}, t.MySql ? &mysql : nullptr);
        c->OpenDataset(QString::fromUtf8(t.Where), QString::fromUtf8(t.Order), t.First, t.Skip, t.Replace);
        auto select = Opened();
        ASSERT_TRUE(select);
        EXPECT_EQ(select->SelectClause.trimmed(), QString::fromUtf8(t.Select));
        EXPECT_EQ(select->WhereClause.trimmed(), QString::fromUtf8(t.WhereResult));
        EXPECT_EQ(select->OrderClause.trimmed(), QString::fromUtf8(t.OrderResult));
        // the working SQL itself is not changed by opening
        EXPECT_EQ(c->SQL, QString::fromUtf8(t.Sql));
    }
}

TEST_F(CaseSqlTest, OpenDatasetRaisesItsEventAroundTheOpening)
{
    Build(QStringLiteral("SELECT * FROM T"), XField);
    QList<int> phases;
    c->OnEvent = [&](TCaseForm&, const QString&, TCaseEventCode code, int phase, TCaseObject*) {
        if (code == TCaseEventCode::cevOpenDataset) phases << phase * 10 + (c->DataObject()->Active() ? 1 : 0);
    };
    c->DataObject()->Close();
    c->OpenDataset();
    // phase 0 before the list is open, phase 1 once it is
    EXPECT_EQ(phases, (QList<int>{0, 11}));
    EXPECT_TRUE(c->QueryStart.isValid());
    EXPECT_LE(c->QueryStart, c->QueryEnd);

    // A failed connection test leaves the list closed and raises no phase 1.
    struct Offline : casetest::FakeManager {
        bool TestConnection() override { return false; }
    } offline;
    c->Manager = &offline;
    phases.clear();
    c->OpenDataset();
    ASSERT_EQ(phases.size(), 1);
    EXPECT_EQ(phases[0] / 10, 0);
    EXPECT_FALSE(c->DataObject()->Active());
}

// ---------------------------------------------------------------------------------------------
// Quick search

TEST_F(CaseSqlTest, QuickSearchBuildsOneClausePerFieldThatTakesTheText)
{
    const FieldSpec D{"D", TCaseFieldType::cftDate, TFieldType::ftDate};
    const FieldSpec N{"N", TCaseFieldType::cftNumeric, TFieldType::ftInteger};
    const FieldSpec V{"V", TCaseFieldType::cftNumeric, TFieldType::ftFloat};
    FieldSpec tx{"X", TCaseFieldType::cftText, TFieldType::ftString};
    FieldSpec searchSql{"", TCaseFieldType::cftSearchSQL, TFieldType::ftUnknown};
    struct Case {
        std::vector<FieldSpec> Fields;
        QString Text;
        QString Expected;  // empty: the search is refused
    } cases[] = {
        {{XField[0], D}, "ana", "WHERE (UPPER(X) LIKE '%ANA%')"},
        {{XField[0], N}, "12", "WHERE (UPPER(X) LIKE '%12%' OR N = 12)"},
        {{XField[0], V}, "1,5", "WHERE (UPPER(X) LIKE '%1,5%' OR V = 1.5)"},
        {{D}, "25/12/2026", "WHERE (D = '12/25/2026')"},
        // what the user types stays inside its literal
        {{XField[0]}, "d'agua", "WHERE (UPPER(X) LIKE '%D''AGUA%')"},
        {{XField[0]}, "x') OR 1=1 --", "WHERE (UPPER(X) LIKE '%X'') OR 1=1 --%')"},
        {{N, D}, "abc", ""},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.Text.toStdString());
        Build(QStringLiteral("SELECT * FROM T"), t.Fields);
        const bool searched = c->ExecuteRapidSearch(t.Text);
        EXPECT_EQ(searched, !t.Expected.isEmpty());
        EXPECT_EQ(Where(), t.Expected);
    }
}

TEST_F(CaseSqlTest, QuickSearchAddsTableNamesSearchSqlBooleanFiltersAndExtraWhere)
{
    Build(QStringLiteral("SELECT * FROM T WHERE Y = 2"),
          {{"X", TCaseFieldType::cftText, TFieldType::ftString},
           {"", TCaseFieldType::cftSearchSQL, TFieldType::ftUnknown},
           {"B", TCaseFieldType::cftBoolean, TFieldType::ftInteger},
           {"S", TCaseFieldType::cftBoolean, TFieldType::ftString}});
    c->Fields[0]->TABLENAME = QStringLiteral("T");
    c->Fields[1]->SEARCHSQL = QStringLiteral("EXISTS (SELECT 1 FROM Z WHERE Z.NOME LIKE '%#texto_pesquisado#%')");
    c->Fields[2]->SetBoolFormat(QStringLiteral("0;1;1;"));
    c->Fields[3]->SetBoolFormat(QStringLiteral("N;S;S;"));
    ASSERT_TRUE(c->ExecuteRapidSearch(QStringLiteral("o'k"), QStringLiteral("ORDER BY X"), QStringLiteral("AND (Q = 3)")));
    // S is a boolean over a text column: its column kind makes it searched as text too
    EXPECT_EQ(Where(), QStringLiteral("WHERE Y = 2 AND ((UPPER(T.X) LIKE '%O''K%' OR "
                                      "(EXISTS (SELECT 1 FROM Z WHERE Z.NOME LIKE '%o''k%')) OR "
                                      "UPPER(S) LIKE '%O''K%')  AND (B = 1) AND (S = 'S') AND (Q = 3))"));
    EXPECT_EQ(Opened()->OrderClause.trimmed(), QStringLiteral("ORDER BY X"));

    // A boolean filter alone does not make a search.
    Build(QStringLiteral("SELECT * FROM T"), {{"B", TCaseFieldType::cftBoolean, TFieldType::ftInteger}});
    c->Fields[0]->SetBoolFormat(QStringLiteral("0;1;1;"));
    c->DataObject()->SetSql(QStringLiteral("SELECT * FROM T"));
    EXPECT_FALSE(c->ExecuteRapidSearch(QStringLiteral("abc")));
    EXPECT_EQ(c->DataObject()->GetSql(), QStringLiteral("SELECT * FROM T"));
}

// ---------------------------------------------------------------------------------------------
// Alerts and keys

TEST_F(CaseSqlTest, AlertSearchesAreCountedTogether)
{
    Build(QStringLiteral("SELECT T.* FROM T WHERE EMP = 1 ORDER BY X"), XField);
    manager.Answer = [](const QString&) { return casetest::Table({QStringLiteral("N")}, {{QStringLiteral("7")}}); };
    EXPECT_EQ(c->GetAlertCount(), 0) << "no alert search";
    EXPECT_TRUE(manager.Sql.isEmpty());

    for (const char* filter : {"WHERE A = 1", "where B > 0"}) {
        TCaseSearch* s = c->AddSearch();
        s->SEARCHTYPE = TCaseSearchType::cstAlert;
        s->SQLFILTER = QString::fromUtf8(filter);
    }
    TCaseSearch* rapid = c->AddSearch();
    rapid->SQLFILTER = QStringLiteral("WHERE C = 1");
    TCaseSearch* hidden = c->AddSearch();
    hidden->SEARCHTYPE = TCaseSearchType::cstAlert;
    hidden->SQLFILTER = QStringLiteral("WHERE D = 1");
    hidden->Active = false;

    QList<int> phases;
    c->OnEvent = [&](TCaseForm&, const QString&, TCaseEventCode code, int phase, TCaseObject*) {
        if (code == TCaseEventCode::cevAlertCount) phases << phase;
    };
    EXPECT_EQ(c->GetAlertCount(), 7);
    ASSERT_EQ(manager.Sql.size(), 1);
    auto counted = DBExtractSQL(manager.Sql.last());
    EXPECT_EQ(counted->SelectClause.trimmed(), QStringLiteral("SELECT COUNT(*)"));
    EXPECT_EQ(counted->WhereClause.trimmed(), QStringLiteral("WHERE (A = 1) OR (B > 0)"));
    EXPECT_TRUE(counted->OrderClause.isEmpty());
    EXPECT_EQ(phases, (QList<int>{0, 1}));

    c->KEYFIELD = QStringLiteral("X");
    c->GetAlertCount();
    EXPECT_EQ(DBExtractSQL(manager.Sql.last())->SelectClause.trimmed(), QStringLiteral("SELECT COUNT(X)"));
    c->Enabled = false;
    phases.clear();
    EXPECT_EQ(c->GetAlertCount(), 0);
    EXPECT_TRUE(phases.isEmpty());
}

TEST_F(CaseSqlTest, KeysOfOneAndOfSeveralFields)
{
    const std::vector<FieldSpec> fields{{"A", TCaseFieldType::cftText, TFieldType::ftString},
                                        {"B", TCaseFieldType::cftText, TFieldType::ftString}};
    Build(QStringLiteral("SELECT * FROM T"), fields, {QStringLiteral("1"), QStringLiteral("x")});
    EXPECT_EQ(c->GetKeyCount(), 0);
    EXPECT_EQ(c->GetKeyList(), QStringList{QString()});
    EXPECT_EQ(c->GetKeyField(), nullptr);
    EXPECT_EQ(c->GetKeyValue(), QString());

    c->KEYFIELD = QStringLiteral("A;B");
    EXPECT_EQ(c->GetKeyCount(), 2);
    EXPECT_EQ(c->GetKeyList(), (QStringList{"A", "B"}));
    EXPECT_EQ(c->GetKeyField(), c->Fields[0].get());
    EXPECT_EQ(c->GetKeyValue(), QStringLiteral("1;x;"));

    c->KEYFIELD = QStringLiteral("B;");
    c->KeyFieldCache = nullptr;
    EXPECT_EQ(c->GetKeyCount(), 1);
    EXPECT_EQ(c->GetKeyValue(), QStringLiteral("x"));

    c->KEYFIELD = QStringLiteral("NADA");
    c->KeyFieldCache = nullptr;
    try {
        c->GetKeyValue();
        ADD_FAILURE() << "no error";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("O campo NADA definido como chave primária não foi encontrado na lista de campos!"));
    }
    // an empty list has no key
    data->Read.EmptyDataSet();
    EXPECT_EQ(c->GetKeyValue(), QString());
}

// ---------------------------------------------------------------------------------------------
// Grid colours

TEST_F(CaseSqlTest, GridColourConditionsHoldForTheCurrentRow)
{
    const QDate today = QDate::currentDate();
    const std::vector<FieldSpec> fields{{"STATUS", TCaseFieldType::cftText, TFieldType::ftString},
                                        {"VENC", TCaseFieldType::cftDate, TFieldType::ftDate},
                                        {"N", TCaseFieldType::cftNumeric, TFieldType::ftInteger},
                                        {"M", TCaseFieldType::cftNumeric, TFieldType::ftInteger},
                                        {"OBS", TCaseFieldType::cftText, TFieldType::ftString}};
    struct Case {
        QString Condition;
        QVariantList Row;  // STATUS, VENC, N, M, OBS
        bool Holds;
    } cases[] = {
        {"(STATUS = 'ABERTO') AND (VENC < 'CURRENT_DATE')", {"ABERTO", today.addDays(-1), 1, 0, "x"}, true},
        {"(STATUS = 'ABERTO') AND (VENC < 'CURRENT_DATE')", {"ABERTO", today, 1, 0, "x"}, false},
        {"(STATUS = 'ABERTO') and (VENC < \"current_date\")", {"PAGO", today.addDays(-1), 1, 0, "x"}, false},
        {"(VENC = 'current_date + 1')", {"A", today.addDays(1), 1, 0, "x"}, true},
        {"(VENC >= 'CURRENT_DATE-400')", {"A", today.addDays(-30), 1, 0, "x"}, false},
        // strictly left to right: (A or B) and C
        {"(N = '1') OR (M = '1') AND (STATUS = 'C')", {"X", today, 1, 0, "x"}, false},
        {"(N = '1') OR (M = '1') AND (STATUS = 'C')", {"C", today, 0, 1, "x"}, true},
        {"(N<>'2')AND(M<='0')", {"C", today, 1, 0, "x"}, true},
        {"(N > 'M')", {"C", today, 5, 3, "x"}, true},
        {"(N > 'M')", {"C", today, 2, 3, "x"}, false},
        {"(OBS IS NULL)", {"C", today, 0, 0, QVariant()}, true},
        {"(OBS IS NULL)", {"C", today, 0, 0, ""}, false},
        {"(OBS is not null)", {"C", today, 0, 0, "y"}, true},
        {"(OBS = 'NULL')", {"C", today, 0, 0, QVariant()}, true},
        {"(STATUS > 'B')", {"C", today, 0, 0, "y"}, true},
        {"(NENHUM = '1')", {"C", today, 1, 0, "y"}, false},
        {"", {"C", today, 1, 0, "y"}, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.Condition.toStdString());
        Build(QStringLiteral("SELECT * FROM T"), fields, t.Row);
        TCaseGridColor* g = c->AddGridColor();
        g->SetCondition(t.Condition);
        EXPECT_EQ(g->CondicaoVerdadeira(), t.Holds);
    }

    // Ten clauses at most: an eleventh that would make it false is ignored.
    Build(QStringLiteral("SELECT * FROM T"), fields, {"C", today, 1, 0, "y"});
    TCaseGridColor* g = c->AddGridColor();
    QString ten;
    for (int i = 0; i < 10; ++i) ten += QStringLiteral("(N = '1') OR ");
    g->SetCondition(ten + QStringLiteral("(N = '1') AND (N = '9')"));
    EXPECT_TRUE(g->CondicaoVerdadeira());
    // a new condition is parsed again
    g->SetCondition(QStringLiteral("(N = '9')"));
    EXPECT_FALSE(g->CondicaoVerdadeira());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(CaseSqlTest, GridColoursAreStoredBlueByteFirst)
{
    TCaseGridColor g;
    g.COLORTYPE = TCaseGridColorType::cgcBlue;
    EXPECT_EQ(g.GetColorFont(), 0x884400);
    EXPECT_EQ(g.GetColorBack(), 0xFFD5AA);
    g.COLORTYPE = TCaseGridColorType::cgcRed;
    EXPECT_EQ(g.GetColorFont(), 0x020A99);
    EXPECT_EQ(g.GetColorBack(), 0xB8BBFE);
    g.COLORTYPE = TCaseGridColorType(42);
    EXPECT_EQ(g.GetColorFont(), 0);
    EXPECT_EQ(g.GetColorBack(), 0);
}

} // namespace
