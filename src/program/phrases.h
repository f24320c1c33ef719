#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace korvel {

// Gives a pattern of the messages ("entry %1", "The file does not exist." ...) in the reader's
// language, its %1, %2 ... kept; without one the messages are English, as korvel-tool prints
// them.
using PhraseTranslator = std::function<std::string(std::string_view pattern)>;

// The pattern in the reader's language with %1, %2 ... replaced by the arguments in turn.
[[nodiscard]] std::string Fill(const PhraseTranslator& translate, std::string_view pattern, std::initializer_list<std::string> args = {});

}  // namespace korvel
