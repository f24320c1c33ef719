#include <cstddef>
#include <cstdint>
#include <string_view>

#include "program/comment_line.h"
#include "fuzz_check.h"

// Any line gives some colour; a line the comment editor makes gives back its own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const korvel::Colour colour = korvel::GetCommentColor(line);
    const std::string_view text = korvel::GetCommentText(line);
    const std::string made = korvel::MakeCommentLine(text, colour);
    FUZZ_CHECK(korvel::GetCommentColor(made) == colour);
    FUZZ_CHECK(korvel::GetCommentText(made) == text);
    return 0;
}
