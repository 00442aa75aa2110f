// The report builder: geometry of the controls, the standard header, list reports with totals
// and groups, page types; checked on the engine's tree and on the PDF it writes.
#include "platform/base/FormatSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/MemDataset.h"
#include "business/reports/libReport.h"
#include "support/required.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"
#include "ui/libForms.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <tuple>
#include <QTimer>
#include <cmath>
#include <map>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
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

QString PdfText(const QString& pdf) { return RunTool(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}); }
QStringList PdfPages(const QString& pdf) { return PdfText(pdf).split(u'\f', Qt::SkipEmptyParts); }

// A sales table: client, group and total.
struct Sales {
    platform::data::TMemDataset data;
    platform::data::TDataSource source{&data};

    Sales()
    {
        using platform::data::TFieldType;
        data.FieldDefs().Add(u"CLIENTE"_s, TFieldType::ftString, 40);
        data.FieldDefs().Add(u"GRUPO"_s, TFieldType::ftString, 10);
        data.FieldDefs().Add(u"VTOTAL"_s, TFieldType::ftFloat);
        data.CreateTable();
        data.Open();
    }
    void Add(const QString& cliente, const QString& grupo, double total)
    {
        data.Append();
        data.FieldByName(u"CLIENTE"_s).SetValue(cliente);
        data.FieldByName(u"GRUPO"_s).SetValue(grupo);
        data.FieldByName(u"VTOTAL"_s).SetValue(total);
        data.Post();
    }
};

struct HeaderGlobals {
    HeaderGlobals() { ReportClearHeader(); }
    ~HeaderGlobals() { ReportClearHeader(); }
};

// The list report of the program: column header, one detail row per record, a summary of totals.
void BuildList(TOvReport& r)
{
    r.SetFont(256);
    r.CreateBand(TReportBandKind::btColumnHeader, true, 0);
    r.CreateLineControls({u"CLIENTE"_s, u"TOTAL"_s}, {raLeft, raRight}, {70, 30}, 1, {K::rctText, K::rctText});
    r.SetFont(0);
    r.CreateBand(TReportBandKind::btDetail, true, 0);
    r.CreateLineControls({u"CLIENTE"_s, u"VTOTAL"_s}, {raLeft, raRight}, {70, 30}, 1, {K::rctField, K::rctField});
    r.CreateBand(TReportBandKind::btSummary, false, 0);
    r.CreateLineControls({QString(), u"SUM(VTOTAL)"_s}, {raLeft, raRight}, {70, 30}, 1, {K::rctText, K::rctExpCurrency});
}

template <class T>
std::vector<T*> ControlsOf(const TReportBand* band)
{
    std::vector<T*> out;
    for (const auto& c : band->Controls())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

} // namespace

TEST(TOvReport, RowOfColumnsFollowsThePercentRules)
{
    TOvReport r;
    ASSERT_TRUE(r.CreateReport());
    // A band 700 pixels wide.
    r.Report->Margins.LeftMargin = 12.4;
    r.Report->Margins.RightMargin = 12.39;
    ASSERT_EQ(r.Report->ClientWidth(), 700);
    r.CreateBand(TReportBandKind::btDetail, false, 0);
    r.CreateLineControls({u"a"_s, u"b"_s, u"c"_s}, {raLeft, raCenter, raRight}, {30, 30, 40}, 5,
                         {K::rctText, K::rctText, K::rctText});
    const auto& cs = r.Band->Controls();
    ASSERT_EQ(cs.size(), 3u);
    const int lefts[] = {1, 210, 420}, widths[] = {208, 208, 280};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cs[size_t(i)]->Left, lefts[i]) << i;
        EXPECT_EQ(cs[size_t(i)]->Width, widths[i]) << i;
        EXPECT_EQ(cs[size_t(i)]->Top, 5);
    }
    EXPECT_EQ(cs[2]->Alignment, TReportAlignment::taRightJustify);
    EXPECT_EQ(r.LinePosition, 0);

    // A single control past the edge is cut one pixel short of it.
    TReportControl* c = r.CreateControl(u"x"_s, raLeft, 1, 90, 20, K::rctText);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Left, 630);
    EXPECT_EQ(c->Right(), 699);
    EXPECT_EQ(r.LastControl, c);
    EXPECT_EQ(r.TopNextControl(3), 1 + c->Height + 3);
    // The band grows to hold its controls.
    EXPECT_GE(r.Band->Height, 5 + cs[0]->Height + 2);

    // Unequal arrays make no row and leave the line position at 0.
    const size_t before = r.Band->Controls().size();
    r.CreateLineControls({u"a"_s, u"b"_s}, {raLeft}, {50, 50}, 1, {K::rctText, K::rctText});
    EXPECT_EQ(r.Band->Controls().size(), before);
    EXPECT_EQ(r.LinePosition, 0);
}

TEST(TOvReport, SetFontFlags)
{
    struct Case {
        int flags;
        double size;
        bool bold, italic;
    } cases[] = {{0, 10, false, false},  {0x41, 13, false, false}, {1, 7, false, false}, {2, 8, false, false},
                 {256, 10, true, false}, {288, 12, true, false},   {384, 14, true, false}, {513, 7, false, true},
                 {832, 13, true, true},  {0xFF, 14, false, false}};
    TOvReport r;
    for (const Case& c : cases) {
        r.SetFont(c.flags);
        EXPECT_EQ(r.Font.Size, c.size) << c.flags;
        EXPECT_EQ(r.Font.Bold, c.bold) << c.flags;
        EXPECT_EQ(r.Font.Italic, c.italic) << c.flags;
        EXPECT_EQ(r.Font.Name, u"Arial"_s);
        EXPECT_EQ(r.Font.Color, QColor(Qt::black));
    }
}

TEST(TOvReport, HeaderWithoutLogoKeepsItsHeight)
{
    HeaderGlobals globals;
    TOvReport r;
    r.Title = u"VENDAS"_s;
    ASSERT_TRUE(r.CreateReport());
    r.CreateHeader();
    ASSERT_TRUE(r.Band);
    EXPECT_EQ(r.Band->Kind, TReportBandKind::btHeader);
    EXPECT_TRUE(r.Band->Borders.Bottom);
    const auto lines = ControlsOf<TReportDraw>(r.Band);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Top, 86);
    const auto infos = ControlsOf<TReportSystemInfo>(r.Band);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0]->Text, u"data: "_s);
    EXPECT_EQ(infos[1]->Text, u"página: "_s);
    EXPECT_EQ(infos[1]->Right(), r.Band->Width());
    const TReportLabel* title = nullptr;
    for (auto* l : ControlsOf<TReportLabel>(r.Band))
        if (l->Text == u"VENDAS"_s) title = l;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Top, 89);
    EXPECT_EQ(title->Font.Size, 14);
    EXPECT_TRUE(title->Font.Bold);
    EXPECT_EQ(title->Alignment, TReportAlignment::taCenter);
    // The header leaves the builder's font and word wrap as they were.
    EXPECT_TRUE(r.WordWrap);
    EXPECT_EQ(r.Font.Size, 10);
}

TEST(TOvReport, HeaderCompanyLinesStackAboveTheTitle)
{
    HeaderGlobals globals;
    ReportHeaderLine1 = u"EMPRESA LTDA"_s;
    ReportHeaderLine3 = u"Rua A, 1"_s;
    ReportHeaderAlign = TOvReportHeader::rhCenter;
    TOvReport r;
    r.Title = u"VENDAS"_s;
    r.SubTitle = u"Período: 01/01/2026 a 31/01/2026"_s;
    ASSERT_TRUE(r.CreateReport());
    r.CreateHeader();
    ReportHeaderAlign = TOvReportHeader::rhLeft;
    EXPECT_TRUE(ControlsOf<TReportDraw>(r.Band).empty());
    std::map<QString, const TReportLabel*> byText;
    for (auto* l : ControlsOf<TReportLabel>(r.Band)) byText[l->Text] = l;
    const TReportLabel* l1 = byText[u"EMPRESA LTDA"_s];
    const TReportLabel* l3 = byText[u"Rua A, 1"_s];
    const TReportLabel* title = byText[u"VENDAS"_s];
    const TReportLabel* sub = byText[r.SubTitle];
    ASSERT_TRUE(l1 && l3 && title && sub);
    EXPECT_EQ(l1->Top, 14);
    EXPECT_TRUE(l1->Font.Bold);
    EXPECT_EQ(l1->Font.Size, 12);
    EXPECT_EQ(l1->Alignment, TReportAlignment::taCenter);
    EXPECT_EQ(l3->Top, l1->Bottom());
    EXPECT_EQ(title->Top, l3->Bottom());
    EXPECT_EQ(sub->Top, title->Bottom() + 1);
    EXPECT_TRUE(sub->WordWrap);
}

TEST(TOvReport, SecondTitleBandIsRefused)
{
    TOvReport r;
    ASSERT_TRUE(r.CreateReport());
    DialogTestBegin();
    r.CreateBand(TReportBandKind::btTitle, true, 0);
    TReportBand* first = r.Band;
    r.CreateBand(TReportBandKind::btTitle, false, 0);
    const auto shown = DialogTestShown();
    DialogTestEnd();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].Kind, 2);
    EXPECT_EQ(shown[0].Message,
              u"Erro interno: não é possível criar mais de uma banda de título!\r\nAvise o desenvolvedor!"_s);
    EXPECT_EQ(r.Band, first);
    EXPECT_EQ(r.Report->Children().size(), 1u);
}

TEST(TOvReport, LayoutBeforeCreateReportIsAnError)
{
    TOvReport r;
    r.CreateBand(TReportBandKind::btDetail, false, 0);
    EXPECT_EQ(r.CreateControl(u"x"_s, raLeft, 1, 0, 10, K::rctText), nullptr);
    EXPECT_FALSE(r.Report);
}

TEST(TOvReport, ListReportPrintsRowsAndTotal)
{
    HeaderGlobals globals;
    Sales s;
    s.Add(u"Ana"_s, u"A"_s, 10.5);
    s.Add(u"Bruno"_s, u"A"_s, 20.25);
    s.Add(u"Carla"_s, u"B"_s, 1000);
    TOvReport r;
    r.Title = u"VENDAS DO MÊS"_s;
    r.DataSource = &s.source;
    ASSERT_TRUE(r.CreateReport());
    r.CreateHeader();
    BuildList(r);
    auto results = ControlsOf<TReportResult>(r.Band);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->Text, u"SUM(VTOTAL)"_s);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"lista.pdf"_s);
    r.SaveReport(pdf);
    r.FreeReport();
    EXPECT_FALSE(r.Report);
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& text = pages[0];
    EXPECT_TRUE(text.contains(u"data: "_s + platform::DateToStr(QDate::currentDate()))) << text.toStdString();
    EXPECT_TRUE(text.contains(u"página: 1"_s));
    EXPECT_TRUE(text.contains(u"VENDAS DO MÊS"_s));
    const QString total = platform::FormatFloat(u",0.00"_s, 1030.75);
    EXPECT_EQ(total.size(), 8); // thousands separator and two decimals
    for (const QString& row : {u"Ana"_s, u"Bruno"_s, u"Carla"_s})
        EXPECT_TRUE(text.contains(QRegularExpression(row + u"\\s+\\S+"_s))) << row.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"\\s"_s + QRegularExpression::escape(total) + u"\\s*$"_s)))
        << text.toStdString();
    // The rows come in record order, below the column header.
    EXPECT_LT(text.indexOf(u"CLIENTE"_s), text.indexOf(u"Ana"_s));
    EXPECT_LT(text.indexOf(u"Ana"_s), text.indexOf(u"Bruno"_s));
    EXPECT_LT(text.indexOf(u"Bruno"_s), text.indexOf(u"Carla"_s));
}

TEST(TOvReport, GroupsWithTheirTotalsAndAPageEach)
{
    Sales s;
    s.Add(u"Ana"_s, u"A"_s, 10.5);
    s.Add(u"Bruno"_s, u"A"_s, 20.25);
    s.Add(u"Carla"_s, u"B"_s, 7);
    TOvReport r;
    r.Title = u"POR GRUPO"_s;
    r.DataSource = &s.source;
    ASSERT_TRUE(r.CreateReport());
    r.CreateHeader();
    r.StartGroup(u"GRUPO"_s, true);
    r.CreateBand(TReportBandKind::btHeader, true, 0);
    r.CreateLineControls({u"Grupo:"_s, u"GRUPO"_s}, {raLeft, raLeft}, {20, 80}, 1, {K::rctText, K::rctField});
    r.CreateBand(TReportBandKind::btDetail, false, 0);
    r.CreateLineControls({u"CLIENTE"_s, u"VTOTAL"_s}, {raLeft, raRight}, {70, 30}, 1, {K::rctField, K::rctField});
    r.CreateBand(TReportBandKind::btSummary, false, 0);
    r.CreateLineControls({u"Total do grupo"_s, u"SUM(VTOTAL)"_s}, {raLeft, raRight}, {70, 30}, 1,
                         {K::rctText, K::rctExpCurrency});
    r.EndGroup();
    r.CreateBand(TReportBandKind::btSummary, false, 0);
    r.CreateLineControls({u"Total geral"_s, u"SUM(VTOTAL)"_s}, {raLeft, raRight}, {70, 30}, 1,
                         {K::rctText, K::rctExpCurrency});
    // Bands of the group went into the group; the last one on the report.
    EXPECT_EQ(r.Report->Children().size(), 3u); // page header, group, summary
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"grupos.pdf"_s);
    r.SaveReport(pdf);
    const QStringList pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    auto money = [](double v) { return QRegularExpression::escape(platform::FormatFloat(u",0.00"_s, v)); };
    EXPECT_TRUE(pages[0].contains(QRegularExpression(u"Total do grupo\\s+"_s + money(30.75)))) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(u"Carla"_s));
    EXPECT_TRUE(pages[1].contains(QRegularExpression(u"Total do grupo\\s+"_s + money(7)))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QRegularExpression(u"Total geral\\s+"_s + money(37.75)))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(u"página: 2"_s));
}

TEST(TOvReport, PageTypesGiveTheirPaper)
{
    struct Case {
        TOvReportPageType type;
        double widthMM, heightMM;
    } cases[] = {{TOvReportPageType::rptInteira, 210, 297},
                 {TOvReportPageType::rptMeia, 210, 140},
                 {TOvReportPageType::rptPaisagem, 297, 210}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        TOvReport r;
        r.PageType = c.type;
        r.Title = u"PAPEL"_s;
        ASSERT_TRUE(r.CreateReport());
        r.CreateHeader();
        const QString pdf = dir.filePath(u"papel%1.pdf"_s.arg(int(c.type)));
        r.SaveReport(pdf);
        const QString info = RunTool(u"pdfinfo"_s, {pdf});
        const auto m = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(info);
        ASSERT_TRUE(m.hasMatch()) << info.toStdString();
        // Points to millimetres.
        EXPECT_NEAR(m.captured(1).toDouble() * 25.4 / 72, c.widthMM, 0.5) << int(c.type);
        EXPECT_NEAR(m.captured(2).toDouble() * 25.4 / 72, c.heightMM, 0.5) << int(c.type);
    }
}

TEST(TOvReport, SubtotalsInTwoColumns)
{
    TOvReportSubtotal sub;
    sub.AddTotal(u"Zero"_s, 0);
    EXPECT_TRUE(sub.Items.empty());
    for (int i = 1; i <= 5; ++i) sub.AddTotal(u"T%1"_s.arg(i), i);
    TOvReport r;
    ASSERT_TRUE(r.CreateReport());
    r.CreateBand(TReportBandKind::btSummary, false, 0);
    r.CreateSubTotal(sub);
    const auto labels = ControlsOf<TReportLabel>(r.Band);
    ASSERT_EQ(labels.size(), 12u); // 3 rows of 4
    EXPECT_EQ(labels[0]->Text, u"T1:"_s);
    EXPECT_EQ(labels[1]->Text, ReportCurrencyText(1));
    EXPECT_TRUE(labels[1]->Font.Bold);
    EXPECT_EQ(labels[2]->Text, u"T4:"_s);
    EXPECT_EQ(labels[10]->Text, QString());
    EXPECT_EQ(labels[11]->Text, QString());
    EXPECT_GT(labels[4]->Top, labels[0]->Top);
    EXPECT_GT(labels[8]->Top, labels[4]->Top);
}

TEST(TOvReport, NullFieldHidesItsControl)
{
    platform::data::TMemDataset data;
    data.FieldDefs().Add(u"NOME"_s, platform::data::TFieldType::ftString, 20);
    data.FieldDefs().Add(u"OBS"_s, platform::data::TFieldType::ftString, 20);
    data.CreateTable();
    data.Open();
    data.Append();
    data.FieldByName(u"NOME"_s).SetValue(u"Ana"_s);
    data.Post();
    data.Append();
    data.FieldByName(u"NOME"_s).SetValue(u"Bia"_s);
    data.FieldByName(u"OBS"_s).SetValue(u"vip"_s);
    data.Post();
    platform::data::TDataSource source(&data);
    TOvReport r;
    r.DataSource = &source;
    ASSERT_TRUE(r.CreateReport());
    r.CreateBand(TReportBandKind::btDetail, false, 0);
    r.CreateControl(u"NOME"_s, raLeft, 1, 0, 50, K::rctField);
    r.CreateControl(u"Obs.:"_s, raLeft, 1, 50, 20, K::rctText);
    r.HideLastControlIfNullField(u"OBS"_s);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"nulos.pdf"_s);
    r.SaveReport(pdf);
    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count(u"Obs.:"_s), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"Bia\\s+Obs.:"_s)));
}

TEST(TOvReport, GridFromColumnsSharesTheWidthAndTotals)
{
    Sales s;
    s.Add(u"Ana"_s, u"A"_s, 2);
    TOvReport r;
    QStringList fields, results;
    QList<int> widths;
    int clientWidth = 0;
    // The grid report is previewed at once: look at it while the window is open, then close it.
    QTimer::singleShot(0, [&] {
        if (r.Report) {
            clientWidth = r.Report->ClientWidth();
            for (const auto& child : r.Report->Children()) {
                if (!child.Band) continue;
                for (auto* f : ControlsOf<TReportDBText>(child.Band.get())) {
                    fields << f->Text;
                    widths << f->Width;
                }
                for (auto* e : ControlsOf<TReportResult>(child.Band.get())) results << e->Text + u' ' + e->DisplayMask;
            }
        }
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    r.CreateGridFromColumns({{u"Cliente"_s, u"CLIENTE"_s, raLeft, 200, true},
                             {u"Grupo"_s, u"GRUPO"_s, raLeft, 100, false},
                             {u"Total"_s, u"VTOTAL"_s, raRight, 100, true}},
                            &s.source, {u"vtotal"_s}, {u"SUM"_s});
    EXPECT_EQ(fields, (QStringList{u"CLIENTE"_s, u"VTOTAL"_s}));
    ASSERT_EQ(widths.size(), 2);
    // 66 and 33 percent (truncated); the last column reaches the edge.
    EXPECT_EQ(widths[0], int(std::lround(66 * clientWidth / 100.0)) - 2);
    EXPECT_EQ(widths[1], clientWidth - int(std::lround(66 * clientWidth / 100.0)));
    EXPECT_EQ(results, (QStringList{u"SUM(VTOTAL) ,0.###"_s}));
    EXPECT_FALSE(r.Report); // freed after the preview
}

TEST(TOvReport, PageFormatChooserProposesTheDefaultPageType)
{
    const TOvReportPageType saved = ReportDefaultPageType;
    ReportDefaultPageType = TOvReportPageType::rptMeia;
    TOvReportPageType chosen = TOvReportPageType::rptInteira;
    DialogTestBegin();
    DialogTestAnswer(mrOk);
    const bool ok = DialogPrintReport(QString(), chosen);
    DialogTestEnd();
    ReportDefaultPageType = saved;
    EXPECT_TRUE(ok);
    EXPECT_EQ(chosen, TOvReportPageType::rptMeia);
}

TEST(TOvReport, HeaderWithLogoPutsTheLinesBesideIt)
{
    HeaderGlobals globals;
    QTemporaryDir dir;
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ReportHeaderLogo = dir.filePath(u"logo.png"_s);
    ASSERT_TRUE(logo.save(ReportHeaderLogo));
    ReportHeaderLine1 = u"EMPRESA"_s;
    TOvReport r;
    r.Title = u"TITULO"_s;
    ASSERT_TRUE(r.CreateReport());
    r.CreateHeader();
    const auto images = ControlsOf<TReportImage>(r.Band);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_FALSE(images[0]->Picture.isNull());
    EXPECT_EQ(QRect(images[0]->Left, images[0]->Top, images[0]->Width, images[0]->Height), QRect(1, 14, 137, 73));
    std::map<QString, const TReportLabel*> byText;
    for (auto* l : ControlsOf<TReportLabel>(r.Band)) byText[l->Text] = l;
    ASSERT_TRUE(byText[u"EMPRESA"_s] && byText[u"TITULO"_s]);
    EXPECT_EQ(byText[u"EMPRESA"_s]->Left, 142);
    EXPECT_EQ(byText[u"EMPRESA"_s]->Right(), r.Band->Width());
    EXPECT_EQ(byText[u"TITULO"_s]->Top, 14 + 73 + 2);
    EXPECT_TRUE(ControlsOf<TReportDraw>(r.Band).empty());
}

TEST(TOvReport, CustomerBlockWithBarcodeAndExtraRows)
{
    TOvReport r;
    ASSERT_TRUE(r.CreateReport());
    std::vector<std::unique_ptr<TOvReportCustomerField>> fields;
    for (auto [left, width, text] : {std::tuple{0, 50, u"RG: 1"_s}, std::tuple{10, 40, u"IE: 2"_s}, std::tuple{0, 30, u"OBS"_s}}) {
        auto f = std::make_unique<TOvReportCustomerField>();
        f->Left = left;
        f->Width = width;
        f->Text = text;
        fields.push_back(std::move(f));
    }
    r.CreateCustomer(u"CLIENTE"_s, u"Ana Souza"_s, u" Rua B, 2 "_s, u"(11) 5555-0000"_s, u"(11) 5555-0001"_s,
                     u"123.456.789-09"_s, u"PED12345"_s, QDateTime(QDate(2026, 3, 9), QTime(10, 0)), &fields);
    ASSERT_TRUE(r.Band);
    EXPECT_EQ(r.Band->Kind, TReportBandKind::btTitle);
    std::map<QString, const TReportControl*> byText;
    for (const auto& c : r.Band->Controls()) byText[c->Text] = c.get();
    ASSERT_TRUE(byText[u"RG: 1"_s] && byText[u"IE: 2"_s] && byText[u"OBS"_s] && byText[u"PED12345"_s]);
    EXPECT_TRUE(byText.count(u"DATA EMISSÃO: "_s + platform::DateToStr(QDate(2026, 3, 9))));
    EXPECT_TRUE(byText.count(u"(11) 5555-0000 - FAX: (11) 5555-0001"_s));
    EXPECT_TRUE(byText.count(u"Rua B, 2"_s));
    EXPECT_EQ(byText[u"RG: 1"_s]->Top, byText[u"IE: 2"_s]->Top);
    EXPECT_GT(byText[u"OBS"_s]->Top, byText[u"IE: 2"_s]->Top);
    EXPECT_EQ(byText[u"PED12345"_s]->Height, 45);

    // The number prints as a barcode that reads back.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"cliente.pdf"_s);
    r.SaveReport(pdf);
    const QString prefix = dir.filePath(u"page"_s);
    RunTool(u"pdftoppm"_s, {u"-r"_s, u"200"_s, u"-png"_s, pdf, prefix});
    QString png;
    for (const QString& c : QStringList{prefix + u"-1.png"_s, prefix + u"-01.png"_s})
        if (QFile::exists(c)) png = c;
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(RunTool(u"zbarimg"_s, {u"--raw"_s, u"-q"_s, png}).trimmed(), u"PED12345"_s);

    // A second customer block would be a second title band; receipt reports get none at all.
    TOvReport cupom;
    cupom.PageType = TOvReportPageType::rptCupom;
    ASSERT_TRUE(cupom.CreateReport());
    cupom.CreateCustomer(u"CLIENTE"_s, u"Ana"_s, QString(), QString(), QString(), QString(), QString(),
                         QDateTime::currentDateTime(), nullptr);
    EXPECT_TRUE(cupom.Report->Children().empty());
}

TEST(TOvReport, ReceiptPaperFollowsTheReceiptSettings)
{
    HeaderGlobals globals;
    ReportHeaderLine1 = u"LOJA"_s;
    QTemporaryDir dir;
    for (bool pageBreak : {false, true}) {
        ReportCupomPageBreak = pageBreak;
        platform::data::TMemDataset data;
        data.FieldDefs().Add(u"ITEM"_s, platform::data::TFieldType::ftString, 20);
        data.CreateTable();
        data.Open();
        for (int i = 1; i <= 60; ++i) {
            data.Append();
            data.FieldByName(u"ITEM"_s).SetValue(u"Item %1"_s.arg(i));
            data.Post();
        }
        platform::data::TDataSource source(&data);
        TOvReport r;
        r.PageType = TOvReportPageType::rptCupom;
        r.Title = u"CUPOM"_s;
        r.DataSource = &source;
        ASSERT_TRUE(r.CreateReport());
        r.CreateHeader();
        for (const auto& child : r.Report->Children()) EXPECT_EQ(child.Band->Kind, TReportBandKind::btSummary);
        r.CreateBand(TReportBandKind::btDetail, false, 0);
        r.CreateControl(u"ITEM"_s, raLeft, 1, 0, 100, K::rctField);
        const QString pdf = dir.filePath(u"cupom%1.pdf"_s.arg(pageBreak));
        r.SaveReport(pdf);
        const QString info = RunTool(u"pdfinfo"_s, {pdf});
        const auto m = QRegularExpression(u"Pages:\\s+(\\d+)[\\s\\S]*Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(info);
        ASSERT_TRUE(m.hasMatch()) << info.toStdString();
        EXPECT_NEAR(m.captured(2).toDouble() * 25.4 / 72, 74, 0.5);
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(u"Item 60"_s));
        EXPECT_TRUE(text.contains(u"LOJA"_s));
        if (pageBreak) {
            EXPECT_GT(m.captured(1).toInt(), 1);
            EXPECT_NEAR(m.captured(3).toDouble() * 25.4 / 72, 140, 0.5);
        } else {
            EXPECT_EQ(m.captured(1).toInt(), 1);
            EXPECT_GT(m.captured(3).toDouble() * 25.4 / 72, 140);
        }
    }
    ReportCupomPageBreak = true;
}

TEST(TOvReport, WatermarkCrossesEveryPage)
{
    TOvReport r;
    ASSERT_TRUE(r.CreateReport());
    r.CreateBand(TReportBandKind::btTitle, false, 0);
    r.CreateControl(u"conteúdo"_s, raLeft, 1, 0, 100, K::rctText);
    r.PrintTarja(u"CANCELADO"_s);
    auto* tarja = dynamic_cast<TReportLabel*>(r.LastControl);
    ASSERT_TRUE(tarja);
    EXPECT_EQ(tarja->Band(), r.Report->PageBand());
    EXPECT_EQ(tarja->Angle, 45);
    EXPECT_EQ(tarja->Font.Name, u"Tahoma"_s);
    EXPECT_EQ(tarja->Font.Size, 50);
    r.Report->Prepare();
    const QImage page = r.Report->RenderPage(0, 48);
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) red += page.pixel(x, y) == qRgb(255, 119, 119);
    EXPECT_GT(red, 100);
}

TEST(TOvReport, GridControlsAreSizedByTheColumn)
{
    TOvReport r;
    ASSERT_TRUE(r.CreateReport());
    r.CreateGrid(60);
    r.Grid->ColumnCount = 3;
    r.Grid->ColumnSpacing = 5;
    const int column = int((r.Report->ClientWidth() - r.GetFactor() * 5 * 2) / 3);
    TReportControl* c = r.CreateControl(u"x"_s, raLeft, 1, 50, 50, K::rctText);
    ASSERT_TRUE(c);
    const int left = int(std::lround(50 * column / 100.0));
    int width = int(std::lround(50 * column / 100.0));
    if (left + width > column) width = column - left - 1;
    EXPECT_EQ(c->Left, left);
    EXPECT_EQ(c->Width, width);
    EXPECT_LE(c->Right(), column);
    EXPECT_LT(column, r.Report->ClientWidth() / 3);
    EXPECT_EQ(r.Grid->Height, 60);
    // A new band leaves the grid mode.
    r.CreateBand(TReportBandKind::btSummary, false, 0);
    EXPECT_FALSE(r.InGrid);
    EXPECT_NEAR(r.GetFactor(), 96 / 25.4, 1e-9);
}

namespace {

bool HavePdfToText() { return !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(); }

// The numbers of the words "palavra001" to "palavra700" of the text, in the order they appear.
QList<int> NumberedWords(const QString& text)
{
    QList<int> out;
    static const QRegularExpression rx(u"\\bpalavra(\\d{3})\\b"_s);
    for (auto m = rx.globalMatch(text); m.hasNext();) out << m.next().captured(1).toInt();
    return out;
}

} // namespace

TEST(TOvReport, ListReportPrintsALongRecordWholeAcrossPagesAndTotalsToTheCent)
{
    ORDAVO_REQUIRE(HavePdfToText(), "pdftotext (poppler-utils) is not installed");
    using platform::data::TFieldType;
    platform::data::TMemDataset data;
    data.FieldDefs().Add(u"CLIENTE"_s, TFieldType::ftString, 8000);
    data.FieldDefs().Add(u"VTOTAL"_s, TFieldType::ftFloat);
    data.CreateTable();
    data.Open();
    QStringList words;
    for (int i = 1; i <= 700; ++i) words << u"palavra%1"_s.arg(i, 3, 10, QChar(u'0'));
    for (const auto& [cliente, total] : {std::pair{words.join(u' '), 68.705}, std::pair{u"Bia"_s, 11.85}}) {
        data.Append();
        data.FieldByName(u"CLIENTE"_s).SetValue(cliente);
        data.FieldByName(u"VTOTAL"_s).SetValue(total);
        data.Post();
    }
    platform::data::TDataSource source(&data);
    TOvReport r;
    r.DataSource = &source;
    r.Title = u"CLIENTES"_s;
    ASSERT_TRUE(r.CreateReport());
    r.CreateHeader();
    BuildList(r);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"longo.pdf"_s);
    r.SaveReport(pdf);
    ASSERT_TRUE(r.Report);

    const QStringList pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 2);
    QList<int> expected;
    for (int i = 1; i <= 700; ++i) expected << i;
    EXPECT_EQ(NumberedWords(pages.join(u'\n')), expected);
    EXPECT_FALSE(NumberedWords(pages[1]).isEmpty()) << "the record continues on page 2";
    // Every page keeps its header and column titles, and no text runs past the bottom margin.
    for (const QString& page : pages) EXPECT_TRUE(page.contains(u"CLIENTES"_s) && page.contains(u"TOTAL"_s));
    for (const TReportPage& page : r.Report->Pages())
        for (const TReportItem& item : page.Items)
            EXPECT_LE(item.Rect.bottom(), page.Height - r.Report->Margins.BottomMargin * PixelsPerMM + 0.5)
                << item.Lines.join(u' ').left(40).toStdString();

    // 68.705 + 11.85 is 80.555 exactly, which rounds to 80,56.
    EXPECT_TRUE(pages.last().contains(QRegularExpression(u"\\b80,56\\b"_s))) << pages.last().toStdString();
    r.FreeReport();
}

TEST(TOvReport, GridFromAScreenGridPreviewsItsVisibleColumnsWithTotals)
{
    ORDAVO_REQUIRE(HavePdfToText(), "pdftotext (poppler-utils) is not installed");
    using platform::data::TFieldType;
    platform::data::TMemDataset data;
    data.FieldDefs().Add(u"CODIGO"_s, TFieldType::ftInteger);
    data.FieldDefs().Add(u"NOME"_s, TFieldType::ftString, 40);
    data.FieldDefs().Add(u"VTOTAL"_s, TFieldType::ftCurrency);
    data.CreateTable();
    data.Open();
    for (const auto& [codigo, nome, total] : {std::tuple{7, u"Ana Souza"_s, 68.705}, std::tuple{8, u"Bia Lima"_s, 11.85}}) {
        data.Append();
        data.FieldByName(u"CODIGO"_s).SetValue(codigo);
        data.FieldByName(u"NOME"_s).SetValue(nome);
        data.FieldByName(u"VTOTAL"_s).SetValue(total);
        data.Post();
    }
    TDBGrid grid;
    grid.SetDataSet(&data);
    grid.SetColumns({{u"CODIGO"_s, u"Código"_s, {}}, {u"NOME"_s, u"Nome do cliente"_s, {}},
                     {u"VTOTAL"_s, u"Valor total"_s, Qt::AlignRight}});
    grid.SetColumnWidth(0, 80);
    grid.SetColumnWidth(1, 300);
    grid.SetColumnWidth(2, 100);
    grid.SetColumnVisible(0, false);

    TOvReport r;
    r.Title = u"LISTA DE CLIENTES"_s;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"grade.pdf"_s);
    QStringList fields, results;
    QList<int> lefts;
    int clientWidth = 0;
    bool previewed = false;
    // The report is previewed at once: save it while the window is open, then close it.
    QTimer::singleShot(0, [&] {
        if (r.Report) {
            previewed = true;
            clientWidth = r.Report->ClientWidth();
            for (const auto& child : r.Report->Children()) {
                if (!child.Band) continue;
                for (auto* f : ControlsOf<TReportDBText>(child.Band.get())) {
                    fields << f->Text;
                    lefts << f->Left;
                }
                for (auto* e : ControlsOf<TReportResult>(child.Band.get())) results << e->Text + u' ' + e->DisplayMask;
            }
            if (r.Report->PageCount() == 0) r.Report->Prepare();
            r.Report->SaveToPDF(pdf);
        }
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    r.CreateGridFromDBGrid(&grid, {u"vtotal"_s}, {u"SUM"_s});
    ASSERT_TRUE(previewed);
    EXPECT_FALSE(r.Report);
    EXPECT_EQ(fields, (QStringList{u"NOME"_s, u"VTOTAL"_s}));
    // 300 and 100 of 400 pixels: 75 and 25 percent.
    EXPECT_EQ(lefts, (QList<int>{1, int(std::lround(75 * clientWidth / 100.0))}));
    EXPECT_EQ(results, (QStringList{u"SUM(VTOTAL) ,0.00"_s}));

    const QString text = PdfText(pdf);
    EXPECT_FALSE(text.contains(u"Código"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"Nome do cliente\\s+Valor total"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"Ana Souza\\s+.*68,7"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"Bia Lima\\s+.*11,85"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"\\b80,56\\b"_s))) << text.toStdString();
}
