#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "files/program_file.h"
#include "fuzz_check.h"

// Any bytes either load or are refused; what loads is written and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const korvel::ProgramLoadResult read = korvel::ReadProgramBytes(bytes, std::nullopt, korvel::CommentStyle::New);
    if (!read.ok()) return 0;

    const auto again =
        korvel::ReadProgramBytes(korvel::ProgramFileBytes(read.program, korvel::CommentStyle::New), std::nullopt, korvel::CommentStyle::New);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.program == read.program);
    return 0;
}
