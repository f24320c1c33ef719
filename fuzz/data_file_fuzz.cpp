/*
 * Reads arbitrary bytes as a data image and, for any image that loads, checks that its payload
 * length matches the header's payload size and its row width lies in 1 to 255.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/data_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const korvel::DataLoadResult loaded = korvel::ReadDataImage(bytes);
    if (!loaded.ok()) return 0;
    FUZZ_CHECK(loaded.image.bytes.size() == korvel::ParseMemFileHeader(bytes).payloadSize);
    FUZZ_CHECK(loaded.image.rowWidth >= 1 && loaded.image.rowWidth <= 255);
    return 0;
}
