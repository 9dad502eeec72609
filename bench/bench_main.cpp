// Runs every benchmark: Google Benchmark's report on standard error, the
// figures that matter on standard output (rows of docs/performance.md's table).
#include <benchmark/benchmark.h>

#include <iostream>

#include "summary_reporter.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    veltra::SummaryReporter reporter(std::cout);
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
