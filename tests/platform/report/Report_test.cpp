#include "platform/base/Exceptions.h"
#include "platform/report/Report.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::report;
using namespace Qt::StringLiterals;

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
QString PdfInfo(const QString& pdf) { return RunTool(u"pdfinfo"_s, {pdf}); }

struct Word {
    double xMin, yMin, xMax, yMax;
    int page;
};

// Words of the PDF with their boxes in points (pdftotext -bbox), page by page.
std::vector<std::pair<QString, Word>> PdfWords(const QString& pdf)
{
    const QString html = RunTool(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    std::vector<std::pair<QString, Word>> out;
    int page = 0;
    static const QRegularExpression rx(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    for (auto m = rx.globalMatch(html); m.hasNext();) {
        const auto g = m.next();
        if (g.captured(0).startsWith(u"<page")) {
            ++page;
            continue;
        }
        out.push_back({g.captured(5),
                       {g.captured(1).toDouble(), g.captured(2).toDouble(), g.captured(3).toDouble(),
                        g.captured(4).toDouble(), page}});
    }
    return out;
}

std::optional<Word> FindWord(const QString& pdf, const QString& text)
{
    for (const auto& [w, box] : PdfWords(pdf))
        if (w == text) return box;
    return std::nullopt;
}

// Codes found by zbarimg on page 1 rendered at 200 dpi.
QStringList DecodeSymbols(const QTemporaryDir& dir, const QString& pdf)
{
    const QString prefix = dir.filePath(u"page"_s);
    RunTool(u"pdftoppm"_s, {u"-r"_s, u"200"_s, u"-png"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, prefix});
    QString png;
    for (const QString candidate : {prefix + u"-1.png"_s, prefix + u"-01.png"_s, prefix + u"-001.png"_s})
        if (QFile::exists(candidate)) png = candidate;
    if (png.isEmpty()) return {};
    return RunTool(u"zbarimg"_s, {u"--raw"_s, u"-q"_s, png}).split(u'\n', Qt::SkipEmptyParts);
}

// A list report of sales: page header with date and page, title, column header, rows, total.
struct ListReport {
    TReportMemoryDataSource data{{u"CLIENTE"_s, u"DESCRICAO"_s, u"VTOTAL"_s}};
    TReport report;

    ListReport()
    {
        report.DataSource = &data;
        auto* header = report.AddBand(TReportBandKind::btHeader, 16);
        header->Borders.Bottom = true;
        auto* date = header->Add<TReportSystemInfo>();
        date->Info = TReportSystemInfoKind::itDateTime;
        date->Text = u"data: "_s;
        date->Width = 200;
        auto* page = header->Add<TReportSystemInfo>();
        page->Info = TReportSystemInfoKind::itPageNumber;
        page->Text = u"página: "_s;
        page->Left = header->Width() - 150;
        page->Width = 150;
        page->Alignment = TReportAlignment::taRightJustify;

        auto* title = report.AddBand(TReportBandKind::btTitle, 24);
        auto* t = title->AddLabel(u"Vendas do mês"_s, 0, 2, title->Width(), 20);
        t->Alignment = TReportAlignment::taCenter;
        t->Font.Bold = true;
        t->Font.Size = 14;

        auto* cols = report.AddBand(TReportBandKind::btColumnHeader, 18);
        cols->AddLabel(u"DESCRIÇÃO"_s, 1, 1, 400)->Font.Bold = true;
        cols->AddLabel(u"VALOR"_s, 500, 1, 150)->Alignment = TReportAlignment::taRightJustify;
    }

    TReportBand* AddDetail(TReportContainer& owner)
    {
        auto* detail = owner.AddBand(TReportBandKind::btDetail, 18);
        auto* d = detail->Add<TReportDBText>();
        d->Text = u"DESCRICAO"_s;
        d->Left = 1;
        d->Width = 400;
        auto* v = detail->Add<TReportDBText>();
        v->Text = u"VTOTAL"_s;
        v->DisplayMask = u",0.00"_s;
        v->Left = 500;
        v->Width = 150;
        v->Alignment = TReportAlignment::taRightJustify;
        return detail;
    }

    static TReportResult* AddTotal(TReportBand* band, const QString& expression, int left = 500)
    {
        auto* r = band->Add<TReportResult>();
        r->Text = expression;
        r->DisplayMask = u",0.00"_s;
        r->Left = left;
        r->Width = 150;
        r->Alignment = TReportAlignment::taRightJustify;
        return r;
    }
};

class ReportPdf : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Pdf(TReport& r, const QString& name = u"r.pdf"_s)
    {
        EXPECT_TRUE(r.Prepare());
        const QString file = dir.filePath(name);
        r.SaveToFile(file);
        return file;
    }
};

} // namespace

TEST_F(ReportPdf, ListReportPrintsHeaderRowsAndTotalWithTwoDecimals)
{
    ListReport l;
    l.data.AppendRow({u"A"_s, u"Café torrado"_s, 10.5});
    l.data.AppendRow({u"A"_s, u"Açúcar cristal"_s, 1000});
    l.data.AppendRow({u"B"_s, u"Pão de queijo"_s, 224});
    l.AddDetail(l.report);
    ListReport::AddTotal(l.report.AddBand(TReportBandKind::btSummary, 18), u"SUM(VTOTAL)"_s);

    const QString pdf = Pdf(l.report);
    EXPECT_TRUE(PdfInfo(pdf).contains(QRegularExpression(u"Pages:\\s+1\\n"_s)));
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(u"data: "_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"página: 1"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Vendas do mês"_s));
    EXPECT_TRUE(text.contains(QRegularExpression(u"Café torrado\\s+10,50"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"Açúcar cristal\\s+1.000,00"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"Pão de queijo\\s+224,00"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"\\n\\s+1.234,50\\s*\\n"_s))) << text.toStdString();
    // Title after the page header, rows after the column header, the total last.
    EXPECT_LT(text.indexOf(u"página: 1"_s), text.indexOf(u"Vendas do mês"_s));
    EXPECT_LT(text.indexOf(u"DESCRIÇÃO"_s), text.indexOf(u"Café torrado"_s));
    EXPECT_LT(text.indexOf(u"Pão de queijo"_s), text.indexOf(u"1.234,50"_s));
}

TEST_F(ReportPdf, GroupsPrintTheirOwnTotalsAndBreakPages)
{
    ListReport l;
    l.data.AppendRow({u"ANA"_s, u"Café"_s, 10.0});
    l.data.AppendRow({u"ANA"_s, u"Leite"_s, 5.25});
    l.data.AppendRow({u"BRUNO"_s, u"Pão"_s, 3.0});
    l.data.AppendRow({u"BRUNO"_s, u"Queijo"_s, 20.0});
    l.data.AppendRow({u"BRUNO"_s, u"Manteiga"_s, 7.5});
    auto* group = l.report.AddGroup(u"CLIENTE"_s);
    group->PageBreak = true;
    auto* gh = group->AddBand(TReportBandKind::btHeader, 18);
    auto* name = gh->Add<TReportDBText>();
    name->Text = u"CLIENTE"_s;
    name->Width = 300;
    l.AddDetail(*group);
    auto* gf = group->AddBand(TReportBandKind::btSummary, 18);
    gf->AddLabel(u"Total do cliente"_s, 1, 1, 100);
    auto* whose = gf->Add<TReportDBText>();
    whose->Text = u"CLIENTE"_s;
    whose->Left = 110;
    whose->Width = 100;
    ListReport::AddTotal(gf, u"SUM(VTOTAL)"_s);
    auto* count = ListReport::AddTotal(gf, u"COUNT()"_s, 300);
    count->DisplayMask = u"0 'itens'"_s;
    auto* summary = l.report.AddBand(TReportBandKind::btSummary, 18);
    summary->AddLabel(u"Total geral"_s, 1, 1, 300);
    ListReport::AddTotal(summary, u"SUM(VTOTAL)"_s);

    const QStringList pages = PdfPages(Pdf(l.report));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"ANA"_s));
    EXPECT_FALSE(pages[0].contains(u"BRUNO"_s));
    EXPECT_TRUE(pages[0].contains(QRegularExpression(u"Total do cliente\\s+ANA\\s+2 itens\\s+15,25"_s))) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(u"Total geral"_s));
    EXPECT_TRUE(pages[1].contains(u"página: 2"_s));
    EXPECT_TRUE(pages[1].contains(u"DESCRIÇÃO"_s)) << "column header on every page";
    EXPECT_FALSE(pages[1].contains(u"Vendas do mês"_s)) << "title on page 1 only";
    EXPECT_TRUE(pages[1].contains(QRegularExpression(u"Total do cliente\\s+BRUNO\\s+3 itens\\s+30,50"_s))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QRegularExpression(u"Total geral\\s+45,75"_s))) << pages[1].toStdString();
}

TEST_F(ReportPdf, PageSizesAndOrientation)
{
    struct Case {
        TReportPaperSize size;
        double w, h;
        TReportOrientation orientation;
        double expectW, expectH;  // points
    } cases[] = {
        {TReportPaperSize::psA4, 0, 0, TReportOrientation::poPortrait, 595.28, 841.89},
        {TReportPaperSize::psCustom, 210, 140, TReportOrientation::poPortrait, 595.28, 396.85},
        {TReportPaperSize::psA4, 0, 0, TReportOrientation::poLandscape, 841.89, 595.28},
    };
    for (const Case& c : cases) {
        TReport r;
        r.PageSetup.PaperSize = c.size;
        r.PageSetup.PaperWidth = c.w;
        r.PageSetup.PaperHeight = c.h;
        r.PageSetup.Orientation = c.orientation;
        r.AddBand(TReportBandKind::btTitle)->AddLabel(u"tamanho"_s, 0, 0, 200);
        const QString info = PdfInfo(Pdf(r));
        const auto m = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(info);
        ASSERT_TRUE(m.hasMatch()) << info.toStdString();
        EXPECT_NEAR(m.captured(1).toDouble(), c.expectW, 0.5) << info.toStdString();
        EXPECT_NEAR(m.captured(2).toDouble(), c.expectH, 0.5) << info.toStdString();
    }
}

TEST_F(ReportPdf, PageOfPagesOnEveryPageAndFooterAtTheBottom)
{
    ListReport l;
    for (int i = 1; i <= 130; ++i) l.data.AppendRow({u"A"_s, u"Item %1"_s.arg(i), double(i)});
    l.AddDetail(l.report);
    auto* footer = l.report.AddBand(TReportBandKind::btFooter, 16);
    auto* pages = footer->Add<TReportSystemInfo>();
    pages->Info = TReportSystemInfoKind::itPageOfPages;
    pages->Text = u"folha "_s;
    pages->Separator = u" de "_s;
    pages->Width = 200;

    const QString pdf = Pdf(l.report);
    const QStringList text = PdfPages(pdf);
    ASSERT_EQ(text.size(), 3);
    for (int p = 0; p < 3; ++p) EXPECT_TRUE(text[p].contains(u"folha %1 de 3"_s.arg(p + 1))) << text[p].toStdString();
    // Every record once, in order.
    EXPECT_LT(text[0].indexOf(u"Item 1 "_s), text[0].indexOf(u"Item 2 "_s));
    EXPECT_TRUE(text[2].contains(u"Item 130"_s));
    const auto folha = FindWord(pdf, u"folha"_s);
    ASSERT_TRUE(folha);
    EXPECT_GT(folha->yMin, 841.89 - 10 / 25.4 * 72 - 16 * 0.75 - 2);
    EXPECT_LT(folha->yMax, 841.89 - 10 / 25.4 * 72 + 2);
}

TEST_F(ReportPdf, BandPinnedToTheBottomLandsAtThePageFoot)
{
    TReportCountDataSource slips(2);
    TReport r;
    r.DataSource = &slips;
    auto* top = r.AddBand(TReportBandKind::btDetail, 20);
    auto* label = top->AddLabel(QString(), 0, 0, 300);
    label->BeforePrint = [&](TReportControl&, QString& text, bool&) { text = u"RECIBO %1"_s.arg(slips.RecNo()); };
    auto* slip = r.AddBand(TReportBandKind::btDetail, 40);
    slip->AlignToBottom = true;
    slip->AddLabel(u"FICHA DE COMPENSAÇÃO"_s, 0, 20, 300);

    const QString pdf = Pdf(r);
    const auto words = PdfWords(pdf);
    std::vector<Word> recibo, ficha;
    for (const auto& [w, box] : words) {
        if (w == u"RECIBO") recibo.push_back(box);
        if (w == u"FICHA") ficha.push_back(box);
    }
    ASSERT_EQ(recibo.size(), 2u) << "one slip per page";
    ASSERT_EQ(ficha.size(), 2u);
    const double bottom = 841.89 - 10 / 25.4 * 72;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ficha[size_t(i)].page, i + 1);
        EXPECT_EQ(recibo[size_t(i)].page, i + 1);
        EXPECT_LT(recibo[size_t(i)].yMin, 60);
        EXPECT_GT(ficha[size_t(i)].yMin, bottom - 20 * 0.75 - 2);
        EXPECT_LT(ficha[size_t(i)].yMax, bottom + 1);
    }
}

TEST_F(ReportPdf, RotatedTextIsPrintedTurned)
{
    TReport r;
    auto* band = r.AddBand(TReportBandKind::btTitle, 300);
    auto* vertical = band->AddLabel(u"VERTICAL"_s, 20, 20, 20, 200);
    vertical->Angle = 90;
    vertical->AutoSize = true;
    band->AddLabel(u"HORIZONTAL"_s, 200, 20, 200);
    auto* diagonal = band->AddLabel(u"CANCELADO"_s, 300, 100, 300, 100);
    diagonal->Angle = 45;
    diagonal->Font.Size = 30;

    const QString pdf = Pdf(r);
    const auto v = FindWord(pdf, u"VERTICAL"_s);
    ASSERT_TRUE(v);
    EXPECT_GT(v->yMax - v->yMin, 3 * (v->xMax - v->xMin)) << "turned 90 degrees: taller than wide";
    const auto h = FindWord(pdf, u"HORIZONTAL"_s);
    ASSERT_TRUE(h);
    EXPECT_GT(h->xMax - h->xMin, 3 * (h->yMax - h->yMin));
    // The 45-degree text is drawn: the page image has dark pixels along its diagonal.
    const QImage img = r.RenderPage(0, 96);
    const double cx = 10 * PixelsPerMM + 300 + 150, cy = 10 * PixelsPerMM + 150;
    int dark = 0;
    for (int d = -60; d <= 60; ++d) {
        const QColor c = img.pixelColor(int(cx + d), int(cy - d));
        if (c.lightness() < 128) ++dark;
    }
    EXPECT_GT(dark, 10);
}

TEST_F(ReportPdf, BarcodesAndQrCodeDecodeToTheirValues)
{
    TReport r;
    auto* band = r.AddBand(TReportBandKind::btTitle, 400);
    auto* code128 = band->Add<TReportBarcode>();
    code128->Kind = TReportBarcodeKind::bcCode128;
    code128->Text = u"ORDAVO-2026-0042"_s;
    code128->Left = 40;
    code128->Top = 20;
    code128->Width = 300;
    code128->Height = 60;
    code128->ShowText = true;
    auto* i25 = band->Add<TReportBarcode>();
    i25->Kind = TReportBarcodeKind::bcInterleaved2of5;
    i25->Text = u"23790448095616862379336011058009740430000124020"_s.left(44);
    i25->Left = 40;
    i25->Top = 130;
    i25->Width = 520;
    i25->Height = 50;
    auto* qr = band->Add<TReportQRCode>();
    qr->Text = u"https://exemplo.com.br/nfce?p=35260112345678000190650010000000421000000420|2|1"_s;
    qr->Left = 420;
    qr->Top = 220;
    qr->Width = 150;
    qr->Height = 150;

    struct Extra {
        TReportBarcodeKind kind;
        QString code, decoded;
    } extras[] = {
        {TReportBarcodeKind::bcEAN13, u"789123456789"_s, u"7891234567895"_s},
        {TReportBarcodeKind::bcCode39, u"ORDAVO 42"_s, u"ORDAVO 42"_s},
    };
    int top = 220;
    for (const Extra& e : extras) {
        auto* b = band->Add<TReportBarcode>();
        b->Kind = e.kind;
        b->Text = e.code;
        b->Left = 40;
        b->Top = top;
        b->Width = 260;
        b->Height = 50;
        top += 80;
    }

    const QStringList codes = DecodeSymbols(dir, Pdf(r));
    for (const Extra& e : extras) EXPECT_TRUE(codes.contains(e.decoded)) << e.decoded.toStdString();
    EXPECT_TRUE(codes.contains(code128->Text)) << codes.join(u" | ").toStdString();
    EXPECT_TRUE(codes.contains(i25->Text)) << codes.join(u" | ").toStdString();
    EXPECT_TRUE(codes.contains(qr->Text)) << codes.join(u" | ").toStdString();
    EXPECT_TRUE(PdfText(dir.filePath(u"r.pdf"_s)).contains(u"ORDAVO-2026-0042"_s)) << "code printed under the bars";
}

TEST_F(ReportPdf, ExportsHoldTheCellTexts)
{
    ListReport l;
    l.data.AppendRow({u"A"_s, u"Café"_s, 10.5});
    l.data.AppendRow({u"A"_s, u"Leite <integral>"_s, 4});
    l.AddDetail(l.report);
    ASSERT_TRUE(l.report.Prepare());

    const QString xlsx = dir.filePath(u"r.xlsx"_s);
    l.report.SaveToFile(xlsx);
    const QString strings = RunTool(u"unzip"_s, {u"-p"_s, xlsx, u"xl/sharedStrings.xml"_s});
    for (const QString& s : {u"Café"_s, u"Leite &lt;integral&gt;"_s, u"10,50"_s, u"VALOR"_s})
        EXPECT_TRUE(strings.contains(s)) << s.toStdString() << strings.toStdString();

    const QString xls = dir.filePath(u"r.xls"_s);
    l.report.SaveToFile(xls);
    QFile fx(xls);
    ASSERT_TRUE(fx.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(fx.readAll());
    EXPECT_TRUE(xml.contains(u"urn:schemas-microsoft-com:office:spreadsheet"_s));
    EXPECT_TRUE(xml.contains(QRegularExpression(u"<Row><Cell ss:Index=\"1\"><Data ss:Type=\"String\">Café</Data></Cell>"
                                                u"<Cell ss:Index=\"\\d+\"><Data ss:Type=\"String\">10,50</Data>"_s)))
        << xml.toStdString();

    const QString htm = dir.filePath(u"r.htm"_s);
    l.report.SaveToFile(htm);
    QFile fh(htm);
    ASSERT_TRUE(fh.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(fh.readAll());
    EXPECT_TRUE(html.contains(u">Café<"_s));
    EXPECT_TRUE(html.contains(u"Leite &lt;integral&gt;"_s));

    const QString rtf = dir.filePath(u"r.rtf"_s);
    l.report.SaveToFile(rtf);
    QFile fr(rtf);
    ASSERT_TRUE(fr.open(QIODevice::ReadOnly));
    const QByteArray rtfBytes = fr.readAll();
    EXPECT_TRUE(rtfBytes.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtfBytes.contains("Caf\\u233?\\tab 10,50\\par")) << rtfBytes.constData();
}

TEST_F(ReportPdf, WriteErrorsAreRaised)
{
    ListReport l;
    l.AddDetail(l.report);
    ASSERT_TRUE(l.report.Prepare());
    for (const QString& ext : {u"pdf"_s, u"htm"_s, u"rtf"_s, u"xls"_s, u"xlsx"_s})
        EXPECT_THROW(l.report.SaveToFile(dir.filePath(u"sem/pasta/r."_s + ext)), platform::Exception) << ext.toStdString();
}

TEST_F(ReportPdf, BandTallerThanAPageContinuesBelowTheHeadersOfTheNextPages)
{
    ListReport l;
    QStringList words;
    for (int i = 1; i <= 1500; ++i) words << u"termo%1"_s.arg(i, 4, 10, QChar(u'0'));
    l.data.AppendRow({u"A"_s, words.join(u' '), 1.0});
    l.data.AppendRow({u"B"_s, u"FIM"_s, 2.0});
    TReportBand* detail = l.AddDetail(l.report);
    detail->Borders.Left = detail->Borders.Bottom = true;
    auto* memo = static_cast<TReportDBText*>(detail->Controls()[0].get());
    memo->WordWrap = memo->AutoHeight = true;
    ASSERT_TRUE(l.report.Prepare());

    const auto& pages = l.report.Pages();
    ASSERT_GE(pages.size(), 3u);
    QStringList printed;
    double lastWordsBottom = 0, finTop = 0;
    int verticalPieces = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const double contentBottom = pages[p].Height - l.report.Margins.BottomMargin * PixelsPerMM;
        double columnHeaderBottom = 0;
        for (const TReportItem& it : pages[p].Items) {
            EXPECT_LE(it.Rect.normalized().bottom(), contentBottom + 0.5) << "page " << p + 1;
            if (it.Kind == TReportItem::TKind::ikText && it.Lines.value(0) == u"DESCRIÇÃO"_s)
                columnHeaderBottom = it.Rect.bottom();
            if (it.Kind == TReportItem::TKind::ikLine && it.Rect.width() == 0) ++verticalPieces;
        }
        for (const TReportItem& it : pages[p].Items) {
            if (it.Kind != TReportItem::TKind::ikText || !it.Lines.value(0).startsWith(u"termo"_s)) continue;
            EXPECT_GE(it.Rect.top(), columnHeaderBottom) << "page " << p + 1;
            printed << it.Lines;
            lastWordsBottom = it.Rect.bottom();
        }
        for (const TReportItem& it : pages[p].Items)
            if (it.Kind == TReportItem::TKind::ikText && it.Lines.value(0) == u"FIM"_s) finTop = it.Rect.top();
    }
    EXPECT_EQ(printed.join(u' ').split(u' '), words);
    EXPECT_GE(verticalPieces, 3) << "the left border is drawn on every page the band covers";
    EXPECT_GE(finTop, lastWordsBottom) << "the next record follows the end of the long one";
}

TEST_F(ReportPdf, PdfCarriesTitleSubjectAndCreatorAndWritesSeveralReportsToAStream)
{
    ListReport a, b;
    a.AddDetail(a.report);
    b.AddDetail(b.report);
    a.data.AppendRow({u"Ana"_s, u"Café"_s, 10.5});
    b.data.AppendRow({u"Bia"_s, u"Pão"_s, 2.0});
    a.report.Title = u"Relatório nº 7"_s;
    a.report.Subject = u"Número:7; Destinatário: João"_s;
    a.report.Creator = u"Ordavo"_s;
    ASSERT_TRUE(a.report.Prepare());
    ASSERT_TRUE(b.report.Prepare());
    QFile out(dir.filePath(u"dois.pdf"_s));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    TReport::SaveToPDF({&a.report, &b.report}, out);
    out.close();
    const QString info = PdfInfo(out.fileName());
    EXPECT_TRUE(info.contains(u"Title:           Relatório nº 7"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Subject:         Número:7; Destinatário: João"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Creator:         Ordavo"_s)) << info.toStdString();
    const QStringList pages = PdfPages(out.fileName());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"Café"_s));
    EXPECT_TRUE(pages[1].contains(u"Pão"_s));
    // nothing prepared: an error, not an empty file reported as written
    TReport vazio;
    QFile nada(dir.filePath(u"nada.pdf"_s));
    ASSERT_TRUE(nada.open(QIODevice::WriteOnly));
    EXPECT_THROW(TReport::SaveToPDF({&vazio}, nada), platform::Exception);
}
