// Filling a 10-page RTF template with 300 tags and a 100-row detail block (ReplaceFlags), next to
// one plain QString::replace per tag over the same text. The target is under 100 ms a merge.
#include "ui/libRTFMerge.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

constexpr int TagCount = 300;
constexpr int DetailRows = 100;

QString Tag(int i)
{
    return QStringLiteral("#CONTRATO.CAMPO_%1#").arg(i, 3, 10, QLatin1Char('0'));
}

// About 40 paragraphs a page, each with formatting codes; every tag used once or twice, some in
// their width forms, and a detail block in the middle.
QString Template()
{
    QString text = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\n");
    for (int p = 0; p < 400; ++p) {
        text += QStringLiteral("\\pard\\qj\\f0\\fs20 {\\b Cl\\'e1usula %1.} O locat\\'e1rio se obriga a pagar o aluguel "
                               "at\\'e9 o quinto dia \\'fatil de cada m\\'eas, no endere\\'e7o do locador. ")
                    .arg(p);
        if (p % 2 == 0) text += Tag((p / 2) % TagCount) + u' ';
        if (p % 7 == 0) text += Tag((p * 3) % TagCount) + QStringLiteral("D020 ");
        text += QStringLiteral("\\par\n");
        if (p == 200)
            text += QStringLiteral("#INICIO_ITEM#\\pard #CONTRATO.ITEM.DESCRICAO#E030 #CONTRATO.ITEM.VALOR#D012"
                                   "\\par\n#FIM_ITEM#");
    }
    return text + u'}';
}

void Fill(ordavo::TOvRTFMerge& merge)
{
    for (int i = 0; i < TagCount; ++i)
        merge.AddFlag(QStringLiteral("Campo %1").arg(i), Tag(i), QStringLiteral("Valor do campo %1").arg(i));
    merge.AddReplaceArg(2, QString(), QString());
    merge.AddReplaceArg(3, QStringLiteral("ITEM"), QString());
    for (int r = 0; r < DetailRows; ++r) {
        merge.AddReplaceArg(1, QString(), QString());
        merge.AddFlag(QStringLiteral("Descrição"), QStringLiteral("#CONTRATO.ITEM.DESCRICAO#"),
                      QStringLiteral("Item número %1").arg(r));
        merge.AddFlag(QStringLiteral("Valor"), QStringLiteral("#CONTRATO.ITEM.VALOR#"), QStringLiteral("%1,00").arg(r * 10));
    }
    merge.AddReplaceArg(2, QString(), QString());
}

void BM_RtfReplaceFlags(benchmark::State& state)
{
    const QString text = Template();
    ordavo::TOvRTFMerge merge;
    Fill(merge);
    for (auto _ : state) {
        merge.DocumentText = text;
        merge.ReplaceFlags();
        benchmark::DoNotOptimize(merge.DocumentText);
    }
    state.counters["kB"] = double(text.size()) / 1024;
}
BENCHMARK(BM_RtfReplaceFlags)->Unit(benchmark::kMillisecond);

void BM_RtfPlainReplacePerTag(benchmark::State& state)
{
    const QString text = Template();
    QStringList tags, values;
    for (int i = 0; i < TagCount; ++i) {
        tags << Tag(i);
        values << QStringLiteral("Valor do campo %1").arg(i);
    }
    for (auto _ : state) {
        QString out = text;
        for (int i = 0; i < TagCount; ++i) out.replace(tags[i], values[i]);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_RtfPlainReplacePerTag)->Unit(benchmark::kMillisecond);

} // namespace
