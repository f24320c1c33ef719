#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/comment_layer.h"
#include "program/comment_line.h"
#include "program/microprogram.h"
#include "comment_block_oracle.h"
#include "fuzz_check.h"

// Every line of a block fits the list and carries no line end or NUL; joined and split
// again it comes back as it was. Laid onto a program in pieces cut anywhere, as a file's
// reads cut it, the block gives each entry its line, and tells how many it gave.
//
// Input: one byte of how many entries (0 to 255), one byte that picks the cuts, the block.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::size_t entries = data[0];
    const unsigned cutSeed = data[1];
    const std::string_view block(reinterpret_cast<const char*>(data) + 2, size - 2);
    const auto lines = korvel::SplitCommentBlock(block);
    korvel::Microprogram program;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.size() <= korvel::kMaxCommentLineLength);
        FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
        (void)korvel::GetCommentColor(line);
        FUZZ_CHECK(korvel::GetCommentText(line).size() <= line.size());
        program.push_back({korvel::SharedString(line), {}});
    }
    FUZZ_CHECK(korvel::SplitCommentBlock(korvel::CommentBlockOf(program)) == lines);

    korvel::Microprogram laid = korvel::MakeEmptyProgram(entries);
    korvel::CommentLayer layer(laid);
    std::string_view rest = block;
    for (unsigned step = 1; !rest.empty(); ++step) {
        const std::size_t cut = std::min<std::size_t>(rest.size(), 1 + (cutSeed * step * 2654435761U) % 97);
        if (!layer.feed(rest.substr(0, cut))) break;
        rest.remove_prefix(cut);
    }
    layer.finish();
    FUZZ_CHECK(layer.linesLaid() == std::min(entries, lines.size()));
    for (std::size_t i = 0; i < entries; ++i) {
        FUZZ_CHECK(laid[i].comment == (i < lines.size() ? std::string_view(lines[i]) : std::string_view()));
    }
    return 0;
}
