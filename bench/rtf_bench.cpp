// Rich text in RTF on a 50-page document with 20 tables and 10 pictures: writing and reading it,
// next to QTextDocument's own HTML round trip of the same document.
#include "platform/report/RtfDocument.h"

#include <QBuffer>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <benchmark/benchmark.h>

namespace {

using namespace platform::report;

void BuildDocument(QTextDocument& doc)
{
    QImage img(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x, y, (x * y) & 255));
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");

    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat plain;
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    // About 40 paragraphs a page.
    for (int p = 0; p < 2000; ++p) {
        c.insertBlock(justified, plain);
        c.insertText(QStringLiteral("Cláusula %1. ").arg(p), bold);
        c.insertText(QStringLiteral("O locatário se obriga a pagar o aluguel até o quinto dia útil de cada mês, "
                                    "no endereço do locador ou onde ele indicar."),
                     plain);
        if (p % 100 == 50) {
            QTextTableFormat tf;
            tf.setBorder(1);
            QTextTable* t = c.insertTable(5, 5, tf);
            for (int r = 0; r < 5; ++r)
                for (int col = 0; col < 5; ++col)
                    t->cellAt(r, col).firstCursorPosition().insertText(QStringLiteral("linha %1, coluna %2").arg(r).arg(col));
            c.setPosition(t->lastPosition() + 1);
        }
        if (p % 200 == 100) {
            const QString name = QStringLiteral("figura%1.png").arg(p);
            doc.addResource(QTextDocument::ImageResource, QUrl(name), png);
            c.insertImage(name);
        }
    }
}

void BM_RtfWrite(benchmark::State& state)
{
    QTextDocument doc;
    BuildDocument(doc);
    for (auto _ : state) benchmark::DoNotOptimize(WriteRtf(doc));
}
BENCHMARK(BM_RtfWrite)->Unit(benchmark::kMillisecond);

void BM_RtfRead(benchmark::State& state)
{
    QTextDocument doc;
    BuildDocument(doc);
    const QByteArray rtf = WriteRtf(doc);
    for (auto _ : state) {
        QTextDocument read;
        ReadRtf(rtf, read);
        benchmark::DoNotOptimize(read.characterCount());
    }
}
BENCHMARK(BM_RtfRead)->Unit(benchmark::kMillisecond);

void BM_HtmlWrite(benchmark::State& state)
{
    QTextDocument doc;
    BuildDocument(doc);
    for (auto _ : state) benchmark::DoNotOptimize(doc.toHtml());
}
BENCHMARK(BM_HtmlWrite)->Unit(benchmark::kMillisecond);

void BM_HtmlRead(benchmark::State& state)
{
    QTextDocument doc;
    BuildDocument(doc);
    const QString html = doc.toHtml();
    for (auto _ : state) {
        QTextDocument read;
        read.setHtml(html);
        benchmark::DoNotOptimize(read.characterCount());
    }
}
BENCHMARK(BM_HtmlRead)->Unit(benchmark::kMillisecond);

} // namespace
