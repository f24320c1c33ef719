/*
 * Checks data memory images. SaveDataFile writes a header carrying the payload size and row width,
 * followed by the bytes, and LoadDataFile reads back a DataImage or a LoadError. The DataFile
 * helper builds files byte by byte, so the loader can be given kinds, counts and lengths that a
 * save never writes.
 */
#include <gtest/gtest.h>

#include "files/data_file.h"
#include "temp_folder.h"

namespace korvel {
namespace {

std::string DataFile(std::uint16_t payloadSize, std::uint8_t width, std::string_view payload, std::uint8_t kind = 2)
{
    std::string bytes = SerializeMemFileHeader(MakeMemFileHeader(MemFileKind::Data, payloadSize, width));
    // Byte 34 holds the kind. Overwriting it after serialising lets a test write a program kind or
    // an unknown kind while the rest of the header stays valid.
    bytes[34] = static_cast<char>(kind);
    return bytes + std::string(payload);
}

class DataFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder / "DATA.MEM";
};

TEST_F(DataFileTest, RoundTripKeepsBytesAndWidth)
{
    // The bytes include 0x00, 0x7F, 0x80 and 0xFF, so values on both sides of the signed-char
    // boundary must come back unchanged.
    const DataImage image{{0x00, 0x7F, 0x80, 0xFF, 0x12}, 16};
    ASSERT_TRUE(SaveDataFile(file, image));
    EXPECT_EQ(ReadBytes(file), DataFile(5, 16, std::string_view("\x00\x7F\x80\xFF\x12", 5)));
    const auto loaded = LoadDataFile(file);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.image, image);
}

TEST_F(DataFileTest, WidthKeepsItsLowEightBitsAndZeroReadsAsOne)
{
    ASSERT_TRUE(SaveDataFile(file, {{1, 2}, 300}));
    // Byte 33 holds the width in one byte, so 300 is stored as 300 - 256 = 44.
    EXPECT_EQ(ReadBytes(file)[33], static_cast<char>(44));
    WriteBytes(file, DataFile(2, 0, "ab"));
    // A stored width of 0 is read back as 1.
    EXPECT_EQ(LoadDataFile(file).image.rowWidth, 1);
}

TEST_F(DataFileTest, ReadsOnlyTheCountedBytes)
{
    WriteBytes(file, DataFile(0, 1, ""));
    auto loaded = LoadDataFile(file);
    ASSERT_TRUE(loaded.ok());
    EXPECT_TRUE(loaded.image.bytes.empty());

    // The header counts 2 bytes, so "cdef" after them is ignored rather than read into the image.
    WriteBytes(file, DataFile(2, 1, "abcdef"));
    loaded = LoadDataFile(file);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.image.bytes, (std::vector<std::uint8_t>{'a', 'b'}));
}

TEST_F(DataFileTest, SavesUpToTheLargestCountableImageAndRefusesMore)
{
    DataImage image = MakeEmptyDataImage(kMaxDataImageSize);
    image.bytes.back() = 0xA5;
    ASSERT_TRUE(SaveDataFile(file, image));
    EXPECT_EQ(LoadDataFile(file).image, image);

    // One byte past kMaxDataImageSize no longer fits the header's count, so the save is refused
    // with file_too_large and the earlier file is left as it was.
    image.bytes.push_back(0);
    std::error_code error;
    EXPECT_FALSE(SaveDataFile(file, image, error));
    EXPECT_EQ(error, std::errc::file_too_large);
    image.bytes.pop_back();
    EXPECT_EQ(LoadDataFile(file).image, image);  // the file before stays
}

TEST_F(DataFileTest, SaveTellsWhyItFailed)
{
    std::error_code error;
    EXPECT_FALSE(SaveDataFile(folder / "gone" / "D.MEM", {{1}, 1}, error));
    EXPECT_EQ(DescribeWriteError(error).text(), "The folder does not exist.");
    EXPECT_TRUE(SaveDataFile(file, {{1}, 1}, error));
    EXPECT_FALSE(error);
}

TEST_F(DataFileTest, RefusesProgramsShortFilesAndCutPayloads)
{
    struct Case {
        std::string bytes;
        LoadError error;
    };
    // Kind 1 is a program, and kind 0 is no known kind. A count of 3 with only 2 bytes present is
    // cut short. Twenty bytes are less than a header. Forty bytes of 'x' fail the signature check.
    const Case cases[] = {
        {DataFile(2, 1, "ab", 1), LoadError::WrongKind},
        {DataFile(2, 1, "ab", 0), LoadError::UnknownKind},
        {DataFile(3, 1, "ab"), LoadError::Truncated},
        {DataFile(0, 1, "").substr(0, 20), LoadError::TooShort},
        {std::string(40, 'x'), LoadError::NotMemoryImage},
    };
    for (const Case& c : cases) {
        WriteBytes(file, c.bytes);
        EXPECT_EQ(LoadDataFile(file).error, c.error);
    }
}

}  // namespace
}  // namespace korvel
