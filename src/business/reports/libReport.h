#pragma once
// The report builder: every page printout of the program is built in code on the banded report
// engine. The caller sets the page type, title, subtitle and data source, calls CreateReport and
// CreateHeader, adds bands and puts controls on them at positions given in percent of the band
// width, then previews, prints or saves the result and frees it:
//
//     TOvReport r;
//     r.Title = "VENDAS";
//     r.DataSource = &source;
//     r.CreateReport();
//     r.CreateHeader();
//     r.SetFont(256);
//     r.CreateBand(TReportBandKind::btColumnHeader, true, 0);
//     r.CreateLineControls({"CLIENTE", "TOTAL"}, {0, 1}, {70, 30}, 1, {rctText, rctText});
//     ...
//     r.PreviewReport("", "");
//     r.FreeReport();
//
// Positions and sizes are report pixels (96 per inch). Every operation reports its errors to the
// trace facility and returns normally, so the caller's remaining layout calls still run.
// User-interface thread only.
#include "core/libEnum.h"
#include "platform/base/Currency.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace platform::data {
class TDataSet;
class TDataSource;
class TField;
} // namespace platform::data

namespace ordavo {

class TDBGrid;
class TOvReportDataSet;

OV_ENUM(TOvReportControlType, rctText, rctField, rctExpCount, rctExpCurrency, rctExpPercent, rctExpNumber, rctBarcode,
        rctBarcodeText, rctImage, rctImageCenter, rctImageStretch, rctImageCenterStretch, rctImageScaled,
        rctImageCenterScaled, rctImageLogoRectangle, rctAngleText, rctLine, rctBox, rctVertLine, rctTextBold)
OV_ENUM(TOvReportHeader, rhLeft, rhCenter, rhRight)

// Alignment of a control: left (0), right (1), centre (2).
constexpr int raLeft = 0;
constexpr int raRight = 1;
constexpr int raCenter = 2;

// ----- Globals of the builder

// The company's logo file and its four header lines (loaded from the logged company).
extern QString ReportHeaderLogo;
extern QString ReportHeaderLine1;
extern QString ReportHeaderLine2;
extern QString ReportHeaderLine3;
extern QString ReportHeaderLine4;
extern TOvReportHeader ReportHeaderAlign;
// The page form that page-type dialogs propose first.
extern TOvReportPageType ReportDefaultPageType;
// Receipt geometry, written before a receipt report is built.
extern double ReportCupomWidth;        // millimetres (74)
extern int ReportCupomFontChange;      // points (0)
extern double ReportCupomMarginLeft;   // millimetres (1)
extern double ReportCupomMarginRight;  // millimetres (1)
extern double ReportCupomMarginBottom; // millimetres (10)
extern bool ReportCupomPageBreak;      // (true)
// The band kind of every band of a receipt report.
constexpr platform::report::TReportBandKind ReportCupomBandKind = platform::report::TReportBandKind::btSummary;

// Installs ReportDefaultPageType as the default of the page-format chooser (called once at start).
void ReportInstallDefaultPageType();
// Clears the company globals (program end).
void ReportClearHeader();

// ----- Small classes

struct TOvReportSubtotalItem {
    QString Caption;
    platform::Currency Value;
};

class TOvReportSubtotal {
public:
    std::vector<std::unique_ptr<TOvReportSubtotalItem>> Items;
    // Appends an item unless the value is exactly zero.
    void AddTotal(const QString& caption, platform::Currency value);
    void ClearTotais();
};

struct TOvReportCustomerField {
    int Align = raLeft;
    TOvReportControlType Kind = TOvReportControlType::rctText;
    bool SameLine = false;
    int Left = 0;  // percent
    QString Text;
    int Width = 0; // percent
};

struct TOvReportNullField {
    QString FieldName;
    platform::report::TReportControl* Control = nullptr;
};

// One column of a screen grid, as CreateGridFromColumns reads it.
struct TOvReportGridColumn {
    QString Title;
    QString FieldName;
    int Align = raLeft;
    int Width = 0; // pixels on screen
    bool Visible = true;
};

// ----- The builder

class TOvReport {
public:
    TOvReport();
    ~TOvReport();
    TOvReport(const TOvReport&) = delete;
    TOvReport& operator=(const TOvReport&) = delete;

    TOvReportPageType PageType = TOvReportPageType::rptInteira;
    QString Title;
    QString SubTitle;
    // The dataset that field and expression controls read (not owned); a detail band repeats
    // once per record.
    platform::data::TDataSource* DataSource = nullptr;
    int PrinterIndex = 0;
    QString DisplayMask;
    bool WordWrap = false;
    platform::report::TReportFont Font;
    int BarcodeHeight = 0;
    platform::report::TReportBarcodeKind BarcodeKind = platform::report::TReportBarcodeKind::bcCode39;
    int ImageHeight = 0;

    // The engine report (owned; created by CreateReport, freed by FreeReport).
    std::unique_ptr<platform::report::TReport> Report;
    platform::report::TReportBand* Band = nullptr;        // current band
    platform::report::TReportBand* Grid = nullptr;        // current detail grid
    platform::report::TReportGroup* Group = nullptr;      // current group
    platform::report::TReportControl* LastControl = nullptr;
    int TitleBandCount = 0;
    int BandCounter = 0;
    bool InGroup = false;
    bool InGrid = false;
    int LinePosition = 0; // 0 single control, 1 not the last of a row, 2 last of a row
    std::vector<std::unique_ptr<TOvReportNullField>> NullFields;
    bool Busy = false;
    // The printer chosen by CreateReport (empty: the system's default).
    QString PrinterName;

    bool CreateReport();
    void CreateHeader();
    void SetFont(int flags);
    void CreateBand(platform::report::TReportBandKind kind, bool drawBottom, int height);
    void CreateGrid(int height);
    void StartGroup(const QString& dataFields, bool pageBreakAfter);
    void EndGroup();
    platform::report::TReportControl* CreateControl(const QString& text, int align, int top, double left, double width,
                                                    TOvReportControlType kind);
    void CreateLineControls(const QStringList& texts, const QList<int>& aligns, const QList<double>& widths, int top,
                            const QList<TOvReportControlType>& kinds);
    int TopNextControl(int gap, platform::report::TReportBand* band = nullptr);
    int TopBelowControls(const platform::report::TReportBand* container, int gap);
    void CreateCustomer(const QString& title, const QString& name, const QString& address, const QString& phone,
                        const QString& fax, const QString& cpfCnpj, const QString& number, const QDateTime& date,
                        const std::vector<std::unique_ptr<TOvReportCustomerField>>* fields);
    void CreateSubTotal(const TOvReportSubtotal& subtotal);
    void HideLastControlIfNullField(const QString& fieldName);
    // A complete list report from the columns of a screen grid over dataSource: previewed and
    // freed at once. The totals row puts totalFunctions[k] + "(" + field + ")" under the column
    // of totalFields[k].
    void CreateGridFromColumns(const QList<TOvReportGridColumn>& columns, platform::data::TDataSource* dataSource,
                               const QStringList& totalFields, const QStringList& totalFunctions);
    // The same list report from a screen's data grid: its visible columns in the order shown, with
    // their titles, fields, alignments and widths, over the grid's dataset.
    void CreateGridFromDBGrid(TDBGrid* grid, const QStringList& totalFields, const QStringList& totalFunctions);
    void PrintTarja(const QString& text);
    void CreateSpace(double millimetres);
    void ApplyBordersBand(platform::report::TReportBand* band, bool noBorders);
    double GetFactor() const;

    // Output (the preview window, the printer, a file) and release.
    void PreviewReport(const QString& emailTo, const QString& phones);
    // False when nothing was printed (cancelled, or the printer refused: reported).
    bool PrintReport();
    void SaveReport(const QString& fileName);
    void FreeReport();

    // The engine's view of DataSource's dataset (nullptr without one).
    TOvReportDataSet* ReportSource() const { return FSource.get(); }

private:
    void CheckReport() const;
    // Receipt reports end with a space that moves the paper past the cutter.
    void FinishCupom();
    bool FCupomSpaceAdded = false;
    void BeforePrintBand();
    platform::report::TReportBand* NewBand(platform::report::TReportBandKind kind, int height);
    std::unique_ptr<TOvReportDataSet> FSource;
};

// The page setup of a report of that page type (paper, orientation, receipt width and margins).
void ReportApplyPageType(platform::report::TReport& report, TOvReportPageType pageType);
// The money text of the subtotals: currency format with 2 decimals.
QString ReportCurrencyText(double value);
QString ReportCurrencyText(platform::Currency value);
// The font of SetFont's flags.
platform::report::TReportFont ReportFontOf(int flags);

} // namespace ordavo
