#include "platform/report/RtfDocument.h"

#include "platform/base/Cp1252.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace platform::report {

QString RtfEscape(const QString& s)
{
    QString out;
    for (QChar ch : s) {
        const ushort u = ch.unicode();
        if (ch == u'\\' || ch == u'{' || ch == u'}') out += u'\\' + QString(ch);
        else if (u < 128) out += ch;
        else out += QStringLiteral("\\u%1?").arg(short(u));
    }
    return out;
}

namespace {

// Document lengths are pixels at 96 dpi: 15 twips each.
constexpr double TwipsPerPixel = 15.0;

int Twips(double px) { return int(std::lround(px * TwipsPerPixel)); }

bool IsPng(const QByteArray& b) { return b.startsWith("\x89PNG\r\n\x1a\n"); }
bool IsJpeg(const QByteArray& b) { return b.startsWith("\xff\xd8\xff"); }

QString FirstFamily(const QTextCharFormat& f)
{
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

// ---------------------------------------------------------------------------------------------
// Writer

class Writer {
public:
    explicit Writer(const QTextDocument& doc) : FDoc(doc) {}

    QByteArray Run()
    {
        Collect(FDoc.rootFrame());
        QString body;
        WriteFrame(FDoc.rootFrame(), body, Place::Body);
        QString head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
        if (FFonts.isEmpty()) head += QStringLiteral("{\\f0 Arial;}");
        for (int i = 0; i < FFonts.size(); ++i) head += QStringLiteral("{\\f%1 %2;}").arg(i).arg(RtfEscape(FFonts[i]));
        head += QStringLiteral("}\n{\\colortbl;");
        for (const QColor c : FColors)
            head += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        head += QStringLiteral("}\n");
        if (!FLists.isEmpty()) {
            QString table = QStringLiteral("{\\*\\listtable\n");
            QString overrides = QStringLiteral("{\\*\\listoverridetable\n");
            for (int i = 0; i < FLists.size(); ++i) {
                const QTextListFormat lf = FLists[i]->format();
                table += QStringLiteral("{\\list\\listtemplateid%1{\\listlevel\\levelnfc%2\\levelstartat1{\\leveltext%3;}"
                                        "\\li%4\\fi-360}\\listid%1}\n")
                             .arg(i + 1)
                             .arg(Nfc(lf.style()))
                             .arg(LevelText(lf.style()))
                             .arg(std::max(0, lf.indent()) * 360);
                overrides += QStringLiteral("{\\listoverride\\listid%1\\ls%1}\n").arg(i + 1);
            }
            head += table + QStringLiteral("}\n") + overrides + QStringLiteral("}\n");
        }
        return (head + body + QStringLiteral("}\n")).toLatin1();
    }

private:
    static int Nfc(QTextListFormat::Style s)
    {
        switch (s) {
        case QTextListFormat::ListDecimal: return 0;
        case QTextListFormat::ListUpperRoman: return 1;
        case QTextListFormat::ListLowerRoman: return 2;
        case QTextListFormat::ListUpperAlpha: return 3;
        case QTextListFormat::ListLowerAlpha: return 4;
        default: return 23;
        }
    }
    static QString LevelText(QTextListFormat::Style s)
    {
        switch (s) {
        case QTextListFormat::ListCircle: return QStringLiteral("\\'01\\u9702?");
        case QTextListFormat::ListSquare: return QStringLiteral("\\'01\\u9642?");
        case QTextListFormat::ListDisc: return QStringLiteral("\\'01\\u8226?");
        default: return QStringLiteral("\\'02\\'00.");
        }
    }

    void CollectFormat(const QTextCharFormat& f)
    {
        const QString family = FirstFamily(f);
        if (!family.isEmpty() && !FFonts.contains(family)) FFonts << family;
        if (f.hasProperty(QTextFormat::ForegroundBrush)) {
            const QColor c = f.foreground().color();
            if (!FColors.contains(c.rgb())) FColors << c.rgb();
        }
    }

    void Collect(QTextFrame* frame)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                Collect(child);
                continue;
            }
            const QTextBlock b = it.currentBlock();
            if (QTextList* l = b.textList(); l && !FLists.contains(l)) FLists << l;
            for (auto f = b.begin(); !f.atEnd(); ++f) CollectFormat(f.fragment().charFormat());
        }
    }

    // Where a paragraph is written: in the body, in a table cell or in a text box.
    enum class Place { Body, Cell, Box };

    void WriteFrame(QTextFrame* frame, QString& out, Place place)
    {
        bool first = true;
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (place == Place::Body) {
                    // A table or a text box ends the paragraph before it; the paragraph after it
                    // follows without a mark.
                    out += QStringLiteral("\\par\n");
                    if (auto* table = qobject_cast<QTextTable*>(child)) {
                        WriteTable(table, out);
                    } else {
                        FBox = child->frameFormat();
                        WriteFrame(child, out, Place::Box);
                        out += QStringLiteral("\\par\n");
                    }
                    first = true;
                    continue;
                }
                // A table or a text box inside another: its paragraphs are written in line.
                if (!first) out += QStringLiteral("\\par\n");
                WriteFrame(child, out, place);
                first = false;
                continue;
            }
            if (!first) out += QStringLiteral("\\par\n");
            WriteBlock(it.currentBlock(), out, place);
            first = false;
        }
    }

    void WriteTable(QTextTable* table, QString& out)
    {
        const QTextTableFormat tf = table->format();
        const int border = Twips(tf.border());
        QString cellBorder;
        if (border > 0)
            for (const char* side : {"t", "l", "b", "r"})
                cellBorder += QStringLiteral("\\clbrdr%1\\brdrs\\brdrw%2").arg(QLatin1String(side)).arg(border);
        for (int r = 0; r < table->rows(); ++r) {
            out += QStringLiteral("\\trowd\\trgaph%1\\trspdl%2\\trspdfl3").arg(Twips(tf.cellPadding())).arg(Twips(tf.cellSpacing()));
            if (border > 0) out += QStringLiteral("\\trbrdrt\\brdrs\\brdrw%1").arg(border);
            for (int c = 0; c < table->columns(); ++c) out += cellBorder + QStringLiteral("\\cellx%1").arg((c + 1) * 1440);
            out += u'\n';
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c) {
                    out += QStringLiteral("\\pard\\intbl\\cell\n");
                    continue;
                }
                bool first = true;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (!first) out += QStringLiteral("\\par\n");
                    if (QTextFrame* child = it.currentFrame()) WriteFrame(child, out, Place::Cell);
                    else WriteBlock(it.currentBlock(), out, Place::Cell);
                    first = false;
                }
                out += QStringLiteral("\\cell\n");
            }
            out += QStringLiteral("\\row\n");
        }
        out += QStringLiteral("\\pard\n");
    }

    void WriteBlock(const QTextBlock& block, QString& out, Place place)
    {
        const QTextBlockFormat bf = block.blockFormat();
        out += QStringLiteral("\\pard");
        if (place == Place::Cell) out += QStringLiteral("\\intbl");
        if (place == Place::Box) {
            const QTextLength w = FBox.width();
            out += QStringLiteral("\\absw%1").arg(w.type() == QTextLength::FixedLength ? Twips(w.rawValue()) : 0);
            if (FBox.border() > 0) out += QStringLiteral("\\box\\brdrs\\brdrw%1").arg(Twips(FBox.border()));
            if (FBox.padding() > 0) out += QStringLiteral("\\brsp%1").arg(Twips(FBox.padding()));
        }
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (bf.hasProperty(QTextFormat::BlockAlignment)) {
            if (a & Qt::AlignHCenter) out += QStringLiteral("\\qc");
            else if (a & Qt::AlignRight) out += QStringLiteral("\\qr");
            else if (a & Qt::AlignJustify) out += QStringLiteral("\\qj");
            else out += QStringLiteral("\\ql");
        }
        const double left = bf.leftMargin() + bf.indent() * FDoc.indentWidth();
        if (left != 0) out += QStringLiteral("\\li%1").arg(Twips(left));
        if (bf.rightMargin() != 0) out += QStringLiteral("\\ri%1").arg(Twips(bf.rightMargin()));
        if (bf.textIndent() != 0) out += QStringLiteral("\\fi%1").arg(Twips(bf.textIndent()));
        if (bf.topMargin() != 0) out += QStringLiteral("\\sb%1").arg(Twips(bf.topMargin()));
        if (bf.bottomMargin() != 0) out += QStringLiteral("\\sa%1").arg(Twips(bf.bottomMargin()));
        if (bf.lineHeightType() == QTextBlockFormat::ProportionalHeight && bf.lineHeight() != 100)
            out += QStringLiteral("\\sl%1\\slmult1").arg(std::lround(bf.lineHeight() * 2.4));
        if (QTextList* l = block.textList()) out += QStringLiteral("\\ls%1\\ilvl0").arg(FLists.indexOf(l) + 1);
        out += u' ';

        QString link;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            const QString href = f.isAnchor() ? f.anchorHref() : QString();
            if (href != link) {
                if (!link.isEmpty()) out += QStringLiteral("}}");
                if (!href.isEmpty())
                    out += QStringLiteral("{\\field{\\*\\fldinst{HYPERLINK \"%1\"}}{\\fldrslt")
                               .arg(RtfEscape(QString(href).replace(u'"', QStringLiteral("%22"))));
                link = href;
            }
            if (f.isImageFormat()) WriteImage(f.toImageFormat(), frag.length(), out);
            else WriteRun(f, frag.text(), out);
        }
        if (!link.isEmpty()) out += QStringLiteral("}}");
    }

    QString CharProps(const QTextCharFormat& f) const
    {
        QString p;
        const QString family = FirstFamily(f);
        if (!family.isEmpty()) p += QStringLiteral("\\f%1").arg(FFonts.indexOf(family));
        if (f.hasProperty(QTextFormat::FontPointSize)) p += QStringLiteral("\\fs%1").arg(std::lround(f.fontPointSize() * 2));
        if (f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::DemiBold) p += QStringLiteral("\\b");
        if (f.fontItalic()) p += QStringLiteral("\\i");
        if (f.fontUnderline()) p += QStringLiteral("\\ul");
        if (f.fontStrikeOut()) p += QStringLiteral("\\strike");
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) p += QStringLiteral("\\super");
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) p += QStringLiteral("\\sub");
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            p += QStringLiteral("\\cf%1").arg(FColors.indexOf(f.foreground().color().rgb()) + 1);
        return p;
    }

    void WriteRun(const QTextCharFormat& f, const QString& text, QString& out) const
    {
        const QString props = CharProps(f);
        out += u'{' + props;
        if (!props.isEmpty()) out += u' ';
        for (QChar ch : text) {
            if (ch == u'\t') out += QStringLiteral("\\tab ");
            else if (ch == QChar::LineSeparator || ch == u'\n') out += QStringLiteral("\\line ");
            else if (ch == QChar::Nbsp) out += QStringLiteral("\\~");
            else if (ch.unicode() < 32) continue;
            else out += RtfEscape(QString(ch));
        }
        out += u'}';
    }

    void WriteImage(const QTextImageFormat& f, int count, QString& out) const
    {
        const QVariant res = const_cast<QTextDocument&>(FDoc).resource(QTextDocument::ImageResource, QUrl(f.name()));
        QByteArray bytes;
        if (res.userType() == QMetaType::QByteArray) bytes = res.toByteArray();
        if (!IsPng(bytes) && !IsJpeg(bytes)) {
            QImage img = res.value<QImage>();
            if (img.isNull()) img = QImage::fromData(bytes);
            if (img.isNull()) return;
            bytes.clear();
            QBuffer buf(&bytes);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "PNG");
        }
        QBuffer buf(&bytes);
        const QSize size = QImageReader(&buf).size();
        QString pict = QStringLiteral("{\\pict%1\\picw%2\\pich%3")
                           .arg(IsPng(bytes) ? QStringLiteral("\\pngblip") : QStringLiteral("\\jpegblip"))
                           .arg(size.width())
                           .arg(size.height());
        if (f.hasProperty(QTextFormat::ImageWidth)) pict += QStringLiteral("\\picwgoal%1").arg(Twips(f.width()));
        if (f.hasProperty(QTextFormat::ImageHeight)) pict += QStringLiteral("\\pichgoal%1").arg(Twips(f.height()));
        pict += u'\n';
        const QByteArray hex = bytes.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128) pict += QString::fromLatin1(hex.mid(i, 128)) + u'\n';
        pict += u'}';
        for (int i = 0; i < count; ++i) out += pict;
    }

    const QTextDocument& FDoc;
    QTextFrameFormat FBox;
    QStringList FFonts;
    QList<QRgb> FColors;
    QList<QTextList*> FLists;
};

// ---------------------------------------------------------------------------------------------
// Reader

[[noreturn]] void Fail(const QString& why) { throw ERtfError(QStringLiteral("Arquivo RTF inválido: %1").arg(why)); }

enum class Dest { Normal, Skip, FontTable, ColorTable, Pict, FldInst, ListTable, ListOverrideTable, LevelText };

struct ParaState {
    int Align = -1; // -1 not set
    int Li = 0, Ri = 0, Fi = 0, Sb = 0, Sa = 0, Sl = 0;
    bool InTable = false;
    int Ls = 0;
    int BoxWidth = -1; // -1: not in a text box
    int BoxBorder = 0;
    int BoxPadding = 0;
};

struct GroupState {
    Dest Destination = Dest::Normal;
    QTextCharFormat Char;
    ParaState Para;
    int Uc = 1;
    QString Href;
    bool InResult = false;
    bool Field = false;
};

struct ListDef {
    int Nfc = 0;
    int Start = 1;
    int Li = 360;
    QString Text;
};

struct RowDef {
    int Columns = 0;
    int Border = 0;
    int Padding = 0;
    int Spacing = 0;
};

class Reader {
public:
    Reader(const QByteArray& in, QTextDocument& doc) : FIn(in), FDoc(doc), FCursor(&doc) {}

    void Run()
    {
        if (FIn.size() > RtfMaxInputBytes)
            throw ERtfError(QStringLiteral("Arquivo RTF grande demais (%1 bytes; o limite é %2 bytes).")
                                .arg(FIn.size())
                                .arg(RtfMaxInputBytes));
        qsizetype start = 0;
        while (start < FIn.size() && QChar::isSpace(uchar(FIn[start]))) ++start;
        if (FIn.mid(start, 5) != "{\\rtf") Fail(QStringLiteral("o conteúdo não começa com \"{\\rtf\"."));
        FDoc.clear();
        FCursor = QTextCursor(&FDoc);
        FPos = start;
        bool done = false;
        while (!done && FPos < FIn.size()) {
            const char c = FIn[FPos];
            if (c == '{') {
                ++FPos;
                Flush();
                if (int(FStack.size()) >= RtfMaxGroupDepth)
                    Fail(QStringLiteral("grupos aninhados demais (o limite é %1).").arg(RtfMaxGroupDepth));
                FStack.push_back(FStack.empty() ? GroupState() : FStack.back());
                FStack.back().Field = false;
                FSkip = 0;
            } else if (c == '}') {
                ++FPos;
                if (FStack.empty()) Fail(QStringLiteral("chaves desbalanceadas."));
                if (FStack.size() == 1) {
                    // The end of the document ends its last paragraph.
                    Flush();
                    EnsureContext();
                    ApplyBlock();
                }
                EndGroup();
                if (FStack.empty()) done = true;
            } else if (FStack.empty()) {
                Fail(QStringLiteral("texto fora do grupo principal."));
            } else if (c == '\\') {
                ++FPos;
                ControlWord();
            } else {
                ++FPos;
                if (c == '\r' || c == '\n') continue;
                if (c == '\t') Text(QString(u'\t'));
                else Byte(uchar(c));
            }
        }
        if (!done) Fail(QStringLiteral("chaves desbalanceadas."));
    }

private:
    GroupState& St() { return FStack.back(); }

    void EndGroup()
    {
        Flush();
        GroupState ended = FStack.back();
        FStack.pop_back();
        switch (ended.Destination) {
        case Dest::Pict:
            if (!FStack.empty() && FStack.back().Destination != Dest::Pict) EndPicture(ended);
            break;
        case Dest::FldInst:
            if (!FStack.empty() && FStack.back().Destination != Dest::FldInst) {
                static const QRegularExpression re(QStringLiteral("HYPERLINK\\s+\"([^\"]*)\""));
                const auto m = re.match(FFieldInst);
                FStack.back().Href = m.hasMatch() ? m.captured(1) : QString();
                FFieldInst.clear();
            }
            break;
        case Dest::LevelText:
            if (!FStack.empty() && FStack.back().Destination != Dest::LevelText) FCurrentList.Text = FLevelText;
            break;
        default: break;
        }
        FSkip = 0;
    }

    // Skips the characters of a \uN fallback.
    bool Skipping()
    {
        if (FSkip > 0) {
            --FSkip;
            return true;
        }
        return false;
    }

    void Byte(uchar b)
    {
        if (Skipping()) return;
        if (St().Destination == Dest::Pict) return PictureByte(b);
        const QString s = b < 0x80 ? QString(QChar(b)) : FromCp1252(QByteArray(1, char(b)));
        Text(s);
    }

    void Text(const QString& s)
    {
        GroupState& st = St();
        switch (st.Destination) {
        case Dest::Normal:
            FPending += s;
            break;
        case Dest::FontTable:
            for (QChar ch : s) {
                if (ch == u';') {
                    FFonts[FFontNumber] = FFontName.trimmed();
                    FFontName.clear();
                } else {
                    FFontName += ch;
                }
            }
            break;
        case Dest::ColorTable:
            for (QChar ch : s)
                if (ch == u';') {
                    if (FColors.size() < 4096) FColors.push_back(FColorSet ? QColor(FRed, FGreen, FBlue) : QColor());
                    FRed = FGreen = FBlue = 0;
                    FColorSet = false;
                }
            break;
        case Dest::Pict:
            for (QChar ch : s)
                if (ch.unicode() < 0x80) PictureByte(uchar(ch.unicode()));
            break;
        case Dest::FldInst:
            if (FFieldInst.size() < 4096) FFieldInst += s;
            break;
        case Dest::LevelText:
            if (FLevelText.size() < 64) FLevelText += s;
            break;
        default: break;
        }
    }

    // One hexadecimal digit of picture data; anything else is ignored.
    void PictureByte(uchar b)
    {
        int v;
        if (b >= '0' && b <= '9') v = b - '0';
        else if (b >= 'a' && b <= 'f') v = b - 'a' + 10;
        else if (b >= 'A' && b <= 'F') v = b - 'A' + 10;
        else return;
        if (FHalf < 0) {
            FHalf = v;
            return;
        }
        if (FPicture.size() >= RtfMaxPictureBytes) PictureTooLarge();
        FPicture.append(char(FHalf * 16 + v));
        FHalf = -1;
    }

    [[noreturn]] void PictureTooLarge()
    {
        Fail(QStringLiteral("imagem grande demais (o limite é %1 bytes).").arg(RtfMaxPictureBytes));
    }

    void Flush()
    {
        if (FPending.isEmpty()) return;
        const QString text = FPending;
        FPending.clear();
        EnsureContext();
        FCursor.insertText(text, CurrentChar());
    }

    QTextCharFormat CurrentChar()
    {
        QTextCharFormat f = St().Char;
        if (!St().Href.isEmpty() && St().InResult) {
            f.setAnchor(true);
            f.setAnchorHref(St().Href);
        }
        return f;
    }

    // Enters, continues or leaves a table for the paragraph about to get content.
    void EnsureContext()
    {
        const bool inTable = !FStack.empty() && St().Para.InTable;
        if (inTable) {
            if (!FTable) {
                const int cols = std::clamp(FRow.Columns, 1, RtfMaxTableColumns);
                QTextTableFormat tf;
                tf.setBorder(FRow.Border / TwipsPerPixel);
                tf.setCellPadding(FRow.Padding / TwipsPerPixel);
                tf.setCellSpacing(FRow.Spacing / TwipsPerPixel);
                if (FRow.Border <= 0) tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
                FCells = cols;
                if (FCells > RtfMaxTableCells) Fail(QStringLiteral("tabela com células demais (o limite é %1).").arg(RtfMaxTableCells));
                // The paragraph mark before a table ends the paragraph the table follows: the empty
                // paragraph it opened goes, so the table comes right after the previous one.
                if (FCursor.block().length() == 1 && FCursor.block().previous().isValid() && !FCursor.currentTable())
                    DropEmptyBlock();
                CountBlocks(cols);
                FTable = FCursor.insertTable(1, cols, tf);
                FTableRow = 0;
                FTableCol = 0;
                FRowEnded = false;
                FCursor = FTable->cellAt(0, 0).firstCursorPosition();
            } else if (FRowEnded) {
                FCells += FTable->columns();
                if (FCells > RtfMaxTableCells) Fail(QStringLiteral("tabela com células demais (o limite é %1).").arg(RtfMaxTableCells));
                CountBlocks(FTable->columns());
                FTable->appendRows(1);
                ++FTableRow;
                FTableCol = 0;
                FRowEnded = false;
                FCursor = FTable->cellAt(FTableRow, 0).firstCursorPosition();
            }
        } else if (FTable) {
            FCursor.setPosition(FTable->lastPosition() + 1);
            FTable = nullptr;
        }
        if (FTable) return;
        const ParaState* p = FStack.empty() ? nullptr : &St().Para;
        if (p && p->BoxWidth >= 0) {
            if (!FBox) {
                QTextFrameFormat ff;
                if (p->BoxWidth > 0) ff.setWidth(p->BoxWidth / TwipsPerPixel);
                if (p->BoxBorder > 0) ff.setBorder(p->BoxBorder / TwipsPerPixel);
                if (p->BoxPadding > 0) ff.setPadding(p->BoxPadding / TwipsPerPixel);
                if (FCursor.block().length() == 1 && FCursor.block().previous().isValid() && !FCursor.currentFrame()->parentFrame())
                    DropEmptyBlock();
                CountBlocks(2);
                FBox = FCursor.insertFrame(ff);
                FBoxPar = false;
            } else if (FBoxPar) {
                CountBlocks(1);
                FCursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
                FBoxPar = false;
            }
        } else if (FBox) {
            // The mark that ended the box's last paragraph opens no paragraph in it.
            FCursor.setPosition(FBox->lastPosition() + 1);
            FBox = nullptr;
            FBoxPar = false;
        }
    }

    // Removes the empty paragraph at the cursor; the paragraph before it keeps its own format.
    void DropEmptyBlock()
    {
        const QTextBlockFormat keep = FCursor.block().previous().blockFormat();
        FCursor.deletePreviousChar();
        FCursor.setBlockFormat(keep);
    }

    void ApplyBlock()
    {
        const ParaState& p = St().Para;
        QTextBlockFormat bf;
        switch (p.Align) {
        case 0: bf.setAlignment(Qt::AlignLeft); break;
        case 1: bf.setAlignment(Qt::AlignHCenter); break;
        case 2: bf.setAlignment(Qt::AlignRight); break;
        case 3: bf.setAlignment(Qt::AlignJustify); break;
        default: break;
        }
        if (p.Li) bf.setLeftMargin(p.Li / TwipsPerPixel);
        if (p.Ri) bf.setRightMargin(p.Ri / TwipsPerPixel);
        if (p.Fi) bf.setTextIndent(p.Fi / TwipsPerPixel);
        if (p.Sb) bf.setTopMargin(p.Sb / TwipsPerPixel);
        if (p.Sa) bf.setBottomMargin(p.Sa / TwipsPerPixel);
        if (p.Sl > 0) bf.setLineHeight(std::round(p.Sl / 2.4), QTextBlockFormat::ProportionalHeight);
        FCursor.setBlockFormat(bf);
        if (p.Ls > 0 && FListDefs.contains(p.Ls)) {
            if (QTextList* l = FLists.value(p.Ls)) {
                l->add(FCursor.block());
            } else {
                const ListDef& d = FListDefs[p.Ls];
                QTextListFormat lf;
                lf.setStyle(ListStyle(d));
                lf.setIndent(std::clamp(d.Li / 360, 0, 20));
                FLists[p.Ls] = FCursor.createList(lf);
            }
        }
    }

    static QTextListFormat::Style ListStyle(const ListDef& d)
    {
        switch (d.Nfc) {
        case 0: return QTextListFormat::ListDecimal;
        case 1: return QTextListFormat::ListUpperRoman;
        case 2: return QTextListFormat::ListLowerRoman;
        case 3: return QTextListFormat::ListUpperAlpha;
        case 4: return QTextListFormat::ListLowerAlpha;
        default:
            if (d.Text.contains(QChar(9702))) return QTextListFormat::ListCircle;
            if (d.Text.contains(QChar(9642))) return QTextListFormat::ListSquare;
            return QTextListFormat::ListDisc;
        }
    }

    void EndParagraph(bool cell)
    {
        Flush();
        EnsureContext();
        ApplyBlock();
        if (cell) {
            if (!FTable) return;
            if (FTableCol + 1 < FTable->columns()) {
                ++FTableCol;
                FCursor = FTable->cellAt(FTableRow, FTableCol).firstCursorPosition();
            }
        } else if (FBox) {
            FBoxPar = true;
        } else {
            CountBlocks(1);
            FCursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        }
    }

    // Every paragraph and cell costs memory: their number is bounded.
    void CountBlocks(int n)
    {
        FBlocks += n;
        if (FBlocks > RtfMaxParagraphs)
            Fail(QStringLiteral("parágrafos e células demais (o limite é %1).").arg(RtfMaxParagraphs));
    }

    void EndPicture(const GroupState& st)
    {
        QByteArray bytes = std::move(FPicture);
        FPicture.clear();
        FHalf = -1;
        if (!FPictureShown || (!IsPng(bytes) && !IsJpeg(bytes))) return;
        FPictureShown = false;
        Q_UNUSED(st);
        const QString name = QStringLiteral("rtf-image-%1").arg(++FImages);
        FDoc.addResource(QTextDocument::ImageResource, QUrl(name), bytes);
        QTextImageFormat f;
        f.merge(CurrentChar());
        f.setName(name);
        if (FPicWGoal > 0) f.setWidth(std::min(FPicWGoal / TwipsPerPixel, 32767.0));
        if (FPicHGoal > 0) f.setHeight(std::min(FPicHGoal / TwipsPerPixel, 32767.0));
        EnsureContext();
        FCursor.insertImage(f);
    }

    int ReadNumber(bool& has)
    {
        bool neg = false;
        if (FPos < FIn.size() && FIn[FPos] == '-') {
            neg = true;
            ++FPos;
        }
        long long v = 0;
        int digits = 0;
        while (FPos < FIn.size() && FIn[FPos] >= '0' && FIn[FPos] <= '9') {
            if (digits < 12) v = v * 10 + (FIn[FPos] - '0');
            ++digits;
            ++FPos;
        }
        has = digits > 0;
        v = std::min<long long>(v, 2147483647LL);
        return int(neg ? -v : v);
    }

    void ControlWord()
    {
        if (FPos >= FIn.size()) Fail(QStringLiteral("fim inesperado do arquivo."));
        const char c = FIn[FPos];
        if (!std::isalpha(uchar(c))) {
            ++FPos;
            switch (c) {
            case '\'': {
                const QByteArray hex = FIn.mid(FPos, 2);
                FPos += 2;
                bool ok = false;
                const int v = hex.toInt(&ok, 16);
                if (ok) {
                    if (St().Destination == Dest::LevelText) {
                        Skipping();
                        return;
                    }
                    Byte(uchar(v));
                }
                return;
            }
            case '\\':
            case '{':
            case '}':
                if (!Skipping()) Text(QString(QChar::fromLatin1(c)));
                return;
            case '~':
                if (!Skipping()) Text(QString(QChar::Nbsp));
                return;
            case '*':
                FStarred = true;
                return;
            case '\n':
            case '\r':
                if (St().Destination == Dest::Normal) EndParagraph(false);
                return;
            default: return;
            }
        }
        const qsizetype start = FPos;
        while (FPos < FIn.size() && std::isalpha(uchar(FIn[FPos])) && FPos - start < 32) ++FPos;
        const QByteArray word = FIn.mid(start, FPos - start);
        bool has = false;
        const int n = ReadNumber(has);
        if (FPos < FIn.size() && FIn[FPos] == ' ') ++FPos;
        const bool starred = FStarred;
        FStarred = false;
        Word(word, n, has, starred);
    }

    void Destination(Dest d)
    {
        Flush();
        St().Destination = d;
    }

    void Word(const QByteArray& w, int n, bool has, bool starred)
    {
        GroupState& st = St();
        if (w == "bin") {
            if (n < 0 || n > FIn.size() - FPos) Fail(QStringLiteral("dados binários (\\bin) além do fim do arquivo."));
            if (st.Destination == Dest::Pict) {
                if (FPicture.size() + n > RtfMaxPictureBytes) PictureTooLarge();
                FPicture.append(FIn.mid(FPos, n));
            }
            FPos += n;
            return;
        }
        if (st.Destination == Dest::Skip) return;
        if (w == "u") {
            if (FSkip > 0) {
                --FSkip;
                return;
            }
            Text(QString(QChar(ushort(n < 0 ? n + 65536 : n))));
            FSkip = st.Uc;
            return;
        }
        if (Skipping()) return;

        // Destinations.
        if (w == "fonttbl") return Destination(Dest::FontTable);
        if (w == "colortbl") {
            FColors.clear();
            return Destination(Dest::ColorTable);
        }
        if (w == "pict") {
            FPicture.clear();
            FHalf = -1;
            FPictureShown = false;
            FPicWGoal = FPicHGoal = 0;
            return Destination(Dest::Pict);
        }
        if (w == "field") {
            Flush();
            st.Field = true;
            return;
        }
        if (w == "fldinst") {
            FFieldInst.clear();
            return Destination(Dest::FldInst);
        }
        if (w == "fldrslt") {
            Flush();
            st.InResult = true;
            return;
        }
        if (w == "listtable") return Destination(Dest::ListTable);
        if (w == "listoverridetable") return Destination(Dest::ListOverrideTable);
        if (w == "leveltext" && st.Destination == Dest::ListTable) {
            FLevelText.clear();
            return Destination(Dest::LevelText);
        }
        if (st.Destination == Dest::ListTable) {
            if (w == "list") FCurrentList = ListDef();
            else if (w == "levelnfc") FCurrentList.Nfc = n;
            else if (w == "levelstartat") FCurrentList.Start = std::clamp(n, 0, 1000000);
            else if (w == "li") FCurrentList.Li = n;
            else if (w == "listid") FListIds[n] = FCurrentList;
            return;
        }
        if (st.Destination == Dest::ListOverrideTable) {
            if (w == "listid") FOverrideList = n;
            else if (w == "ls" && FListIds.contains(FOverrideList) && FListDefs.size() < 1000)
                FListDefs[n] = FListIds[FOverrideList];
            return;
        }
        if (st.Destination == Dest::Pict) {
            if (w == "pngblip" || w == "jpegblip") FPictureShown = true;
            else if (w == "picwgoal") FPicWGoal = n;
            else if (w == "pichgoal") FPicHGoal = n;
            return;
        }
        if (st.Destination == Dest::FontTable) {
            if (w == "f" && FFonts.size() < 4096) {
                FFontNumber = n;
                FFontName.clear();
            }
            return;
        }
        if (st.Destination == Dest::ColorTable) {
            if (w == "red") FRed = std::clamp(n, 0, 255);
            else if (w == "green") FGreen = std::clamp(n, 0, 255);
            else if (w == "blue") FBlue = std::clamp(n, 0, 255);
            FColorSet = true;
            return;
        }
        if (starred) {
            Destination(Dest::Skip);
            return;
        }
        if (st.Destination != Dest::Normal) return;
        if (w == "uc") {
            st.Uc = std::clamp(n, 0, 10);
            return;
        }
        // Destinations of text that is not shown.
        static const QList<QByteArray> hidden{"stylesheet", "info", "header", "footer", "headerl", "headerr", "footerl",
                                              "footerr", "footnote", "annotation", "object", "nonshppict", "pntext",
                                              "listtext", "xmlnstbl", "rsidtbl", "generator", "themedata"};
        if (hidden.contains(w)) return Destination(Dest::Skip);

        Flush();
        QTextCharFormat& f = st.Char;
        ParaState& p = st.Para;
        const bool on = !has || n != 0;
        if (w == "par") EndParagraph(false);
        else if (w == "cell") EndParagraph(true);
        else if (w == "row") {
            if (FTable) FRowEnded = true;
        } else if (w == "line") Text(QString(QChar::LineSeparator));
        else if (w == "tab") Text(QString(u'\t'));
        else if (w == "emdash") Text(QString(QChar(0x2014)));
        else if (w == "endash") Text(QString(QChar(0x2013)));
        else if (w == "bullet") Text(QString(QChar(0x2022)));
        else if (w == "lquote") Text(QString(QChar(0x2018)));
        else if (w == "rquote") Text(QString(QChar(0x2019)));
        else if (w == "ldblquote") Text(QString(QChar(0x201C)));
        else if (w == "rdblquote") Text(QString(QChar(0x201D)));
        else if (w == "plain") f = QTextCharFormat();
        else if (w == "b") f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        else if (w == "i") f.setFontItalic(on);
        else if (w == "ul") f.setFontUnderline(on);
        else if (w == "ulnone") f.setFontUnderline(false);
        else if (w == "strike") f.setFontStrikeOut(on);
        else if (w == "super") f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (w == "sub") f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        else if (w == "nosupersub") f.setVerticalAlignment(QTextCharFormat::AlignNormal);
        else if (w == "fs") {
            if (n > 0) f.setFontPointSize(std::min(n, 3276) / 2.0);
        } else if (w == "f") {
            if (FFonts.contains(n) && !FFonts[n].isEmpty()) f.setFontFamilies(QStringList{FFonts[n]});
        } else if (w == "cf") {
            if (n > 0 && n < int(FColors.size()) && FColors[n].isValid()) f.setForeground(FColors[n]);
        } else if (w == "pard") p = ParaState();
        else if (w == "ql") p.Align = 0;
        else if (w == "qc") p.Align = 1;
        else if (w == "qr") p.Align = 2;
        else if (w == "qj") p.Align = 3;
        else if (w == "li") p.Li = std::clamp(n, -100000, 100000);
        else if (w == "ri") p.Ri = std::clamp(n, -100000, 100000);
        else if (w == "fi") p.Fi = std::clamp(n, -100000, 100000);
        else if (w == "sb") p.Sb = std::clamp(n, 0, 100000);
        else if (w == "sa") p.Sa = std::clamp(n, 0, 100000);
        else if (w == "sl") p.Sl = std::clamp(n, 0, 10000);
        else if (w == "intbl") p.InTable = true;
        else if (w == "ls") p.Ls = n;
        else if (w == "trowd") {
            FRow = RowDef();
        } else if (w == "cellx") {
            if (FRow.Columns < RtfMaxTableColumns) ++FRow.Columns;
        } else if (w == "trgaph") FRow.Padding = std::clamp(n, 0, 15000);
        else if (w == "trspdl") FRow.Spacing = std::clamp(n, 0, 15000);
        else if (w == "brdrw") {
            FRow.Border = std::clamp(n, 0, 1500);
            if (p.BoxWidth >= 0) p.BoxBorder = FRow.Border;
        } else if (w == "absw") p.BoxWidth = std::clamp(n, 0, 100000);
        else if (w == "brsp") p.BoxPadding = std::clamp(n, 0, 15000);
    }

    const QByteArray& FIn;
    QTextDocument& FDoc;
    QTextCursor FCursor;
    qsizetype FPos = 0;
    std::vector<GroupState> FStack;
    QString FPending;
    int FSkip = 0;
    bool FStarred = false;

    QHash<int, QString> FFonts;
    int FFontNumber = 0;
    QString FFontName;
    std::vector<QColor> FColors;
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorSet = false;

    QByteArray FPicture;
    int FHalf = -1;
    bool FPictureShown = false;
    int FPicWGoal = 0, FPicHGoal = 0;
    int FImages = 0;

    QString FFieldInst;

    QHash<int, ListDef> FListIds;
    QHash<int, ListDef> FListDefs;
    QHash<int, QTextList*> FLists;
    ListDef FCurrentList;
    QString FLevelText;
    int FOverrideList = 0;

    RowDef FRow;
    QTextTable* FTable = nullptr;
    QTextFrame* FBox = nullptr;
    bool FBoxPar = false;
    int FTableRow = 0, FTableCol = 0;
    bool FRowEnded = false;
    qsizetype FCells = 0;
    qsizetype FBlocks = 0;
};

} // namespace

QByteArray WriteRtf(const QTextDocument& document) { return Writer(document).Run(); }

void ReadRtf(const QByteArray& rtf, QTextDocument& document)
{
    Reader(rtf, document).Run();
}

} // namespace platform::report
