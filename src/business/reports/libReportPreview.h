#pragma once
// The report preview window, printing and export of prepared reports.
//
// `TOvReportPreview` shows an engine report in the program's own modal window: a toolbar with
// page navigation, zoom, print, two copies on one sheet, e-mail, message link, copy, save and
// close, the prepared pages, and a bottom bar with the page and zoom indicators.
// User-interface thread only.
#include <QImage>
#include <QPointer>
#include <QString>
#include <functional>

class QDialog;
class QLabel;
class QPrinter;
class QScrollArea;
class QWidget;

namespace platform::report {
class TReport;
}

namespace ordavo {

// Prepares the report's pages while its dataset's controls are disabled (enabled again after,
// also on error). Raises platform::Exception when the report cannot be prepared.
void ReportPrepare(platform::report::TReport& report);
// Saves prepared pages by the file's extension: ".pdf", ".rtf", ".htm"/".html", ".xls" (Excel
// 2003 XML spreadsheet), ".xlsx"; any other extension gets a PDF. Raises on a write error.
void ReportSaveToFile(const platform::report::TReport& report, const QString& fileName);
// The save dialog's filter list: PDF, RTF, XLS, XLSX and HTML, in that order.
QString ReportSaveFilter();

// The print dialog. A hook replaces it (tests direct the printer to a file and confirm); while
// the dialog test seam is on and no hook is set, the dialog is cancelled.
using TReportPrintDialogHook = std::function<bool(QPrinter& printer)>;
void SetReportPrintDialogHook(TReportPrintDialogHook hook);
bool ReportPrintDialog(QPrinter& printer);

// Prints the prepared pages on a printer whose paper follows the report's page setup: through
// the print dialog when showDialog, else straight to printerName (empty: the default printer).
// False when the dialog was cancelled.
bool ReportPrintPages(const platform::report::TReport& report, bool showDialog, const QString& printerName);

// Two copies of a one-page report on one sheet. page is the first page as an image; sheetHeight
// the sheet's height in the image's pixels. Returns the sheet (top half, dotted cutting line,
// the same top half again), or a null image with the refusal message in error.
QImage ReportTwoCopiesSheet(const QImage& page, int sheetHeight, bool customSize, double dpi, QString& error);

class TOvReportPreview {
public:
    TOvReportPreview();
    ~TOvReportPreview();
    TOvReportPreview(const TOvReportPreview&) = delete;
    TOvReportPreview& operator=(const TOvReportPreview&) = delete;

    platform::report::TReport* Report = nullptr; // not owned
    QString EmailTo;
    QString Phones;
    QString MailKind;
    bool Busy = false;

    // The window while it is open, and its parts.
    QPointer<QDialog> Window;
    QPointer<QScrollArea> PreviewControl;
    QPointer<QLabel> PageImage;
    QPointer<QLabel> PageLabel;
    QPointer<QLabel> ZoomLabel;
    int CurrentPage = 0; // 0-based
    int Zoom = 100;      // percent

    // Builds the window, prepares the report into it and shows it modally.
    void Executar();
    // Saves the report; a blank name asks for one with the save dialog.
    void Exportar(const QString& fileName);
    // A toolbar button's click, by button name.
    void Event(const QString& buttonName);
    // Writes the page and zoom indicators.
    void Update();
    void KeyUp(QWidget* sender, int key, Qt::KeyboardModifiers shift);

private:
    void ShowPage();
    void Print();
    void PrintTwoCopies();
    void SendMail();
    void SendWhatsapp();
    void CopyFile();
    QString SaveTempPdf();
};

// The click-to-chat address of the messaging service; the program appends "55" and the number.
extern const char* const ReportWhatsappUrl;

} // namespace ordavo
