/*
 * Turns a decoded program into comma-separated text. ExportProgramCsv takes the column names and
 * each entry's cells from the decode table. CsvRow joins those cells with commas, and each cell
 * goes through CsvField.
 */
#include "formats/csv_export.h"

#include "formats/decode_table.h"
#include "formats/plain_text.h"

namespace korvel {

std::string CsvField(std::string_view text)
{
    // Only a comma, a quote, a CR or an LF forces quoting. For example, ab"c becomes "ab""c" with
    // its quote doubled.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvRow(const std::vector<std::string>& cells)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) row += ',';
        row += CsvField(cells[i]);
    }
    return row + "\r\n";
}

std::string ExportProgramCsv(const Microprogram& program)
{
    std::string text = std::string(kUtf8ByteOrderMark) + CsvRow(DecodeColumnNames());
    for (std::size_t i = 0; i < program.size(); ++i) text += CsvRow(DecodeRow(program[i], static_cast<int>(i)));
    return text;
}

}  // namespace korvel
