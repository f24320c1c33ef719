#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

inline constexpr std::size_t kRecentFilesLimit = 4;

// Puts the path at the top of the list, drops later copies of it (the letters a to z
// compared without case, every other byte exactly) and, when more than four entries remain,
// the entry at position 4.
void AddToRecentFiles(std::vector<std::string>& list, std::string path);

// The stored form: every entry followed by CR LF, entry 0 first; read back line by line, no
// more than kRecentFilesLimit entries.
[[nodiscard]] std::string JoinRecentFiles(const std::vector<std::string>& list);
[[nodiscard]] std::vector<std::string> SplitRecentFiles(std::string_view text);

}  // namespace korvel
