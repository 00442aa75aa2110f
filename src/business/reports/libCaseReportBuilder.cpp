// The case engine's own reports (module documentation, automatic list reports) drawn by the report
// builder, and the display-mode editor handed to the settings.
#include "business/reports/libCaseReportBuilder.h"
#include "business/entities/uniDataAjuste.h"
#include "business/reports/libReport.h"
#include "case/formCaseModoExibe.h"
#include "case/libCaseReports.h"
#include "platform/report/Report.h"

#include <algorithm>
#include <cmath>

namespace ordavo {

namespace {

using platform::report::TReportBandKind;

// TOvReport's font flags: one bit per size from 7 to 14 points, 0x100 bold.
int FontFlags(int flags)
{
    static const int sizes[] = {7, 8, 9, 10, 11, 12, 13, 14};
    const int size = std::clamp(flags & 0xFF, 7, 14);
    int bit = 0;
    for (int i = 0; i < 8; ++i)
        if (sizes[i] == size) bit = i;
    return (1 << bit) | ((flags & kCaseReportFontBold) ? 0x100 : 0);
}

int Align(Qt::Alignment align)
{
    if (align & Qt::AlignRight) return raRight;
    if (align & Qt::AlignHCenter) return raCenter;
    return raLeft;
}

TOvReportControlType Kind(TCaseReportControl kind)
{
    switch (kind) {
    case TCaseReportControl::TextBold: return TOvReportControlType::rctTextBold;
    case TCaseReportControl::Field: return TOvReportControlType::rctField;
    case TCaseReportControl::ExpCount: return TOvReportControlType::rctExpCount;
    case TCaseReportControl::ExpCurrency: return TOvReportControlType::rctExpCurrency;
    case TCaseReportControl::ImageScaled: return TOvReportControlType::rctImageScaled;
    default: return TOvReportControlType::rctText;
    }
}

class TCaseOvReportBuilder : public TCaseReportBuilder {
public:
    bool CreateReport() override
    {
        R.Title = Title;
        R.SubTitle = SubTitle;
        R.PageType = PageType;
        R.DataSource = DataSource;
        R.WordWrap = true;
        SetFont(10);
        return R.CreateReport();
    }
    void CreateHeader() override
    {
        R.CreateHeader();
        R.SetFont(FontFlags(FFlags));
    }
    void SetFont(int flags) override
    {
        FFlags = flags;
        R.SetFont(FontFlags(flags));
    }
    int FontSize() const override { return FFlags & 0xFF; }
    void CreateBand(TCaseReportBand kind, bool drawBottom, int height) override
    {
        const TReportBandKind k = kind == TCaseReportBand::ColumnHeader ? TReportBandKind::btColumnHeader
                                  : kind == TCaseReportBand::Summary    ? TReportBandKind::btSummary
                                                                        : TReportBandKind::btDetail;
        R.CreateBand(k, drawBottom, height);
    }
    void GrowBand(int pixels) override
    {
        if (R.Band) R.Band->Height += pixels;
    }
    void CreateControl(const QString& text, Qt::Alignment align, int top, double left, double width,
                       TCaseReportControl kind) override
    {
        const double band = R.Band ? std::max(1, R.Band->Width()) : std::max(1, PageWidth());
        if (kind == TCaseReportControl::ImageScaled) R.ImageHeight = 300;
        R.CreateControl(text, Align(align), top, left * 100.0 / band, width * 100.0 / band, Kind(kind));
    }
    void CreateLineControls(const QStringList& texts, const QList<Qt::Alignment>& aligns, const QList<double>& widths,
                            int top, const QList<TCaseReportControl>& kinds) override
    {
        QList<int> a;
        for (Qt::Alignment x : aligns) a << Align(x);
        QList<TOvReportControlType> k;
        for (TCaseReportControl x : kinds) k << Kind(x);
        R.CreateLineControls(texts, a, widths, top, k);
    }
    int TopNextControl(int gap) override { return R.TopNextControl(gap, R.Band); }
    int PageWidth() const override { return R.Report ? R.Report->ClientWidth() : 700; }
    void CreateGridFromDBGrid(TDBGrid* grid, const QStringList& totalFields, const QStringList& totalFunctions) override
    {
        R.Title = Title;
        R.SubTitle = SubTitle;
        R.PageType = PageType;
        R.DataSource = DataSource;
        R.CreateGridFromDBGrid(grid, totalFields, totalFunctions);
    }
    void PreviewReport() override { R.PreviewReport(QString(), QString()); }
    void FreeReport() override { R.FreeReport(); }

private:
    TOvReport R;
    int FFlags = 10;
};

} // namespace

void InstallCaseReports()
{
    SetCaseReportFactory([] { return std::make_unique<TCaseOvReportBuilder>(); });
    TAjusteCaseServices services;
    services.EditorModoExibicao = [](QString& text) { return ModoExibeEdit(text); };
    SetAjusteCaseServices(services);
}

} // namespace ordavo
