// Start-up to the first painted main window, against a toolkit application that shows one
// plain main window. Each run is a new process with a fresh, empty home folder (no stored
// settings, no recent files), on the offscreen platform.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "clock_reading.h"
#include "pair_runner.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The probes are built beside this program.
fs::path ProbePath(const char* name)
{
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// This process's environment with the home and settings folders replaced and the offscreen
// platform chosen.
std::vector<std::string> ProbeEnvironment(const fs::path& home)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        const std::string name = text.substr(0, text.find('='));
        if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "QT_QPA_PLATFORM") variables.push_back(text);
    }
    variables.push_back("HOME=" + home.string());
    variables.push_back("XDG_CONFIG_HOME=" + (home / ".config").string());
    variables.push_back("QT_QPA_PLATFORM=offscreen");
    return variables;
}

// What the probe writes until it ends; false if it is still running after the time allowed.
bool ReadAll(int descriptor, std::string& text)
{
    constexpr int kAllowedMilliseconds = 30'000;
    pollfd waiting{descriptor, POLLIN, 0};
    char buffer[256];
    while (poll(&waiting, 1, kAllowedMilliseconds) > 0) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count <= 0) return true;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return false;
}

// One run of a probe: wall time from just before the spawn to the probe's first paint, and
// the probe's own CPU time up to then.
RunTimes RunProbe(const fs::path& probe, const char* option = nullptr)
{
    char folderName[] = "/tmp/korvel-startup-XXXXXX";
    if (mkdtemp(folderName) == nullptr) throw std::runtime_error("cannot make a home folder");
    const fs::path home = folderName;
    fs::create_directory(home / ".config");
    const fs::path errors = home / "stderr.txt";

    std::vector<std::string> variables = ProbeEnvironment(home);
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = probe.string();
    std::string given = option != nullptr ? option : "";
    char* arguments[] = {program.data(), option != nullptr ? given.data() : nullptr, nullptr};

    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const long long spawned = ClockNanoseconds(CLOCK_MONOTONIC);
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (failure != 0) {
        close(output[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(failure));
    }
    std::string report;
    const bool ended = ReadAll(output[0], report);
    close(output[0]);
    // A probe that never paints is stopped rather than waited for.
    if (!ended) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    long long painted = 0;
    long long cpu = 0;
    std::istringstream fields(report);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !(fields >> painted >> cpu)) {
        std::ifstream stream(errors);
        const std::string said((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        fs::remove_all(home);
        throw std::runtime_error(program + " did not report its first paint:\n" + said);
    }
    fs::remove_all(home);
    return {static_cast<double>(painted - spawned) * 1e-9, static_cast<double>(cpu) * 1e-9};
}

}  // namespace

int main()
{
    PrintBenchmarkPreamble("startup_bench");
    try {
        const fs::path korvel = ProbePath("korvel_startup_probe");
        const fs::path bare = ProbePath("bare_window_probe");
        // The bare window draws no text; the first text starts the font system, which by itself
        // costs more than a fifth of the bare window's start-up. The window with one line of
        // text shows what any window that draws text costs.
        PairCheck againstBare{"korvel start-up to first paint", "bare main window to first paint",
                              [korvel] { return RunProbe(korvel); }, [bare] { return RunProbe(bare); }};
        againstBare.clocks = {Clock::Cpu, Clock::Wall};
        againstBare.limit = 2.2;
        againstBare.pairs = 21;
        PairCheck againstText{"korvel start-up to first paint", "main window with one line of text to first paint",
                              [korvel] { return RunProbe(korvel); }, [bare] { return RunProbe(bare, "--text"); }};
        againstText.clocks = {Clock::Cpu, Clock::Wall};
        againstText.limit = 1.6;
        againstText.pairs = 21;
        // A window of the editor's size with a menu bar, a list and a status message: what any
        // editor window draws, so what start-up should cost at most beyond it.
        PairCheck againstWindow{"korvel start-up to first paint",
                                "747 x 463 main window with a menu, a list of three items and a status message to first paint",
                                [korvel] { return RunProbe(korvel); }, [bare] { return RunProbe(bare, "--window"); }};
        againstWindow.clocks = {Clock::Cpu, Clock::Wall};
        againstWindow.limit = 1.2;
        againstWindow.pairs = 21;
        return RunPairChecks({againstBare, againstText, againstWindow}) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
}
