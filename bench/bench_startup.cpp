// Start-up: from starting the program to its notice shown, against a bare Qt
// program showing a dialog of the notice's size and against a plain Qt window
// of as many widgets with that dialog on top, in turn in one loop; and the
// memory of a full design against an empty one.
#include "bench_processes.h"

#include <benchmark/benchmark.h>

using namespace lorvane::bench;

namespace {

void BM_StartUpToNotice(benchmark::State& state)
{
    double mainWindow = 0, bare = 0, plain = 0;
    for (auto _ : state) {
        const double b = measureInRole(QStringLiteral("start-bare-dialog"));
        const double p = measureInRole(QStringLiteral("start-plain-window"));
        const double m = measureInRole(QStringLiteral("start-main-window"));
        if (b < 0 || p < 0 || m < 0) {
            state.SkipWithError("a start-up did not show its window");
            return;
        }
        bare += b;
        plain += p;
        mainWindow += m;
        state.SetIterationTime(m);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["bare_dialog_ms"] = 1e3 * bare / rounds;
    state.counters["ratio"] = mainWindow / bare;
    state.counters["plain_window_ms"] = 1e3 * plain / rounds;
    state.counters["plain_window_ratio"] = mainWindow / plain;
}

void BM_MemoryOfADesign(benchmark::State& state)
{
    double full = 0, empty = 0;
    for (auto _ : state) {
        full = measureInRole(QStringLiteral("full-design"));
        empty = measureInRole(QStringLiteral("empty-design"));
        if (full < 0 || empty < 0) {
            state.SkipWithError("a design could not be measured");
            return;
        }
    }
    state.counters["full_design_MB"] = full;
    state.counters["empty_design_MB"] = empty;
}

} // namespace

BENCHMARK(BM_StartUpToNotice)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryOfADesign)->Iterations(1)->Unit(benchmark::kMillisecond);
