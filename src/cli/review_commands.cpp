#include "review_commands.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string_view>

#include "program/program_checks.h"
#include "program/program_diff.h"
#include "files/program_file.h"
#include "program_commands.h"
#include "tool_commands.h"
#include "tool_messages.h"

namespace korvel::tool {
namespace {

// Comments are read wherever they are: from the .RML file beside the program, else from the
// program file's tail.
std::optional<Microprogram> Load(const std::string& path, std::ostream& err)
{
    auto loaded = LoadProgramFile(path, CommentStyle::New);
    if (!loaded.ok()) {
        (void)CannotOpen(err, path, LoadReason(loaded));
        return std::nullopt;
    }
    return std::move(loaded.program);
}

// Turns off the checks of a comma-separated list of names; the first unknown name, if any.
std::optional<std::string> Disable(std::string_view names, CheckSet& checks)
{
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        const auto check = CheckByName(name);
        if (!check) return std::string(name);
        checks.reset(static_cast<std::size_t>(*check));
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
    return std::nullopt;
}

std::string CheckNames()
{
    std::string names;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        if (!names.empty()) names += ", ";
        names += CheckName(static_cast<CheckId>(i));
    }
    return names;
}

// A tab inside a value would split its column, so it is shown as a blank.
std::string Column(std::string text)
{
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

// Every file the programs are read from, for the check that standard output is none of them.
std::vector<std::filesystem::path> InputsOf(const std::vector<std::string>& programs)
{
    std::vector<std::filesystem::path> inputs;
    for (const std::string& program : programs) {
        for (auto& input : ProgramInputs(program)) inputs.push_back(std::move(input));
    }
    return inputs;
}

}  // namespace

int Lint(const Arguments& args, CommandIo& io)
{
    CheckSet checks = AllChecks();
    for (const std::string& names : args.values("--disable")) {
        if (const auto unknown = Disable(names, checks)) {
            return io.mistake("--disable names no check \"" + *unknown + "\"; the checks are " + CheckNames());
        }
    }
    const bool warningsAreErrors = args.has("--werror");
    if (!io.out.claim(InputsOf(args.files))) return kFileError;

    bool unreadable = false;
    bool failed = false;
    std::ostream& out = io.out.stream();
    for (const std::string& file : args.files) {
        const auto program = Load(file, io.err);
        if (!program) {
            unreadable = true;
            continue;
        }
        for (const Finding& finding : CheckProgram(*program, checks)) {
            const Severity severity = finding.severity();
            failed = failed || severity == Severity::Error || warningsAreErrors;
            out << file << ':' << finding.entry << ": " << SeverityName(severity) << ": " << CheckName(finding.check)
                << ": " << FindingMessage(finding).text() << '\n';
        }
    }
    // An unread file leaves the verdict open, which outweighs what the others showed.
    if (!io.out.flush() || unreadable) return kFileError;
    return failed ? kFindings : kSuccess;
}

int Diff(const Arguments& args, CommandIo& io)
{
    const auto comments = args.has("--ignore-comments") ? CommentComparison::Ignore : CommentComparison::Compare;
    const auto a = Load(args.files[0], io.err);
    const auto b = Load(args.files[1], io.err);
    if (!a || !b) return kFileError;
    if (!io.out.claim(InputsOf(args.files))) return kFileError;

    const std::vector<Difference> differences = ComparePrograms(*a, *b, comments);
    std::ostream& out = io.out.stream();
    for (const Difference& d : differences) {
        out << d.entry << '\t' << d.field << '\t' << Column(d.inA) << '\t' << Column(d.inB) << '\n';
    }
    if (!io.out.flush()) return kFileError;
    return differences.empty() ? kSuccess : kFindings;
}

}  // namespace korvel::tool
