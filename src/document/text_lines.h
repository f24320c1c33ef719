#pragma once

#include <string_view>
#include <vector>

namespace korvel {

// Lines end at CR, at LF or at a CR LF pair; a last line without an end is still a line,
// and an empty text has no lines.
[[nodiscard]] std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace korvel
