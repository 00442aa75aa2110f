#include "platform/report/Report.h"

#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <QRegularExpression>
#include <unordered_map>

namespace platform::report {

// ---------------------------------------------------------------------------------------------
// Fonts and measuring (a 96-dpi device, so measures are report pixels)

QFont TReportFont::ToQFont() const
{
    QFont f(Name);
    f.setPointSizeF(Size > 0 ? Size : 10);
    f.setBold(Bold);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {

const QFontMetricsF& Metrics(const TReportFont& font)
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    static std::unordered_map<QString, std::unique_ptr<QFontMetricsF>> cache;
    const QString key = font.Name + u'|' + QString::number(font.Size) + u'|' + QChar(font.Bold ? u'b' : u'-')
                        + QChar(font.Italic ? u'i' : u'-');
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, std::make_unique<QFontMetricsF>(font.ToQFont(), &device)).first;
    return *it->second;
}

QStringList Paragraphs(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

// Greedy word wrap; a word wider than the line is cut between characters.
QStringList Wrap(const TReportFont& font, const QString& text, double width)
{
    const QFontMetricsF& fm = Metrics(font);
    QStringList out;
    for (const QString& para : Paragraphs(text)) {
        if (fm.horizontalAdvance(para) <= width) {
            out << para;
            continue;
        }
        QString line;
        const QStringList words = para.split(u' ');
        for (QString word : words) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (fm.horizontalAdvance(candidate) <= width) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) out << line;
            line.clear();
            while (!word.isEmpty() && fm.horizontalAdvance(word) > width) {
                int n = 1;
                while (n < word.size() && fm.horizontalAdvance(word.left(n + 1)) <= width) ++n;
                out << word.left(n);
                word = word.mid(n);
            }
            line = word;
        }
        out << line;
    }
    return out;
}

QString FormatNumber(const QString& mask, double v)
{
    return mask.isEmpty() ? FloatToStr(v) : FormatFloat(mask, v);
}

bool IsNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

bool IsHeaderKind(TReportBandKind k)
{
    return k == TReportBandKind::btHeader || k == TReportBandKind::btTitle || k == TReportBandKind::btColumnHeader;
}
bool IsFooterKind(TReportBandKind k)
{
    return k == TReportBandKind::btColumnFooter || k == TReportBandKind::btSummary || k == TReportBandKind::btFooter;
}

void Translate(TReportItem& it, double dx, double dy)
{
    it.Rect.translate(dx, dy);
    for (QRectF& b : it.Bars) b.translate(dx, dy);
}

} // namespace

double TextWidth(const TReportFont& font, const QString& text) { return Metrics(font).horizontalAdvance(text); }
double LineHeight(const TReportFont& font) { return Metrics(font).height(); }
QStringList WrapText(const TReportFont& font, const QString& text, double width) { return Wrap(font, text, width); }

// ---------------------------------------------------------------------------------------------
// The preparation run

class TReportRun {
public:
    TReportRun(TReport& report) : R(report), Now(QDateTime::currentDateTime()) {}

    void Execute();
    void Emit(TReportItem&& it) { FBuffer->push_back(std::move(it)); }
    TReportDataSource* SourceFor(const TReportBand* band) const;
    // While group footers print: the group's last record as bound fields of the footers read it.
    struct Snapshot {
        const TReportDataSource* Source = nullptr;
        std::map<QString, std::pair<QString, QVariant>> Fields;  // upper-case name
    };
    const Snapshot* FooterSnapshot(const TReportDataSource* src) const
    {
        return FInGroupFooter && FSnapshot.Source == src ? &FSnapshot : nullptr;
    }

    TReport& R;
    QDateTime Now;

private:
    struct Scope {
        std::vector<TReportResult*> Results;
    };

    double LayoutBand(TReportBand& b, std::vector<TReportItem>& out);
    void Place(std::vector<TReportItem>& items, double dx, double dy);
    void PrintBand(TReportBand& b);
    void PlaceInSlices(std::vector<TReportItem>& items, double height);
    void PrintBands(TReportContainer& c, bool (*which)(TReportBandKind));
    void PrintKind(TReportContainer& c, TReportBandKind kind);
    void PrintColumnCell(TReportBand& b);
    void FlushColumns();
    void NewPage();
    void FinishPage();
    void PrintColumnFooters();
    void RunRecords(TReportContainer& c, TReportDataSource& src);
    void RunGroup(TReportGroup& g, TReportDataSource& src);
    void RunSubDetail(TReportSubDetail& sd);
    QString GroupKey(TReportContainer& c, TReportDataSource& src) const;
    static void CollectResults(TReportContainer& c, std::vector<TReportResult*>& out, bool intoSubDetails);
    static void CollectResultsOfBand(TReportBand& b, std::vector<TReportResult*>& out);
    void Accumulate(TReportContainer& root, TReportDataSource& src);
    void Reset(TReportContainer& c);
    double ContentBottom() const { return FContentBottom; }

    std::vector<TReportItem>* FBuffer = nullptr;
    TReportPage* FPage = nullptr;
    double FY = 0, FLeft = 0, FPageTop = 0, FPageBottom = 0, FContentBottom = 0;
    bool FPageHasBody = false;
    bool FInPageFrame = false;
    bool FColumnFootersDone = false;
    int FRow = 0;
    std::vector<TReportGroup*> FOpenGroups;
    TReportBand* FColBand = nullptr;
    int FColIndex = 0;
    double FColRowTop = 0, FColRowHeight = 0;
    std::map<TReportContainer*, std::vector<TReportResult*>> FResultsByRoot;
    QStringList FFooterFields;
    Snapshot FSnapshot;
    int FInGroupFooter = 0;
    void CollectFooterFields(TReportContainer& c, bool inGroup);
    void TakeSnapshot(TReportDataSource& src);
};

void TReportRun::CollectFooterFields(TReportContainer& c, bool inGroup)
{
    const bool group = inGroup || c.ContainerKind() == TReportContainer::TKind::ckGroup;
    for (const auto& child : c.Children()) {
        if (child.Container) {
            CollectFooterFields(*child.Container, group);
            continue;
        }
        if (!group || !IsFooterKind(child.Band->Kind)) continue;
        for (const TReportBand* b = child.Band.get(); b; b = b->ExistingChildBand())
            for (const auto& ctl : b->Controls())
                if (dynamic_cast<const TReportDBText*>(ctl.get()) && !FFooterFields.contains(ctl->Text, Qt::CaseInsensitive))
                    FFooterFields << ctl->Text;
    }
}

void TReportRun::TakeSnapshot(TReportDataSource& src)
{
    if (FFooterFields.isEmpty()) return;
    FSnapshot.Source = &src;
    FSnapshot.Fields.clear();
    for (const QString& f : FFooterFields)
        if (src.HasField(f)) FSnapshot.Fields[f.toUpper()] = {src.FieldText(f), src.FieldValue(f)};
}

TReportDataSource* TReportRun::SourceFor(const TReportBand* band) const
{
    for (TReportContainer* c = band ? band->Owner() : nullptr; c; c = c->Owner()) {
        if (c->ContainerKind() == TReportContainer::TKind::ckSubDetail) return static_cast<TReportSubDetail*>(c)->DataSource;
        if (c->ContainerKind() == TReportContainer::TKind::ckReport) return static_cast<TReport*>(c)->DataSource;
    }
    return nullptr;
}

void TReportRun::CollectResultsOfBand(TReportBand& b, std::vector<TReportResult*>& out)
{
    for (TReportBand* band = &b; band; band = band->ExistingChildBand())
        for (const auto& c : band->Controls())
            if (auto* r = dynamic_cast<TReportResult*>(c.get())) out.push_back(r);
}

void TReportRun::CollectResults(TReportContainer& c, std::vector<TReportResult*>& out, bool intoSubDetails)
{
    for (const auto& child : c.Children()) {
        if (child.Band) CollectResultsOfBand(*child.Band, out);
        else if (intoSubDetails || child.Container->ContainerKind() != TReportContainer::TKind::ckSubDetail)
            CollectResults(*child.Container, out, intoSubDetails);
    }
}

void TReportRun::Accumulate(TReportContainer& root, TReportDataSource& src)
{
    auto it = FResultsByRoot.find(&root);
    if (it == FResultsByRoot.end()) {
        std::vector<TReportResult*> list;
        CollectResults(root, list, false);
        it = FResultsByRoot.emplace(&root, std::move(list)).first;
    }
    for (TReportResult* r : it->second) r->Expression()->Accumulate(src);
}

void TReportRun::Reset(TReportContainer& c)
{
    std::vector<TReportResult*> list;
    CollectResults(c, list, true);
    for (TReportResult* r : list) r->Expression()->Reset();
}

QString TReportRun::GroupKey(TReportContainer& c, TReportDataSource& src) const
{
    QString key;
    for (TReportContainer* p = &c; p && p->ContainerKind() == TReportContainer::TKind::ckGroup; p = p->Owner()) {
        const auto* g = static_cast<TReportGroup*>(p);
        static const QRegularExpression separators(QStringLiteral("[;,+]"));
        const QStringList fields = g->DataFields.split(separators, Qt::SkipEmptyParts);
        for (const QString& f : fields) key += src.FieldText(f.trimmed()) + QChar(0x1f);
        key += QChar(0x1e);
    }
    return key;
}

double TReportRun::LayoutBand(TReportBand& b, std::vector<TReportItem>& out)
{
    std::vector<TReportItem> controls;
    FBuffer = &controls;
    double growth = 0, bottom = 0;
    for (const auto& cp : b.Controls()) {
        TReportControl& c = *cp;
        if (!c.Visible) continue;
        QString text = c.PrintText(*this);
        bool printIt = true;
        if (c.BeforePrint) c.BeforePrint(c, text, printIt);
        if (!printIt || !c.Visible) continue;
        const double h = c.Emit(*this, text);
        growth = std::max(growth, h - c.Height);
        bottom = std::max(bottom, c.Top + h);
        if (auto* r = dynamic_cast<TReportResult*>(&c); r && r->ResetAfterPrint) r->Expression()->Reset();
    }
    const double width = b.Width();
    double height = b.Height;
    if (b.AutoExpand) height = std::max(b.Height + growth, bottom);
    out.clear();
    if (b.Color.isValid()) {
        TReportItem bg;
        bg.Kind = TReportItem::TKind::ikRect;
        bg.Rect = QRectF(0, 0, width, height);
        bg.Fill = b.Color;
        bg.PenStyle = Qt::NoPen;
        out.push_back(std::move(bg));
    }
    for (auto& it : controls) out.push_back(std::move(it));
    FBuffer = &out;
    const QRectF r(0, 0, width, height);
    auto line = [&](QPointF a, QPointF z) {
        TReportItem it;
        it.Kind = TReportItem::TKind::ikLine;
        it.Rect = QRectF(a, z);
        it.PenColor = b.Borders.Color;
        it.PenWidth = b.Borders.Width;
        out.push_back(std::move(it));
    };
    if (b.Borders.Top) line(r.topLeft(), r.topRight());
    if (b.Borders.Bottom) line(r.bottomLeft(), r.bottomRight());
    if (b.Borders.Left) line(r.topLeft(), r.bottomLeft());
    if (b.Borders.Right) line(r.topRight(), r.bottomRight());
    return height;
}

void TReportRun::Place(std::vector<TReportItem>& items, double dx, double dy)
{
    ++FRow;
    for (auto& it : items) {
        Translate(it, dx, dy);
        it.Row = FRow;
        FPage->Items.push_back(std::move(it));
    }
}

void TReportRun::PrintBand(TReportBand& b)
{
    if (!b.Visible) return;
    bool printIt = true;
    if (b.BeforePrint) b.BeforePrint(b, printIt);
    if (!printIt || !b.Visible) return;
    if (b.Kind == TReportBandKind::btDetail && b.ColumnCount > 1) {
        PrintColumnCell(b);
    } else {
        FlushColumns();
        if (b.PageBreakBefore && FPageHasBody && !FInPageFrame) NewPage();
        std::vector<TReportItem> items;
        double h = LayoutBand(b, items);
        if (!FInPageFrame) {
            if (FY + h > FContentBottom && FPageHasBody) {
                NewPage();
                h = LayoutBand(b, items);
            }
        }
        if (!FInPageFrame && !b.AlignToBottom && FY + h > FContentBottom) {
            // Taller than the room of a whole page: it continues on the following pages.
            PlaceInSlices(items, h);
            FPageHasBody = true;
        } else {
            double top = FY;
            if (b.AlignToBottom && !FInPageFrame) top = std::max(FY, FContentBottom - h);
            Place(items, FLeft, top);
            FY = top + h;
            if (!FInPageFrame) FPageHasBody = true;
        }
    }
    if (b.AfterPrint) b.AfterPrint(b);
    if (TReportBand* child = b.ExistingChildBand()) PrintBand(*child);
}

// A band laid out taller than the room left on a fresh page goes down the pages in slices: a
// text breaks between its lines, a vertical line or a rectangle is cut at the end of the page,
// and any other item that crosses it moves whole to the next page; what lay below such a piece
// moves down with it, so nothing overlaps.
void TReportRun::PlaceInSlices(std::vector<TReportItem>& items, double height)
{
    using K = TReportItem::TKind;
    std::vector<TReportItem> rest = std::move(items);
    double offset = 0; // band position shown at the top of the current slice
    for (;;) {
        const double limit = offset + (FContentBottom - FY);
        std::vector<TReportItem> here, later;
        std::vector<bool> continued; // parallel to later: a piece carried over from this slice
        double shift = 0;
        for (TReportItem& it : rest) {
            const QRectF r = it.Rect.normalized();
            if (r.bottom() <= limit + 0.01) {
                here.push_back(std::move(it));
                continue;
            }
            if (r.top() >= limit) {
                later.push_back(std::move(it));
                continued.push_back(false);
                continue;
            }
            if (it.Kind == K::ikText && it.Angle == 0 && it.Lines.size() > 1) {
                const double lh = LineHeight(it.Font);
                const int fit = int(std::floor((limit - r.top()) / lh + 0.01));
                if (fit >= 1 && fit < it.Lines.size()) {
                    TReportItem next = it;
                    next.Lines = it.Lines.mid(fit);
                    next.Rect = QRectF(r.left(), limit, r.width(), std::max(r.height() - fit * lh, lh * next.Lines.size()));
                    it.Lines = it.Lines.mid(0, fit);
                    it.Rect = QRectF(r.left(), r.top(), r.width(), fit * lh);
                    shift = std::max(shift, limit - (r.top() + fit * lh));
                    here.push_back(std::move(it));
                    later.push_back(std::move(next));
                    continued.push_back(true);
                    continue;
                }
            } else if ((it.Kind == K::ikLine && r.width() == 0) || (it.Kind == K::ikRect && it.Angle == 0)) {
                TReportItem next = it;
                next.Rect = QRectF(r.left(), limit, r.width(), r.bottom() - limit);
                it.Rect = QRectF(r.left(), r.top(), r.width(), limit - r.top());
                here.push_back(std::move(it));
                later.push_back(std::move(next));
                continued.push_back(true);
                continue;
            }
            const double dy = limit - r.top();
            Translate(it, 0, dy);
            shift = std::max(shift, dy);
            later.push_back(std::move(it));
            continued.push_back(true);
        }
        if (here.empty() && !later.empty() && !FPageHasBody) {
            // Not even one line fits a page: print the rest as it is rather than page on forever.
            for (TReportItem& it : later) here.push_back(std::move(it));
            later.clear();
        }
        for (std::size_t i = 0; i < later.size(); ++i)
            if (!continued[i]) Translate(later[i], 0, shift);
        height += shift;
        Place(here, FLeft, FY - offset);
        FPageHasBody = true;
        if (later.empty()) {
            FY = FY - offset + height;
            return;
        }
        NewPage();
        offset = limit;
        rest = std::move(later);
    }
}

void TReportRun::PrintColumnCell(TReportBand& b)
{
    if (FColBand != &b) {
        FlushColumns();
        FColBand = &b;
        FColIndex = 0;
    }
    std::vector<TReportItem> items;
    double h = LayoutBand(b, items);
    if (FColIndex == 0) {
        if (FY + h > FContentBottom && FPageHasBody) {
            NewPage();
            FColBand = &b;
            FColIndex = 0;
            h = LayoutBand(b, items);
        }
        FColRowTop = FY;
        FColRowHeight = 0;
    }
    const double spacing = b.ColumnSpacing * PixelsPerMM;
    Place(items, FLeft + FColIndex * (b.Width() + spacing), FColRowTop);
    FColRowHeight = std::max(FColRowHeight, h);
    FPageHasBody = true;
    if (++FColIndex >= b.ColumnCount) {
        FY = FColRowTop + FColRowHeight;
        FColIndex = 0;
    }
}

void TReportRun::FlushColumns()
{
    if (FColBand && FColIndex > 0) FY = FColRowTop + FColRowHeight;
    FColBand = nullptr;
    FColIndex = 0;
}

void TReportRun::PrintKind(TReportContainer& c, TReportBandKind kind)
{
    for (const auto& child : c.Children())
        if (child.Band && child.Band->Kind == kind) PrintBand(*child.Band);
}

void TReportRun::PrintBands(TReportContainer& c, bool (*which)(TReportBandKind))
{
    for (const auto& child : c.Children())
        if (child.Band && which(child.Band->Kind)) PrintBand(*child.Band);
}

void TReportRun::NewPage()
{
    if (FPage) FinishPage();
    TReportPage page;
    page.Width = R.PaperWidthMM() * PixelsPerMM;
    page.Height = R.PaperHeightMM() * PixelsPerMM;
    R.FPages.push_back(std::move(page));
    FPage = &R.FPages.back();
    R.FPageNumber = int(R.FPages.size());
    FLeft = R.Margins.LeftMargin * PixelsPerMM;
    FPageTop = R.Margins.TopMargin * PixelsPerMM;
    FPageBottom = R.PageSetup.ContinuousHeight ? 1e12 : FPage->Height - R.Margins.BottomMargin * PixelsPerMM;
    FY = FPageTop;
    FContentBottom = FPageBottom;
    FPageHasBody = false;
    FColumnFootersDone = false;
    FColBand = nullptr;
    FColIndex = 0;

    FInPageFrame = true;
    if (R.FPageBand && !R.FPageBand->Controls().empty() && R.FPageBand->Visible) {
        bool printIt = true;
        if (R.FPageBand->BeforePrint) R.FPageBand->BeforePrint(*R.FPageBand, printIt);
        if (printIt) {
            std::vector<TReportItem> items;
            LayoutBand(*R.FPageBand, items);
            Place(items, FLeft, FPageTop);
        }
    }
    PrintKind(R, TReportBandKind::btHeader);
    if (R.FPageNumber == 1) PrintKind(R, TReportBandKind::btTitle);
    PrintKind(R, TReportBandKind::btColumnHeader);
    for (TReportGroup* g : FOpenGroups) PrintKind(*g, TReportBandKind::btColumnHeader);
    FInPageFrame = false;

    // Room kept for the column footers and the page footers as they stand now.
    double reserve = 0;
    for (const auto& child : R.Children())
        if (child.Band && child.Band->Visible
            && (child.Band->Kind == TReportBandKind::btFooter || child.Band->Kind == TReportBandKind::btColumnFooter))
            reserve += std::max(child.Band->Height, child.Band->ControlsBottom());
    if (!R.PageSetup.ContinuousHeight) FContentBottom = FPageBottom - reserve;
}

void TReportRun::PrintColumnFooters()
{
    if (FColumnFootersDone) return;
    FlushColumns();
    FColumnFootersDone = true;
    FInPageFrame = true;
    PrintKind(R, TReportBandKind::btColumnFooter);
    FInPageFrame = false;
}

void TReportRun::FinishPage()
{
    PrintColumnFooters();
    // Page footers stacked so that the last one ends at the bottom margin.
    std::vector<std::pair<std::vector<TReportItem>, double>> footers;
    double total = 0;
    for (const auto& child : R.Children()) {
        if (!child.Band || child.Band->Kind != TReportBandKind::btFooter) continue;
        for (TReportBand* b = child.Band.get(); b; b = b->ExistingChildBand()) {
            if (!b->Visible) continue;
            bool printIt = true;
            if (b->BeforePrint) b->BeforePrint(*b, printIt);
            if (!printIt || !b->Visible) continue;
            std::vector<TReportItem> items;
            const double h = LayoutBand(*b, items);
            total += h;
            footers.emplace_back(std::move(items), h);
            if (b->AfterPrint) b->AfterPrint(*b);
        }
    }
    double y = R.PageSetup.ContinuousHeight ? FY : std::max(FY, FPageBottom - total);
    for (auto& [items, h] : footers) {
        Place(items, FLeft, y);
        y += h;
    }
    FY = y;
    if (R.PageSetup.ContinuousHeight) FPage->Height = FY + R.Margins.BottomMargin * PixelsPerMM;
}

void TReportRun::RunRecords(TReportContainer& c, TReportDataSource& src)
{
    TReportGroup* sub = nullptr;
    for (const auto& child : c.Children())
        if (child.Container && child.Container->ContainerKind() == TReportContainer::TKind::ckGroup) {
            sub = static_cast<TReportGroup*>(child.Container.get());
            break;
        }
    const bool isGroup = c.ContainerKind() == TReportContainer::TKind::ckGroup;
    const QString key = isGroup && !src.Eof() ? GroupKey(c, src) : QString();
    TReportContainer* root = &c;
    while (root->ContainerKind() == TReportContainer::TKind::ckGroup) root = root->Owner();
    while (!src.Eof() && (!isGroup || GroupKey(c, src) == key)) {
        if (sub) {
            RunGroup(*sub, src);
            continue;
        }
        Accumulate(*root, src);
        for (const auto& child : c.Children()) {
            if (child.Band && child.Band->Kind == TReportBandKind::btDetail) PrintBand(*child.Band);
            else if (child.Container && child.Container->ContainerKind() == TReportContainer::TKind::ckSubDetail)
                RunSubDetail(*static_cast<TReportSubDetail*>(child.Container.get()));
        }
        TakeSnapshot(src);
        src.Next();
    }
}

void TReportRun::RunGroup(TReportGroup& g, TReportDataSource& src)
{
    if (g.BeforePrint) g.BeforePrint(g);
    Reset(g);
    PrintBands(g, IsHeaderKind);
    FOpenGroups.push_back(&g);
    RunRecords(g, src);
    FOpenGroups.pop_back();
    ++FInGroupFooter;
    PrintBands(g, IsFooterKind);
    --FInGroupFooter;
    if (g.PageBreak && !src.Eof()) NewPage();
}

void TReportRun::RunSubDetail(TReportSubDetail& sd)
{
    if (sd.BeforePrint) sd.BeforePrint(sd);
    TReportDataSource* src = sd.DataSource;
    if (!src) return;
    src->First();
    if (src->Eof()) return;
    Reset(sd);
    PrintBands(sd, IsHeaderKind);
    RunRecords(sd, *src);
    PrintBands(sd, IsFooterKind);
}

void TReportRun::Execute()
{
    R.FPages.clear();
    R.FPageNumber = 0;
    CollectFooterFields(R, false);
    TReportCountDataSource single(1);
    TReportDataSource* src = R.DataSource ? R.DataSource : &single;
    src->First();
    Reset(R);
    NewPage();
    RunRecords(R, *src);
    PrintColumnFooters();
    PrintKind(R, TReportBandKind::btSummary);
    FinishPage();
}

// ---------------------------------------------------------------------------------------------
// Controls

QString TReportControl::PrintText(TReportRun&) { return Text; }

double TReportControl::Emit(TReportRun& run, const QString&)
{
    EmitFrame(run, QRectF(Left, Top, Width, Height));
    return Height;
}

void TReportControl::EmitFrame(TReportRun& run, const QRectF& r)
{
    if (Color.isValid()) {
        TReportItem bg;
        bg.Kind = TReportItem::TKind::ikRect;
        bg.Rect = r;
        bg.Fill = Color;
        bg.PenStyle = Qt::NoPen;
        run.Emit(std::move(bg));
    }
    auto line = [&](QPointF a, QPointF z) {
        TReportItem it;
        it.Kind = TReportItem::TKind::ikLine;
        it.Rect = QRectF(a, z);
        it.PenColor = Borders.Color;
        it.PenWidth = Borders.Width;
        run.Emit(std::move(it));
    };
    if (Borders.Top) line(r.topLeft(), r.topRight());
    if (Borders.Bottom) line(r.bottomLeft(), r.bottomRight());
    if (Borders.Left) line(r.topLeft(), r.bottomLeft());
    if (Borders.Right) line(r.topRight(), r.bottomRight());
}

double TReportLabel::Emit(TReportRun& run, const QString& text)
{
    const double lh = LineHeight(Font);
    TReportItem it;
    it.Kind = TReportItem::TKind::ikText;
    it.Font = Font;
    it.Alignment = Alignment;
    it.Layout = Layout;
    if (Angle != 0) {
        it.Lines = Paragraphs(text);
        double tw = 0;
        for (const QString& l : it.Lines) tw = std::max(tw, TextWidth(Font, l));
        const double th = lh * it.Lines.size();
        const double a = Angle * std::numbers::pi / 180.0;
        QRectF r(Left, Top, Width, Height);
        if (AutoSize)
            r.setSize(QSizeF(std::abs(tw * std::cos(a)) + std::abs(th * std::sin(a)),
                             std::abs(tw * std::sin(a)) + std::abs(th * std::cos(a))));
        EmitFrame(run, r);
        it.Rect = r;
        it.Angle = Angle;
        run.Emit(std::move(it));
        return r.height();
    }
    it.Lines = WordWrap ? Wrap(Font, text, Width) : Paragraphs(text);
    double h = Height;
    if (WordWrap && AutoHeight) {
        h = std::max<double>(Height, lh * it.Lines.size());
    } else if (it.Lines.size() > 1) {
        const int fit = std::max(1, int(std::floor(h / lh + 0.01)));
        if (it.Lines.size() > fit) it.Lines = it.Lines.mid(0, fit);
    }
    const QRectF r(Left, Top, Width, h);
    EmitFrame(run, r);
    it.Rect = r;
    run.Emit(std::move(it));
    return h;
}

QString TReportDBText::PrintText(TReportRun& run)
{
    TReportDataSource* src = run.SourceFor(Band());
    if (!src) throw Exception(QStringLiteral("Campo não encontrado: ") + Text);
    if (!src->HasField(Text)) throw Exception(QStringLiteral("Campo não encontrado: ") + Text);
    QString text;
    QVariant value;
    bool kept = false;
    if (const auto* snap = run.FooterSnapshot(src)) {
        const auto it = snap->Fields.find(Text.toUpper());
        if (it != snap->Fields.end()) {
            text = it->second.first;
            value = it->second.second;
            kept = true;
        }
    }
    if (!kept) {
        text = src->FieldText(Text);
        value = src->FieldValue(Text);
    }
    if (!DisplayMask.isEmpty() && IsNumeric(value)) return FormatFloat(DisplayMask, value.toDouble());
    return text;
}

TReportExpression* TReportResult::Expression()
{
    if (!FExpression || FCompiled != Text) {
        FExpression = std::make_unique<TReportExpression>(Text);
        FCompiled = Text;
    }
    return FExpression.get();
}

QString TReportResult::PrintText(TReportRun& run)
{
    return FormatNumber(DisplayMask, Expression()->Value(run.SourceFor(Band())));
}

QString TReportSystemInfo::PrintText(TReportRun& run)
{
    switch (Info) {
    case TReportSystemInfoKind::itDate: return Text + DateToStr(run.Now.date());
    case TReportSystemInfoKind::itTime: return Text + TimeToStr(run.Now.time());
    case TReportSystemInfoKind::itDateTime: return Text + DateToStr(run.Now.date()) + u' ' + TimeToStr(run.Now.time());
    case TReportSystemInfoKind::itPageNumber: return Text + QString::number(run.R.PageNumber());
    case TReportSystemInfoKind::itLastPageNumber: return Text + QString::number(run.R.LastPageNumber());
    case TReportSystemInfoKind::itPageOfPages:
        return Text + QString::number(run.R.PageNumber()) + Separator + QString::number(run.R.LastPageNumber());
    }
    return Text;
}

double TReportDraw::Emit(TReportRun& run, const QString&)
{
    TReportItem it;
    it.PenColor = PenColor;
    it.PenWidth = PenWidth;
    it.PenStyle = PenStyle;
    const QRectF r(Left, Top, Width, Height);
    switch (Kind) {
    case TReportDrawKind::dkLine:
        it.Kind = TReportItem::TKind::ikLine;
        it.Rect = QRectF(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
    case TReportDrawKind::dkVertLine:
        it.Kind = TReportItem::TKind::ikLine;
        it.Rect = QRectF(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    case TReportDrawKind::dkRectangle:
    case TReportDrawKind::dkEllipse:
        it.Kind = Kind == TReportDrawKind::dkRectangle ? TReportItem::TKind::ikRect : TReportItem::TKind::ikEllipse;
        it.Rect = r;
        it.Fill = BrushColor;
        break;
    }
    run.Emit(std::move(it));
    return Height;
}

bool TReportImage::LoadFromFile(const QString& fileName)
{
    Picture = QImage();
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) return false;
    return Picture.load(fileName);
}

double TReportImage::Emit(TReportRun& run, const QString&)
{
    const QRectF box(Left, Top, Width, Height);
    EmitFrame(run, box);
    if (Picture.isNull()) return Height;
    QRectF target;
    QImage img = Picture;
    const QSizeF natural(Picture.width(), Picture.height());
    if (Scaled) {
        const QSizeF s = natural.scaled(box.size(), Qt::KeepAspectRatio);
        target = QRectF(box.topLeft(), s);
        if (Center) target.moveCenter(box.center());
    } else if (Stretch) {
        target = box;
    } else {
        QSizeF s(std::min(natural.width(), box.width()), std::min(natural.height(), box.height()));
        if (s != natural) img = Picture.copy(0, 0, int(s.width()), int(s.height()));
        target = QRectF(box.topLeft(), s);
        if (Center) target.moveCenter(box.center());
    }
    TReportItem it;
    it.Kind = TReportItem::TKind::ikImage;
    it.Rect = target;
    it.Image = img;
    run.Emit(std::move(it));
    return Height;
}

double TReportBarcode::Emit(TReportRun& run, const QString& text)
{
    const QRectF box(Left, Top, Width, Height);
    EmitFrame(run, box);
    const TBarcodePattern p = EncodeBarcode(Kind, text);
    if (p.IsEmpty()) return Height;
    const double textH = ShowText ? LineHeight(Font) : 0;
    const double barsH = std::max(1.0, box.height() - textH);
    const double mw = box.width() / p.Modules;
    TReportItem bars;
    bars.Kind = TReportItem::TKind::ikBars;
    bars.Rect = QRectF(box.left(), box.top(), box.width(), barsH);
    bars.Fill = BarColor;
    for (const auto& b : p.Bars) bars.Bars.emplace_back(box.left() + b.Start * mw, box.top(), b.Width * mw, barsH);
    run.Emit(std::move(bars));
    if (ShowText) {
        TReportItem t;
        t.Kind = TReportItem::TKind::ikText;
        t.Font = Font;
        t.Alignment = TReportAlignment::taCenter;
        t.Lines = QStringList{p.HumanText};
        t.Rect = QRectF(box.left(), box.top() + barsH, box.width(), textH);
        run.Emit(std::move(t));
    }
    return Height;
}

double TReportQRCode::Emit(TReportRun& run, const QString& text)
{
    const QRectF box(Left, Top, Width, Height);
    EmitFrame(run, box);
    const TQRMatrix m = EncodeQRCode(text);
    if (m.Size == 0) return Height;
    const double side = std::min(box.width(), box.height());
    const double mw = side / m.Size;
    const double x0 = box.left() + (box.width() - side) / 2, y0 = box.top() + (box.height() - side) / 2;
    TReportItem it;
    it.Kind = TReportItem::TKind::ikBars;
    it.Rect = QRectF(x0, y0, side, side);
    it.Fill = ModuleColor;
    for (int r = 0; r < m.Size; ++r) {
        int c = 0;
        while (c < m.Size) {
            if (!m.At(r, c)) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < m.Size && m.At(r, c)) ++c;
            it.Bars.emplace_back(x0 + start * mw, y0 + r * mw, (c - start) * mw, mw);
        }
    }
    run.Emit(std::move(it));
    return Height;
}

// ---------------------------------------------------------------------------------------------
// Bands and containers

TReport* TReportBand::Report() const { return FOwner->Report(); }

int TReportBand::Width() const
{
    const TReport* r = Report();
    const int client = r ? r->ClientWidth() : 0;
    if (ColumnCount <= 1) return client;
    return int((client - ColumnSpacing * PixelsPerMM * (ColumnCount - 1)) / ColumnCount);
}

TReportLabel* TReportBand::AddLabel(const QString& text, int left, int top, int width, int height)
{
    auto* l = Add<TReportLabel>();
    l->Text = text;
    l->Left = left;
    l->Top = top;
    l->Width = width;
    l->Height = height;
    return l;
}

int TReportBand::ControlsBottom(int gap) const
{
    int bottom = -1;
    for (const auto& c : FControls)
        if (c->Visible) bottom = std::max(bottom, c->Bottom());
    return bottom < 0 ? 0 : bottom + gap;
}

TReportBand* TReportBand::ChildBand()
{
    if (!FChild) {
        FChild = std::make_unique<TReportBand>(FOwner);
        FChild->Kind = Kind;
    }
    return FChild.get();
}

TReportContainer::~TReportContainer() = default;

TReport* TReportContainer::Report()
{
    TReportContainer* c = this;
    while (c->FOwner) c = c->FOwner;
    return c->FKind == TKind::ckReport ? static_cast<TReport*>(c) : nullptr;
}

TReportBand* TReportContainer::AddBand(TReportBandKind kind, int height)
{
    TChild child;
    child.Band = std::make_unique<TReportBand>(this);
    child.Band->Kind = kind;
    child.Band->Height = height;
    TReportBand* raw = child.Band.get();
    FChildren.push_back(std::move(child));
    return raw;
}

TReportGroup* TReportContainer::AddGroup(const QString& dataFields)
{
    TChild child;
    auto g = std::make_unique<TReportGroup>(this);
    g->DataFields = dataFields;
    TReportGroup* raw = g.get();
    child.Container = std::move(g);
    FChildren.push_back(std::move(child));
    return raw;
}

TReportSubDetail* TReportContainer::AddSubDetail(TReportDataSource* source)
{
    TChild child;
    auto s = std::make_unique<TReportSubDetail>(this, source);
    TReportSubDetail* raw = s.get();
    child.Container = std::move(s);
    FChildren.push_back(std::move(child));
    return raw;
}

// ---------------------------------------------------------------------------------------------
// Report

TReport::TReport() : TReportContainer(TKind::ckReport, nullptr) {}
TReport::~TReport() = default;

TReportBand* TReport::PageBand()
{
    if (!FPageBand) {
        FPageBand = std::make_unique<TReportBand>(this);
        FPageBand->AutoExpand = false;
        FPageBand->Height = ClientHeight();
    }
    return FPageBand.get();
}

namespace {

QSizeF PaperMM(const TReportPageSetup& ps)
{
    switch (ps.PaperSize) {
    case TReportPaperSize::psA4: return {210, 297};
    case TReportPaperSize::psA5: return {148, 210};
    case TReportPaperSize::psLetter: return {215.9, 279.4};
    case TReportPaperSize::psLegal: return {215.9, 355.6};
    case TReportPaperSize::psCustom: return {ps.PaperWidth, ps.PaperHeight};
    }
    return {210, 297};
}

bool UsesPageCount(const TReportBand* band)
{
    for (const TReportBand* b = band; b; b = b->ExistingChildBand())
        for (const auto& ctl : b->Controls())
            if (const auto* si = dynamic_cast<const TReportSystemInfo*>(ctl.get()))
                if (si->Info == TReportSystemInfoKind::itLastPageNumber || si->Info == TReportSystemInfoKind::itPageOfPages)
                    return true;
    return false;
}

bool UsesPageCount(const TReportContainer& c)
{
    for (const auto& child : c.Children())
        if (child.Container ? UsesPageCount(*child.Container) : UsesPageCount(child.Band.get())) return true;
    return false;
}

} // namespace

double TReport::PaperWidthMM() const
{
    const QSizeF s = PaperMM(PageSetup);
    return PageSetup.Orientation == TReportOrientation::poLandscape ? s.height() : s.width();
}

double TReport::PaperHeightMM() const
{
    const QSizeF s = PaperMM(PageSetup);
    return PageSetup.Orientation == TReportOrientation::poLandscape ? s.width() : s.height();
}

int TReport::ClientWidth() const
{
    return int((PaperWidthMM() - Margins.LeftMargin - Margins.RightMargin) * PixelsPerMM);
}

int TReport::ClientHeight() const
{
    return int((PaperHeightMM() - Margins.TopMargin - Margins.BottomMargin) * PixelsPerMM);
}

bool TReport::Prepare()
{
    FPages.clear();
    FLastPageNumber = 0;
    bool printIt = true;
    if (BeforePrint) BeforePrint(*this, printIt);
    if (!printIt) return false;
    try {
        TReportRun first(*this);
        first.Execute();
        if (TwoPass || UsesPageCount(*this) || UsesPageCount(FPageBand.get())) {
            FLastPageNumber = int(FPages.size());
            TReportRun second(*this);
            second.Now = first.Now;
            second.Execute();
        }
    } catch (...) {
        FPages.clear();
        FPageNumber = FLastPageNumber = 0;
        throw;
    }
    FLastPageNumber = int(FPages.size());
    return true;
}

void TReport::PaintPage(QPainter& p, int index) const
{
    if (index < 0 || index >= int(FPages.size())) return;
    const TReportPage& page = FPages[size_t(index)];
    const double dpi = p.device() ? p.device()->logicalDpiY() : 96;
    const double fontRatio = dpi > 0 ? 96.0 / dpi : 1.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const TReportItem& it : page.Items) {
        switch (it.Kind) {
        case TReportItem::TKind::ikText: {
            QFont f = it.Font.ToQFont();
            f.setPointSizeF(it.Font.Size * fontRatio);
            p.setFont(f);
            p.setPen(it.Font.Color);
            const double lh = LineHeight(it.Font);
            const int hAlign = it.Alignment == TReportAlignment::taRightJustify ? Qt::AlignRight
                               : it.Alignment == TReportAlignment::taCenter     ? Qt::AlignHCenter
                                                                                : Qt::AlignLeft;
            const double th = lh * it.Lines.size();
            if (it.Angle != 0) {
                double tw = 0;
                for (const QString& l : it.Lines) tw = std::max(tw, TextWidth(it.Font, l));
                p.save();
                p.translate(it.Rect.center());
                p.rotate(-it.Angle);
                for (int i = 0; i < it.Lines.size(); ++i)
                    p.drawText(QRectF(-tw / 2, -th / 2 + i * lh, tw, lh), hAlign | Qt::AlignVCenter | Qt::TextDontClip,
                               it.Lines[i]);
                p.restore();
                break;
            }
            double top = it.Rect.top();
            if (it.Layout == TReportLayout::tlCenter) top += (it.Rect.height() - th) / 2;
            else if (it.Layout == TReportLayout::tlBottom) top = it.Rect.bottom() - th;
            for (int i = 0; i < it.Lines.size(); ++i)
                p.drawText(QRectF(it.Rect.left(), top + i * lh, it.Rect.width(), lh),
                           hAlign | Qt::AlignVCenter | Qt::TextDontClip, it.Lines[i]);
            break;
        }
        case TReportItem::TKind::ikLine: {
            QPen pen(it.PenColor, it.PenWidth, it.PenStyle);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(it.Rect.topLeft(), it.Rect.bottomRight());
            break;
        }
        case TReportItem::TKind::ikRect:
        case TReportItem::TKind::ikEllipse: {
            if (it.PenStyle == Qt::NoPen) p.setPen(Qt::NoPen);
            else p.setPen(QPen(it.PenColor, it.PenWidth, it.PenStyle));
            p.setBrush(it.Fill.isValid() ? QBrush(it.Fill) : QBrush(Qt::NoBrush));
            if (it.Kind == TReportItem::TKind::ikRect) p.drawRect(it.Rect);
            else p.drawEllipse(it.Rect);
            p.setBrush(Qt::NoBrush);
            break;
        }
        case TReportItem::TKind::ikImage: p.drawImage(it.Rect, it.Image); break;
        case TReportItem::TKind::ikBars: {
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            for (const QRectF& b : it.Bars) path.addRect(b);
            p.save();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillPath(path, it.Fill.isValid() ? it.Fill : QColor(Qt::black));
            p.restore();
            break;
        }
        }
    }
    p.restore();
}

QImage TReport::RenderPage(int index, double dpi) const
{
    if (index < 0 || index >= int(FPages.size())) return QImage();
    const TReportPage& page = FPages[size_t(index)];
    const double scale = dpi / 96.0;
    QImage img(int(std::ceil(page.Width * scale)), int(std::ceil(page.Height * scale)), QImage::Format_ARGB32);
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(scale, scale);
    PaintPage(p, index);
    return img;
}

} // namespace platform::report
