/*
 * Extends the benchmark library's console reporter so that, after the runs, the time of one named
 * benchmark can be checked against another's. RunBenchmarksWithRatios runs every benchmark through
 * it and turns the ratio checks into the exit status.
 */
#include "ratio_reporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Only iteration runs that did iterate are kept, keyed by name. Aggregate runs are
        // skipped, and a later run of the same name replaces an earlier one.
        if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
            m_nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

bool RatioReporter::CheckRatios(const std::vector<RatioCheck>& checks) const
{
    bool within = true;
    for (const RatioCheck& check : checks) {
        const auto s = m_nanoseconds.find(check.subject);
        const auto b = m_nanoseconds.find(check.baseline);
        // A benchmark that was not run, or a baseline time of zero or less, counts as a failure.
        if (s == m_nanoseconds.end() || b == m_nanoseconds.end() || b->second <= 0) {
            std::printf("ratio %s / %s: not measured\n", check.subject.c_str(), check.baseline.c_str());
            within = false;
            continue;
        }
        const double ratio = s->second / b->second;
        // A limit of zero or less prints the ratio without judging it.
        if (check.limit <= 0) {
            std::printf("ratio %s / %s = %.2f\n", check.subject.c_str(), check.baseline.c_str(), ratio);
            continue;
        }
        const bool ok = ratio <= check.limit;
        std::printf("ratio %s / %s = %.2f (limit %.1f): %s\n", check.subject.c_str(), check.baseline.c_str(), ratio,
                    check.limit, ok ? "ok" : "OVER");
        within = within && ok;
    }
    return within;
}

int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<RatioCheck>& checks)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.CheckRatios(checks) ? 0 : 1;
}
