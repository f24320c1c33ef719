#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel::tool {

// The words after a command's name: the file names, and the options given, in order.
class Arguments {
public:
    std::vector<std::string> files;
    // -h or --help stood where an option may: the rest is not checked.
    bool helpAsked = false;

    [[nodiscard]] bool has(std::string_view option) const;
    // The value given last, for an option given once or more.
    [[nodiscard]] std::optional<std::string> value(std::string_view option) const;
    // Every value given, in order.
    [[nodiscard]] std::vector<std::string> values(std::string_view option) const;

    void add(std::string option, std::string value) { m_options.emplace_back(std::move(option), std::move(value)); }

private:
    std::vector<std::pair<std::string, std::string>> m_options;
};

// Splits the words into file names and options: "--name value", "--name=value" or "--name"
// alone for a flag; "-" is a file name (standard output), and every word after "--" is one.
// Only the options taken count; any other option, or one without its value, is a mistake,
// worded in mistake, unless -h or --help stands where an option may (not as an option's value
// nor after "--"): then helpAsked is set instead.
[[nodiscard]] std::optional<Arguments> ParseArguments(std::span<const std::string> words, std::string_view command,
                                                      std::span<const std::string_view> taken, std::string& mistake);

}  // namespace korvel::tool
