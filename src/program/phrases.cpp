/*
 * Builds messages as trees of phrases and says them only on demand. text says each argument first,
 * then fills the pattern, which is translated only when the phrase is marked so and a translator
 * is given.
 */
#include "program/phrases.h"

#include <utility>

namespace korvel {
namespace {

// The text with %1, %2 ... replaced by the arguments in turn.
std::string Fill(std::string_view text, const std::vector<std::string>& args)
{
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only one digit follows %, so just %1 to %9 are recognised. A character below '0' wraps
        // to a huge number that fails the range check, and % with no matching argument stays
        // literal: "%1%%3" with the one argument "a" gives "a%%3".
        const std::size_t number = i + 1 < text.size() && text[i] == '%' ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
        if (number >= 1 && number <= args.size()) {
            filled += args[number - 1];
            // Skips the digit; substituted text is not scanned again.
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace

Phrase::Phrase(const char* pattern_, std::vector<Phrase> args_) : pattern(pattern_), args(std::move(args_)) {}

Phrase::Phrase(std::string words) : pattern(std::move(words)), translated(false) {}

Phrase Phrase::Pattern(std::string_view pattern, std::vector<Phrase> args)
{
    Phrase phrase{std::string(pattern)};
    phrase.translated = true;
    phrase.args = std::move(args);
    return phrase;
}

Phrase Phrase::then(std::string_view separator, Phrase next) const
{
    // The joining pattern is made from words, so it is never translated, while each side keeps its
    // own translation.
    Phrase joined("%1" + std::string(separator) + "%2");
    joined.args = {*this, std::move(next)};
    return joined;
}

std::string Phrase::text(const PhraseTranslator& translate) const
{
    std::vector<std::string> said;
    said.reserve(args.size());
    for (const Phrase& arg : args) said.push_back(arg.text(translate));
    return Fill(translated && translate ? translate(pattern) : pattern, said);
}

}  // namespace korvel
