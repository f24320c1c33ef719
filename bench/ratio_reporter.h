#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

struct RatioCheck {
    std::string subject;
    std::string baseline;
    double limit = 0;
};

// Reports on the console as usual and keeps each benchmark's time per iteration, so that the
// run can end by comparing pairs of benchmarks.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints time(subject) / time(baseline) for every pair and whether it stays within its
    // limit (a limit of 0 only prints); false when any pair is over its limit or missing.
    [[nodiscard]] bool CheckRatios(const std::vector<RatioCheck>& checks) const;

private:
    std::map<std::string, double> m_nanoseconds;
};

// Runs the benchmarks of this program and checks the pairs; the exit status of main.
int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<RatioCheck>& checks);
