#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A source text and where each of its lines starts, numbered as the source reader numbers them,
// so that a message's line can be shown. Four bytes a line: a source file fits 32-bit offsets.
class SourceLines {
public:
    SourceLines() = default;
    explicit SourceLines(std::string text);

    [[nodiscard]] int count() const { return static_cast<int>(m_starts.size()); }
    // The line, from 0, without its end.
    [[nodiscard]] std::string_view line(int index) const;

private:
    std::string m_text;
    std::vector<std::uint32_t> m_starts;
};
