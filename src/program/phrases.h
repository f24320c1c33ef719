#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// Gives a pattern of the messages ("entry %1", "The file does not exist." ...) in the reader's
// language, its %1, %2 ... kept; without one the messages are English, as korvel-tool prints
// them.
using PhraseTranslator = std::function<std::string(std::string_view pattern)>;

// A message kept as its pattern and arguments until it is said, so that the editor can say it
// in the interface's language and korvel-tool in English. An argument is a phrase too: a reason
// within a heading is said in the same language as the heading.
struct Phrase {
    Phrase() = default;
    // A pattern of the messages, its %1, %2 ... standing for the arguments in turn.
    Phrase(const char* pattern_, std::vector<Phrase> args_ = {});
    // Words that every language says alike: a number, a name, a path, the system's own text.
    Phrase(std::string words);
    // A pattern known only while running, such as the name of a severity.
    [[nodiscard]] static Phrase Pattern(std::string_view pattern, std::vector<Phrase> args = {});

    // This phrase, the separator and the next phrase, said one after the other.
    [[nodiscard]] Phrase then(std::string_view separator, Phrase next) const;

    std::string pattern;
    std::vector<Phrase> args;
    bool translated = true;  // false for words said as they are

    [[nodiscard]] bool empty() const { return pattern.empty(); }
    // The pattern in the reader's language, every argument said in it too.
    [[nodiscard]] std::string text(const PhraseTranslator& translate = {}) const;
    bool operator==(const Phrase&) const = default;
};

}  // namespace korvel
