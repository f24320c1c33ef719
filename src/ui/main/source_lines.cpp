#include "ui/main/source_lines.h"

#include "program/text_lines.h"

SourceLines::SourceLines(std::string text) : m_text(std::move(text))
{
    const std::string_view whole = m_text;
    korvel::ForEachLine(whole, [this, whole](std::string_view line) {
        m_starts.push_back(static_cast<std::uint32_t>(line.data() - whole.data()));
        return true;
    });
}

std::string_view SourceLines::line(int index) const
{
    const auto at = static_cast<std::size_t>(index);
    if (at >= m_starts.size()) return {};
    const std::size_t start = m_starts[at];
    std::size_t end = at + 1 < m_starts.size() ? m_starts[at + 1] : m_text.size();
    // A line ends at CR, LF or CR LF: the next line starts right after its end.
    if (end > start && m_text[end - 1] == '\n') --end;
    if (end > start && m_text[end - 1] == '\r') --end;
    return std::string_view(m_text).substr(start, end - start);
}
