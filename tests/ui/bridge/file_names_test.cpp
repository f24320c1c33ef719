#include <gtest/gtest.h>

#include "ui/bridge/file_names.h"

namespace {

// Every name the system can hold comes back byte for byte; valid UTF-8 reads as its text.
TEST(FileNamesTest, BytesComeBackAsTheyWere)
{
    const std::string names[] = {
        "plain.mem",
        "\xd0\xbf\xd1\x80\xd0\xbe\xd0\xb3.mem",  // Cyrillic
        "\xf0\x9f\x98\x80.mem",                  // outside the basic plane
        "\xff\xfe.mem",
        "\xc0\xaf",          // an overlong slash
        "\xed\xa0\x80",      // an encoded surrogate
        "\xe2\x82",          // cut short
        "\xd0\xbf\xff\x80",  // valid, then not
    };
    for (const std::string& name : names) EXPECT_EQ(FileNameToBytes(FileNameFromBytes(name)), name) << name;
    std::string every;
    for (int byte = 1; byte < 256; ++byte) every += static_cast<char>(byte);
    EXPECT_EQ(FileNameToBytes(FileNameFromBytes(every)), every);
    EXPECT_EQ(FileNameFromBytes("\xd0\xbf\xd1\x80\xd0\xbe\xd0\xb3.mem"), QStringLiteral("прог.mem"));
    EXPECT_EQ(ToPath(FromPath("/tmp/\xff")), std::filesystem::path("/tmp/\xff"));
}

}  // namespace
