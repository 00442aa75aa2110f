// Outputs of prepared pages: PDF, HTML, RTF, the Excel 2003 XML spreadsheet and XLSX.
#include "platform/report/Report.h"

#include "platform/base/Exceptions.h"
#include "platform/report/RtfDocument.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <xlsxwriter.h>

namespace platform::report {

namespace {

[[noreturn]] void CannotWrite(const QString& fileName)
{
    throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + fileName);
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) CannotWrite(fileName);
}

struct GridRow {
    int Page;
    QStringList Cells;
};

QString CellText(const TReportItem& it)
{
    QStringList parts;
    for (const QString& l : it.Lines) parts << l.trimmed();
    return parts.join(u' ').trimmed();
}

std::vector<GridRow> BuildGrid(const std::vector<TReportPage>& pages)
{
    struct Cell {
        double Left;
        QString Text;
    };
    struct Key {
        int Page;
        long Top;
        int Row;
        bool operator<(const Key& o) const { return std::tie(Page, Top, Row) < std::tie(o.Page, o.Top, o.Row); }
    };
    std::map<Key, std::vector<Cell>> rows;
    std::set<long> lefts;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const TReportItem& it : pages[p].Items) {
            if (it.Kind != TReportItem::TKind::ikText || it.Angle != 0) continue;
            const QString text = CellText(it);
            if (text.isEmpty()) continue;
            rows[{int(p), std::lround(it.Rect.top()), it.Row}].push_back({it.Rect.left(), text});
            lefts.insert(std::lround(it.Rect.left()));
        }
    // Lefts closer than 3 pixels share a column.
    std::vector<long> columns;
    for (long l : lefts)
        if (columns.empty() || l - columns.back() >= 3) columns.push_back(l);
    auto columnOf = [&](double left) {
        const long l = std::lround(left);
        int best = 0;
        for (int i = 0; i < int(columns.size()); ++i)
            if (columns[size_t(i)] <= l) best = i;
        return best;
    };
    std::vector<GridRow> out;
    for (auto& [key, cells] : rows) {
        std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.Left < b.Left; });
        GridRow row{key.Page, QStringList()};
        for (const Cell& c : cells) {
            const int col = columnOf(c.Left);
            while (row.Cells.size() <= col) row.Cells << QString();
            row.Cells[col] = row.Cells[col].isEmpty() ? c.Text : row.Cells[col] + u' ' + c.Text;
        }
        out.push_back(std::move(row));
    }
    return out;
}

QString HtmlEscape(const QString& s) { return s.toHtmlEscaped(); }

QString Css(const QColor& c) { return c.name(QColor::HexRgb); }

QString Px(double v) { return QString::number(v, 'f', 1) + QStringLiteral("px"); }

QString ImageDataUri(const QImage& img)
{
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

std::vector<QStringList> TReport::TextGrid() const
{
    std::vector<QStringList> out;
    for (GridRow& r : BuildGrid(FPages)) out.push_back(std::move(r.Cells));
    return out;
}

namespace {

QPageLayout PageLayoutOf(const TReportPage& page)
{
    const double w = page.Width / PixelsPerMM, h = page.Height / PixelsPerMM;
    const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

QByteArray PdfTextString(const QString& text)
{
    QByteArray hex = "<FEFF";
    for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// Adds /Subject to the document information of a PDF written by QPdfWriter (which has no setter
// for it) as an incremental update: the information object is written again with the subject,
// followed by an xref section for it and a trailer pointing back at the original one.
bool AddSubject(QByteArray& pdf, const QString& subject)
{
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (trailer < 0 || start < trailer) return false;
    const QByteArray tail = pdf.mid(trailer, start - trailer);
    auto number = [&](const QByteArray& key) -> QByteArray {
        const qsizetype i = tail.indexOf(key);
        if (i < 0) return {};
        qsizetype j = i + key.size();
        while (j < tail.size() && tail[j] == ' ') ++j;
        qsizetype k = j;
        while (k < tail.size() && std::isdigit(static_cast<unsigned char>(tail[k]))) ++k;
        return tail.mid(j, k - j);
    };
    const QByteArray size = number("/Size"), info = number("/Info"), root = number("/Root");
    QByteArray prev = pdf.mid(start + 9).trimmed();
    prev = prev.left(prev.indexOf('\n')).trimmed();
    if (size.isEmpty() || info.isEmpty() || root.isEmpty() || prev.isEmpty()) return false;
    const QByteArray head = info + " 0 obj";
    const qsizetype obj = pdf.indexOf(QByteArray(QByteArray("\n") + head));
    if (obj < 0) return false;
    const qsizetype open = pdf.indexOf("<<", obj), close = pdf.indexOf(">>", open);
    if (open < 0 || close < 0) return false;
    const QByteArray entries = pdf.mid(open + 2, close - open - 2);
    if (!pdf.endsWith('\n')) pdf += '\n';
    const qsizetype offset = pdf.size();
    pdf += head + "\n<<" + entries + "/Subject " + PdfTextString(subject) + "\n>>\nendobj\n";
    const qsizetype xref = pdf.size();
    pdf += "xref\n" + info + " 1\n" + QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + size + "\n/Info " + info + " 0 R\n/Root " + root + " 0 R\n/Prev " + prev +
           "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return true;
}

} // namespace

void TReport::SaveToPDF(const std::vector<const TReport*>& reports, QIODevice& device)
{
    const QString name = device.property("fileName").toString();
    const TReport* first = nullptr;
    for (const TReport* r : reports)
        if (r && !r->FPages.empty()) {
            first = r;
            break;
        }
    if (!first) CannotWrite(name);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        writer.setTitle(first->Title);
        if (!first->Creator.isEmpty()) writer.setCreator(first->Creator);
        writer.setPageLayout(PageLayoutOf(first->FPages.front()));
        QPainter painter;
        if (!painter.begin(&writer)) CannotWrite(name);
        bool firstPage = true;
        for (const TReport* r : reports) {
            if (!r) continue;
            for (size_t i = 0; i < r->FPages.size(); ++i) {
                if (!firstPage) {
                    writer.setPageLayout(PageLayoutOf(r->FPages[i]));
                    writer.newPage();
                }
                firstPage = false;
                r->PaintPage(painter, int(i));
            }
        }
        if (!painter.end()) CannotWrite(name);
    }
    if (!first->Subject.isEmpty() && !AddSubject(bytes, first->Subject)) CannotWrite(name);
    if (device.write(bytes) != bytes.size()) CannotWrite(name);
}

void TReport::SaveToPDF(QIODevice& device) const { SaveToPDF(std::vector<const TReport*>{this}, device); }

void TReport::SaveToPDF(const QString& fileName) const
{
    if (FPages.empty()) CannotWrite(fileName);
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly)) CannotWrite(fileName);
    f.setProperty("fileName", fileName);
    SaveToPDF(f);
    if (!f.commit()) CannotWrite(fileName);
}

void TReport::SaveToHTML(const QString& fileName) const
{
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") + HtmlEscape(Title)
         + QStringLiteral("</title>\n<style>body{background:#888;margin:0;padding:8px}"
                          ".page{position:relative;background:#fff;margin:0 auto 8px auto;overflow:hidden}"
                          ".page>*{position:absolute;box-sizing:border-box}"
                          ".t{white-space:pre;line-height:1}</style></head><body>\n");
    for (const TReportPage& page : FPages) {
        h += QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n").arg(Px(page.Width), Px(page.Height));
        for (const TReportItem& it : page.Items) {
            const QString box = QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
                                    .arg(Px(it.Rect.left()), Px(it.Rect.top()), Px(it.Rect.width()), Px(it.Rect.height()));
            switch (it.Kind) {
            case TReportItem::TKind::ikText: {
                const double lh = LineHeight(it.Font);
                QString style = box
                                + QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;text-align:%4;")
                                      .arg(it.Font.Name, QString::number(it.Font.Size), Css(it.Font.Color),
                                           it.Alignment == TReportAlignment::taRightJustify ? QStringLiteral("right")
                                           : it.Alignment == TReportAlignment::taCenter     ? QStringLiteral("center")
                                                                                            : QStringLiteral("left"));
                if (it.Font.Bold) style += QStringLiteral("font-weight:bold;");
                if (it.Font.Italic) style += QStringLiteral("font-style:italic;");
                if (it.Font.Underline) style += QStringLiteral("text-decoration:underline;");
                style += QStringLiteral("line-height:%1;").arg(Px(lh));
                if (it.Angle != 0) style += QStringLiteral("transform:rotate(%1deg);").arg(-it.Angle);
                QStringList lines;
                for (const QString& l : it.Lines) lines << HtmlEscape(l);
                h += QStringLiteral("<div class=\"t\" style=\"%1\">%2</div>\n").arg(style, lines.join(QStringLiteral("<br>")));
                break;
            }
            case TReportItem::TKind::ikLine: {
                const QRectF r = it.Rect.normalized();
                const bool vertical = r.width() < r.height();
                const QString border = QStringLiteral("%1 %2 %3").arg(Px(it.PenWidth), it.PenStyle == Qt::DotLine ? QStringLiteral("dotted") : it.PenStyle == Qt::DashLine ? QStringLiteral("dashed") : QStringLiteral("solid"), Css(it.PenColor));
                h += vertical ? QStringLiteral("<div style=\"left:%1;top:%2;width:0;height:%3;border-left:%4\"></div>\n")
                                    .arg(Px(r.left()), Px(r.top()), Px(r.height()), border)
                              : QStringLiteral("<div style=\"left:%1;top:%2;width:%3;height:0;border-top:%4\"></div>\n")
                                    .arg(Px(r.left()), Px(r.top()), Px(r.width()), border);
                break;
            }
            case TReportItem::TKind::ikRect:
            case TReportItem::TKind::ikEllipse: {
                QString style = box;
                if (it.PenStyle != Qt::NoPen) style += QStringLiteral("border:%1 solid %2;").arg(Px(it.PenWidth), Css(it.PenColor));
                if (it.Fill.isValid()) style += QStringLiteral("background:%1;").arg(Css(it.Fill));
                if (it.Kind == TReportItem::TKind::ikEllipse) style += QStringLiteral("border-radius:50%;");
                h += QStringLiteral("<div style=\"%1\"></div>\n").arg(style);
                break;
            }
            case TReportItem::TKind::ikImage:
                h += QStringLiteral("<img style=\"%1\" src=\"%2\">\n").arg(box, ImageDataUri(it.Image));
                break;
            case TReportItem::TKind::ikBars: {
                h += QStringLiteral("<svg style=\"left:0;top:0;overflow:visible\" width=\"1\" height=\"1\">");
                for (const QRectF& b : it.Bars)
                    h += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
                             .arg(b.left(), 0, 'f', 2)
                             .arg(b.top(), 0, 'f', 2)
                             .arg(b.width(), 0, 'f', 2)
                             .arg(b.height(), 0, 'f', 2)
                             .arg(Css(it.Fill.isValid() ? it.Fill : QColor(Qt::black)));
                h += QStringLiteral("</svg>\n");
                break;
            }
            }
        }
        h += QStringLiteral("</div>\n");
    }
    h += QStringLiteral("</body></html>\n");
    WriteFile(fileName, h.toUtf8());
}

void TReport::SaveToRTF(const QString& fileName) const
{
    const auto twips = [](double mm) { return QString::number(std::lround(mm / 25.4 * 1440)); };
    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw")
                + twips(PaperWidthMM()) + QStringLiteral("\\paperh") + twips(PaperHeightMM()) + QStringLiteral("\\margl")
                + twips(Margins.LeftMargin) + QStringLiteral("\\margr") + twips(Margins.RightMargin) + QStringLiteral("\\margt")
                + twips(Margins.TopMargin) + QStringLiteral("\\margb") + twips(Margins.BottomMargin)
                + QStringLiteral("\\f0\\fs20\n");
    int page = 0;
    for (const GridRow& row : BuildGrid(FPages)) {
        for (; page < row.Page; ++page) r += QStringLiteral("\\page\n");
        QStringList cells;
        for (const QString& c : row.Cells) cells << RtfEscape(c);
        r += cells.join(QStringLiteral("\\tab ")) + QStringLiteral("\\par\n");
    }
    r += QStringLiteral("}\n");
    WriteFile(fileName, r.toLatin1());
}

void TReport::SaveToXLS(const QString& fileName) const
{
    QString x = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n<Worksheet ss:Name=\"Planilha1\">\n<Table>\n");
    for (const GridRow& row : BuildGrid(FPages)) {
        x += QStringLiteral("<Row>");
        for (int c = 0; c < row.Cells.size(); ++c) {
            if (row.Cells[c].isEmpty()) continue;
            x += QStringLiteral("<Cell ss:Index=\"%1\"><Data ss:Type=\"String\">%2</Data></Cell>")
                     .arg(c + 1)
                     .arg(row.Cells[c].toHtmlEscaped());
        }
        x += QStringLiteral("</Row>\n");
    }
    x += QStringLiteral("</Table>\n</Worksheet>\n</Workbook>\n");
    WriteFile(fileName, x.toUtf8());
}

void TReport::SaveToXLSX(const QString& fileName) const
{
    const QByteArray path = QFile::encodeName(fileName);
    lxw_workbook* wb = workbook_new(path.constData());
    if (!wb) CannotWrite(fileName);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_row_t r = 0;
    for (const GridRow& row : BuildGrid(FPages)) {
        for (int c = 0; c < row.Cells.size(); ++c)
            if (!row.Cells[c].isEmpty())
                worksheet_write_string(ws, r, lxw_col_t(c), row.Cells[c].toUtf8().constData(), nullptr);
        ++r;
    }
    if (workbook_close(wb) != LXW_NO_ERROR) CannotWrite(fileName);
}

void TReport::SaveToFile(const QString& fileName) const
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == u"rtf") SaveToRTF(fileName);
    else if (ext == u"htm" || ext == u"html") SaveToHTML(fileName);
    else if (ext == u"xls") SaveToXLS(fileName);
    else if (ext == u"xlsx") SaveToXLSX(fileName);
    else SaveToPDF(fileName);
}

} // namespace platform::report
