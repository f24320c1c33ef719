/*
 * Formats a successfully read program as a text listing. A header gives the source's name and its
 * command count. Then each entry gets one line with its address, its word in hexadecimal and the
 * source line it came from, followed by the labels, equates and presets, each under a count.
 * ProgramListing builds the same listing for a program that has no source, by writing its source
 * and reading that back.
 */
#include "formats/source_listing.h"

#include <algorithm>
#include <cstdio>

#include "formats/hex_text.h"
#include "formats/source_writer.h"

namespace korvel {
namespace {

// The number right-aligned in a column of the width.
std::string RightAligned(const std::string& text, std::size_t width)
{
    // A text longer than the width is kept whole, not cut.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// "0x1F", "-0x1".
std::string HexNumber(std::int64_t value)
{
    // The magnitude is taken in unsigned arithmetic so that the lowest int64 value works too; it
    // becomes "-0x8000000000000000".
    const auto magnitude = value < 0 ? 0 - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char digits[24];
    std::snprintf(digits, sizeof digits, "%s0x%llX", value < 0 ? "-" : "", magnitude);
    return digits;
}

}  // namespace

std::string SourceListing(const SourceReadResult& read, std::string_view sourceName)
{
    // The address column fits the highest address and is at least four wide: 100000 entries end at
    // 99999, which takes five digits.
    const std::size_t addressWidth = std::max<std::size_t>(4, std::to_string(read.program.empty() ? 0 : read.program.size() - 1).size());
    std::string text = "; Listing of " + std::string(sourceName) + ": " + std::to_string(read.program.size()) + " commands\n";
    // The word's column is as wide as ten bytes in hexadecimal.
    text += "; " + RightAligned("addr", addressWidth) + "  word" + std::string(kCommandWordSize * 3 - 1 - 4, ' ') + "  line: source\n";
    for (std::size_t address = 0; address < read.program.size(); ++address) {
        // Two wider than the header's "addr" column, which starts after "; ".
        text += RightAligned(std::to_string(address), addressWidth + 2);
        text += "  ";
        text += FormatHexBytes(read.program[address].word);
        text += "  ";
        // An entry with no recorded origin is listed with "-".
        const SourceOrigin origin = address < read.origins.size() ? read.origins[address] : SourceOrigin{};
        if (origin.line == 0) {
            text += "-";
        } else {
            if (!origin.file.empty()) text += origin.file + ':';
            text += std::to_string(origin.line) + ": " + origin.text;
        }
        text += '\n';
    }
    const auto nameWidth = [](const auto& list) {
        std::size_t width = 0;
        for (const auto& [name, value] : list) width = std::max(width, name.size());
        // The name column is capped at 32, so a longer name pushes its value out of line instead
        // of widening every row.
        return std::min<std::size_t>(width, 32);
    };
    const auto padded = [](const std::string& name, std::size_t width) { return name + std::string(width > name.size() ? width - name.size() : 0, ' '); };
    text += "\n; Labels: " + std::to_string(read.symbols.labels.size()) + "\n";
    std::size_t width = nameWidth(read.symbols.labels);
    for (const auto& [name, address] : read.symbols.labels) text += padded(name, width) + "  " + std::to_string(address) + '\n';
    text += "\n; Equates: " + std::to_string(read.symbols.equates.size()) + "\n";
    width = nameWidth(read.symbols.equates);
    for (const auto& [name, value] : read.symbols.equates) text += padded(name, width) + "  " + std::to_string(value) + "  " + HexNumber(value) + '\n';
    text += "\n; Presets: " + std::to_string(read.symbols.presets.size()) + "\n";
    width = nameWidth(read.symbols.presets);
    for (const auto& [name, fields] : read.symbols.presets) text += padded(name, width) + "  " + fields + '\n';
    return text;
}

std::string ProgramListing(const Microprogram& program, std::string_view programName)
{
    return SourceListing(ReadProgramSource(WriteProgramSource(program)), programName);
}

}  // namespace korvel
