/*
 * Runs the command-line tool's export-data, import-data and decode commands on files in a
 * temporary folder and checks the files they write, the exit status and the exact error text. The
 * fixture saves a 300-byte data image with row width 8 before each test, and the tests compare the
 * tool's output with the library functions that build the same formats.
 */
#include <gtest/gtest.h>

#include "formats/csv_export.h"
#include "formats/data_exchange.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace korvel::tool {
namespace {

class DataCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Byte i holds i*13 cut to 8 bits, so i = 20 gives 260, stored as 4, and the bytes vary
        // across the image.
        for (int i = 0; i < 300; ++i) image.bytes.push_back(static_cast<std::uint8_t>(i * 13));
        ASSERT_TRUE(SaveDataFile(imagePath, image));
    }

    std::string Path(const char* name) const { return (folder / name).string(); }

    TempFolder folder;
    DataImage image{{}, 8};
    std::filesystem::path imagePath = folder / "DATA.MEM";
};

TEST_F(DataCommandsTest, ExportThenImportGivesTheSameFile)
{
    // Export names the format as a separate argument and import uses the --format= form, so both
    // spellings are covered.
    for (const char* format : {"raw", "ihex"}) {
        const std::string exported = Path("exported");
        const std::string imported = Path("IMPORTED.MEM");
        ASSERT_EQ(Tool({"export-data", imagePath.string(), exported, "--format", format}).status, kSuccess) << format;
        ASSERT_EQ(Tool({"import-data", exported, imported, "--format=" + std::string(format), "--width", "8"}).status, kSuccess)
            << format;
        EXPECT_EQ(ReadBytes(imported), ReadBytes(imagePath)) << format;
    }
    // After the loop the file holds the last export, Intel HEX, which must match the library's own
    // output.
    EXPECT_EQ(ReadBytes(Path("exported")), ExportDataBytes(image.bytes, DataFormat::IntelHex).contents);

    ASSERT_EQ(Tool({"import-data", Path("exported"), Path("WIDE.MEM"), "--format", "ihex"}).status, kSuccess);
    // Imported without --width, the image is expected to get a row width of 16.
    EXPECT_EQ(LoadDataFile(Path("WIDE.MEM")).image.rowWidth, 16);

    ASSERT_EQ(Tool({"export-data", imagePath.string(), Path("data.c"), "--format", "c"}).status, kSuccess);
    EXPECT_EQ(ReadBytes(Path("data.c")), FormatCArray(image.bytes));
}

TEST_F(DataCommandsTest, RefusedInputExitsWithOneAndWritesNothing)
{
    WriteBytes(folder / "bad.hex", ":020000000102FB\r\n:020002000304F4\r\n:00000001FF\r\n");
    WriteBytes(folder / "empty.hex", "");
    WriteBytes(folder / "big.bin", std::string(65536, '\0'));
    // The case that imports big.bin as Intel HEX into a missing folder must fail on its first
    // 65,536-character line, so input is read and refused before the output path is checked; a
    // valid input into that folder fails on saving instead.
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"import-data", Path("bad.hex"), Path("OUT.MEM"), "--format", "ihex"},
         "Can not import \"" + Path("bad.hex") + "\".\nLine 2: the checksum must be F5, not F4.\n"},
        {{"import-data", Path("empty.hex"), Path("OUT.MEM"), "--format", "ihex"},
         "Can not import \"" + Path("empty.hex") + "\".\nThe file holds no Intel HEX records.\n"},
        {{"import-data", Path("big.bin"), Path("OUT.MEM"), "--format", "raw"},
         "Can not import \"" + Path("big.bin") + "\".\nThe file holds more than 65,535 bytes, the most a data image holds.\n"},
        {{"import-data", Path("none.bin"), Path("OUT.MEM"), "--format", "raw"},
         "Can not open \"" + Path("none.bin") + "\".\nThe file does not exist.\n"},
        {{"export-data", Path("none.mem"), Path("out.bin"), "--format", "raw"},
         "Can not open \"" + Path("none.mem") + "\".\nThe file does not exist.\n"},
        {{"import-data", Path("big.bin"), Path("no/OUT.MEM"), "--format", "ihex"},
         "Can not import \"" + Path("big.bin") + "\".\nLine 1: a line must be at most 1,024 characters long.\n"},
        {{"import-data", imagePath.string(), Path("no/OUT.MEM"), "--format", "raw"},
         "Can not save \"" + Path("no/OUT.MEM") + "\".\nThe folder does not exist.\n"},
        {{"export-data", imagePath.string(), Path("no/out.bin"), "--format", "raw"},
         "Can not save \"" + Path("no/out.bin") + "\".\nThe folder does not exist.\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Tool(c.arguments);
        EXPECT_EQ(run.status, kFileError) << c.arguments[1];
        EXPECT_EQ(run.err, c.err);
    }
    // None of the refused imports may leave an OUT.MEM behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "OUT.MEM"));

    ASSERT_TRUE(SaveDataFile(imagePath, {}));
    EXPECT_EQ(Tool({"export-data", imagePath.string(), Path("empty.c"), "--format", "c"}).err,
              "Can not save \"" + Path("empty.c") + "\".\nAn image without bytes makes no C array.\n");
    // The program file now written over DATA.MEM must be refused by export-data as not a data
    // image.
    ASSERT_TRUE(SaveProgramFile(imagePath, {}, CommentStyle::New).ok());
    EXPECT_EQ(Tool({"export-data", imagePath.string(), Path("out.bin"), "--format", "raw"}).err,
              "Can not open \"" + imagePath.string() + "\".\nThe file is a program, not a data image.\n");
}

TEST_F(DataCommandsTest, DecodeWritesCsvWithAByteOrderMark)
{
    // The comment holds a comma and quotes, characters that CSV has to escape.
    const Microprogram program{{SharedString("a, \"b\""), kEmptyCommandWord}};
    const auto programPath = folder / "P.MEM";
    ASSERT_TRUE(SaveProgramFile(programPath, program, CommentStyle::Old).ok());
    const ToolRun run = Tool({"decode", programPath.string(), "--csv"});
    EXPECT_EQ(run.status, kSuccess);
    EXPECT_EQ(run.out, ExportProgramCsv(program));
    // The first three bytes are the UTF-8 byte order mark, followed by the Address header, ten
    // bytes in all.
    EXPECT_EQ(run.out.substr(0, 10), "\xEF\xBB\xBF" "Address");
}

}  // namespace
}  // namespace korvel::tool
