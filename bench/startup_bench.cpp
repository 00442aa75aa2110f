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
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <mutex>
#include <vector>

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

// Error entries of the trace facility since the last look (from any thread).
QStringList& LoggedErrors()
{
    static QStringList errors;
    return errors;
}

std::mutex& LoggedErrorsLock()
{
    static std::mutex lock;
    return lock;
}

void WatchLoggedErrors()
{
    ordavo::SetTraceMemo([](const QString& text) {
        const std::lock_guard<std::mutex> g(LoggedErrorsLock());
        LoggedErrors() << text;
    });
}

// A benchmark that logged an error (in its set-up or while timed) fails: it timed an error path,
// not the work. The first entry and their number go with its result.
class TErrorCheckingReporter : public benchmark::ConsoleReporter {
public:
    bool Failed = false;

    void ReportRuns(const std::vector<Run>& reports) override
    {
        QStringList errors;
        {
            const std::lock_guard<std::mutex> g(LoggedErrorsLock());
            errors.swap(LoggedErrors());
        }
        std::vector<Run> runs = reports;
        if (!errors.isEmpty()) {
            Failed = true;
            const QString first = errors.first().simplified().left(300);
            for (Run& run : runs) {
                run.error_occurred = true;
                run.error_message = QStringLiteral("%1 error(s) logged; the first: %2").arg(errors.size()).arg(first).toStdString();
            }
        }
        ConsoleReporter::ReportRuns(runs);
        WatchLoggedErrors(); // a start-up benchmark may have put its own memo in place
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const int child = benchfb::RunModeChild(); child >= 0) return child;
    benchmark::Initialize(&argc, argv);
    WatchLoggedErrors();
    TErrorCheckingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed ? 1 : 0;
}
