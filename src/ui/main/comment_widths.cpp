/*
 * Measures each command-list comment as the sum of cached per-byte advances in 64ths of a pixel,
 * and keeps a per-row width vector and its maximum in step with the rows. setFont swaps the
 * metrics and marks every advance unmeasured, and measure asks the font only for the bytes a text
 * holds that are still unmeasured. reset rebuilds every width, and insert and remove splice the
 * vector. change re-measures rows in place, and a full scan for the widest runs only when a widest
 * row shrinks or goes.
 */
#include "ui/main/comment_widths.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "program/code_page.h"

CommentWidths::CommentWidths(TextOf textOf) : m_textOf(std::move(textOf)) {}

CommentWidths::~CommentWidths() = default;

namespace {

// Not yet asked of the font: a sum that meets one is negative, however long the text.
constexpr std::int64_t kUnmeasured = -(std::int64_t{1} << 40);

}  // namespace

void CommentWidths::setFont(const QFont& font)
{
    m_metrics = std::make_unique<QFontMetricsF>(font);
    // Advances from the old font would be wrong now, so every byte is marked unmeasured and will
    // be asked of the new metrics on first use.
    m_advances.fill(kUnmeasured);
}

std::int64_t CommentWidths::sum(std::string_view text) const
{
    // Four running sums, so that no addition waits for the one before.
    std::array<std::int64_t, 4> widths{};
    std::size_t i = 0;
    // Each pass adds four bytes, one into each sum, and the tail loop puts the last zero to three
    // bytes into the first sum; a 10-byte text takes two passes for eight bytes and a tail of two.
    for (; i + widths.size() <= text.size(); i += widths.size()) {
        for (std::size_t k = 0; k < widths.size(); ++k) widths[k] += m_advances[static_cast<std::uint8_t>(text[i + k])];
    }
    for (; i < text.size(); ++i) widths[0] += m_advances[static_cast<std::uint8_t>(text[i])];
    return widths[0] + widths[1] + widths[2] + widths[3];
}

int CommentWidths::measure(int row)
{
    const std::string_view text = m_textOf(row);
    std::int64_t width = sum(text);
    // Only a sum that met an unmeasured byte can be negative, so this is the cue to fill in just
    // those bytes and sum again.
    if (width < 0) {
        for (const char byte : text) {
            std::int64_t& advance = m_advances[static_cast<std::uint8_t>(byte)];
            if (advance != kUnmeasured) continue;
            const char32_t character = korvel::Cp1251ToUnicode(static_cast<std::uint8_t>(byte));
            // With no font set yet, an advance is cached as 0, and texts measure 0 until setFont
            // clears the cache; otherwise the fractional advance is scaled by 64 and rounded so
            // the sums stay integer.
            advance = m_metrics ? std::llround(m_metrics->horizontalAdvance(QChar(static_cast<char16_t>(character))) * 64) : 0;
        }
        width = sum(text);
    }
    // Whole pixels, rounded up.
    return static_cast<int>((width + 63) / 64);
}

void CommentWidths::findWidest()
{
    m_widest = m_widths.empty() ? 0 : *std::max_element(m_widths.begin(), m_widths.end());
}

void CommentWidths::reset(int rowCount)
{
    // A negative count gives an empty vector, and the loop then does nothing.
    m_widths.resize(static_cast<std::size_t>(std::max(rowCount, 0)));
    for (int row = 0; row < rowCount; ++row) m_widths[static_cast<std::size_t>(row)] = measure(row);
    findWidest();
}

void CommentWidths::insert(int first, int last)
{
    // Only first is clamped, to the vector's end, so the splice position is valid; every row from
    // first to last is measured through m_textOf, so those rows must already exist in the source.
    // The widest can only grow here.
    first = std::clamp(first, 0, static_cast<int>(m_widths.size()));
    std::vector<int> added;
    added.reserve(static_cast<std::size_t>(last - first + 1));
    for (int row = first; row <= last; ++row) {
        added.push_back(measure(row));
        m_widest = std::max(m_widest, added.back());
    }
    m_widths.insert(m_widths.begin() + first, added.begin(), added.end());
}

void CommentWidths::remove(int first, int last)
{
    // Ends outside the vector are clipped, and a range that is empty or lies wholly outside it
    // changes nothing.
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(m_widths.size()) - 1);
    if (first > last) return;
    const auto begin = m_widths.begin() + first;
    const auto end = m_widths.begin() + last + 1;
    // Only losing a widest row can make the list narrower.
    const bool widestGoes = std::find(begin, end, m_widest) != end;
    m_widths.erase(begin, end);
    if (widestGoes) findWidest();
}

bool CommentWidths::change(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(m_widths.size()) - 1);
    const int before = m_widest;
    bool narrowed = false;
    for (int row = first; row <= last; ++row) {
        int& width = m_widths[static_cast<std::size_t>(row)];
        const int now = measure(row);
        // A full scan is needed only when a row that held the widest width gets narrower, because
        // a row that grows has already raised m_widest on the next line.
        narrowed = narrowed || (width == m_widest && now < width);
        width = now;
        m_widest = std::max(m_widest, now);
    }
    if (narrowed) findWidest();
    // With a widest of 120 whose row shrinks to 90 while another row is 110, the scan gives 110
    // and the call returns true.
    return m_widest != before;
}
