#include "business/reports/libReportPreview.h"

#include "core/libEmail.h"
#include "core/libfiles.h"
#include "core/libsystem.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/data/DataSet.h"
#include "platform/report/Report.h"
#include "platform/base/traced.h"
#include "business/reports/libReportDataSet.h"
#include "ui/libControls.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libInterface.h"
#include "ui/libicons.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

namespace ordavo {

using namespace platform::report;

const char* const ReportWhatsappUrl = "https://wa.me/";

namespace {

const QString MsgLandscape = QStringLiteral(
    "Não é possível imprimir relatórios em 2 vias na mesma página caso a orientação da página esteja em paisagem!");
const QString MsgOnePage = QStringLiteral(
    "Só é possível imprimir relatórios em 2 vias na mesma página caso o relatório só tenha 1 página!");
const QString MsgHalfPage = QStringLiteral(
    "O relatório ultrapassa a metade da página, não é possível imprimir duas vias numa mesma página!");

const QString PrintTitle = QStringLiteral("Relatório");
const QString TempPdfName = QStringLiteral("relatorio.pdf");

TReportPrintDialogHook& PrintHook()
{
    static TReportPrintDialogHook hook;
    return hook;
}

QPageSize PageSizeOf(const TReport& r)
{
    switch (r.PageSetup.PaperSize) {
    case TReportPaperSize::psA4: return QPageSize(QPageSize::A4);
    case TReportPaperSize::psA5: return QPageSize(QPageSize::A5);
    case TReportPaperSize::psLetter: return QPageSize(QPageSize::Letter);
    case TReportPaperSize::psLegal: return QPageSize(QPageSize::Legal);
    case TReportPaperSize::psCustom: break;
    }
    return QPageSize(QSizeF(r.PageSetup.PaperWidth, r.PageSetup.PaperHeight), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

void SetupPrinter(QPrinter& printer, const TReport& r)
{
    printer.setFullPage(true);
    const QPageLayout::Orientation o = r.PageSetup.Orientation == TReportOrientation::poLandscape
                                           ? QPageLayout::Landscape
                                           : QPageLayout::Portrait;
    printer.setPageLayout(QPageLayout(PageSizeOf(r), o, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(r.Title.isEmpty() ? PrintTitle : r.Title);
}

void PaintPages(const TReport& r, QPrinter& printer, int from, int to)
{
    QPainter p;
    if (!p.begin(&printer)) throw platform::Exception(QStringLiteral("Não foi possível iniciar a impressão!"));
    const double scale = printer.resolution() / 96.0;
    for (int i = from; i <= to; ++i) {
        if (i > from) printer.newPage();
        p.save();
        p.scale(scale, scale);
        r.PaintPage(p, i);
        p.restore();
    }
    p.end();
}

class TOvReportPreviewWindow : public QDialog {
public:
    explicit TOvReportPreviewWindow(TOvReportPreview* owner) : FOwner(owner) {}

protected:
    void keyReleaseEvent(QKeyEvent* event) override
    {
        FOwner->KeyUp(this, event->key(), event->modifiers());
        QDialog::keyReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Esc acts on release, as every window of the program.
        if (event->key() == Qt::Key_Escape) return;
        QDialog::keyPressEvent(event);
    }

private:
    TOvReportPreview* FOwner;
};

struct TButtonDef {
    const char16_t* Name;
    const char16_t* Caption;
    int Icon;
};

const TButtonDef Buttons[] = {
    {u"btFirst", u"PRIMEIRA", 16},    {u"btPrior", u"ANTERIOR", 18}, {u"btNext", u"PRÓXIMA", 19},
    {u"btLast", u"ÚLTIMA", 17},       {u"btZoomPlus", u"ZOOM +", 20}, {u"btZoomMinus", u"ZOOM -", 21},
    {u"btPrint", u"IMPRIME", 22},     {u"btDouble", u"2 VIAS", 23},   {u"btMail", u"E-MAIL", 24},
    {u"btWhatsapp", u"WHATSAPP", 25}, {u"btCopy", u"COPIAR", 26},     {u"btSave", u"SALVAR", 30},
    {u"btClose", u"FECHAR", 31},
};

} // namespace

// ---------------------------------------------------------------------------------------------

void ReportPrepare(TReport& report)
{
    platform::data::TDataSet* ds = nullptr;
    if (auto* source = dynamic_cast<TOvReportDataSet*>(report.DataSource)) ds = source->DataSet();
    if (ds) ds->DisableControls();
    try {
        report.Prepare();
    } catch (...) {
        if (ds) ds->EnableControls();
        throw;
    }
    if (ds) ds->EnableControls();
}

void ReportSaveToFile(const TReport& report, const QString& fileName)
{
    report.SaveToFile(fileName);
}

QString ReportSaveFilter()
{
    return QStringLiteral("Documento PDF|*.pdf|Documento RTF|*.rtf|Planilha do Excel 2003 (XML)|*.xls|"
                          "Planilha do Excel|*.xlsx|Página HTML|*.htm");
}

void SetReportPrintDialogHook(TReportPrintDialogHook hook)
{
    PrintHook() = std::move(hook);
}

bool ReportPrintDialog(QPrinter& printer)
{
    if (PrintHook()) return PrintHook()(printer);
    if (DialogTestActive()) return false;
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

bool ReportPrintPages(const TReport& report, bool showDialog, const QString& printerName)
{
    if (report.PageCount() == 0) return false;
    QPrinter printer(QPrinter::HighResolution);
    SetupPrinter(printer, report);
    if (!printerName.isEmpty()) printer.setPrinterName(printerName);
    int from = 0, to = report.PageCount() - 1;
    if (showDialog) {
        printer.setFromTo(1, report.PageCount());
        if (!ReportPrintDialog(printer)) return false;
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            from = std::clamp(printer.fromPage() - 1, 0, to);
            to = std::clamp(printer.toPage() - 1, from, to);
        }
    }
    PaintPages(report, printer, from, to);
    return true;
}

QImage ReportTwoCopiesSheet(const QImage& page, int sheetHeight, bool customSize, double dpi, QString& error)
{
    error.clear();
    const int half = int(sheetHeight * 0.5);
    if (!customSize) {
        for (int y = half; y < page.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            for (int x = 1; x < page.width(); ++x)
                if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                    error = MsgHalfPage;
                    return QImage();
                }
        }
    }
    QImage sheet(page.width(), sheetHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    const int rows = std::min(half, page.height());
    p.drawImage(QPoint(0, 0), page, QRect(0, 0, page.width(), rows));
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    const int margin = int(std::lround(60 * dpi / 96.0));
    p.drawLine(margin, half, page.width() - margin, half);
    p.drawImage(QPoint(0, half + 1), page, QRect(0, 0, page.width(), std::min(rows, sheetHeight - half - 1)));
    p.end();
    return sheet;
}

// ---------------------------------------------------------------------------------------------

TOvReportPreview::TOvReportPreview() = default;

TOvReportPreview::~TOvReportPreview()
{
    delete Window.data();
}

void TOvReportPreview::Executar()
{
    if (Busy || !Report) return;
    Busy = true;
    platform::traced([&] {
        std::unique_ptr<TOvReportPreviewWindow> w(new TOvReportPreviewWindow(this));
        Window = w.get();
        w->setObjectName(QStringLiteral("TOvReportPreview"));
        w->setWindowTitle(PrintTitle);
        auto* layout = new QVBoxLayout(w.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);

        auto* title = new QLabel(QStringLiteral("PRÉ-VISUALIZANDO"), w.get());
        title->setObjectName(QStringLiteral("pnTitle"));
        title->setAlignment(Qt::AlignCenter);
        SetControlTag(title, sys_maketag({tagFont12, tagBold}));
        layout->addWidget(title);

        auto* toolbar = new QWidget(w.get());
        toolbar->setObjectName(QStringLiteral("pnToolbar"));
        toolbar->setFixedHeight(70);
        auto* tl = new QHBoxLayout(toolbar);
        tl->setContentsMargins(0, 0, 0, 0);
        tl->setSpacing(0);
        for (const TButtonDef& def : Buttons) {
            const QString name = QString::fromUtf16(def.Name);
            auto* b = new QPushButton(QString::fromUtf16(def.Caption), toolbar);
            b->setObjectName(name);
            b->setFixedSize(70, 70);
            b->setFocusPolicy(Qt::NoFocus);
            SetIcon(b, def.Icon, 24);
            QObject::connect(b, &QPushButton::clicked, w.get(), [this, name] { Event(name); });
            tl->addWidget(b);
        }
        tl->addStretch(1);
        layout->addWidget(toolbar);

        auto* scroll = new QScrollArea(w.get());
        scroll->setObjectName(QStringLiteral("pvPreview"));
        scroll->setAlignment(Qt::AlignCenter);
        auto* image = new QLabel(scroll);
        image->setObjectName(QStringLiteral("imPage"));
        scroll->setWidget(image);
        scroll->setWidgetResizable(false);
        PreviewControl = scroll;
        PageImage = image;
        layout->addWidget(scroll, 1);

        auto* bottom = new QWidget(w.get());
        bottom->setFixedHeight(28);
        auto* bl = new QHBoxLayout(bottom);
        bl->setContentsMargins(8, 0, 8, 0);
        PageLabel = new QLabel(QStringLiteral("página"), bottom);
        PageLabel->setObjectName(QStringLiteral("lbPage"));
        ZoomLabel = new QLabel(QStringLiteral("zoom"), bottom);
        ZoomLabel->setObjectName(QStringLiteral("lbZoom"));
        bl->addWidget(PageLabel, 0, Qt::AlignVCenter);
        bl->addSpacing(24);
        bl->addWidget(ZoomLabel, 0, Qt::AlignVCenter);
        bl->addStretch(1);
        layout->addWidget(bottom);

        ReportPrepare(*Report);
        Zoom = 100;
        CurrentPage = 0;
        ShowPage();
        Update();

        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            w->setMaximumSize(area.size());
            w->resize(area.size());
        }
        w->setWindowState(Qt::WindowMaximized);
        ApplyTheme().TitleBarCreate(w.get(), PrintTitle, false);
        w->exec();
    });
    delete Window.data();
    Window = nullptr;
    Busy = false;
}

void TOvReportPreview::ShowPage()
{
    if (!Report || !PageImage) return;
    const QImage img = Report->RenderPage(CurrentPage, 96.0 * Zoom / 100.0);
    PageImage->setPixmap(QPixmap::fromImage(img));
    PageImage->resize(img.size());
}

void TOvReportPreview::Update()
{
    if (!Report) return;
    if (PageLabel)
        PageLabel->setText(QStringLiteral("Página ") + QString::number(CurrentPage + 1) + QStringLiteral(" de ") +
                           QString::number(Report->PageCount()));
    if (ZoomLabel) ZoomLabel->setText(QStringLiteral("Zoom: ") + platform::FormatFloat(QStringLiteral("0%"), Zoom));
}

void TOvReportPreview::Event(const QString& name)
{
    platform::traced([&] {
        if (!Report) return;
        const int last = std::max(0, Report->PageCount() - 1);
        const int page = CurrentPage;
        const int zoom = Zoom;
        if (name == u"btFirst") CurrentPage = 0;
        else if (name == u"btPrior") CurrentPage = std::max(0, CurrentPage - 1);
        else if (name == u"btNext") CurrentPage = std::min(last, CurrentPage + 1);
        else if (name == u"btLast") CurrentPage = last;
        else if (name == u"btZoomPlus") Zoom += 10;
        else if (name == u"btZoomMinus") Zoom = std::max(10, Zoom - 10);
        else if (name == u"btPrint") Print();
        else if (name == u"btDouble") PrintTwoCopies();
        else if (name == u"btMail") SendMail();
        else if (name == u"btWhatsapp") SendWhatsapp();
        else if (name == u"btCopy") CopyFile();
        else if (name == u"btSave") {
            Zoom = 100;
            Exportar(QString());
        } else if (name == u"btClose") {
            if (Window) Window->reject();
        }
        if (page != CurrentPage || zoom != Zoom) ShowPage();
    });
    Update();
}

void TOvReportPreview::KeyUp(QWidget* sender, int key, Qt::KeyboardModifiers shift)
{
    platform::traced([&] {
        if (key == Qt::Key_Escape) {
            if (Window) Window->reject();
            return;
        }
        int k = key;
        ProcessKeyDown(sender, k, shift);
    });
}

void TOvReportPreview::Exportar(const QString& fileName)
{
    platform::traced([&] {
        if (!Report) return;
        Report->Title = PrintTitle;
        QString name = fileName;
        if (name.trimmed().isEmpty()) DialogSave(ReportSaveFilter(), QStringLiteral("pdf"), QString(), QString(), name);
        if (name.trimmed().isEmpty()) return;
        if (Report->PageCount() == 0) ReportPrepare(*Report);
        ReportSaveToFile(*Report, name);
    });
}

void TOvReportPreview::Print()
{
    Zoom = 100;
    Report->Title = PrintTitle;
    ReportPrintPages(*Report, true, QString());
}

void TOvReportPreview::PrintTwoCopies()
{
    if (Report->PageSetup.Orientation == TReportOrientation::poLandscape) {
        DialogError(MsgLandscape);
        return;
    }
    if (Report->PageCount() >= 2) {
        DialogError(MsgOnePage);
        return;
    }
    const double dpi = 150;
    const QImage page = Report->RenderPage(0, dpi);
    const bool custom = Report->PageSetup.PaperSize == TReportPaperSize::psCustom;
    const int sheetHeight = custom ? int(std::lround(297.0 / 25.4 * dpi)) : page.height();
    QString error;
    const QImage sheet = ReportTwoCopiesSheet(page, sheetHeight, custom, dpi, error);
    if (sheet.isNull()) {
        DialogError(error);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(sheet.width() / dpi * 25.4, sheet.height() / dpi * 25.4), QPageSize::Millimeter, QString(),
                  QPageSize::FuzzyMatch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(PrintTitle);
    printer.setCopyCount(1);
    printer.setFromTo(1, 1);
    printer.setPrintRange(QPrinter::PageRange);
    if (!ReportPrintDialog(printer)) return;
    const int copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    QPainter p;
    if (!p.begin(&printer)) throw platform::Exception(QStringLiteral("Não foi possível iniciar a impressão!"));
    const QRect target(0, 0, printer.width(), printer.height());
    for (int c = 0; c < copies; ++c) {
        if (c > 0) printer.newPage();
        p.drawImage(target, sheet);
    }
    p.end();
}

QString TOvReportPreview::SaveTempPdf()
{
    const QString path = QDir(FileDirTemp()).filePath(TempPdfName);
    Report->SaveToPDF(path);
    return path;
}

void TOvReportPreview::SendMail()
{
    // A folder of its own per sending, so that two windows never share the attachment; the
    // attachment keeps its name and goes away with the folder.
    QTemporaryDir dir(QDir(FileDirTemp()).filePath(QStringLiteral("relatorio-XXXXXX")));
    if (!dir.isValid()) throw platform::Exception(QStringLiteral("Não foi possível criar a pasta temporária!"));
    const QString path = dir.filePath(TempPdfName);
    Report->SaveToPDF(path);
    MailEnviar(EmailTo, MailKind, {path});
}

void TOvReportPreview::SendWhatsapp()
{
    const QStringList phones = Phones.split(u';', Qt::SkipEmptyParts);
    QString number = phones.isEmpty() ? QString() : phones.first().trimmed();
    if (phones.size() >= 2) {
        QStringList items;
        for (const QString& p : phones) items << p.trimmed();
        QString chosen;
        if (!DialogInputCombo(QStringLiteral("Envia para Whatsapp"), QStringLiteral("Selecione o número:"), number,
                              items.join(QStringLiteral("\r\n")), chosen, false))
            return;
        if (chosen.trimmed().isEmpty()) return;
        number = chosen.trimmed();
    }
    SaveTempPdf();
    sys_copyfiletoclipboard(FileDirTemp(), TempPdfName);
    QString url = QString::fromLatin1(ReportWhatsappUrl);
    // The link takes the digits alone: "(11) 98888-7777" as typed gives 5511988887777.
    number.removeIf([](QChar c) { return !c.isDigit(); });
    if (!number.isEmpty()) url += QStringLiteral("55") + number;
    QDesktopServices::openUrl(QUrl(url));
}

void TOvReportPreview::CopyFile()
{
    SaveTempPdf();
    sys_copyfiletoclipboard(FileDirTemp(), TempPdfName);
}

} // namespace ordavo
