#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/data_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const korvel::DataLoadResult image = korvel::ReadDataImage(bytes);
    if (!image.ok()) return 0;
    FUZZ_CHECK(image.bytes.size() == korvel::ParseMemFileHeader(bytes).payloadSize);
    FUZZ_CHECK(image.rowWidth >= 1 && image.rowWidth <= 255);
    return 0;
}
