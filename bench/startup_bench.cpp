// Start-up and trace costs: the start form must be up well under a second, and a traced call with
// tracing off must cost next to nothing.
#include "BenchFirebird.h"
#include "app/libApplication.h"
#include "core/libApplication.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "platform/base/traced.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

int TracedWork(int x)
{
    return platform::traced(0, [&] { return x + 1; });
}

void BM_TracedCallTracingOff(benchmark::State& state)
{
    ordavo::SetTraceBlocked(true);
    int x = 0;
    for (auto _ : state) benchmark::DoNotOptimize(x = TracedWork(x));
}
BENCHMARK(BM_TracedCallTracingOff);

void BM_TracedCallTracingOn(benchmark::State& state)
{
    ordavo::SetTraceBlocked(false);
    int x = 0;
    for (auto _ : state) benchmark::DoNotOptimize(x = TracedWork(x));
    ordavo::SetTraceBlocked(true);
    ordavo::TraceReset();
}
BENCHMARK(BM_TracedCallTracingOn);

void BM_ApplicationStart(benchmark::State& state)
{
    // The run's installation: its Firebird root is the one the database benchmarks use.
    ordavo::FileSetExeDir(benchfb::Installation() + QStringLiteral("/Bin"));
    ordavo::SetParams({QStringLiteral("PDV"), QStringLiteral("SECURE")});
    for (auto _ : state) {
        std::unique_ptr<QWidget> form = ordavo::ApplicationStart();
        form->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.get());
    }
    ordavo::SetParams({});
}
BENCHMARK(BM_ApplicationStart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const int child = benchfb::RunModeChild(); child >= 0) return child;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
