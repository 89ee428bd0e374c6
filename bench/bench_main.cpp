// The benchmarks build the real main window, so they need an application: on
// the offscreen platform unless QT_QPA_PLATFORM names another, which the
// processes started in a role inherit. Started with a role, the program
// measures one start-up or one design in a process of its own.
#include "bench_processes.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const std::optional<int> code = lorvane::bench::runRole(argc, argv))
        return *code;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
