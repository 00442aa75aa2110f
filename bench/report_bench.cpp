// The report engine on a list report of 1,000 rows: preparing the pages and writing the PDF.
#include "platform/report/Report.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace platform::report;

void BuildListReport(TReport& r, TReportMemoryDataSource& data)
{
    r.DataSource = &data;
    auto* header = r.AddBand(TReportBandKind::btHeader, 16);
    header->Borders.Bottom = true;
    auto* date = header->Add<TReportSystemInfo>();
    date->Info = TReportSystemInfoKind::itDateTime;
    date->Text = QStringLiteral("data: ");
    date->Width = 200;
    auto* page = header->Add<TReportSystemInfo>();
    page->Info = TReportSystemInfoKind::itPageOfPages;
    page->Text = QStringLiteral("página: ");
    page->Separator = QStringLiteral(" de ");
    page->Left = header->Width() - 150;
    page->Width = 150;
    page->Alignment = TReportAlignment::taRightJustify;
    auto* title = r.AddBand(TReportBandKind::btTitle, 24)->AddLabel(QStringLiteral("Vendas"), 0, 2, header->Width(), 20);
    title->Font.Bold = true;
    title->Font.Size = 14;
    auto* cols = r.AddBand(TReportBandKind::btColumnHeader, 18);
    cols->Borders.Bottom = true;
    const int widths[] = {80, 330, 120, 120};
    const char* names[] = {"CODIGO", "DESCRICAO", "QTD", "VTOTAL"};
    auto* detail = r.AddBand(TReportBandKind::btDetail, 18);
    detail->Borders.Bottom = true;
    int left = 1;
    for (int i = 0; i < 4; ++i) {
        cols->AddLabel(QString::fromLatin1(names[i]), left, 1, widths[i] - 2)->Font.Bold = true;
        auto* f = detail->Add<TReportDBText>();
        f->Text = QString::fromLatin1(names[i]);
        f->Left = left;
        f->Width = widths[i] - 2;
        f->WordWrap = true;
        f->AutoHeight = true;
        if (i >= 2) {
            f->Alignment = TReportAlignment::taRightJustify;
            f->DisplayMask = QStringLiteral(",0.00");
        }
        left += widths[i];
    }
    auto* total = r.AddBand(TReportBandKind::btSummary, 18)->Add<TReportResult>();
    total->Text = QStringLiteral("SUM(VTOTAL)");
    total->DisplayMask = QStringLiteral(",0.00");
    total->Left = 531;
    total->Width = 118;
    total->Alignment = TReportAlignment::taRightJustify;
}

void BM_ReportListToPdf(benchmark::State& state)
{
    TReportMemoryDataSource data({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("QTD"),
                                  QStringLiteral("VTOTAL")});
    for (int i = 0; i < 1000; ++i)
        data.AppendRow({QString::number(10000 + i), QStringLiteral("Produto de teste número %1").arg(i), double(i % 7 + 1),
                        (i % 7 + 1) * 12.35});
    TReport report;
    BuildListReport(report, data);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lista.pdf"));
    long long pages = 0;
    for (auto _ : state) {
        report.Prepare();
        report.SaveToPDF(file);
        pages += report.PageCount();
    }
    state.counters["pages"] = double(report.PageCount());
    state.counters["pages_per_s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReportListToPdf)->Unit(benchmark::kMillisecond);

} // namespace
