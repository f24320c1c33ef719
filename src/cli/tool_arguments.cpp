/*
 * Parses a command's words into file names and options and answers queries about them.
 * ParseArguments checks each option word against the one kOptions table and the command's taken
 * list, and records each known option in order through add. has, value and values read that list
 * back. The first mistake is kept but parsing goes on, so a later -h or --help still counts.
 */
#include "tool_arguments.h"

#include <algorithm>

namespace korvel::tool {
namespace {

struct Option {
    std::string_view name;
    // A valued option needs a value, either after "=" or as the next word.
    bool valued;
};

// Every option of every command; each command takes some of them.
constexpr Option kOptions[] = {
    {"--new-rml-style", false}, {"--csv", false},    {"--werror", false}, {"--ignore-comments", false},
    {"--no-rml", false},        {"--to", true},     {"--format", true},  {"--width", true},
    {"--disable", true},        {"--listing", true},
};

}  // namespace

bool Arguments::has(std::string_view option) const
{
    // True for any occurrence, whether the option is a flag or carries a value.
    return std::any_of(m_options.begin(), m_options.end(), [option](const auto& given) { return given.first == option; });
}

std::optional<std::string> Arguments::value(std::string_view option) const
{
    // Searching from the end makes the last occurrence win: "--to old --to new" gives "new".
    const auto given = std::find_if(m_options.rbegin(), m_options.rend(), [option](const auto& o) { return o.first == option; });
    if (given == m_options.rend()) return std::nullopt;
    return given->second;
}

std::vector<std::string> Arguments::values(std::string_view option) const
{
    std::vector<std::string> values;
    // Keeps every occurrence in order, as for a repeated --disable.
    for (const auto& [name, value] : m_options) {
        if (name == option) values.push_back(value);
    }
    return values;
}

std::optional<Arguments> ParseArguments(std::span<const std::string> words, std::string_view command,
                                        std::span<const std::string_view> taken, std::string& mistake)
{
    Arguments parsed;
    // The first mistake is kept, but the words are read on: a later help request still counts.
    std::string firstMistake;
    // Only the first mistake is kept; later ones are dropped.
    const auto fail = [&firstMistake](std::string what) {
        if (firstMistake.empty()) firstMistake = std::move(what);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A word shorter than two characters or not starting with '-' is a file name, so "-" alone
        // is one.
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            parsed.files.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (word == "-h" || word == "--help") {
            parsed.helpAsked = true;
            continue;
        }
        // "--width=8" splits into "--width" and "8"; with no "=", npos keeps the whole word as the
        // name.
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        // Names must match in full; there are no abbreviations, and single-dash options other than
        // -h are unknown.
        const auto option = std::find_if(std::begin(kOptions), std::end(kOptions), [&](const Option& o) { return o.name == name; });
        if (option == std::end(kOptions)) {
            fail("unknown option " + name);
            continue;
        }
        // An option the command does not take is reported but still parsed, so its value is not
        // taken for a file name.
        if (std::find(taken.begin(), taken.end(), option->name) == taken.end()) fail(std::string(command) + " does not take " + name);
        if (!option->valued) {
            // "--csv=x" is a mistake, yet the flag is still recorded.
            if (equals != std::string::npos) fail(name + " takes no value");
            parsed.add(name, {});
        } else if (equals != std::string::npos) {
            parsed.add(name, word.substr(equals + 1));
        } else if (i + 1 < words.size()) {
            // The next word is consumed as the value even when it starts with '-': "--to --help"
            // sets --to to "--help" and asks no help.
            parsed.add(name, words[++i]);
        } else {
            fail(name + " needs a value");
        }
    }
    // A help request overrides any mistake; otherwise a mistake discards the parse.
    if (parsed.helpAsked || firstMistake.empty()) return parsed;
    mistake = firstMistake;
    return std::nullopt;
}

}  // namespace korvel::tool
