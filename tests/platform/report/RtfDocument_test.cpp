#include "platform/report/RtfDocument.h"

#include "support/required.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

using namespace platform::report;
using namespace Qt::StringLiterals;

namespace {

QByteArray Picture(const char* format, QColor colour)
{
    QImage img(6, 4, QImage::Format_RGB32);
    img.fill(colour);
    img.setPixel(1, 1, qRgb(1, 2, 3));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

// One line per fragment, block and cell: what a reader must bring back.
QString Describe(const QTextDocument& doc);

void DescribeFrame(const QTextDocument& doc, QTextFrame* frame, QStringList& out, const QString& indent)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            const QTextTableFormat tf = table->format();
            out << indent + u"table %1x%2 border %3 spacing %4 padding %5"_s.arg(table->rows())
                                .arg(table->columns())
                                .arg(tf.border())
                                .arg(tf.cellSpacing())
                                .arg(tf.cellPadding());
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c) {
                    out << indent + u" cell %1,%2"_s.arg(r).arg(c);
                    const QTextTableCell cell = table->cellAt(r, c);
                    for (auto ci = cell.begin(); !ci.atEnd(); ++ci)
                        if (!ci.currentFrame()) {
                            out << indent + u"  block "_s + ci.currentBlock().text();
                        }
                }
            continue;
        }
        if (it.currentFrame()) {
            const QTextFrameFormat ff = it.currentFrame()->frameFormat();
            out << indent + u"box width %1 border %2 padding %3"_s.arg(ff.width().rawValue())
                                .arg(ff.border())
                                .arg(ff.padding());
            DescribeFrame(doc, it.currentFrame(), out, indent + u"  "_s);
            continue;
        }
        const QTextBlock b = it.currentBlock();
        const QTextBlockFormat bf = b.blockFormat();
        QString line = indent + u"block align %1 li %2 ri %3 fi %4 sb %5 sa %6"_s.arg(int(bf.alignment()))
                           .arg(bf.leftMargin())
                           .arg(bf.rightMargin())
                           .arg(bf.textIndent())
                           .arg(bf.topMargin())
                           .arg(bf.bottomMargin());
        if (QTextList* l = b.textList()) line += u" list %1 indent %2"_s.arg(int(l->format().style())).arg(l->format().indent());
        out << line;
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextCharFormat cf = f.fragment().charFormat();
            QString d = indent + u"  \""_s + f.fragment().text() + u"\""_s;
            if (cf.isImageFormat()) {
                const QTextImageFormat im = cf.toImageFormat();
                const QVariant res = const_cast<QTextDocument&>(doc).resource(QTextDocument::ImageResource, QUrl(im.name()));
                d += u" image %1 bytes w %2 h %3"_s.arg(QString::fromLatin1(res.toByteArray().toHex()))
                         .arg(im.width())
                         .arg(im.height());
            }
            d += u" family %1 size %2 bold %3 italic %4 ul %5 strike %6 valign %7 colour %8 link %9"_s
                     .arg(cf.fontFamilies().toStringList().join(u','))
                     .arg(cf.fontPointSize())
                     .arg(cf.fontWeight() >= QFont::Bold)
                     .arg(cf.fontItalic())
                     .arg(cf.fontUnderline())
                     .arg(cf.fontStrikeOut())
                     .arg(int(cf.verticalAlignment()))
                     .arg(cf.hasProperty(QTextFormat::ForegroundBrush) ? cf.foreground().color().name() : QString())
                     .arg(cf.isAnchor() ? cf.anchorHref() : QString());
            out << d;
        }
    }
}

QString Describe(const QTextDocument& doc)
{
    QStringList out;
    DescribeFrame(doc, doc.rootFrame(), out, QString());
    return out.join(u'\n');
}

// A document as the text editor makes it: every format, a list, a table, two pictures and a link.
void BuildEditorDocument(QTextDocument& doc, const QByteArray& png, const QByteArray& jpeg)
{
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontFamilies(QStringList{u"DejaVu Sans"_s});
    bold.setFontPointSize(14);
    c.insertText(u"Contrato de locação {SP} \\ LTDA "_s, bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    italic.setForeground(QColor(200, 10, 30));
    c.insertText(u"itálico"_s, italic);
    QTextCharFormat under;
    under.setFontUnderline(true);
    under.setFontStrikeOut(true);
    c.insertText(u" riscado\tcom tab"_s, under);
    QTextCharFormat sup;
    sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(u"2"_s, sup);
    QTextCharFormat sub;
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    sub.setFontFamilies(QStringList{u"Liberation Serif"_s});
    c.insertText(u"i"_s, sub);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(6);
    centred.setBottomMargin(12);
    c.insertBlock(centred, QTextCharFormat());
    c.insertText(u"Centralizado — “aspas” € 😀"_s);
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    justified.setLeftMargin(20);
    justified.setRightMargin(10);
    justified.setTextIndent(-8);
    c.insertBlock(justified, QTextCharFormat());
    c.insertText(u"Justificado com recuo"_s);

    QTextBlockFormat plain;
    c.insertBlock(plain, QTextCharFormat());
    QTextListFormat numbered;
    numbered.setStyle(QTextListFormat::ListDecimal);
    numbered.setIndent(1);
    c.createList(numbered);
    c.insertText(u"primeiro item"_s);
    c.insertBlock();
    c.insertText(u"segundo item"_s);
    c.insertBlock(plain, QTextCharFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListSquare);
    bullets.setIndent(2);
    c.createList(bullets);
    c.insertText(u"marcador"_s);

    c.insertBlock(plain, QTextCharFormat());
    c.insertText(u"Antes da tabela"_s);
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setCellSpacing(2);
    tf.setCellPadding(4);
    QTextTable* table = c.insertTable(2, 2, tf);
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 2; ++col) {
            QTextCursor cc = table->cellAt(r, col).firstCursorPosition();
            cc.insertText(u"linha %1, coluna %2"_s.arg(r).arg(col));
        }
    QTextCursor cc = table->cellAt(1, 1).lastCursorPosition();
    cc.insertBlock();
    cc.insertText(u"segunda linha da célula"_s, bold);
    c.setPosition(table->lastPosition() + 1);
    c.insertText(u"Depois da tabela "_s);

    doc.addResource(QTextDocument::ImageResource, QUrl(u"figura.png"_s), png);
    QTextImageFormat image;
    image.setName(u"figura.png"_s);
    image.setWidth(30);
    image.setHeight(20);
    c.insertImage(image);
    doc.addResource(QTextDocument::ImageResource, QUrl(u"foto.jpg"_s), jpeg);
    QTextImageFormat photo;
    photo.setName(u"foto.jpg"_s);
    c.insertImage(photo);

    QTextFrameFormat box;
    box.setWidth(200);
    box.setBorder(1);
    box.setPadding(3);
    QTextFrame* frame = c.insertFrame(box);
    c.insertText(u"caixa de texto"_s, bold);
    c.insertBlock(centred, QTextCharFormat());
    c.insertText(u"segunda linha da caixa"_s);
    c.setPosition(frame->lastPosition() + 1);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(u"https://exemplo.com.br/a?b=1&c=2"_s);
    link.setFontUnderline(true);
    link.setForeground(QColor(0, 0, 255));
    c.insertText(u"visite o sítio"_s, link);
    c.insertText(u" fim"_s, QTextCharFormat());
}

TEST(RtfDocument, WhatItWritesReadsBackUnchangedAndWritesTheSameBytes)
{
    const QByteArray png = Picture("PNG", Qt::green);
    const QByteArray jpeg = Picture("JPEG", Qt::yellow);
    QTextDocument original;
    BuildEditorDocument(original, png, jpeg);

    const QByteArray rtf = WriteRtf(original);
    for (char ch : rtf) ASSERT_TRUE(uchar(ch) < 128) << "the writer must write ASCII only";
    QTextDocument read;
    ReadRtf(rtf, read);
    EXPECT_EQ(Describe(read).toStdString(), Describe(original).toStdString());
    EXPECT_EQ(read.toPlainText(), original.toPlainText());
    EXPECT_EQ(WriteRtf(read), rtf);

    const QString described = Describe(read);
    EXPECT_TRUE(described.contains(QString::fromLatin1(png.toHex()))) << "PNG bytes kept";
    EXPECT_TRUE(described.contains(QString::fromLatin1(jpeg.toHex()))) << "JPEG bytes kept";
    EXPECT_TRUE(rtf.contains("\\pngblip") && rtf.contains("\\jpegblip"));
    EXPECT_TRUE(described.contains(u"box width 200 border 1 padding 3\n  block align 1"_s)) << "text box kept";
    EXPECT_TRUE(rtf.contains("HYPERLINK \"https://exemplo.com.br/a?b=1&c=2\""));
}

TEST(RtfDocument, ImageGivenAsQImageIsWrittenAsPng)
{
    QTextDocument doc;
    QImage img(3, 3, QImage::Format_ARGB32);
    img.fill(Qt::red);
    doc.addResource(QTextDocument::ImageResource, QUrl(u"mem"_s), img);
    QTextCursor(&doc).insertImage(u"mem"_s);
    QTextDocument read;
    ReadRtf(WriteRtf(doc), read);
    const QTextImageFormat f = read.begin().begin().fragment().charFormat().toImageFormat();
    ASSERT_TRUE(f.isValid());
    const QImage back = QImage::fromData(read.resource(QTextDocument::ImageResource, QUrl(f.name())).toByteArray());
    ASSERT_EQ(back.size(), QSize(3, 3));
    EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::red));
}

TEST(RtfDocument, ReadsTextOfOtherWriters)
{
    struct Case {
        const char* rtf;
        QString text;
    } cases[] = {
        {R"({\rtf1\ansi\ansicpg1252 \'e7})", u"ç"_s},
        {R"({\rtf1\ansi \u231?})", u"ç"_s},
        {R"({\rtf1\ansi\uc2 a\u231\'e7\'e7b})", u"açb"_s},
        {R"({\rtf1\ansi\uc0 \u-10179\u-8704 !})", u"😀!"_s},
        {R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80 \'93x\'94})", u"café € “x”"_s},
        {R"({\rtf1{\*\generator Outro 1.0;}{\*\unknowngroup {nested} text}vis\'edvel})", u"visível"_s},
        {R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title Título}}corpo})", u"corpo"_s},
        {"{\\rtf1 um\\par dois\\line tr\\{\\}\\\\s}", u"um\ndois\ntr{}\\s"_s},
        {R"({\rtf1{\fonttbl{\f0\fnil\fcharset0 Arial;}}\f0\fs24 texto\par})", u"texto\n"_s},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        ReadRtf(QByteArray(c.rtf), doc);
        EXPECT_EQ(doc.toPlainText(), c.text) << c.rtf;
    }
}

TEST(RtfDocument, EscapesWhatBreaksRtfText)
{
    EXPECT_EQ(RtfEscape(u"ACME {SP} \\ LTDA"_s), u"ACME \\{SP\\} \\\\ LTDA"_s);
    EXPECT_EQ(RtfEscape(u"ação"_s), u"a\\u231?\\u227?o"_s);
    EXPECT_EQ(RtfEscape(u"€"_s), u"\\u8364?"_s);
    EXPECT_EQ(RtfEscape(u"\uFFFF"_s), u"\\u-1?"_s);

    // An escaped value placed in a document body reads back as it was.
    const QString name = u"ACME {SP} \\ LTDA — Ação"_s;
    QTextDocument doc;
    ReadRtf("{\\rtf1\\ansi " + RtfEscape(name).toLatin1() + "}", doc);
    EXPECT_EQ(doc.toPlainText(), name);
}

TEST(RtfDocument, IndependentReaderShowsTheWrittenText)
{
    const QString unrtf = QStandardPaths::findExecutable(u"unrtf"_s);
    ORDAVO_REQUIRE(!unrtf.isEmpty(), "unrtf is not installed (Debian package unrtf)");
    QTextDocument doc;
    BuildEditorDocument(doc, Picture("PNG", Qt::blue), Picture("JPEG", Qt::white));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(u"doc.rtf"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WriteRtf(doc));
    f.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(unrtf, {u"--text"_s, f.fileName()});
    ASSERT_TRUE(p.waitForFinished(9000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Its text output shows characters outside ASCII as "?" and a link as its address.
    for (const QString& expected : {u"Contrato de loca??o {SP} \\ LTDA"_s, u"it?lico"_s, u"Centralizado"_s,
                                    u"Justificado com recuo"_s, u"primeiro item"_s, u"linha 1, coluna 1"_s,
                                    u"segunda linha da c?lula"_s, u"https://exemplo.com.br/a?b=1&c=2"_s,
                                    u"Depois da tabela"_s, u"caixa de texto"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

TEST(RtfDocument, HostileInputGivesAClearError)
{
    const QByteArray deep = "{\\rtf1 " + QByteArray(10000, '{') + "x" + QByteArray(10000, '}') + "}";
    const QByteArray hugeBin = "{\\rtf1 {\\pict\\pngblip\\bin2000000000 abc}}";
    QByteArray hugePicture = "{\\rtf1 {\\pict\\pngblip ";
    hugePicture += QByteArray(2 * RtfMaxPictureBytes + 2, 'a');
    hugePicture += "}}";
    QByteArray hugeInput = "{\\rtf1 ";
    hugeInput += QByteArray(RtfMaxInputBytes, 'x');
    hugeInput += "}";
    QByteArray manyParagraphs = "{\\rtf1 ";
    for (int i = 0; i <= RtfMaxParagraphs; ++i) manyParagraphs += "\\par ";
    manyParagraphs += "}";
    struct Case {
        const char* name;
        QByteArray rtf;
        QString message;
    } cases[] = {
        {"too many paragraphs", manyParagraphs, u"parágrafos e células demais"_s},
        {"not rtf", "<html>", u"não começa"_s},
        {"missing closing brace", "{\\rtf1 {\\b texto}", u"chaves desbalanceadas"_s},
        {"extra closing brace", "{\\rtf1 texto}}", u""_s},
        {"nesting thousands deep", deep, u"aninhados demais"_s},
        {"huge bin", hugeBin, u"\\bin"_s},
        {"huge picture", hugePicture, u"imagem grande demais"_s},
        {"huge input", hugeInput, u"grande demais"_s},
        {"cut control word", "{\\rtf1 \\", u"fim inesperado"_s},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        if (c.message.isEmpty()) {
            // Trailing bytes after the document are ignored: best effort.
            EXPECT_NO_THROW(ReadRtf(c.rtf, doc)) << c.name;
            continue;
        }
        try {
            ReadRtf(c.rtf, doc);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ERtfError& e) {
            EXPECT_TRUE(e.message().startsWith(u"Arquivo RTF"_s)) << c.name << ": " << e.what();
            EXPECT_TRUE(e.message().contains(c.message)) << c.name << ": " << e.what();
        }
    }
}

TEST(RtfDocument, HostileTablesAndSizesStayBounded)
{
    // Many columns and rows: the columns are capped, and so are the cells.
    QByteArray wide = "{\\rtf1 \\trowd";
    for (int i = 0; i < 5000; ++i) wide += "\\cellx" + QByteArray::number(i * 10);
    wide += "\\pard\\intbl a\\cell\\row}";
    QTextDocument doc;
    ReadRtf(wide, doc);
    auto* table = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(0));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->columns(), RtfMaxTableColumns);

    QByteArray rows = "{\\rtf1 \\trowd\\cellx100";
    for (int i = 0; i <= RtfMaxTableCells; ++i) rows += "\\pard\\intbl\\cell\\row";
    rows += "}";
    try {
        ReadRtf(rows, doc);
        ADD_FAILURE() << "no error";
    } catch (const ERtfError& e) {
        EXPECT_TRUE(e.message().contains(u"células demais"_s)) << e.what();
    }

    // Absurd sizes are clamped, not obeyed.
    ReadRtf("{\\rtf1 \\fs99999999999 a{\\pict\\pngblip\\picwgoal2147483647 " + Picture("PNG", Qt::red).toHex() + "}}",
            doc);
    EXPECT_LE(doc.begin().begin().fragment().charFormat().fontPointSize(), 1638.0);
}

} // namespace
