#include <algorithm>

#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "pdf_pages.h"
#include "program/code_page.h"
#include "program/comment_line.h"
#include "model/full_view_columns.h"
#include "ui/print/listing_pages.h"

namespace {

using korvel::Column;

constexpr korvel::Colour kRed = 0x0000FF;

// Entry i: the constant i and the comment "метка i" in the colour given.
korvel::Microprogram MarkedProgram(int count, korvel::Colour colour)
{
    korvel::Microprogram program;
    for (int i = 0; i < count; ++i) {
        korvel::CommandWord word = korvel::kEmptyCommandWord;
        word[9] = static_cast<std::uint8_t>(i);
        word[2] = static_cast<std::uint8_t>(i * 7);
        const std::string comment = korvel::Utf8ToCp1251("метка " + std::to_string(i));
        program.push_back({korvel::SharedString(korvel::MakeCommentLine(comment, colour)), word});
    }
    return program;
}

class ListingPagesTest : public ::testing::Test {
protected:
    // The listing as an A4 PDF file.
    QString Write(const Listing& listing)
    {
        const QString path = folder.filePath(QStringLiteral("listing.pdf"));
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        EXPECT_TRUE(PaintListing(pdf, listing));
        return path;
    }

    QTemporaryDir folder;
};

// Every command is a row on some page, its address, word, chosen column and comment (Cyrillic,
// as text) in order; every page has the header and says which page of how many it is.
TEST_F(ListingPagesTest, EveryCommandIsARowAndEveryPageHasTheHeaderAndItsNumber)
{
    const korvel::Microprogram program = MarkedProgram(256, kRed);
    const QStringList pages = PdfPageTexts(Write({program, {Column::Constant}, QStringLiteral("loop.mem"), QStringLiteral("14.12.2026")}));
    ASSERT_GE(pages.size(), 3);
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+([0-9A-F]{2}(?:-[0-9A-F]{2}){9})\\s+(\\d+)\\s+(\\S.*\\S)\\s*$"));
    std::vector<int> addresses;
    for (int page = 0; page < pages.size(); ++page) {
        const QString& text = pages[page];
        EXPECT_TRUE(text.contains(QStringLiteral("loop.mem"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("14.12.2026"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size()))) << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Address\\s+Command word\\s+Constant\\s+Comment")))) << page;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = row.match(line);
            if (!match.hasMatch()) continue;
            const int address = match.captured(1).toInt();
            addresses.push_back(address);
            ASSERT_LT(address, 256);
            EXPECT_EQ(match.captured(2).toStdString(), korvel::FormatCommandHex(program[static_cast<std::size_t>(address)].word));
            EXPECT_EQ(match.captured(3).toInt(), address);
            EXPECT_EQ(match.captured(4), QStringLiteral("метка %1").arg(address));
        }
    }
    std::vector<int> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(addresses, all);
}

// All 41 decoded columns do not fit across a page: the table is drawn smaller, every heading
// whole and the comment still there.
TEST_F(ListingPagesTest, ATableWiderThanThePageIsDrawnSmallerWithNoColumnCut)
{
    const std::vector<Column> every(korvel::kFieldColumns.begin(), korvel::kFieldColumns.end());
    const korvel::Microprogram program = MarkedProgram(3, 0);
    const QStringList pages = PdfPageTexts(Write({program, every, QStringLiteral("wide.mem"), QStringLiteral("today")}));
    ASSERT_EQ(pages.size(), 1);
    QString words = pages.front();
    words.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const Column column : every) {
        const QString name = QString::fromLatin1(korvel::FullViewColumnName(column));
        EXPECT_TRUE(words.contains(QLatin1Char(' ') + name + QLatin1Char(' '))) << name.toStdString();
    }
    EXPECT_TRUE(pages.front().contains(QStringLiteral("метка 2")));
}

// A value as long as a sentence goes on over further lines of its row, whole, and the comment
// keeps its room beside it.
TEST_F(ListingPagesTest, ALongValueTakesMoreLinesAndTheCommentKeepsItsRoom)
{
    korvel::Microprogram program = MarkedProgram(2, 0);
    program[0].word[8] = 0x0D;  // repeat at the constant while the counter is not 0
    program[0].comment = korvel::SharedString(korvel::MakeCommentLine("again while the counter is not 0", 0));
    const std::string sentence = korvel::FullViewCellText(korvel::DecodeCommand(program[0].word), 0, Column::JumpType);
    const QStringList pages = PdfPageTexts(Write({program, {Column::JumpType}, QStringLiteral("long.mem"), QStringLiteral("today")}));
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages.front().split(QLatin1Char('\n'));
    const auto lineWith = [&lines](const QString& text) {
        return std::find_if(lines.begin(), lines.end(), [&text](const QString& line) { return line.contains(text); });
    };
    const QStringList words = QString::fromStdString(sentence).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GT(words.size(), 10);
    for (const QString& word : words) EXPECT_NE(lineWith(word), lines.end()) << word.toStdString();
    EXPECT_NE(lineWith(words.front()), lineWith(words.back()));
    EXPECT_EQ(lineWith(words.front()), lineWith(QStringLiteral("again while the counter is not 0")));
    EXPECT_LT(lineWith(words.back()), lineWith(QStringLiteral("метка 1")));
}

// The comments are drawn in their colours; the rest of the page is black and greys.
TEST_F(ListingPagesTest, CommentsAreDrawnInTheirColour)
{
    const auto redDots = [this](korvel::Colour colour) {
        const korvel::Microprogram program = MarkedProgram(20, colour);
        const QImage page = PdfPageImage(Write({program, {}, QStringLiteral("colour.mem"), QStringLiteral("today")}), 1, 100);
        EXPECT_FALSE(page.isNull());
        int red = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor dot = page.pixelColor(x, y);
                if (dot.red() > 150 && dot.green() < 90 && dot.blue() < 90) ++red;
            }
        }
        return red;
    };
    EXPECT_GT(redDots(kRed), 100);
    EXPECT_EQ(redDots(0), 0);
}

// A page of its own (a flow graph, say) comes after the table, under the same header, counted
// with the table's pages, drawn within the area between the header and the page number.
TEST_F(ListingPagesTest, AnExtraPageFollowsTheTableNumberedWithIt)
{
    QRectF given;
    const korvel::Microprogram program = MarkedProgram(10, 0);
    Listing listing{program, {}, QStringLiteral("extra.mem"), QStringLiteral("today")};
    listing.extraPages.push_back([&given](QPainter& painter, const QRectF& area) {
        given = area;
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("The flow of the program"));
    });
    const QStringList pages = PdfPageTexts(Write(listing));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(pages[0].contains(QStringLiteral("The flow")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("The flow of the program")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("extra.mem")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2 of 2")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("метка")));
    EXPECT_GT(given.top(), 0);
    EXPECT_GT(given.height(), given.width());
}

}  // namespace
