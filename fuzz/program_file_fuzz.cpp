#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/program_file.h"
#include "fuzz_check.h"

// Any bytes either load or are refused; what loads is written and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    korvel::ProgramImage image = korvel::ReadProgramImage(bytes);
    if (image.error != korvel::LoadError::None) return 0;
    FUZZ_CHECK(image.tailStart <= size);
    korvel::LayCommentsOnto(image.program, bytes.substr(image.tailStart));

    const auto again = korvel::ReadProgramImage(korvel::ProgramFileBytes(image.program, korvel::CommentStyle::New));
    FUZZ_CHECK(again.error == korvel::LoadError::None);
    korvel::Microprogram reloaded = again.program;
    korvel::LayCommentsOnto(reloaded, korvel::ProgramFileBytes(image.program, korvel::CommentStyle::New).substr(again.tailStart));
    FUZZ_CHECK(reloaded == image.program);
    return 0;
}
