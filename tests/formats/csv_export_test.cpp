/*
 * Checks CSV export: CsvField quotes a field only when it holds a comma, a quote, CR or LF, and
 * doubles any inner quotes. CsvRow joins fields with commas and ends the row with CR LF. A program
 * exports as UTF-8 behind a byte order mark, with one header row from DecodeColumnNames and then
 * one row per entry.
 */
#include <gtest/gtest.h>

#include "program/code_page.h"
#include "program/comment_line.h"
#include "formats/csv_export.h"
#include "formats/decode_table.h"
#include "program/text_lines.h"

namespace korvel {
namespace {

TEST(CsvExportTest, QuotesOnlyFieldsThatNeedIt)
{
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"plain", "plain"},       {"", ""},
        {"a,b", "\"a,b\""},       {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""}, {"cr\r", "\"cr\r\""},
        {" blanks ", " blanks "},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
    EXPECT_EQ(CsvRow({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(CsvExportTest, ProgramIsTheDecodeTableInUtf8BehindAByteOrderMark)
{
    const Microprogram program{
        {SharedString(MakeCommentLine(Utf8ToCp1251("сдвиг, \"влево\""), 0xFF)), kEmptyCommandWord},
        {SharedString("x"), CommandWord{}},
    };
    const std::string csv = ExportProgramCsv(program);
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    const auto lines = SplitLines(std::string_view(csv).substr(3));
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
    // The first LF sits right after the first CR, so rows end in CR LF rather than a bare LF.
    EXPECT_EQ(csv.find('\n'), csv.find('\r') + 1);
    // The header is compared without CsvRow's line ending, which the split lines no longer carry.
    EXPECT_EQ(std::string(lines[0]), CsvRow(DecodeColumnNames()).substr(0, lines[0].size()));
    EXPECT_EQ(lines[0].substr(0, 17), "Address,RegAddrB,");
    EXPECT_EQ(lines[0].substr(lines[0].size() - 12), ",Hex,Comment");
    EXPECT_TRUE(lines[1].ends_with(",00-0C-00-00-00-00-00-48-00-00,\"сдвиг, \"\"влево\"\"\"")) << lines[1];
    EXPECT_EQ(lines[2].substr(0, 2), "1,");
}

}  // namespace
}  // namespace korvel
