#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QFont;
class QFontMetricsF;

// The width in pixels of each comment of the command list and the widest of them, kept up to
// date as rows come, go and change: the list makes every row that wide instead of sizing its
// rows one by one, and a change measures only the rows it touches. A comment's width is the
// sum of its characters' advances: comments are single-byte text, and laying out every one of
// thousands would cost more than the rest of opening a program. Each character's advance is
// asked of the font when a comment first holds it, since the font loads a glyph to tell it.
// Advances are kept in 64ths of a pixel, the unit the font gives them in, so the sums are
// exact integer sums.
class CommentWidths {
public:
    // The comment text of a row, in code page 1251.
    using TextOf = std::function<std::string_view(int row)>;

    explicit CommentWidths(TextOf textOf);
    ~CommentWidths();

    // Widths in this font from now on; reset() measures the rows again.
    void setFont(const QFont& font);

    void reset(int rowCount);
    void insert(int first, int last);
    void remove(int first, int last);
    // Measures the rows again; true when the widest width changed.
    bool change(int first, int last);

    [[nodiscard]] int widest() const { return m_widest; }

private:
    [[nodiscard]] int measure(int row);
    [[nodiscard]] std::int64_t sum(std::string_view text) const;
    void findWidest();

    TextOf m_textOf;
    std::unique_ptr<QFontMetricsF> m_metrics;
    std::array<std::int64_t, 256> m_advances{};
    std::vector<int> m_widths;
    int m_widest = 0;
};
