/*
 * Tests how data images are exchanged. Formats are chosen by name or by file extension, the C
 * array writer has a one-line and a multi-line layout, and files round trip byte for byte. Imports
 * are refused past the size limit. A failed import reports both an error text and an ImportFailure
 * kind, which tells bad contents apart from a file that could not be read.
 */
#include <gtest/gtest.h>

#include "formats/data_exchange.h"
#include "files/output_rule.h"
#include "temp_folder.h"

namespace korvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(DataExchangeTest, FormatsAreKnownByNameAndByExtension)
{
    EXPECT_EQ(DataFormatNamed("raw"), DataFormat::Raw);
    EXPECT_EQ(DataFormatNamed("ihex"), DataFormat::IntelHex);
    EXPECT_EQ(DataFormatNamed("c"), DataFormat::CArray);
    // "hex" is not a format name, though it is an extension that maps to Intel HEX.
    EXPECT_EQ(DataFormatNamed("hex"), std::nullopt);
    const struct {
        const char* name;
        DataFormat format;
    } files[] = {
        {"a.bin", DataFormat::Raw},      {"a", DataFormat::Raw},          {"a.HEX", DataFormat::IntelHex},
        {"a.ihx", DataFormat::IntelHex}, {"a.ihex", DataFormat::IntelHex}, {"a.c", DataFormat::CArray},
        {"a.H", DataFormat::CArray},     {"hex.mem", DataFormat::Raw},
    };
    // Extensions match regardless of case. A name without an extension is read as raw, and so is
    // one with an unknown extension; a "hex" in the stem does not count.
    for (const auto& f : files) EXPECT_EQ(DataFormatOfFile(f.name), f.format) << f.name;
}

TEST(DataExchangeTest, CArrayKeepsShortArraysOnOneLine)
{
    EXPECT_EQ(FormatCArray(Bytes{0x0A, 0x1F, 0x00}), "const unsigned char data[] = { 0x0A, 0x1F, 0x00 };\n");
    // Seventeen bytes no longer fit on one line, so the array breaks over indented lines of
    // several bytes each, and the last byte stands alone without a comma.
    const std::string wide = FormatCArray(Bytes(17, 0xFF));
    EXPECT_EQ(wide.substr(0, 31), "const unsigned char data[] = {\n");
    EXPECT_NE(wide.find("\n    0xFF, 0xFF,"), std::string::npos);
    EXPECT_TRUE(wide.ends_with("0xFF,\n    0xFF\n};\n")) << wide;
    // An empty image cannot be written as a C array, and a C array text cannot be imported back as
    // data.
    EXPECT_FALSE(ExportDataBytes(Bytes{}, DataFormat::CArray).ok());
    EXPECT_FALSE(ImportDataBytes(FormatCArray(Bytes{1}), DataFormat::CArray).ok());
}

TEST(DataExchangeTest, FilesRoundTripByteForByte)
{
    TempFolder folder;
    Bytes bytes;
    // i * 7 wraps modulo 256 when cast to a byte; for example, i = 40 gives 280 - 256 = 24, which
    // varies the 1000 bytes.
    for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
    for (const char* name : {"out.bin", "out.hex"}) {
        const auto path = folder / name;
        const DataFormat format = DataFormatOfFile(path);
        ASSERT_EQ(WriteOutputFile(path, ExportDataBytes(bytes, format).contents, {}), std::nullopt) << name;
        const DataImportResult read = ImportDataFile(path, format);
        ASSERT_TRUE(read.ok()) << name << ": " << read.error.text();
        EXPECT_EQ(read.bytes, bytes) << name;
    }
    // The raw file holds exactly the image bytes, with nothing added.
    EXPECT_EQ(ReadBytes(folder / "out.bin"), std::string(bytes.begin(), bytes.end()));
}

TEST(DataExchangeTest, RefusesWhatNoDataImageHolds)
{
    // 65535 bytes is the largest raw import accepted. One byte more is a Contents failure and
    // keeps no bytes.
    EXPECT_TRUE(ImportDataBytes(std::string(65535, 'x'), DataFormat::Raw).ok());
    const DataImportResult large = ImportDataBytes(std::string(65536, 'x'), DataFormat::Raw);
    EXPECT_FALSE(large.ok());
    EXPECT_TRUE(large.bytes.empty());
    EXPECT_EQ(large.failure, ImportFailure::Contents);
    // The end record's bytes 00+00+00+01 sum to 01, so its checksum must be FF; FE is one off.
    const DataImportResult checksum = ImportDataBytes(":00000001FE\r\n", DataFormat::IntelHex);
    EXPECT_EQ(checksum.error.text(), "Line 1: the checksum must be FF, not FE.");
    EXPECT_EQ(checksum.failure, ImportFailure::Contents);
    // A text without records has no line to name.
    EXPECT_EQ(ImportDataBytes("\r\n", DataFormat::IntelHex).error.text(), "The file holds no Intel HEX records.");

    TempFolder folder;
    WriteBytes(folder / "big.bin", std::string(70000, 'x'));
    // A 70000-byte raw file gives the same error as the 65536-byte text, so the size limit holds
    // for files as well.
    EXPECT_EQ(ImportDataFile(folder / "big.bin", DataFormat::Raw).error, large.error);
    // Intel HEX is read a line at a time: a huge file is refused at its first line, unread.
    WriteBytes(folder / "huge.hex", "");
    // 2 << 30 is 2 GiB. resize_file extends the file with zero bytes without this code writing
    // them.
    std::filesystem::resize_file(folder / "huge.hex", std::uintmax_t{2} << 30);
    EXPECT_EQ(ImportDataFile(folder / "huge.hex", DataFormat::IntelHex).error.text(), "Line 1: a line must be at most 1,024 characters long.");
    const DataImportResult missing = ImportDataFile(folder / "missing.bin", DataFormat::Raw);
    EXPECT_EQ(missing.error.text(), "The file does not exist.");
    // A missing file is a Reading failure, not a Contents failure.
    EXPECT_EQ(missing.failure, ImportFailure::Reading);
}

}  // namespace
}  // namespace korvel
