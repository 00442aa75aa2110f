// Formatting routines that run on hot paths: every trace line stamps the date and time.
#include "platform/base/FormatSettings.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FormatDateTimeTraceStamp(benchmark::State& state)
{
    const QDateTime now(QDate(2025, 3, 5), QTime(14, 7, 9, 45));
    const QString pattern = QStringLiteral("dd/mm/yyyy - hh:nn:ss");
    for (auto _ : state) benchmark::DoNotOptimize(platform::FormatDateTime(pattern, now));
}
BENCHMARK(BM_FormatDateTimeTraceStamp);

void BM_FormatDateTimeLongDate(benchmark::State& state)
{
    const QDateTime now(QDate(2025, 3, 5), QTime(14, 7, 9, 45));
    const QString pattern = QStringLiteral("dddddd tt");
    for (auto _ : state) benchmark::DoNotOptimize(platform::FormatDateTime(pattern, now));
}
BENCHMARK(BM_FormatDateTimeLongDate);

void BM_FormatFloatThousands(benchmark::State& state)
{
    const QString pattern = QStringLiteral("#,##0.00");
    double v = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::FormatFloat(pattern, v));
        v += 0.01;
    }
}
BENCHMARK(BM_FormatFloatThousands);

} // namespace
