#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

namespace veltra {

// Google Benchmark's console report, then the figures that matter as rows of
// one table (figure, measured, the limit it is measured against) on `table`,
// the ratios between benchmarks worked out, since they are what the figures
// mean: a frame against its floor, against QPainter, against the screen.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(std::ostream& table) : table_(table) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        double nanoseconds;
        benchmark::UserCounters counters;
    };

    const Figure* Find(const std::string& name) const;

    std::ostream& table_;
    std::map<std::string, Figure> figures_;
};

}  // namespace veltra
