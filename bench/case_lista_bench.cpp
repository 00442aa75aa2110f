// The list report ("Lista") of a case with 10,000 rows, laid out the way the list screen's print
// menu lays it out (standard header, column titles, one detail row per record, a totals row) on
// the report builder, then prepared into pages and written as PDF, without a printer. Aim: at
// least 200 pages per second.
#include "business/reports/libReport.h"
#include "business/reports/libReportPreview.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemDataset.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace ordavo;
using platform::report::TReportBandKind;

constexpr int kRows = 10000;

struct TListaBench {
    platform::data::TMemDataset Data;
    platform::data::TDataSource Source{&Data};
    TOvReport Report;
    QTemporaryDir Dir;

    TListaBench()
    {
        using platform::data::TFieldType;
        Data.FieldDefs().Add(QStringLiteral("CLI_ID"), TFieldType::ftInteger);
        Data.FieldDefs().Add(QStringLiteral("CLI_NOME"), TFieldType::ftString, 60);
        Data.FieldDefs().Add(QStringLiteral("CLI_CIDADE"), TFieldType::ftString, 40);
        Data.FieldDefs().Add(QStringLiteral("CLI_DATA"), TFieldType::ftDate);
        Data.FieldDefs().Add(QStringLiteral("CLI_VALOR"), TFieldType::ftFloat);
        Data.CreateTable();
        Data.Open();
        for (int i = 0; i < kRows; ++i) {
            Data.Append();
            Data.FieldByName(QStringLiteral("CLI_ID")).SetValue(i);
            Data.FieldByName(QStringLiteral("CLI_NOME")).SetValue(QStringLiteral("Cliente Ana %1").arg(i));
            Data.FieldByName(QStringLiteral("CLI_CIDADE")).SetValue(QStringLiteral("Cidade %1").arg(i % 500));
            Data.FieldByName(QStringLiteral("CLI_DATA")).SetValue(QDate(2020, 1, 1).addDays(i % 3650));
            Data.FieldByName(QStringLiteral("CLI_VALOR")).SetValue(i * 1.25);
            Data.Post();
        }
        Data.First();

        // The list screen's "Lista": the fields' captions, names and widths in percent of their sum.
        TOvReport& r = Report;
        r.Title = QStringLiteral("Clientes");
        r.SubTitle = QStringLiteral("Todos");
        r.PageType = TOvReportPageType::rptInteira;
        r.DataSource = &Source;
        r.CreateReport();
        r.WordWrap = true;
        r.SetFont(1 << 3); // 10 points
        r.CreateHeader();
        r.SetFont(1 << 3);
        const QStringList captions{QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Cidade"),
                                   QStringLiteral("Data"), QStringLiteral("Valor")};
        const QStringList names{QStringLiteral("CLI_ID"), QStringLiteral("CLI_NOME"), QStringLiteral("CLI_CIDADE"),
                                QStringLiteral("CLI_DATA"), QStringLiteral("CLI_VALOR")};
        const QList<int> aligns{raRight, raLeft, raLeft, raLeft, raRight};
        const QList<int> widths{60, 300, 200, 90, 110};
        int sum = 0;
        for (int w : widths) sum += w;
        QList<double> percents;
        for (int w : widths) percents << double(w * 100 / sum);
        using K = TOvReportControlType;
        r.CreateBand(TReportBandKind::btColumnHeader, true, 0);
        r.CreateLineControls(captions, aligns, percents, 1, QList<K>(5, K::rctText));
        r.CreateBand(TReportBandKind::btDetail, false, 0);
        r.CreateLineControls(names, aligns, percents, 1, QList<K>(5, K::rctField));
        r.CreateBand(TReportBandKind::btSummary, false, 0);
        r.CreateLineControls({QString(), QString(), QString(), QString(), QStringLiteral("SUM(CLI_VALOR)")}, aligns,
                             percents, 1, {K::rctText, K::rctText, K::rctText, K::rctText, K::rctExpCurrency});
    }
};

TListaBench& Lista()
{
    static TListaBench b;
    return b;
}

// Pages only: the report prepared over the 10,000 records.
void BM_CaseListaReportPages(benchmark::State& state)
{
    TListaBench& b = Lista();
    long long pages = 0;
    for (auto _ : state) {
        ReportPrepare(*b.Report.Report);
        pages += b.Report.Report->PageCount();
    }
    state.counters["pages"] = double(b.Report.Report->PageCount());
    state.counters["pages_per_s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CaseListaReportPages)->Unit(benchmark::kMillisecond);

// Prepared and written as PDF.
void BM_CaseListaReportToPdf(benchmark::State& state)
{
    TListaBench& b = Lista();
    const QString file = b.Dir.filePath(QStringLiteral("lista.pdf"));
    long long pages = 0;
    for (auto _ : state) {
        ReportPrepare(*b.Report.Report);
        ReportSaveToFile(*b.Report.Report, file);
        pages += b.Report.Report->PageCount();
    }
    state.counters["pages"] = double(b.Report.Report->PageCount());
    state.counters["pages_per_s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CaseListaReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace
