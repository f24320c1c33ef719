#include "review_commands.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string_view>

#include "document/program_checks.h"
#include "document/program_diff.h"
#include "document/program_file.h"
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

// Turns off the checks of a comma-separated list of names; false for an unknown name.
bool Disable(std::string_view names, CheckSet& checks, std::ostream& err)
{
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        const auto check = CheckByName(name);
        if (!check) {
            err << "Unknown check \"" << name << "\".\n";
            return false;
        }
        checks.reset(static_cast<std::size_t>(*check));
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
    return true;
}

// A tab inside a value would split its column, so it is shown as a blank.
std::string Column(std::string text)
{
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

}  // namespace

int Lint(const std::vector<std::string>& words, std::ostream& out, std::ostream& err)
{
    CheckSet checks = AllChecks();
    bool warningsAreErrors = false;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--werror") {
            warningsAreErrors = true;
        } else if (word == "--disable" || word.rfind("--disable=", 0) == 0) {
            const bool separate = word == "--disable";
            if (separate && ++i == words.size()) return kUsageError;
            if (!Disable(separate ? std::string_view(words[i]) : word.substr(10), checks, err)) return kUsageError;
        } else if (word.size() > 1 && word[0] == '-') {
            return kUsageError;
        } else {
            files.emplace_back(word);
        }
    }
    if (files.empty()) return kUsageError;

    bool unreadable = false;
    bool failed = false;
    for (const std::string& file : files) {
        const auto program = Load(file, err);
        if (!program) {
            unreadable = true;
            continue;
        }
        for (const Finding& finding : CheckProgram(*program, checks)) {
            const Severity severity = finding.severity();
            failed = failed || severity == Severity::Error || warningsAreErrors;
            out << file << ':' << finding.entry << ": " << SeverityName(severity) << ": " << CheckName(finding.check)
                << ": " << FindingMessage(finding) << '\n';
        }
    }
    out.flush();
    // An unread file leaves the verdict open, which outweighs what the others showed.
    if (unreadable || !out) return kFileError;
    return failed ? kFindings : kSuccess;
}

int Diff(const std::vector<std::string>& words, std::ostream& out, std::ostream& err)
{
    auto comments = CommentComparison::Compare;
    std::vector<std::string> files;
    for (const std::string& word : words) {
        if (word == "--ignore-comments") {
            comments = CommentComparison::Ignore;
        } else if (word.size() > 1 && word[0] == '-') {
            return kUsageError;
        } else {
            files.push_back(word);
        }
    }
    if (files.size() != 2) return kUsageError;
    const auto a = Load(files[0], err);
    const auto b = Load(files[1], err);
    if (!a || !b) return kFileError;

    const std::vector<Difference> differences = ComparePrograms(*a, *b, comments);
    for (const Difference& d : differences) {
        out << d.entry << '\t' << d.field << '\t' << Column(d.inA) << '\t' << Column(d.inB) << '\n';
    }
    out.flush();
    if (!out) return kFileError;
    return differences.empty() ? kSuccess : kFindings;
}

}  // namespace korvel::tool
