/*
 * Parses arbitrary text as a command word and checks that formatting it gives 29 characters that
 * parse back to the same word, and that decoding to fields then encoding and decoding again gives
 * the same fields.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "model/command_word.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const korvel::CommandWord word = korvel::ParseCommandHex(text);
    const std::string hex = korvel::FormatCommandHex(word);
    FUZZ_CHECK(hex.size() == 29);
    FUZZ_CHECK(korvel::ParseCommandHex(hex) == word);

    const korvel::CommandFields fields = korvel::DecodeCommand(word);
    FUZZ_CHECK(korvel::DecodeCommand(korvel::EncodeCommand(fields)) == fields);
    return 0;
}
