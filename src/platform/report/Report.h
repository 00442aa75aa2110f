#pragma once
// The banded report engine.
//
// A report is a tree built in code: the report holds bands and containers (groups and
// sub-details), containers hold bands and further containers, bands hold controls. Positions and
// sizes are report pixels (96 per inch; an A4 page is about 794 x 1123), relative to the band;
// page size and margins are millimetres. Prepare() runs the data through the tree and lays out
// pages; the prepared pages are then painted (PDF, printer, preview image) or exported (HTML, RTF,
// XLS, XLSX).
//
// Band kinds and where they print:
//   btHeader        report level: top of every page; in a group: at the start of each group
//   btTitle         report level: once, on page 1 after the page headers; in a group: group start
//   btColumnHeader  report level: every page after the headers (and title); in a group: at group
//                   start and again at the top of every page the group continues on
//   btDetail        once per record of its container's data
//   btColumnFooter  report level: after the last detail of every page; in a group: group end
//   btSummary       report level: once after the data; in a group: at the end of each group
//   btFooter        report level: bottom of every page; in a group: group end
// A band with AlignToBottom goes to the foot of the page (above the page footers); a band that
// does not fit the rest of the page moves to the next page. A band's child band prints right after
// it, every time it prints. A detail band with ColumnCount > 1 fills its columns left to right,
// then the next row (labels, booklets).
//
// Print hooks run while pages are prepared: the report's BeforePrint once before the first page,
// a band's BeforePrint before each time it prints (set printIt false, or change the band or its
// controls), a control's BeforePrint with the text about to print (change it, the font colour,
// or skip the control). During preparation PageNumber(), LastPageNumber() (0 in the first pass)
// and the data source's current record are available. A report that shows the page count
// (TReportSystemInfo itLastPageNumber, itPageOfPages) or sets TwoPass is prepared twice (hooks
// run in both passes). A band that moves to the next page is laid out again there, so its
// controls' hooks run again for that record.
// A group ends when the cursor reaches a record with other values: bound fields in its footer
// bands print the group's last record, while print hooks that read the source see the record
// that started the next group.
#include "platform/report/ReportBarcode.h"
#include "platform/report/ReportDataSource.h"
#include "platform/report/ReportExpression.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QPainter;

namespace platform::report {

class TReport;
class TReportBand;
class TReportRun;

enum class TReportBandKind { btHeader, btTitle, btColumnHeader, btDetail, btColumnFooter, btSummary, btFooter };
enum class TReportAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TReportLayout { tlTop, tlCenter, tlBottom };
enum class TReportPaperSize { psA4, psA5, psLetter, psLegal, psCustom };
enum class TReportOrientation { poPortrait, poLandscape };
enum class TReportSystemInfoKind { itDate, itTime, itDateTime, itPageNumber, itLastPageNumber, itPageOfPages };
enum class TReportDrawKind { dkLine, dkVertLine, dkRectangle, dkEllipse };

// Report pixels per millimetre.
constexpr double PixelsPerMM = 96.0 / 25.4;

struct TReportFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Color = Qt::black;
    // The font for measuring and for painting on a device of 96 dots per inch.
    QFont ToQFont() const;
};

// Width in report pixels of one line of text, and the line height, in that font.
double TextWidth(const TReportFont& font, const QString& text);
double LineHeight(const TReportFont& font);
// The lines a word-wrapped label of that width prints: breaks at line breaks and between words,
// a word wider than the line cut between characters. Layouts that split a text over two boxes
// measure with it, so the split matches what the memo prints.
QStringList WrapText(const TReportFont& font, const QString& text, double width);

struct TReportBorders {
    bool Left = false, Top = false, Right = false, Bottom = false;
    double Width = 1;
    QColor Color = Qt::black;
    void SetAll(bool on) { Left = Top = Right = Bottom = on; }
    bool Any() const { return Left || Top || Right || Bottom; }
};

// ---------------------------------------------------------------------------------------------
// Controls

class TReportControl {
public:
    virtual ~TReportControl() = default;
    QString Name;
    int Left = 0, Top = 0, Width = 100, Height = 16;
    bool Visible = true;
    TReportAlignment Alignment = TReportAlignment::taLeftJustify;
    TReportLayout Layout = TReportLayout::tlTop;
    TReportFont Font;
    QColor Color;  // background; invalid = transparent
    TReportBorders Borders;
    // Caption, field name, expression, code, file... as the kind of control reads it.
    QString Text;
    // Runs before the control prints: text is what it is about to print (display text of a
    // field, value of an expression, code of a barcode); clear printIt to skip it this time.
    std::function<void(TReportControl& sender, QString& text, bool& printIt)> BeforePrint;

    TReportBand* Band() const { return FBand; }
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }

protected:
    friend class TReportBand;
    friend class TReportRun;
    // The text this control would print now (before its hook).
    virtual QString PrintText(TReportRun& run);
    // Lays the control out on its band (band coordinates) and returns its printed height.
    virtual double Emit(TReportRun& run, const QString& text);
    // Adds the background and the borders.
    void EmitFrame(TReportRun& run, const QRectF& r);
    TReportBand* FBand = nullptr;
};

// Text: a label, or a memo when WordWrap (lines break at the width; with AutoHeight the control
// grows to hold every line). Angle turns the text (degrees counter-clockwise, e.g. 90 or 45):
// with AutoSize the box takes the turned text's size.
class TReportLabel : public TReportControl {
public:
    bool WordWrap = false;
    bool AutoHeight = false;
    bool AutoSize = false;
    double Angle = 0;

protected:
    double Emit(TReportRun& run, const QString& text) override;
};

// The display text of a field of the report's (or sub-detail's) data source; Text is the field
// name. With a DisplayMask, numeric values print through FormatFloat with it.
class TReportDBText : public TReportLabel {
public:
    QString DisplayMask;

protected:
    QString PrintText(TReportRun& run) override;
};

// A computed result; Text is the expression ("SUM(VTOTAL)"). Aggregates restart with the group
// the control's band belongs to (the whole report for report-level bands) and take in every
// record of that scope up to the current one. Printed with FormatFloat(DisplayMask), or
// FloatToStr when the mask is empty.
class TReportResult : public TReportLabel {
public:
    QString DisplayMask;
    // Restart the aggregates after every print (a per-band total such as a page total).
    bool ResetAfterPrint = false;
    TReportExpression* Expression();

protected:
    QString PrintText(TReportRun& run) override;
    friend class TReportRun;
    std::unique_ptr<TReportExpression> FExpression;
    QString FCompiled;
};

// Date, time, page number, page count, or "page" + Separator + "count"; Text is a prefix
// ("página: ", "fl. ").
class TReportSystemInfo : public TReportLabel {
public:
    TReportSystemInfoKind Info = TReportSystemInfoKind::itPageNumber;
    QString Separator = QStringLiteral("/");

protected:
    QString PrintText(TReportRun& run) override;
};

class TReportDraw : public TReportControl {
public:
    TReportDrawKind Kind = TReportDrawKind::dkLine;
    double PenWidth = 1;
    QColor PenColor = Qt::black;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    QColor BrushColor;  // fill of rectangles and ellipses; invalid = none

protected:
    QString PrintText(TReportRun&) override { return Text; }
    double Emit(TReportRun& run, const QString& text) override;
};

class TReportImage : public TReportControl {
public:
    QImage Picture;
    bool Stretch = false;  // fill the box
    bool Center = false;
    bool Scaled = false;  // fit the box keeping proportions
    // Loads the picture when the file exists; returns whether a picture was loaded. A missing
    // file leaves the image empty.
    bool LoadFromFile(const QString& fileName);

protected:
    QString PrintText(TReportRun&) override { return Text; }
    double Emit(TReportRun& run, const QString& text) override;
};

// Text is the code; the bars fill the box (less the printed code's line when ShowText).
class TReportBarcode : public TReportControl {
public:
    TReportBarcodeKind Kind = TReportBarcodeKind::bcCode39;
    bool ShowText = false;
    QColor BarColor = Qt::black;

protected:
    QString PrintText(TReportRun&) override { return Text; }
    double Emit(TReportRun& run, const QString& text) override;
};

// Text is the content; the symbol is the largest square that fits the box, centred.
class TReportQRCode : public TReportControl {
public:
    QColor ModuleColor = Qt::black;

protected:
    QString PrintText(TReportRun&) override { return Text; }
    double Emit(TReportRun& run, const QString& text) override;
};

// ---------------------------------------------------------------------------------------------
// Bands and containers

class TReportContainer;

class TReportBand {
public:
    TReportBandKind Kind = TReportBandKind::btDetail;
    QString Name;
    int Height = 20;
    // The band grows to hold its controls (never shrinks below Height).
    bool AutoExpand = true;
    bool Visible = true;
    bool AlignToBottom = false;
    bool PageBreakBefore = false;
    int ColumnCount = 1;        // detail bands: cells across
    double ColumnSpacing = 0;   // millimetres between the columns
    TReportBorders Borders;
    QColor Color;  // background; invalid = transparent
    int GroupIndex = 0;  // a number the caller may give the band; the engine does not read it
    std::function<void(TReportBand& sender, bool& printIt)> BeforePrint;
    std::function<void(TReportBand& sender)> AfterPrint;

    explicit TReportBand(TReportContainer* owner) : FOwner(owner) {}
    TReportContainer* Owner() const { return FOwner; }
    TReport* Report() const;
    // Width of the band: the page's printable width, or one column of a multi-column band.
    int Width() const;

    template <class C>
    C* Add()
    {
        auto c = std::make_unique<C>();
        c->FBand = this;
        C* raw = c.get();
        FControls.push_back(std::move(c));
        return raw;
    }
    TReportLabel* AddLabel(const QString& text, int left, int top, int width, int height = 16);
    const std::vector<std::unique_ptr<TReportControl>>& Controls() const { return FControls; }
    // The greatest bottom of the visible controls, plus gap (0 for an empty band).
    int ControlsBottom(int gap = 0) const;

    // The band printed right after this one each time it prints (created on first call).
    TReportBand* ChildBand();
    TReportBand* ExistingChildBand() const { return FChild.get(); }

private:
    friend class TReportRun;
    TReportContainer* FOwner;
    std::vector<std::unique_ptr<TReportControl>> FControls;
    std::unique_ptr<TReportBand> FChild;
};

class TReportGroup;
class TReportSubDetail;

class TReportContainer {
public:
    enum class TKind { ckReport, ckGroup, ckSubDetail };
    virtual ~TReportContainer();
    TKind ContainerKind() const { return FKind; }
    TReportContainer* Owner() const { return FOwner; }
    TReport* Report();

    TReportBand* AddBand(TReportBandKind kind, int height = 20);
    // A group inside this container; dataFields names the fields whose change starts a new group
    // ("CLIENTE" or "UF;CIDADE").
    TReportGroup* AddGroup(const QString& dataFields);
    // A sub-detail printed for every record of this container, over its own source.
    TReportSubDetail* AddSubDetail(TReportDataSource* source);

    struct TChild {
        std::unique_ptr<TReportBand> Band;
        std::unique_ptr<TReportContainer> Container;
    };
    const std::vector<TChild>& Children() const { return FChildren; }

protected:
    TReportContainer(TKind kind, TReportContainer* owner) : FKind(kind), FOwner(owner) {}
    friend class TReportRun;
    TKind FKind;
    TReportContainer* FOwner;
    std::vector<TChild> FChildren;
};

class TReportGroup : public TReportContainer {
public:
    explicit TReportGroup(TReportContainer* owner) : TReportContainer(TKind::ckGroup, owner) {}
    QString DataFields;
    // A new page after each group (none after the last one).
    bool PageBreak = false;
    // Runs at the start of each group.
    std::function<void(TReportGroup& sender)> BeforePrint;
};

class TReportSubDetail : public TReportContainer {
public:
    explicit TReportSubDetail(TReportContainer* owner, TReportDataSource* source)
        : TReportContainer(TKind::ckSubDetail, owner), DataSource(source)
    {
    }
    TReportDataSource* DataSource;
    // Runs before the sub-detail goes through its source for the current master record.
    std::function<void(TReportSubDetail& sender)> BeforePrint;
};

// ---------------------------------------------------------------------------------------------
// Prepared pages

struct TReportItem {
    enum class TKind { ikText, ikLine, ikRect, ikEllipse, ikImage, ikBars };
    TKind Kind = TKind::ikText;
    QRectF Rect;  // page pixels
    // text
    QStringList Lines;
    TReportFont Font;
    TReportAlignment Alignment = TReportAlignment::taLeftJustify;
    TReportLayout Layout = TReportLayout::tlTop;
    double Angle = 0;
    // drawings
    QColor PenColor = Qt::black;
    double PenWidth = 1;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    QColor Fill;  // invalid = none
    QImage Image;
    std::vector<QRectF> Bars;  // ikBars: filled rectangles in page pixels, colour Fill
    // Which band print the item came from (exports build rows from it).
    int Row = 0;
};

struct TReportPage {
    double Width = 0, Height = 0;  // pixels
    std::vector<TReportItem> Items;
};

struct TReportPageSetup {
    TReportPaperSize PaperSize = TReportPaperSize::psA4;
    double PaperWidth = 210, PaperHeight = 297;  // millimetres; read for psCustom
    TReportOrientation Orientation = TReportOrientation::poPortrait;
    // One page whose height follows its content (receipt paper).
    bool ContinuousHeight = false;
};

struct TReportMargins {
    double LeftMargin = 10, TopMargin = 10, RightMargin = 10, BottomMargin = 10;  // millimetres
};

// ---------------------------------------------------------------------------------------------

class TReport : public TReportContainer {
public:
    TReport();
    ~TReport() override;

    QString Title;  // print-job and document title
    QString Subject;  // document subject of the PDF output (none when empty)
    QString Creator;  // document creator of the PDF output (none when empty)
    TReportPageSetup PageSetup;
    TReportMargins Margins;
    TReportDataSource* DataSource = nullptr;  // not owned; none = one record
    bool TwoPass = false;
    std::function<void(TReport& sender, bool& printIt)> BeforePrint;

    // Controls placed on the page itself (a watermark, a background picture): laid out on every
    // page behind the bands, at positions relative to the printable area; its print hooks run
    // once per page. Its height plays no part.
    TReportBand* PageBand();

    // Paper in millimetres after orientation.
    double PaperWidthMM() const;
    double PaperHeightMM() const;
    // Printable width in pixels (paper less the left and right margins).
    int ClientWidth() const;
    int ClientHeight() const;

    // Runs the data and lays out the pages. False when the report's BeforePrint refused to
    // print. Errors (unknown field, bad expression) raise platform::Exception.
    bool Prepare();
    const std::vector<TReportPage>& Pages() const { return FPages; }
    int PageCount() const { return int(FPages.size()); }

    // While preparing: the page being laid out (from 1), the page count (0 in the first pass),
    // whether this is the last pass.
    int PageNumber() const { return FPageNumber; }
    int LastPageNumber() const { return FLastPageNumber; }

    // Paints a prepared page on a painter whose coordinates are report pixels (scale the painter
    // by the device's dots per inch / 96 first). Fonts follow the device's resolution.
    void PaintPage(QPainter& painter, int index) const;
    // A prepared page as an image at dpi, white background.
    QImage RenderPage(int index, double dpi = 96) const;

    // Outputs of the prepared pages (Prepare first). Raise platform::Exception when the file
    // cannot be written.
    void SaveToPDF(const QString& fileName) const;
    void SaveToPDF(QIODevice& device) const;
    // The prepared pages of several reports, one after the other, as one PDF with the title,
    // subject and creator of the first. Raises platform::Exception when nothing can be written.
    static void SaveToPDF(const std::vector<const TReport*>& reports, QIODevice& device);
    void SaveToHTML(const QString& fileName) const;
    void SaveToRTF(const QString& fileName) const;
    // Excel 2003 XML spreadsheet (the ".xls" the program writes).
    void SaveToXLS(const QString& fileName) const;
    void SaveToXLSX(const QString& fileName) const;
    // By extension: ".pdf", ".rtf", ".htm"/".html", ".xls", ".xlsx"; anything else is PDF.
    void SaveToFile(const QString& fileName) const;
    // The text cells of the prepared pages, row by row (one row per printed line of a band,
    // columns by left position), as the spreadsheet exports write them.
    std::vector<QStringList> TextGrid() const;

private:
    friend class TReportRun;
    std::vector<TReportPage> FPages;
    std::unique_ptr<TReportBand> FPageBand;
    int FPageNumber = 0;
    int FLastPageNumber = 0;
};

} // namespace platform::report
