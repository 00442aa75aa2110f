// What the traced routine shape adds to a call while tracing is off (the program's normal state):
// at most 50 ns over the same routine written plainly, measured side by side in one run.
#include "core/liblog.h"
#include "platform/base/traced.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace {

[[gnu::noinline]] int PlainRoutine(int x)
{
    benchmark::DoNotOptimize(x);
    return x + 1;
}

[[gnu::noinline]] int TracedRoutine(int x)
{
    return platform::traced(0, [&] {
        benchmark::DoNotOptimize(x);
        return x + 1;
    });
}

constexpr double MaxExtraNs = 50.0;
constexpr int Batch = 1000;

// The thread's own processor time: other processes on a busy machine do not count.
double ThreadNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

template <class F>
double BatchNs(F routine, int& x)
{
    const double start = ThreadNs();
    for (int i = 0; i < Batch; ++i) x = routine(x);
    benchmark::DoNotOptimize(x);
    return ThreadNs() - start;
}

// Each iteration times a batch of plain calls and a batch of traced calls, alternating, so both
// see the same machine load.
void BM_TracedCallOverheadTracingOff(benchmark::State& state)
{
    ordavo::SetTraceBlocked(true);
    int x = 0;
    double plain = 0, traced = 0;
    for (auto _ : state) {
        plain += BatchNs(PlainRoutine, x);
        traced += BatchNs(TracedRoutine, x);
    }
    const double calls = double(state.iterations()) * Batch;
    const double plainNs = plain / calls, tracedNs = traced / calls;
    state.counters["plain_ns"] = plainNs;
    state.counters["traced_ns"] = tracedNs;
    state.counters["extra_ns"] = tracedNs - plainNs;
    if (tracedNs - plainNs > MaxExtraNs) state.SkipWithError("a traced call costs more than 50 ns over a plain call");
}
BENCHMARK(BM_TracedCallOverheadTracingOff);

} // namespace
