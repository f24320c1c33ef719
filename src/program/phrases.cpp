#include "program/phrases.h"

namespace korvel {

std::string Fill(const PhraseTranslator& translate, std::string_view pattern, std::span<const std::string> args)
{
    const std::string text = translate ? translate(pattern) : std::string(pattern);
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t number = i + 1 < text.size() && text[i] == '%' ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
        if (number >= 1 && number <= args.size()) {
            filled += args[number - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string Fill(const PhraseTranslator& translate, std::string_view pattern, std::initializer_list<std::string> args)
{
    return Fill(translate, pattern, std::span<const std::string>(args.begin(), args.size()));
}

}  // namespace korvel
