// Layout rules checked on the prepared pages (no file output).
#include "platform/base/Exceptions.h"
#include "platform/report/Report.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::report;
using namespace Qt::StringLiterals;

namespace {

struct Placed {
    QString text;
    QRectF rect;
    int page;
    QColor color;
};

std::vector<Placed> Texts(const TReport& r)
{
    std::vector<Placed> out;
    for (int p = 0; p < r.PageCount(); ++p)
        for (const TReportItem& it : r.Pages()[size_t(p)].Items)
            if (it.Kind == TReportItem::TKind::ikText) out.push_back({it.Lines.join(u'\n'), it.Rect, p, it.Font.Color});
    return out;
}

const Placed* Find(const std::vector<Placed>& all, const QString& text)
{
    for (const Placed& p : all)
        if (p.text == text) return &p;
    return nullptr;
}

TReportDBText* AddField(TReportBand* band, const QString& field, int left, int width)
{
    auto* f = band->Add<TReportDBText>();
    f->Text = field;
    f->Left = left;
    f->Width = width;
    return f;
}

} // namespace

TEST(ReportExpression, AggregatesOverTheRecords)
{
    TReportMemoryDataSource src({u"QTD"_s, u"PRECO"_s});
    src.AppendRow({2, 10.0});
    src.AppendRow({1, 4.5});
    src.AppendRow({QVariant(), 7.0});
    struct Case {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"SUM(PRECO)", 21.5},         {u"sum(QTD * PRECO)", 24.5}, {u"COUNT()", 3},
        {u"AVG(PRECO)", 21.5 / 3},     {u"MIN(PRECO)", 4.5},        {u"MAX(PRECO)", 10},
        {u"SUM(PRECO) / COUNT()", 21.5 / 3}, {u"-(1 + 2) * 2", -6},  {u"SUM(QTD) / 0", 0},
    };
    for (const Case& c : cases) {
        TReportExpression e(QString::fromUtf16(c.text));
        src.First();
        while (!src.Eof()) {
            e.Accumulate(src);
            src.Next();
        }
        EXPECT_NEAR(e.Value(&src), c.expected, 1e-9) << QString::fromUtf16(c.text).toStdString();
        if (!e.HasAggregate()) continue;
        e.Reset();
        EXPECT_EQ(e.Value(&src), 0.0) << QString::fromUtf16(c.text).toStdString();
    }
    for (const char16_t* bad : {u"SUM(", u"SUM()", u"FOO(1)", u"1 +", u"SUM(SUM(PRECO))", u"(1"})
        EXPECT_THROW(TReportExpression{QString::fromUtf16(bad)}, platform::Exception) << QString::fromUtf16(bad).toStdString();
}

TEST(ReportLayout, UnknownFieldFailsWhenPagesArePrepared)
{
    TReportMemoryDataSource src({u"NOME"_s});
    src.AppendRow({u"x"_s});
    TReport r;
    r.DataSource = &src;
    auto* detail = r.AddBand(TReportBandKind::btDetail);
    AddField(detail, u"SOBRENOME"_s, 0, 100);
    try {
        r.Prepare();
        FAIL() << "no error";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), u"Campo não encontrado: SOBRENOME"_s);
    }
}

TEST(ReportLayout, MemoGrowsAndPushesTheNextBandDown)
{
    TReportMemoryDataSource src({u"OBS"_s});
    src.AppendRow({u"uma observação bastante longa que não cabe em uma só linha da coluna estreita"_s});
    src.AppendRow({u"curta"_s});
    TReport r;
    r.DataSource = &src;
    auto* detail = r.AddBand(TReportBandKind::btDetail, 18);
    auto* memo = AddField(detail, u"OBS"_s, 0, 120);
    memo->WordWrap = true;
    memo->AutoHeight = true;
    ASSERT_TRUE(r.Prepare());
    const auto texts = Texts(r);
    const Placed* longOne = Find(texts, texts[0].text);
    ASSERT_TRUE(longOne);
    EXPECT_GE(longOne->text.count(u'\n'), 2) << longOne->text.toStdString();
    for (const QString& line : longOne->text.split(u'\n')) EXPECT_LE(TextWidth(memo->Font, line), 120.0) << line.toStdString();
    const Placed* shortOne = Find(texts, u"curta"_s);
    ASSERT_TRUE(shortOne);
    // The band keeps its 2 pixels below the memo as it grows.
    EXPECT_NEAR(shortOne->rect.top(), longOne->rect.bottom() + 2, 0.01);
}

TEST(ReportLayout, WrapTextGivesTheLinesTheMemoPrints)
{
    const QString text = u"primeira linha com várias palavras que não cabem\nsegunda\r\nPALAVRAIMENSAMENTELONGASEMESPACOS fim"_s;
    TReport r;
    auto* band = r.AddBand(TReportBandKind::btTitle, 10);
    auto* memo = band->AddLabel(text, 0, 0, 90);
    memo->WordWrap = true;
    memo->AutoHeight = true;
    ASSERT_TRUE(r.Prepare());
    const QStringList lines = WrapText(memo->Font, text, 90);
    EXPECT_EQ(Texts(r).front().text.split(u'\n'), lines);
    for (const QString& line : lines) EXPECT_LE(TextWidth(memo->Font, line), 90.0) << line.toStdString();
    // Nothing is lost: the lines hold every character but the blanks and breaks they broke at.
    QString original = text;
    original.remove(u' ').remove(u'\r').remove(u'\n');
    EXPECT_EQ(lines.join(QString()).remove(u' '), original);
}

TEST(ReportLayout, LabelsFillColumnsAcrossThenDown)
{
    TReportMemoryDataSource src({u"NOME"_s});
    for (int i = 1; i <= 7; ++i) src.AppendRow({u"Etiqueta %1"_s.arg(i)});
    TReport r;
    r.DataSource = &src;
    r.Margins = {5, 5, 5, 5};
    auto* grid = r.AddBand(TReportBandKind::btDetail, 100);
    grid->ColumnCount = 3;
    grid->ColumnSpacing = 4;
    AddField(grid, u"NOME"_s, 0, grid->Width());
    auto* after = r.AddBand(TReportBandKind::btSummary, 20);
    after->AddLabel(u"fim"_s, 0, 0, 100);
    ASSERT_TRUE(r.Prepare());
    const auto texts = Texts(r);
    auto at = [&](int i) { return Find(texts, u"Etiqueta %1"_s.arg(i))->rect; };
    const double columnStep = grid->Width() + 4 * PixelsPerMM;
    EXPECT_EQ(at(1).top(), at(3).top());
    EXPECT_NEAR(at(2).left() - at(1).left(), columnStep, 0.01);
    EXPECT_NEAR(at(3).left() - at(1).left(), 2 * columnStep, 0.01);
    EXPECT_NEAR(at(4).top() - at(1).top(), 100, 0.01);
    EXPECT_EQ(at(4).left(), at(1).left());
    EXPECT_NEAR(at(7).top() - at(1).top(), 200, 0.01);
    EXPECT_NEAR(Find(texts, u"fim"_s)->rect.top(), at(7).top() + 100, 0.01) << "a half-filled row still takes its height";
}

TEST(ReportLayout, PrintHooksChangeTextColourAndVisibility)
{
    TReportMemoryDataSource src({u"NOME"_s, u"SALDO"_s});
    src.AppendRow({u"Ana"_s, 10.0});
    src.AppendRow({u"Bruno"_s, -5.0});
    src.AppendRow({u"Carla"_s, 0.0});
    TReport r;
    r.DataSource = &src;
    auto* detail = r.AddBand(TReportBandKind::btDetail, 18);
    auto* name = AddField(detail, u"NOME"_s, 0, 100);
    auto* balance = AddField(detail, u"SALDO"_s, 200, 100);
    balance->BeforePrint = [&](TReportControl& c, QString& text, bool& printIt) {
        const double v = src.FieldValue(u"SALDO"_s).toDouble();
        printIt = v != 0;
        c.Font.Color = v < 0 ? QColor(Qt::red) : QColor(Qt::black);
        text = u"R$ "_s + text;
    };
    name->BeforePrint = [&](TReportControl&, QString& text, bool&) { text = text.toUpper(); };
    ASSERT_TRUE(r.Prepare());
    const auto texts = Texts(r);
    ASSERT_TRUE(Find(texts, u"ANA"_s));
    ASSERT_TRUE(Find(texts, u"R$ 10"_s));
    EXPECT_EQ(Find(texts, u"R$ 10"_s)->color, QColor(Qt::black));
    ASSERT_TRUE(Find(texts, u"R$ -5"_s));
    EXPECT_EQ(Find(texts, u"R$ -5"_s)->color, QColor(Qt::red));
    EXPECT_TRUE(Find(texts, u"CARLA"_s));
    EXPECT_FALSE(Find(texts, u"R$ 0"_s));
}

TEST(ReportLayout, BandHookSkipsBandsAndSeesThePageNumber)
{
    TReportMemoryDataSource src({u"N"_s});
    for (int i = 1; i <= 60; ++i) src.AppendRow({i});
    TReport r;
    r.DataSource = &src;
    auto* stub = r.AddBand(TReportBandKind::btHeader, 30);
    stub->AddLabel(u"CANHOTO"_s, 0, 0, 200);
    stub->BeforePrint = [&](TReportBand&, bool& printIt) { printIt = r.PageNumber() == 1; };
    auto* detail = r.AddBand(TReportBandKind::btDetail, 30);
    AddField(detail, u"N"_s, 0, 100);
    detail->BeforePrint = [&](TReportBand&, bool& printIt) { printIt = src.FieldValue(u"N"_s).toInt() % 2 == 1; };
    auto* child = detail->ChildBand();
    child->Height = 14;
    child->AddLabel(u"filho"_s, 10, 0, 100);
    ASSERT_TRUE(r.Prepare());
    ASSERT_EQ(r.PageCount(), 2);
    const auto texts = Texts(r);
    int stubs = 0, rows = 0, children = 0;
    for (const Placed& p : texts) {
        if (p.text == u"CANHOTO") {
            ++stubs;
            EXPECT_EQ(p.page, 0);
        }
        if (p.text == u"filho") ++children;
        bool ok = false;
        const int n = p.text.toInt(&ok);
        if (ok) {
            ++rows;
            EXPECT_EQ(n % 2, 1);
        }
    }
    EXPECT_EQ(stubs, 1);
    EXPECT_EQ(rows, 30);
    EXPECT_EQ(children, 30) << "the child band follows every print of its parent";
    const Placed* one = Find(texts, u"1"_s);
    const Placed* firstChild = Find(texts, u"filho"_s);
    EXPECT_NEAR(firstChild->rect.top(), one->rect.top() + 30, 0.01);
}

TEST(ReportLayout, SubDetailPrintsItsRecordsUnderEachMasterRecord)
{
    TReportMemoryDataSource master({u"PEDIDO"_s});
    master.AppendRow({u"P1"_s});
    master.AppendRow({u"P2"_s});
    TReportMemoryDataSource items({u"ITEM"_s, u"VALOR"_s});
    TReport r;
    r.DataSource = &master;
    AddField(r.AddBand(TReportBandKind::btDetail, 18), u"PEDIDO"_s, 0, 100);
    auto* sub = r.AddSubDetail(&items);
    sub->BeforePrint = [&](TReportSubDetail&) {
        items = TReportMemoryDataSource({u"ITEM"_s, u"VALOR"_s});
        const QString p = master.FieldText(u"PEDIDO"_s);
        items.AppendRow({QString(p + u"-a"_s), 1.0});
        if (p == u"P2") items.AppendRow({QString(p + u"-b"_s), 2.0});
    };
    AddField(sub->AddBand(TReportBandKind::btDetail, 18), u"ITEM"_s, 20, 100);
    auto* subTotal = sub->AddBand(TReportBandKind::btSummary, 18)->Add<TReportResult>();
    subTotal->Text = u"SUM(VALOR)"_s;
    subTotal->DisplayMask = u"0.00"_s;
    ASSERT_TRUE(r.Prepare());
    QStringList order;
    for (const Placed& p : Texts(r)) order << p.text;
    EXPECT_EQ(order, (QStringList{u"P1"_s, u"P1-a"_s, u"1,00"_s, u"P2"_s, u"P2-a"_s, u"P2-b"_s, u"3,00"_s}));
}

TEST(ReportLayout, NestedGroupsRestartWhenAnOuterFieldChanges)
{
    TReportMemoryDataSource src({u"UF"_s, u"CIDADE"_s, u"V"_s});
    src.AppendRow({u"SP"_s, u"Campinas"_s, 1});
    src.AppendRow({u"SP"_s, u"Campinas"_s, 2});
    src.AppendRow({u"RJ"_s, u"Campinas"_s, 4});
    TReport r;
    r.DataSource = &src;
    auto* uf = r.AddGroup(u"UF"_s);
    auto* city = uf->AddGroup(u"CIDADE"_s);
    city->AddBand(TReportBandKind::btDetail, 18);
    auto* total = city->AddBand(TReportBandKind::btSummary, 18)->Add<TReportResult>();
    total->Text = u"SUM(V)"_s;
    ASSERT_TRUE(r.Prepare());
    QStringList totals;
    for (const Placed& p : Texts(r)) totals << p.text;
    EXPECT_EQ(totals, (QStringList{u"3"_s, u"4"_s}));
}

TEST(ReportLayout, ContinuousPageFollowsItsContent)
{
    TReport r;
    r.PageSetup.PaperSize = TReportPaperSize::psCustom;
    r.PageSetup.PaperWidth = 74;
    r.PageSetup.ContinuousHeight = true;
    r.Margins = {1, 0, 1, 10};
    for (int i = 0; i < 5; ++i) r.AddBand(TReportBandKind::btSummary, 40)->AddLabel(u"linha"_s, 0, 0, 100);
    ASSERT_TRUE(r.Prepare());
    ASSERT_EQ(r.PageCount(), 1);
    EXPECT_NEAR(r.Pages()[0].Height, 200 + 10 * PixelsPerMM, 0.01);
}

TEST(ReportLayout, ReportHookCanRefuseToPrint)
{
    TReport r;
    r.AddBand(TReportBandKind::btTitle)->AddLabel(u"x"_s, 0, 0, 10);
    r.BeforePrint = [](TReport&, bool& printIt) { printIt = false; };
    EXPECT_FALSE(r.Prepare());
    EXPECT_EQ(r.PageCount(), 0);
}

TEST(ReportLayout, ImagesLoadOnlyExistingFilesAndKeepProportionsWhenScaled)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"logo.png"_s);
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(file));

    TReport r;
    auto* band = r.AddBand(TReportBandKind::btTitle, 120);
    auto* missing = band->Add<TReportImage>();
    EXPECT_FALSE(missing->LoadFromFile(dir.filePath(u"nao-existe.png"_s)));
    EXPECT_TRUE(missing->Picture.isNull());
    auto* scaled = band->Add<TReportImage>();
    ASSERT_TRUE(scaled->LoadFromFile(file));
    scaled->Scaled = true;
    scaled->Center = true;
    scaled->Left = 0;
    scaled->Top = 0;
    scaled->Width = 100;
    scaled->Height = 100;
    auto* stretched = band->Add<TReportImage>();
    stretched->Picture = logo;
    stretched->Stretch = true;
    stretched->Left = 200;
    stretched->Width = 60;
    stretched->Height = 90;
    ASSERT_TRUE(r.Prepare());
    std::vector<QRectF> rects;
    for (const TReportItem& it : r.Pages()[0].Items)
        if (it.Kind == TReportItem::TKind::ikImage) rects.push_back(it.Rect);
    ASSERT_EQ(rects.size(), 2u) << "the missing picture draws nothing";
    const double x0 = 10 * PixelsPerMM, y0 = 10 * PixelsPerMM;
    EXPECT_EQ(rects[0], QRectF(x0, y0 + 25, 100, 50));
    EXPECT_EQ(rects[1], QRectF(x0 + 200, y0, 60, 90));
}

TEST(ReportLayout, PageBandPrintsBehindTheBandsOnEveryPage)
{
    TReportCountDataSource rows(3);
    TReport r;
    r.DataSource = &rows;
    auto* mark = r.PageBand()->AddLabel(u"SEM VALOR FISCAL"_s, 100, 300, 400, 40);
    mark->Angle = 45;
    auto* pageNo = r.PageBand()->Add<TReportSystemInfo>();
    pageNo->Info = TReportSystemInfoKind::itPageOfPages;
    pageNo->Text = u"fl. "_s;
    pageNo->Top = 500;
    auto* detail = r.AddBand(TReportBandKind::btDetail, 18);
    detail->AddLabel(u"linha"_s, 0, 0, 100);
    detail->PageBreakBefore = true;
    ASSERT_TRUE(r.Prepare());
    ASSERT_EQ(r.PageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        const auto& items = r.Pages()[size_t(p)].Items;
        ASSERT_GE(items.size(), 3u);
        EXPECT_EQ(items[0].Lines.join(QString()), u"SEM VALOR FISCAL"_s);
        EXPECT_EQ(items[0].Angle, 45);
        EXPECT_EQ(items[1].Lines.join(QString()), u"fl. %1/3"_s.arg(p + 1));
        EXPECT_EQ(items[2].Lines.join(QString()), u"linha"_s);
    }
}
