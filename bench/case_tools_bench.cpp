// The records of a case going out to XML and CSV files and coming back, 10,000 companies on the
// embedded database: each export (target: under 1 s), each import as inserts into an empty table
// and as updates of the same rows (target: within 3 times the bare parameterised INSERT loop of the
// same rows, measured here in the same run).
#include "case/libCase.h"
#include "core/libDBManager.h"
#include "platform/data/FbSQLConnection.h"
#include "platform/data/SQLQuery.h"
#include "BenchFirebird.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace ordavo;

constexpr int kRows = 10000;

struct TToolsBenchDatabase {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TCaseDBManager CaseManager{&Manager};
    TCaseForm Case;
    QString Xml, Csv;

    TToolsBenchDatabase()
    {
        benchfb::PrepareRoot();
        const QString path = Dir.filePath(QStringLiteral("casetools.fdb"));
        Connection.Settings.Database = path;
        Connection.Settings.User = QStringLiteral("SYSDBA");
        Connection.CreateDatabase();
        Connection.ExecuteScript(QStringLiteral(
            "CREATE TABLE EMPRESA (EMP_UUID VARCHAR(38) NOT NULL PRIMARY KEY, EMP_FANTASIA VARCHAR(60), "
            "EMP_RAZAO VARCHAR(100), EMP_CIDADE VARCHAR(40), EMP_FONE VARCHAR(20), EMP_ATIVO SMALLINT);"));
        Fill();
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);

        Case.ID = Case.TABLENAME = QStringLiteral("EMPRESA");
        Case.FORMNAME = QStringLiteral("Empresas");
        Case.KEYFIELD = QStringLiteral("EMP_UUID");
        Case.SQL = Case.BaseSQL = QStringLiteral("SELECT EMPRESA.* FROM EMPRESA");
        Case.VISIBLEBUTTONS = TCaseFormButtons::FromText(QStringLiteral("cfbInsert;cfbEdit;cfbDelete;"));
        Case.Manager = &CaseManager;
        for (const char* name : {"EMP_UUID", "EMP_FANTASIA", "EMP_RAZAO", "EMP_CIDADE", "EMP_FONE", "EMP_ATIVO"}) {
            TCaseField* f = Case.AddField();
            f->FIELDNAME = QString::fromLatin1(name);
            f->TABLENAME = Case.TABLENAME;
            f->FIELDTYPE = TCaseFieldType::cftText;
            f->SetOptions(TCaseFieldOptions::FromText(QStringLiteral("cfoShowInGrid;cfoShowInInput;")));
        }
        Case.Start();
        Xml = Dir.filePath(QStringLiteral("empresas.xml"));
        Csv = Dir.filePath(QStringLiteral("empresas.csv"));
        Case.OpenDataset(QString(), QStringLiteral("ORDER BY EMP_UUID"));
        Case.ExportXML(Xml, true, true);
        Case.ExportCSV(Csv, true);
    }
    void Fill()
    {
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
            "INSERT INTO EMPRESA VALUES (LPAD(:I, 8, '0'), 'Empresa ' || :I, 'Empresa ' || :I || ' Ltda', "
            "'Cidade ' || MOD(:I, 500), '(41)3333-' || MOD(:I, 10000), MOD(:I, 2)); I = I + 1; END END"));
    }
    void Empty() { CaseManager.ExecuteSQL(QStringLiteral("DELETE FROM EMPRESA")); }
};

TToolsBenchDatabase& Database()
{
    static TToolsBenchDatabase db;
    return db;
}

void BM_CaseExportXml(benchmark::State& state)
{
    TToolsBenchDatabase& b = Database();
    b.Case.OpenDataset(QString(), QStringLiteral("ORDER BY EMP_UUID"));
    for (auto _ : state)
        if (!b.Case.ExportXML(b.Xml, true, true)) state.SkipWithError("export refused");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CaseExportXml)->Unit(benchmark::kMillisecond);

void BM_CaseExportCsv(benchmark::State& state)
{
    TToolsBenchDatabase& b = Database();
    b.Case.OpenDataset(QString(), QStringLiteral("ORDER BY EMP_UUID"));
    for (auto _ : state)
        if (!b.Case.ExportCSV(b.Csv, true)) state.SkipWithError("export refused");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CaseExportCsv)->Unit(benchmark::kMillisecond);

// The reference: the same rows by one prepared INSERT with parameters.
void BM_CaseBareInsertLoop(benchmark::State& state)
{
    TToolsBenchDatabase& b = Database();
    auto* connection = b.Manager.Connection();
    for (auto _ : state) {
        state.PauseTiming();
        b.Empty();
        state.ResumeTiming();
        platform::data::TSQLQuery insert(connection,
                                         QStringLiteral("INSERT INTO EMPRESA VALUES (:ID, :FAN, :RAZ, :CID, :FONE, :ATIVO)"));
        for (int i = 0; i < kRows; ++i) {
            insert.ParamByName(QStringLiteral("ID")).SetAsString(QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')));
            insert.ParamByName(QStringLiteral("FAN")).SetAsString(QStringLiteral("Empresa %1").arg(i));
            insert.ParamByName(QStringLiteral("RAZ")).SetAsString(QStringLiteral("Empresa %1 Ltda").arg(i));
            insert.ParamByName(QStringLiteral("CID")).SetAsString(QStringLiteral("Cidade %1").arg(i % 500));
            insert.ParamByName(QStringLiteral("FONE")).SetAsString(QStringLiteral("(41)3333-%1").arg(i));
            insert.ParamByName(QStringLiteral("ATIVO")).SetAsString(QString::number(i % 2));
            insert.ExecSQL();
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CaseBareInsertLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

template <bool Csv, bool Updates>
void BM_CaseImport(benchmark::State& state)
{
    TToolsBenchDatabase& b = Database();
    for (auto _ : state) {
        state.PauseTiming();
        if (!Updates) b.Empty();
        state.ResumeTiming();
        const bool ran = Csv ? b.Case.ImportCSV(b.Csv, true) : b.Case.ImportXML(b.Xml, true);
        if (!ran) state.SkipWithError("import refused");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CaseImport<false, false>)->Name("BM_CaseImportXmlInserts")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CaseImport<false, true>)->Name("BM_CaseImportXmlUpdates")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CaseImport<true, false>)->Name("BM_CaseImportCsvInserts")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CaseImport<true, true>)->Name("BM_CaseImportCsvUpdates")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
