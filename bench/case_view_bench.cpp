// The companies' list screen over 100,000 rows on the embedded database, against opening the
// company list alone in the same run: the time until the screen has painted its first page, and
// the memory the process holds after scrolling to the last row.
//
// Counters: "rows" are the rows the grid knows when its first page is painted (a first block: the
// list is read as it is scrolled, the counts on the buttons come from count queries); "rss_mb" is
// the growth of the resident memory from before the list opened to after the last row was reached.
//
// One sitting on the development machine (8 cores shared by several builds, load about 48,
// RelWithDebInfo), the same steps as below; "before" reads every row before the first paint, as the
// grid did when it counted the records:
//   list alone (open, first 30 rows)       1.5 - 12 ms
//   list screen, first page, before     1900 - 7800 ms, 100001 rows known
//   list screen, first page, after       640 -  920 ms,    100 rows known
// Of the "after" time about 630 - 740 ms is ViewStart (the buttons' count queries, the totals query
// and the screen's widgets), not the grid. After the last row was reached the grid holds no copy of
// the rows: the memory is the list's own.
#include "case/formCaseView.h"
#include "case/libCase.h"
#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "platform/data/FbSQLConnection.h"
#include "ui/libDBControls.h"
#include "ui/libForms.h"
#include "BenchFirebird.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include "support/test_paths.h"

namespace {

using namespace ordavo;

constexpr int kRows = 100000;

// Resident memory of the process in megabytes (0 where the system does not say).
double ResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

struct TViewBenchDatabase {
    QTemporaryDir Dir;
    platform::data::TFbSQLConnection Connection;
    TOvZeosFirebirdManager Manager;
    TCaseDBManager CaseManager{&Manager};

    TViewBenchDatabase()
    {
        benchfb::PrepareRoot();
        FileSetExeDir(benchfb::Installation() + QStringLiteral("/Bin"));
        FileDirInit();
        const QString definition = FileDirEstrutura() + QStringLiteral("empresa.xml");
        QFile::remove(definition);
        QFile::copy(testsupport::SourceDir() + QStringLiteral("/install/Estrutura/empresa.xml"), definition);

        // The table from the definition's columns.
        TCaseForm d;
        d.LoadFromFile(definition);
        QStringList columns;
        for (const auto& f : d.Fields) {
            QString type = QStringLiteral("VARCHAR(200)");
            if (f->FIELDTYPE == TCaseFieldType::cftBoolean) type = QStringLiteral("SMALLINT");
            else if (f->FIELDTYPE == TCaseFieldType::cftDate) type = QStringLiteral("DATE");
            else if (f->FIELDTYPE == TCaseFieldType::cftNumeric) type = QStringLiteral("INTEGER");
            else if (f->FIELDTYPE == TCaseFieldType::cftImage) type = QStringLiteral("BLOB SUB_TYPE 0");
            else if (f->FIELDTYPE == TCaseFieldType::cftMemo) type = QStringLiteral("BLOB SUB_TYPE 1");
            if (f->FIELDNAME == d.KEYFIELD) type = QStringLiteral("VARCHAR(38) NOT NULL PRIMARY KEY");
            const QString column = f->FIELDNAME + u' ' + type;
            if (!columns.contains(column)) columns << column;
        }
        const QString path = Dir.filePath(QStringLiteral("caseview.fdb"));
        Connection.Settings.Database = path;
        Connection.Settings.User = QStringLiteral("SYSDBA");
        Connection.CreateDatabase();
        Connection.ExecuteScript(QStringLiteral("CREATE TABLE EMPRESA (") + columns.join(QStringLiteral(", ")) +
                                 QStringLiteral(");"));
        Connection.ExecuteDirect(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
            "INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_ATIVO, EMP_DOCCNPJ) VALUES "
            "(LPAD(:I, 10, '0'), 'EMPRESA ' || :I, 'EMPRESA ' || :I || ' LTDA', MOD(:I, 2), '11222333000181'); "
            "I = I + 1; END END"));
        Connection.Disconnect();
        Manager.Database = path;
        Manager.SetConnection(&Connection);
        Manager.ApplyConfig();
        Manager.ConnectionOpen(false);
    }

    std::unique_ptr<TCaseForm> NewCase()
    {
        auto c = std::make_unique<TCaseForm>();
        c->DefinitionFile = QStringLiteral("empresa.xml");
        c->Manager = &CaseManager;
        c->Start();
        return c;
    }
};

TViewBenchDatabase& Database()
{
    static TViewBenchDatabase db;
    return db;
}

// The list alone: opened, its first 30 rows read.
void BM_CompanyListDatasetOpen(benchmark::State& state)
{
    TViewBenchDatabase& b = Database();
    auto empresa = b.NewCase();
    for (auto _ : state) {
        empresa->OpenDataset();
        platform::data::TDataSet* list = empresa->DataObject()->ReadDataset();
        for (int i = 0; i < 30 && !list->Eof(); ++i, list->Next())
            benchmark::DoNotOptimize(empresa->GetValueStr(QStringLiteral("EMP_FANTASIA")));
    }
}
BENCHMARK(BM_CompanyListDatasetOpen)->Unit(benchmark::kMillisecond);

// The list screen: built on the case, opened and painted once.
void BM_CompanyListScreenFirstPage(benchmark::State& state)
{
    TViewBenchDatabase& b = Database();
    auto empresa = b.NewCase();
    int rows = 0;
    for (auto _ : state) {
        empresa->OpenDataset();
        TfrCaseView view;
        view.ViewStart(*empresa);
        view.Form->resize(1280, 800);
        view.Form->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.Form->grab());
        rows = view.grView->Model()->rowCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_CompanyListScreenFirstPage)->Unit(benchmark::kMillisecond);

// Memory after reaching the last row: the list alone, then the list screen's grid.
void BM_CompanyListDatasetScrollMemory(benchmark::State& state)
{
    TViewBenchDatabase& b = Database();
    double growth = 0;
    for (auto _ : state) {
        const double before = ResidentMb();
        auto empresa = b.NewCase();
        empresa->OpenDataset();
        empresa->DataObject()->ReadDataset()->Last();
        growth = ResidentMb() - before;
    }
    state.counters["rss_mb"] = growth;
}
BENCHMARK(BM_CompanyListDatasetScrollMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CompanyListScreenScrollMemory(benchmark::State& state)
{
    TViewBenchDatabase& b = Database();
    double growth = 0;
    for (auto _ : state) {
        const double before = ResidentMb();
        auto empresa = b.NewCase();
        empresa->OpenDataset();
        TfrCaseView view;
        view.ViewStart(*empresa);
        view.Form->resize(1280, 800);
        view.Form->show();
        QApplication::processEvents();
        // To the last row as a person does it (Ctrl+End reads the rest of the list).
        empresa->DataObject()->ReadDataset()->Last();
        view.grView->scrollToBottom();
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.Form->grab());
        growth = ResidentMb() - before;
    }
    state.counters["rss_mb"] = growth;
}
BENCHMARK(BM_CompanyListScreenScrollMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
