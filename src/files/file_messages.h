#pragma once

#include <string_view>

#include "program/phrases.h"

namespace korvel {

// The headings of a file that could not be handled, with its full path, as both the editor and
// korvel-tool say them: "Can not open "path"." when it cannot be read, "Can not import
// "path"." when it was read but what it holds is refused, "Can not save "path"." when it
// cannot be written.
[[nodiscard]] Phrase CannotOpenText(std::string_view path);
[[nodiscard]] Phrase CannotImportText(std::string_view path);
[[nodiscard]] Phrase CannotSaveText(std::string_view path);

}  // namespace korvel
