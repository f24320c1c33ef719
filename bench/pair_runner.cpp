/*
 * Times the two sides of each comparison and checks how many times the subject takes of the
 * baseline. InProcess and AsProcess each wrap one side as a callable that returns the wall and CPU
 * seconds of a run. RunPairChecks calls the two callables of each PairCheck once to warm up, then
 * in alternating order, and takes the median of the per-pair ratios for each clock the check
 * names. RunToEnd serves AsProcess and callers that want a child's resource use, while
 * ResidentBytes and CheckMemoryGrowth measure and report memory apart from the timing.
 */
#include "pair_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "clock_reading.h"

// Handed to posix_spawnp so that each child gets this process's environment.
extern char** environ;

namespace {

double Seconds(clockid_t clock)
{
    return static_cast<double>(ClockNanoseconds(clock)) * 1e-9;
}

// Times repeat calls on both clocks and divides by repeat, so the times are per call: 40 calls in
// 0.02 s give 0.0005 s each.
RunTimes Measure(const std::function<void()>& work, int repeat)
{
    const double wall = Seconds(CLOCK_MONOTONIC);
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    for (int i = 0; i < repeat; ++i) work();
    return {(Seconds(CLOCK_MONOTONIC) - wall) / repeat, (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) / repeat};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: {1, 2, 4, 8} gives 3.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Of(const RunTimes& times, Clock clock)
{
    return clock == Clock::Cpu ? times.cpuSeconds : times.wallSeconds;
}

const char* NameOf(Clock clock)
{
    return clock == Clock::Cpu ? "CPU" : "wall";
}

}  // namespace

std::function<RunTimes()> InProcess(std::function<void()> work)
{
    // The repeat count lives in the closure, so it is settled on the first call and reused by
    // every later one.
    return [work = std::move(work), repeat = 0]() mutable {
        if (repeat == 0) {
            const RunTimes once = Measure(work, 1);
            constexpr double kRunSeconds = 0.02;
            // One run of 0.5 ms wall gives ceil(0.02 / 0.0005) = 40 repetitions, and one of 20 ms
            // or more gives 1. The 1e-9 floor keeps the division finite, and the clamp caps the
            // count at a million.
            repeat = static_cast<int>(std::clamp(std::ceil(kRunSeconds / std::max(once.wallSeconds, 1e-9)), 1.0, 1e6));
            return once;
        }
        return Measure(work, repeat);
    };
}

void RunToEnd(std::vector<std::string> words, rusage& usage)
{
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes to /dev/null so that its printing does not mix with the
    // report; standard error is left as it is.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // wait4 fills usage with the child's user and system time and peak memory; a signal or a
    // nonzero exit aborts the whole benchmark.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

std::function<RunTimes()> AsProcess(std::vector<std::string> words)
{
    return [words = std::move(words)] {
        const double wall = Seconds(CLOCK_MONOTONIC);
        rusage usage{};
        RunToEnd(words, usage);
        const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6; };
        // Wall time includes spawning and waiting, while the CPU time is the child's own, taken
        // from rusage.
        return RunTimes{Seconds(CLOCK_MONOTONIC) - wall, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
    };
}

bool RunPairChecks(const std::vector<PairCheck>& checks)
{
    bool within = true;
    for (const PairCheck& check : checks) {
        (void)check.runSubject();
        (void)check.runBaseline();
        std::vector<RunTimes> subject, baseline;
        for (int pair = 0; pair < check.pairs; ++pair) {
            // Alternating which side goes first spreads any cost of going first or second over
            // both sides.
            if (pair % 2 == 0) {
                subject.push_back(check.runSubject());
                baseline.push_back(check.runBaseline());
            } else {
                baseline.push_back(check.runBaseline());
                subject.push_back(check.runSubject());
            }
        }
        for (const Clock clock : check.clocks) {
            std::vector<double> ratios, subjectTimes, baselineTimes;
            for (std::size_t i = 0; i < subject.size(); ++i) {
                // Ratios are taken pair by pair rather than from the medians; the 1e-12 floor
                // avoids dividing by a zero baseline time.
                ratios.push_back(Of(subject[i], clock) / std::max(Of(baseline[i], clock), 1e-12));
                subjectTimes.push_back(Of(subject[i], clock));
                baselineTimes.push_back(Of(baseline[i], clock));
            }
            const double ratio = Median(ratios);
            // A limit of zero or less only reports the ratio and never fails the check.
            const bool ok = check.limit <= 0 || ratio <= check.limit;
            std::printf("%s / %s, %s: %.3f ms / %.3f ms, ratio %.2f", check.subject.c_str(), check.baseline.c_str(),
                        NameOf(clock), Median(subjectTimes) * 1e3, Median(baselineTimes) * 1e3, ratio);
            if (check.limit > 0) std::printf(" (limit %.2f, median of %d pairs): %s", check.limit, check.pairs, ok ? "ok" : "OVER");
            std::printf("\n");
            std::fflush(stdout);
            within = within && ok;
        }
    }
    return within;
}

std::size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    // The second field of statm is the resident size in pages, so multiplying by the page size
    // gives bytes.
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool CheckMemoryGrowth(const std::string& what, long long growthBytes, long long limitBytes)
{
    const bool ok = growthBytes <= limitBytes;
    std::printf("%s: resident memory grew %lld bytes (limit %lld): %s\n", what.c_str(), growthBytes, limitBytes,
                ok ? "ok" : "OVER");
    std::fflush(stdout);
    return ok;
}

void PrintBenchmarkPreamble(const char* program)
{
    std::printf("%s: ratios are medians over alternated pairs, each side warmed up first, so every file read "
                "below is served from the page cache.\n",
                program);
    std::fflush(stdout);
}
