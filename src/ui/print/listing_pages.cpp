#include "ui/print/listing_pages.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include "formats/decode_table.h"
#include "program/comment_line.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/interface_text.h"

namespace {

constexpr qreal kTextPoints = 8;
constexpr qreal kHeaderPoints = 9;
// Rows are this much taller than their lines of text, for air between them.
constexpr qreal kRowSpacing = 1.3;
// The comment column keeps room for this many average characters; a table that leaves it less
// is drawn smaller.
constexpr qreal kSmallestCommentCharacters = 24;
// A decoded value wider than this many average characters (a jump type's whole sentence) goes
// on to further lines of its row, so that the comment keeps its room.
constexpr qreal kWidestValueCharacters = 32;
// The address and the word come first, in the fixed-pitch font, so that digits line up.
constexpr std::size_t kFixedPitchCells = 2;
const QColor kBandColour(0xF0, 0xF0, 0xF0);
const QColor kRuleColour(0x80, 0x80, 0x80);

QFont ListingFont(QFont font, qreal points, bool bold = false)
{
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// How a text lies in its area: aligned, and when it wraps, over as many lines as it needs.
int TextFlags(Qt::Alignment alignment, bool wraps = false)
{
    return static_cast<int>(alignment.toInt()) | (wraps ? static_cast<int>(Qt::TextWordWrap) : 0);
}

// One command as the table shows it.
struct ListingRow {
    QStringList cells;  // the address, the word and the chosen columns
    QString comment;
    QColor commentColour;
};

// The pages of one listing on one device: what goes on which page, and where.
class ListingPages {
public:
    ListingPages(QPagedPaintDevice& device, const Listing& listing);

    [[nodiscard]] int pageCount() const { return static_cast<int>(m_pageStarts.size() + m_listing.extraPages.size()); }
    void paintPage(QPainter& painter, int page) const;

private:
    void measureColumns(QPagedPaintDevice& device);
    void measureRows(QPagedPaintDevice& device);
    void paintHeader(QPainter& painter, int page) const;
    void paintTable(QPainter& painter, int page) const;
    // The area of a cell's text in a row that starts at the top.
    [[nodiscard]] QRectF textArea(std::size_t cell, qreal top, qreal rowHeight) const;
    [[nodiscard]] int cellFlags(std::size_t cell) const;
    [[nodiscard]] std::size_t commentCell() const { return m_widths.size() - 1; }

    const Listing& m_listing;
    QFont m_text = ListingFont(QGuiApplication::font(), kTextPoints);
    QFont m_fixed = ListingFont(QFontDatabase::systemFont(QFontDatabase::FixedFont), kTextPoints);
    QFont m_bold = ListingFont(QGuiApplication::font(), kTextPoints, true);
    QFont m_header = ListingFont(QGuiApplication::font(), kHeaderPoints);
    QFont m_title = ListingFont(QGuiApplication::font(), kHeaderPoints, true);
    QStringList m_headings;  // of the cells, then of the comment
    std::vector<ListingRow> m_rows;
    // Where each cell starts and how wide it is, then the comment's.
    std::vector<qreal> m_lefts;
    std::vector<qreal> m_widths;
    // A table wider than the page is drawn smaller by this scale; the page's size is in the
    // table's units, the device's divided by the scale.
    qreal m_scale = 1;
    QSizeF m_page;
    qreal m_headerHeight = 0;
    qreal m_footerHeight = 0;
    qreal m_rowPadding = 0;
    QPen m_rule;  // of the lines under the header and the headings, thin but seen on paper
    qreal m_headingHeight = 0;
    std::vector<qreal> m_rowHeights;
    // The first row of each page of the table; an empty program has one page of headings.
    std::vector<std::size_t> m_pageStarts;
};

ListingPages::ListingPages(QPagedPaintDevice& device, const Listing& listing) : m_listing(listing)
{
    m_headings << Ui("Address", "column") << Ui("Command word");
    for (const korvel::Column column : listing.columns) m_headings << Ui(korvel::FullViewColumnName(column).data(), "column");
    m_headings << Ui("Comment");
    m_rows.reserve(listing.program.size());
    for (std::size_t address = 0; address < listing.program.size(); ++address) {
        const korvel::ProgramEntry& entry = listing.program[address];
        const std::vector<std::string> decoded = korvel::DecodeRow(entry, static_cast<int>(address));
        ListingRow row;
        row.cells << Utf8(decoded[static_cast<std::size_t>(korvel::Column::Address)])
                  << Utf8(decoded[static_cast<std::size_t>(korvel::kDecodeHexColumn)]);
        // The values in the interface's language, as the full view shows them.
        for (const korvel::Column column : listing.columns) row.cells << Ui(decoded[static_cast<std::size_t>(column)].c_str());
        row.comment = Utf8(decoded.back());
        row.commentColour = ToQColor(korvel::GetCommentColor(entry.comment));
        m_rows.push_back(std::move(row));
    }
    measureColumns(device);
    measureRows(device);

    const qreal tableHeight = m_page.height() - m_headerHeight - m_footerHeight - m_headingHeight;
    m_pageStarts.push_back(0);
    qreal filled = 0;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (filled > 0 && filled + m_rowHeights[row] > tableHeight) {
            m_pageStarts.push_back(row);
            filled = 0;
        }
        filled += m_rowHeights[row];
    }
}

void ListingPages::measureColumns(QPagedPaintDevice& device)
{
    const QFontMetricsF bold(m_bold, &device);
    const QFontMetricsF text(m_text, &device);
    const QFontMetricsF fixed(m_fixed, &device);
    const qreal padding = text.averageCharWidth() * 1.5;
    for (const QString& heading : m_headings) m_widths.push_back(bold.horizontalAdvance(heading));
    const qreal widestValue = text.averageCharWidth() * kWidestValueCharacters;
    for (std::size_t cell = 0; cell < commentCell(); ++cell) {
        const QFontMetricsF& metrics = cell < kFixedPitchCells ? fixed : text;
        qreal width = 0;
        for (const ListingRow& row : m_rows) width = std::max(width, metrics.horizontalAdvance(row.cells[static_cast<qsizetype>(cell)]));
        // Whole units, so that the widest text is not wrapped by a rounding of its layout.
        m_widths[cell] = std::ceil(std::max(m_widths[cell], cell < kFixedPitchCells ? width : std::min(width, widestValue)));
    }
    qreal cellsWidth = 0;
    for (std::size_t cell = 0; cell < m_widths.size(); ++cell) {
        m_lefts.push_back(cellsWidth);
        if (cell < commentCell()) cellsWidth += m_widths[cell] + padding;
    }

    const QSizeF page = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    const qreal smallestComment = text.averageCharWidth() * kSmallestCommentCharacters;
    m_scale = std::min(1.0, page.width() / (cellsWidth + smallestComment));
    m_page = page / m_scale;
    // The comment takes the rest of the line.
    m_widths[commentCell()] = m_page.width() - cellsWidth;
}

void ListingPages::measureRows(QPagedPaintDevice& device)
{
    const QFontMetricsF header(m_title, &device);
    const QFontMetricsF text(m_text, &device);
    const QFontMetricsF bold(m_bold, &device);
    m_headerHeight = header.lineSpacing() * 2;
    m_footerHeight = header.lineSpacing() * 2;
    m_rowPadding = text.lineSpacing() * (kRowSpacing - 1);
    m_rule = QPen(kRuleColour, text.lineSpacing() / 16);
    m_headingHeight = bold.lineSpacing() + m_rowPadding;
    constexpr qreal kUnbounded = 1e9;
    for (const ListingRow& row : m_rows) {
        qreal height = text.lineSpacing();
        for (std::size_t cell = kFixedPitchCells; cell < commentCell(); ++cell) {
            const QRectF area(0, 0, m_widths[cell], kUnbounded);
            height = std::max(height, text.boundingRect(area, cellFlags(cell), row.cells[static_cast<qsizetype>(cell)]).height());
        }
        m_rowHeights.push_back(height + m_rowPadding);
    }
}

void ListingPages::paintPage(QPainter& painter, int page) const
{
    painter.save();
    painter.scale(m_scale, m_scale);
    paintHeader(painter, page);
    const auto tablePages = static_cast<int>(m_pageStarts.size());
    if (page < tablePages) {
        paintTable(painter, page);
    } else {
        const QRectF area(0, m_headerHeight, m_page.width(), m_page.height() - m_headerHeight - m_footerHeight);
        painter.save();
        m_listing.extraPages[static_cast<std::size_t>(page - tablePages)](painter, area);
        painter.restore();
    }
    painter.restore();
}

void ListingPages::paintHeader(QPainter& painter, int page) const
{
    const qreal line = m_headerHeight / 2;
    painter.setPen(Qt::black);
    painter.setFont(m_title);
    painter.drawText(QRectF(0, 0, m_page.width(), line), TextFlags(Qt::AlignLeft | Qt::AlignVCenter), m_listing.title);
    painter.setFont(m_header);
    painter.drawText(QRectF(0, 0, m_page.width(), line), TextFlags(Qt::AlignRight | Qt::AlignVCenter), m_listing.date);
    painter.drawText(QRectF(0, m_page.height() - line, m_page.width(), line), TextFlags(Qt::AlignHCenter | Qt::AlignVCenter),
                     Ui("Page %1 of %2").arg(page + 1).arg(pageCount()));
    painter.setPen(m_rule);
    painter.drawLine(QPointF(0, line * 1.25), QPointF(m_page.width(), line * 1.25));
}

void ListingPages::paintTable(QPainter& painter, int page) const
{
    painter.setPen(Qt::black);
    painter.setFont(m_bold);
    for (std::size_t cell = 0; cell < m_widths.size(); ++cell) {
        const int oneLine = cellFlags(cell) & ~static_cast<int>(Qt::TextWordWrap);
        painter.drawText(textArea(cell, m_headerHeight, m_headingHeight), oneLine, m_headings[static_cast<qsizetype>(cell)]);
    }
    qreal top = m_headerHeight + m_headingHeight;
    painter.setPen(m_rule);
    painter.drawLine(QPointF(0, top), QPointF(m_page.width(), top));

    const QFontMetricsF commentMetrics(m_text, painter.device());
    const std::size_t first = m_pageStarts[static_cast<std::size_t>(page)];
    const std::size_t last = static_cast<std::size_t>(page + 1) < m_pageStarts.size() ? m_pageStarts[static_cast<std::size_t>(page + 1)] : m_rows.size();
    for (std::size_t index = first; index < last; ++index) {
        const qreal height = m_rowHeights[index];
        // Every other row on a light band, so that the eye keeps to a row across the page.
        if (index % 2 == 1) painter.fillRect(QRectF(0, top, m_page.width(), height), kBandColour);
        const ListingRow& row = m_rows[index];
        painter.setPen(Qt::black);
        for (std::size_t cell = 0; cell < commentCell(); ++cell) {
            painter.setFont(cell < kFixedPitchCells ? m_fixed : m_text);
            painter.drawText(textArea(cell, top, height), cellFlags(cell), row.cells[static_cast<qsizetype>(cell)]);
        }
        painter.setPen(row.commentColour);
        painter.setFont(m_text);
        painter.drawText(textArea(commentCell(), top, height), cellFlags(commentCell()),
                         commentMetrics.elidedText(row.comment, Qt::ElideRight, m_widths[commentCell()]));
        top += height;
    }
}

QRectF ListingPages::textArea(std::size_t cell, qreal top, qreal rowHeight) const
{
    return {m_lefts[cell], top + m_rowPadding / 2, m_widths[cell], rowHeight - m_rowPadding};
}

int ListingPages::cellFlags(std::size_t cell) const
{
    // The addresses line up by their last digit; the decoded values may take more lines.
    const bool value = cell >= kFixedPitchCells && cell < commentCell();
    return TextFlags((cell == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, value);
}

}  // namespace

bool PaintListing(QPagedPaintDevice& device, const Listing& listing)
{
    const ListingPages pages(device, listing);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int page = 0; page < pages.pageCount(); ++page) {
        if (page > 0 && !device.newPage()) return false;
        pages.paintPage(painter, page);
    }
    return painter.end();
}
