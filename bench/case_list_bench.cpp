// A case list of 100,000 rows on the embedded database: the quick search opening it (every row
// matches) and scrolling it end to end through the case's data object (two scroll events per
// row), and paging through it 100 rows at a time with FIRST/SKIP.
#include "case/libCase.h"
#include "core/libDBManager.h"
#include "platform/data/FbSQLConnection.h"
#include "BenchFirebird.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace ordavo;

constexpr int kRows = 100000;

struct TCaseBenchDatabase {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TCaseDBManager CaseManager{&Manager};
    TCaseForm Case;

    TCaseBenchDatabase()
    {
        benchfb::PrepareRoot();
        const QString path = Dir.filePath(QStringLiteral("caselist.fdb"));
        Connection.Settings.Database = path;
        Connection.Settings.User = QStringLiteral("SYSDBA");
        Connection.CreateDatabase();
        Connection.ExecuteScript(QStringLiteral(
            "CREATE TABLE CLIENTE (CLI_ID INTEGER NOT NULL PRIMARY KEY, CLI_NOME VARCHAR(60), "
            "CLI_CIDADE VARCHAR(40), CLI_DATA DATE, CLI_VALOR NUMERIC(18,4));"));
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
            "INSERT INTO CLIENTE VALUES (:I, 'Cliente Ana ' || :I, 'Cidade ' || MOD(:I, 500), "
            "DATEADD(MOD(:I, 3650) DAY TO DATE '2020-01-01'), :I * 1.25); I = I + 1; END END"));
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);

        Case.ID = Case.TABLENAME = QStringLiteral("CLIENTE");
        Case.FORMNAME = QStringLiteral("Clientes");
        Case.KEYFIELD = QStringLiteral("CLI_ID");
        Case.SQL = Case.BaseSQL = QStringLiteral("SELECT CLIENTE.* FROM CLIENTE");
        Case.Manager = &CaseManager;
        const struct {
            const char* Name;
            TCaseFieldType Type;
        } fields[] = {{"CLI_ID", TCaseFieldType::cftNumeric},
                      {"CLI_NOME", TCaseFieldType::cftText},
                      {"CLI_CIDADE", TCaseFieldType::cftText},
                      {"CLI_DATA", TCaseFieldType::cftDate},
                      {"CLI_VALOR", TCaseFieldType::cftNumeric}};
        for (const auto& spec : fields) {
            TCaseField* f = Case.AddField();
            f->FIELDNAME = QString::fromLatin1(spec.Name);
            f->TABLENAME = Case.TABLENAME;
            f->FIELDTYPE = spec.Type;
            f->SetOptions(TCaseFieldOptions::FromText(QStringLiteral("cfoShowInGrid;cfoShowInSearch;")));
        }
        Case.Start();
    }
};

TCaseBenchDatabase& Database()
{
    static TCaseBenchDatabase db;
    return db;
}

void BM_CaseListQuickSearchScroll(benchmark::State& state)
{
    TCaseBenchDatabase& b = Database();
    for (auto _ : state) {
        if (!b.Case.ExecuteRapidSearch(QStringLiteral("ana"), QStringLiteral("ORDER BY CLI_ID")))
            state.SkipWithError("quick search refused");
        platform::data::TDataSet* list = b.Case.DataObject()->ReadDataset();
        int rows = 0;
        for (; !list->Eof(); list->Next()) {
            benchmark::DoNotOptimize(b.Case.GetKeyValue());
            ++rows;
        }
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CaseListQuickSearchScroll)->Unit(benchmark::kMillisecond);

void BM_CaseListPages(benchmark::State& state)
{
    TCaseBenchDatabase& b = Database();
    constexpr int kPage = 100;
    constexpr int kPages = 20;
    for (auto _ : state) {
        for (int page = 0; page < kPages; ++page) {
            // pages spread over the whole list, the last one at its end
            const int skip = page * (kRows - kPage) / (kPages - 1);
            b.Case.OpenDataset(QString(), QStringLiteral("ORDER BY CLI_ID"), kPage, skip);
            platform::data::TDataSet* list = b.Case.DataObject()->ReadDataset();
            for (; !list->Eof(); list->Next()) benchmark::DoNotOptimize(b.Case.GetKeyValue());
        }
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_CaseListPages)->Unit(benchmark::kMillisecond);

} // namespace
