#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/comment_line.h"
#include "document/microprogram.h"
#include "fuzz_check.h"

// Every line of a block fits the list and carries no line end or NUL; joined and split
// again it comes back as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view block(reinterpret_cast<const char*>(data), size);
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
    return 0;
}
