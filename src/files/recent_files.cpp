/*
 * Keeps a list of recent paths, newest first and at most four long, and turns it to and from its
 * stored text. AddToRecentFiles keeps each path once and the list within its limit.
 */
#include "files/recent_files.h"

#include <algorithm>

#include "program/text_lines.h"

namespace korvel {
namespace {

char FoldAsciiCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SamePath(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAsciiCase(x) == FoldAsciiCase(y); });
}

}  // namespace

void AddToRecentFiles(std::vector<std::string>& list, std::string path)
{
    list.insert(list.begin(), std::move(path));
    const std::string& added = list.front();
    // Removal starts after the front entry, so the path just added survives. For example, adding
    // "A/b" to {"a/B", "c"} gives {"A/b", "c"}.
    list.erase(std::remove_if(list.begin() + 1, list.end(), [&](const std::string& entry) { return SamePath(entry, added); }),
               list.end());
    // A list within the limit before the insert is at most one over after it, and that single
    // excess entry is erased.
    if (list.size() > kRecentFilesLimit) list.erase(list.begin() + kRecentFilesLimit);
}

std::string JoinRecentFiles(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& entry : list) text += entry + "\r\n";
    return text;
}

std::vector<std::string> SplitRecentFiles(std::string_view text)
{
    // A list stored longer than it ever grows is cut back to its length as it is read.
    std::vector<std::string> list;
    ForEachLine(text, [&list](std::string_view line) {
        list.emplace_back(line);
        return list.size() < kRecentFilesLimit;
    });
    return list;
}

}  // namespace korvel
