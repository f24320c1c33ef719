#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// What one run of one side of a comparison took.
struct RunTimes {
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

enum class Clock { Cpu, Wall };

// A side done in this process. The work is repeated within each run until the run lasts about
// 20 ms, so that the clocks' resolution does not matter; the times are per repetition. The
// repetition count is settled on the first (warm-up) run.
[[nodiscard]] std::function<RunTimes()> InProcess(std::function<void()> work);

// A side that is one run of a program, its output thrown away: the wall time from its start to
// its end and the CPU time it took, user and system.
[[nodiscard]] std::function<RunTimes()> AsProcess(std::vector<std::string> words);

// Runs a program to its end, its output thrown away; its resource use, or an abort when it
// cannot be started or fails.
struct rusage;
void RunToEnd(std::vector<std::string> words, rusage& usage);

// Two ways to do comparable work, and how many times the subject may take of the baseline.
struct PairCheck {
    std::string subject;
    std::string baseline;
    std::function<RunTimes()> runSubject;
    std::function<RunTimes()> runBaseline;
    std::vector<Clock> clocks{Clock::Cpu};  // each ratio checked against the limit
    double limit = 0;
    int pairs = 9;
};

// Runs each side once to warm up (files then come from the page cache), then the given number
// of pairs, alternating which side goes first, and compares the median of the per-pair ratios
// with the limit. Prints a line per clock with the ratio and the limit; false when any ratio
// is over its limit.
[[nodiscard]] bool RunPairChecks(const std::vector<PairCheck>& checks);

// The process's resident memory, in bytes.
[[nodiscard]] std::size_t ResidentBytes();

// Prints how much the resident memory grew and its limit; false when over it.
[[nodiscard]] bool CheckMemoryGrowth(const std::string& what, long long growthBytes, long long limitBytes);

// The line every benchmark program starts with, saying where the file reads come from.
void PrintBenchmarkPreamble(const char* program);
