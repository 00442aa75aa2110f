#pragma once
// The reports the case engine prints by itself: the module documentation of a case and the
// automatic reports of the list screen's print menu. They are laid out here and drawn by the
// report builder of the printing layer, which installs its factory at start (SetCaseReportFactory).
// User-interface thread only.
#include "core/libEnum.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform::data {
class TDataSource;
}

namespace ordavo {

class TCaseForm;
class TDBGrid;

enum class TCaseReportBand { Detail, ColumnHeader, Summary };
enum class TCaseReportControl { Text, TextBold, Field, ExpCount, ExpCurrency, ImageScaled };

// Font flags of SetFont: the size in points plus these bits.
constexpr int kCaseReportFontBold = 256;

// What the case engine's reports need of a report builder.
class TCaseReportBuilder {
public:
    virtual ~TCaseReportBuilder() = default;

    TOvReportPageType PageType = TOvReportPageType::rptInteira;
    QString Title;
    QString SubTitle;
    platform::data::TDataSource* DataSource = nullptr; // not owned

    // False when the report could not be created (reported by the builder).
    virtual bool CreateReport() = 0;
    // The standard page header with the title and subtitle.
    virtual void CreateHeader() = 0;
    // Size in points, bold with kCaseReportFontBold.
    virtual void SetFont(int flags) = 0;
    virtual int FontSize() const = 0;
    virtual void CreateBand(TCaseReportBand kind, bool drawBottom, int height) = 0;
    // Enlarges the current band by `pixels`.
    virtual void GrowBand(int pixels) = 0;
    // One control; left and width in report pixels (an image control's text is its file).
    virtual void CreateControl(const QString& text, Qt::Alignment align, int top, double left, double width,
                               TCaseReportControl kind) = 0;
    // One row of controls across the band, widths in percent of its width.
    virtual void CreateLineControls(const QStringList& texts, const QList<Qt::Alignment>& aligns,
                                    const QList<double>& widths, int top, const QList<TCaseReportControl>& kinds) = 0;
    // The top of the next row under the current band's controls.
    virtual int TopNextControl(int gap) = 0;
    // The usable width of the page in report pixels.
    virtual int PageWidth() const = 0;
    // A whole list report of a screen grid's visible columns with the totals of `totalFields`
    // by `totalFunctions` (previewed and freed by itself).
    virtual void CreateGridFromDBGrid(TDBGrid* grid, const QStringList& totalFields,
                                      const QStringList& totalFunctions) = 0;
    virtual void PreviewReport() = 0;
    virtual void FreeReport() = 0;
};

using TCaseReportFactory = std::function<std::unique_ptr<TCaseReportBuilder>()>;
void SetCaseReportFactory(TCaseReportFactory factory);
// A new builder; raises when the printing layer installed none.
std::unique_ptr<TCaseReportBuilder> NewCaseReportBuilder();

// The documentation of the case: its fields (and those of its sub-cases), functions, quick
// searches and alerts, and delete restrictions, in the report preview.
void GenerateReport(TCaseForm& aCase);

} // namespace ordavo
