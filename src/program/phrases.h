#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel {

// Gives a pattern of the messages ("entry %1", "The file does not exist." ...) in the reader's
// language, its %1, %2 ... kept; without one the messages are English, as korvel-tool prints
// them.
using PhraseTranslator = std::function<std::string(std::string_view pattern)>;

// The pattern in the reader's language with %1, %2 ... replaced by the arguments in turn.
[[nodiscard]] std::string Fill(const PhraseTranslator& translate, std::string_view pattern, std::span<const std::string> args);
[[nodiscard]] std::string Fill(const PhraseTranslator& translate, std::string_view pattern, std::initializer_list<std::string> args = {});

// A message kept as its pattern and arguments until it is said, so that the editor can say it
// in the interface's language and korvel-tool in English.
struct Phrase {
    Phrase() = default;
    Phrase(std::string pattern_, std::vector<std::string> args_ = {}) : pattern(std::move(pattern_)), args(std::move(args_)) {}

    std::string pattern;
    std::vector<std::string> args;

    [[nodiscard]] bool empty() const { return pattern.empty(); }
    [[nodiscard]] std::string text(const PhraseTranslator& translate = {}) const { return Fill(translate, pattern, args); }
    bool operator==(const Phrase&) const = default;
};

}  // namespace korvel
