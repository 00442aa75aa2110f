// The preview window (offscreen), its buttons, printing through a printer directed to a PDF
// file, and the exports.
#include "core/libEmail.h"
#include "core/libfiles.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/MemDataset.h"
#include "platform/base/traced.h"
#include "business/reports/libReport.h"
#include "business/reports/libReportPreview.h"
#include "ui/libForms.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ordavo;
using namespace platform::report;
using namespace Qt::StringLiterals;
using K = TOvReportControlType;

namespace {

QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPageCount(const QString& pdf)
{
    const auto m = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(RunTool(u"pdfinfo"_s, {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A list of n clients on the builder.
struct ListFixture {
    platform::data::TMemDataset data;
    platform::data::TDataSource source{&data};
    TOvReport report;

    explicit ListFixture(int rows, TOvReportPageType type = TOvReportPageType::rptInteira, int detailTop = 1)
    {
        data.FieldDefs().Add(u"CLIENTE"_s, platform::data::TFieldType::ftString, 40);
        data.FieldDefs().Add(u"VTOTAL"_s, platform::data::TFieldType::ftFloat);
        data.CreateTable();
        data.Open();
        for (int i = 1; i <= rows; ++i) {
            data.Append();
            data.FieldByName(u"CLIENTE"_s).SetValue(u"Cliente %1"_s.arg(i));
            data.FieldByName(u"VTOTAL"_s).SetValue(i * 1.5);
            data.Post();
        }
        ReportClearHeader();
        report.PageType = type;
        report.Title = u"CLIENTES"_s;
        report.DataSource = &source;
        report.CreateReport();
        report.CreateHeader();
        report.CreateBand(TReportBandKind::btDetail, true, 0);
        report.CreateLineControls({u"CLIENTE"_s, u"VTOTAL"_s}, {raLeft, raRight}, {70, 30}, detailTop,
                                  {K::rctField, K::rctField});
    }
};

// Runs action while the modal preview window is open, then closes it; a guard closes every
// modal window should the action fail to.
template <class F>
void WithOpenPreview(F action)
{
    QTimer::singleShot(0, [action] {
        QWidget* w = QApplication::activeModalWidget();
        if (w) action(w);
        if (QWidget* still = QApplication::activeModalWidget()) still->close();
    });
}

QString LabelText(QWidget* window, const char* name)
{
    auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QString();
}

void Click(QWidget* window, const char* name)
{
    if (auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name))) b->click();
}

// Directs the print dialog to a PDF file and confirms it.
struct PrintToPdf {
    QString file;
    explicit PrintToPdf(const QString& f) : file(f)
    {
        SetReportPrintDialogHook([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        });
    }
    ~PrintToPdf() { SetReportPrintDialogHook(nullptr); }
};

struct ErrorRecorder : platform::TraceSink {
    QStringList errors;
    ErrorRecorder() { platform::SetTraceSink(this); }
    ~ErrorRecorder() override { platform::SetTraceSink(nullptr); }
    bool entriesEnabled() const override { return false; }
    void enter(const QString&, int, const QString&) override {}
    void leave(const QString&, int, const QString&) override {}
    void error(const QString&, int, const QString&, const QString& message) override { errors << message; }
};

} // namespace

TEST(TOvReportPreview, WindowShowsPageAndZoom)
{
    ListFixture f(70);
    QStringList seen;
    QStringList buttons;
    WithOpenPreview([&](QWidget* w) {
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->objectName().startsWith(u"bt"_s)) buttons << b->text();
        seen << LabelText(w, "lbPage") << LabelText(w, "lbZoom");
        Click(w, "btZoomPlus");
        seen << LabelText(w, "lbZoom");
        Click(w, "btNext");
        Click(w, "btNext");
        seen << LabelText(w, "lbPage");
        Click(w, "btZoomMinus");
        Click(w, "btZoomMinus");
        seen << LabelText(w, "lbZoom");
        Click(w, "btFirst");
        seen << LabelText(w, "lbPage");
        Click(w, "btClose");
    });
    f.report.PreviewReport(QString(), QString());
    EXPECT_EQ(seen, (QStringList{u"Página 1 de 2"_s, u"Zoom: 100%"_s, u"Zoom: 110%"_s, u"Página 2 de 2"_s,
                                 u"Zoom: 90%"_s, u"Página 1 de 2"_s}));
    EXPECT_EQ(buttons, (QStringList{u"PRIMEIRA"_s, u"ANTERIOR"_s, u"PRÓXIMA"_s, u"ÚLTIMA"_s, u"ZOOM +"_s,
                                    u"ZOOM -"_s, u"IMPRIME"_s, u"2 VIAS"_s, u"E-MAIL"_s, u"WHATSAPP"_s,
                                    u"COPIAR"_s, u"SALVAR"_s, u"FECHAR"_s}));
    EXPECT_FALSE(f.report.Busy);
}

TEST(TOvReportPreview, SecondPreviewOfTheSameReportDoesNothing)
{
    ListFixture f(3);
    int windows = 0;
    WithOpenPreview([&](QWidget*) {
        ++windows;
        f.report.PreviewReport(QString(), QString()); // returns at once: busy
        f.report.FreeReport();                        // likewise
    });
    f.report.PreviewReport(QString(), QString());
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(f.report.Report);
}

TEST(TOvReportPreview, TwoCopiesRefusals)
{
    struct Case {
        TOvReportPageType type;
        int rows;
        int detailTop;
        QString message;
    } cases[] = {
        {TOvReportPageType::rptPaisagem, 1, 1,
         u"Não é possível imprimir relatórios em 2 vias na mesma página caso a orientação da página esteja em paisagem!"_s},
        {TOvReportPageType::rptInteira, 70, 1,
         u"Só é possível imprimir relatórios em 2 vias na mesma página caso o relatório só tenha 1 página!"_s},
        // One row below the middle of the page.
        {TOvReportPageType::rptInteira, 1, 600,
         u"O relatório ultrapassa a metade da página, não é possível imprimir duas vias numa mesma página!"_s},
    };
    QTemporaryDir dir;
    PrintToPdf printer(dir.filePath(u"nada.pdf"_s));
    for (const Case& c : cases) {
        ListFixture f(c.rows, c.type, c.detailTop);
        TOvReportPreview preview;
        preview.Report = f.report.Report.get();
        ReportPrepare(*preview.Report);
        DialogTestBegin();
        preview.Event(u"btDouble"_s);
        const auto shown = DialogTestShown();
        DialogTestEnd();
        ASSERT_EQ(shown.size(), 1) << c.message.toStdString();
        EXPECT_EQ(shown[0].Kind, 2);
        EXPECT_EQ(shown[0].Message, c.message);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(u"nada.pdf"_s)));
}

TEST(TOvReportPreview, TwoCopiesPrintTheTopHalfTwice)
{
    for (TOvReportPageType type : {TOvReportPageType::rptInteira, TOvReportPageType::rptMeia}) {
        ListFixture f(2, type);
        TOvReportPreview preview;
        preview.Report = f.report.Report.get();
        ReportPrepare(*preview.Report);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"vias.pdf"_s);
        PrintToPdf printer(pdf);
        DialogTestBegin();
        preview.Event(u"btDouble"_s);
        const auto shown = DialogTestShown();
        DialogTestEnd();
        EXPECT_TRUE(shown.isEmpty());
        ASSERT_EQ(PdfPageCount(pdf), 1);
        // The sheet is an image: render it and read the two copies' halves by their ink.
        RunTool(u"pdftoppm"_s, {u"-r"_s, u"30"_s, u"-png"_s, pdf, dir.filePath(u"p"_s)});
        QImage img;
        for (const QString& name : {u"p-1.png"_s, u"p-01.png"_s})
            if (QFile::exists(dir.filePath(name))) img.load(dir.filePath(name));
        ASSERT_FALSE(img.isNull());
        auto ink = [&](int from, int to) {
            int n = 0;
            for (int y = from; y < to; ++y)
                for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
            return n;
        };
        const int half = img.height() / 2;
        const int top = ink(0, half - 2), bottom = ink(half + 2, img.height());
        EXPECT_GT(top, 0);
        EXPECT_NEAR(bottom, top, top / 5 + 2);
        // A4-high sheet for the half page as well.
        EXPECT_NEAR(double(img.height()) / img.width(), 297.0 / 210.0, 0.02);
    }
}

TEST(TOvReportPreview, PrintButtonPrintsThePages)
{
    ListFixture f(70);
    TOvReportPreview preview;
    preview.Report = f.report.Report.get();
    ReportPrepare(*preview.Report);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"impresso.pdf"_s);
    PrintToPdf printer(pdf);
    preview.Event(u"btPrint"_s);
    EXPECT_EQ(PdfPageCount(pdf), 2);
    EXPECT_TRUE(RunTool(u"pdftotext"_s, {pdf, u"-"_s}).contains(u"Cliente 70"_s));
    EXPECT_EQ(preview.Report->Title, u"Relatório"_s);
}

TEST(TOvReportPreview, SaveOffersTheFormatsInOrder)
{
    const QStringList parts = ReportSaveFilter().split(u'|');
    QStringList patterns;
    for (int i = 1; i < parts.size(); i += 2) patterns << parts[i];
    EXPECT_EQ(patterns, (QStringList{u"*.pdf"_s, u"*.rtf"_s, u"*.xls"_s, u"*.xlsx"_s, u"*.htm"_s}));
    EXPECT_EQ(parts.size() % 2, 0);
}

TEST(TOvReportPreview, SaveButtonWritesTheChosenFormat)
{
    ListFixture f(3);
    TOvReportPreview preview;
    preview.Report = f.report.Report.get();
    ReportPrepare(*preview.Report);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(u"clientes.xlsx"_s), xls = dir.filePath(u"clientes.xls"_s);
    DialogTestBegin();
    DialogTestAnswer(mrOk, xlsx);
    preview.Event(u"btSave"_s);
    DialogTestAnswer(mrOk, xls);
    preview.Event(u"btSave"_s);
    DialogTestAnswer(mrCancel);
    preview.Event(u"btSave"_s);
    const auto shown = DialogTestShown();
    DialogTestEnd();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].Caption, u"Salvar"_s);

    // The workbook holds the cell texts.
    const QString strings = RunTool(u"unzip"_s, {u"-p"_s, xlsx, u"xl/sharedStrings.xml"_s}) +
                            RunTool(u"unzip"_s, {u"-p"_s, xlsx, u"xl/worksheets/sheet1.xml"_s});
    for (const QString& t : {u"CLIENTES"_s, u"Cliente 1"_s, u"Cliente 3"_s})
        EXPECT_TRUE(strings.contains(t)) << t.toStdString();
    // ".xls" is the Excel 2003 XML spreadsheet.
    QFile f2(xls);
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f2.readAll());
    EXPECT_TRUE(xml.contains(u"urn:schemas-microsoft-com:office:spreadsheet"_s));
    EXPECT_TRUE(xml.contains(u"Cliente 2"_s));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // the cancelled dialog saved nothing
}

TEST(TOvReportPreview, SaveErrorsAreReportedFromTheWindowButNotBySaveReport)
{
    ListFixture f(1);
    const QString bad = u"/nonexistent-folder-of-ordavo/x.pdf"_s;
    ErrorRecorder rec;
    f.report.SaveReport(bad);
    EXPECT_TRUE(rec.errors.isEmpty());
    TOvReportPreview preview;
    preview.Report = f.report.Report.get();
    preview.Exportar(bad);
    ASSERT_EQ(rec.errors.size(), 1);
    EXPECT_FALSE(rec.errors[0].isEmpty());
}

TEST(TOvReportPreview, MailAttachmentIsATemporaryFileRemovedAfterUse)
{
    ListFixture f(1);
    TOvReportPreview preview;
    preview.Report = f.report.Report.get();
    preview.EmailTo = u"cliente@example.com"_s;
    ReportPrepare(*preview.Report);
    const QDir temp(FileDirTemp());
    // The folders of the sendings (other tests may copy a "relatorio.pdf" there meanwhile).
    const auto entries = [&] { return temp.entryList({u"relatorio-*"_s}, QDir::Dirs | QDir::NoDotAndDotDot); };
    const QStringList before = entries();

    // A configured account and a send dialog that looks at the attachment, then cancels.
    const TMailAccount saved = MailLoadAccount();
    MailSaveAccount({u"loja@example.com"_s, u"Loja"_s, u"smtp.example.com"_s, u"587"_s, u"loja"_s, u"x"_s, false, true});
    QStringList during;
    QString recipient;
    TEmailScreens screens;
    screens.SendDialog = [&](QString& to, QString&, QString&) {
        recipient = to;
        for (const QString& d : entries())
            if (!before.contains(d)) {
                const QDir sub(temp.filePath(d));
                during << d.left(10) + u'/' + sub.entryList(QDir::Files).join(u',');
            }
        return false;
    };
    SetEmailScreens(screens);
    preview.Event(u"btMail"_s);
    SetEmailScreens({});
    MailSaveAccount(saved);

    EXPECT_EQ(recipient, u"cliente@example.com"_s);
    EXPECT_EQ(during, (QStringList{u"relatorio-/relatorio.pdf"_s}));
    EXPECT_EQ(entries(), before);
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(u"relatorio.pdf"_s)));
}

namespace {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url.toString(); }
};

} // namespace

TEST(TOvReportPreview, WhatsappSendsTheChosenNumber)
{
    ListFixture f(1);
    TOvReportPreview preview;
    preview.Report = f.report.Report.get();
    ReportPrepare(*preview.Report);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(u"https"_s, &catcher, "open");
    DialogTestBegin();
    preview.Event(u"btWhatsapp"_s); // no number: the service's address alone
    preview.Phones = u"11999990000;21988880000"_s;
    DialogTestAnswer(mrOk, u"21988880000"_s);
    preview.Event(u"btWhatsapp"_s);
    DialogTestAnswer(mrCancel);
    preview.Event(u"btWhatsapp"_s); // cancelled: nothing sent
    const auto shown = DialogTestShown();
    preview.Phones = u"(11) 98888-7777"_s; // as typed: the link takes the digits alone
    preview.Event(u"btWhatsapp"_s);
    DialogTestEnd();
    QDesktopServices::unsetUrlHandler(u"https"_s);
    EXPECT_EQ(catcher.urls, (QStringList{QString::fromLatin1(ReportWhatsappUrl),
                                         QString::fromLatin1(ReportWhatsappUrl) + u"5521988880000"_s,
                                         QString::fromLatin1(ReportWhatsappUrl) + u"5511988887777"_s}));
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[0].Caption.toLower(), u"envia para whatsapp"_s); // the kit capitalises captions
    EXPECT_TRUE(shown[0].Message.contains(u"Selecione o número:"_s)) << shown[0].Message.toStdString();
    const QString copied = QDir(FileDirTemp()).filePath(u"relatorio.pdf"_s);
    EXPECT_TRUE(QFile::exists(copied));
    QFile::remove(copied);
}

#include "libReportPreview_test.moc"
