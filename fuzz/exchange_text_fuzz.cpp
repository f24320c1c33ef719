#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "formats/hex_text.h"
#include "formats/intel_hex.h"
#include "formats/word_text.h"
#include "fuzz_check.h"

// The text readers of the clipboard and of Intel HEX: what they accept writes back to text
// that reads the same, and what they refuse leaves nothing behind; Intel HEX read in pieces
// reads as it does whole.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const korvel::HexBytesResult bytes = korvel::ParseHexBytes(text);
    FUZZ_CHECK(bytes.ok() || bytes.bytes.empty());
    if (bytes.ok()) FUZZ_CHECK(korvel::ParseHexBytes(korvel::FormatHexBytes(bytes.bytes)).bytes == bytes.bytes);

    const korvel::IntelHexResult hex = korvel::ReadIntelHex(text);
    FUZZ_CHECK(hex.ok() || (hex.bytes.empty() && hex.error->line >= 0));
    if (hex.ok()) FUZZ_CHECK(korvel::ReadIntelHex(korvel::WriteIntelHex(hex.bytes)).bytes == hex.bytes);
    // Read in small pieces, as a file is, the text gives the same.
    korvel::MemoryBytes source(text);
    const korvel::IntelHexResult pieces = korvel::ReadIntelHex(source, 1 + size % 13);
    FUZZ_CHECK(pieces.bytes == hex.bytes && pieces.ok() == hex.ok());
    if (!hex.ok()) FUZZ_CHECK(pieces.error->line == hex.error->line && pieces.error->reason == hex.error->reason);

    const korvel::WordTextResult words = korvel::ParseWordText(text);
    FUZZ_CHECK(words.ok() || words.entries.empty());
    if (words.ok()) {
        std::vector<int> rows(words.entries.size());
        std::iota(rows.begin(), rows.end(), 0);
        const korvel::WordTextResult again = korvel::ParseWordText(korvel::FormatWordText(words.entries, rows));
        FUZZ_CHECK(again.ok() && again.entries.size() == words.entries.size());
        for (std::size_t i = 0; i < words.entries.size(); ++i) {
            FUZZ_CHECK(again.entries[i].word == words.entries[i].word);
            FUZZ_CHECK(again.entries[i].comment == words.entries[i].comment);
        }
        // The table, header row and colour column included, reads back the same too.
        const korvel::WordTextResult table = korvel::ParseWordText(korvel::FormatWordTable(words.entries, rows));
        FUZZ_CHECK(table.ok() && table.entries.size() == words.entries.size());
        for (std::size_t i = 0; i < words.entries.size(); ++i) {
            FUZZ_CHECK(table.entries[i].word == words.entries[i].word);
            FUZZ_CHECK(table.entries[i].comment == words.entries[i].comment);
        }
    }
    return 0;
}
