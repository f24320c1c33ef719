#include <gtest/gtest.h>

#include <sstream>

#include "document/code_page.h"
#include "document/comment_line.h"
#include "document/data_file.h"
#include "document/program_file.h"
#include "document/text_export.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace korvel::tool {
namespace {

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = {{InlineString(MakeCommentLine(Utf8ToCp1251("первая"), 0xFF)), TMKObj{kEmptyCommandWord}},
                   {InlineString("tab\there"), TMKObj{}}};
        ASSERT_TRUE(SaveProgramFile(input, program, CommentStyle::Old).ok());
    }

    TempFolder folder;
    std::filesystem::path input = folder / "IN.MEM";
    Microprogram program;
};

TEST_F(ToolTest, ExportWritesTheTableToAFileOrStandardOutput)
{
    const std::string expected = ExportProgramText(program);
    const ToolRun toStdout = Tool({"export", input.string()});
    EXPECT_EQ(toStdout.status, kSuccess);
    EXPECT_EQ(toStdout.out, expected);
    EXPECT_EQ(Tool({"export", input.string(), "-"}).out, expected);

    const auto output = folder / "out.txt";
    EXPECT_EQ(Tool({"export", input.string(), output.string()}).status, kSuccess);
    EXPECT_EQ(ReadBytes(output), expected);
}

TEST_F(ToolTest, RmlStyleFlagChoosesWhereCommentsComeFrom)
{
    // The .RML beside the file wins even with the flag; without one the tail is read.
    EXPECT_NE(Tool({"export", input.string(), "--new-rml-style"}).out.find("tab"), std::string::npos);
    std::filesystem::remove(CommentFilePath(input));
    EXPECT_EQ(Tool({"export", input.string(), "--new-rml-style"}).out.find("tab"), std::string::npos);
}

TEST_F(ToolTest, DecodePrintsHeaderAndEveryCommandAsTabSeparatedUtf8)
{
    const ToolRun run = Tool({"decode", input.string()});
    ASSERT_EQ(run.status, kSuccess);
    std::istringstream lines(run.out);
    std::string header, first, second, extra;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_FALSE(std::getline(lines, extra));
    EXPECT_EQ(std::count(header.begin(), header.end(), '\t'), 43);
    EXPECT_EQ(header.substr(0, 8), "Address\t");
    EXPECT_EQ(header.substr(header.size() - 11), "Hex\tComment");
    EXPECT_EQ(first.substr(0, 6), "0\t0\t0\t");
    EXPECT_NE(first.find("\tПродолжить\t"), std::string::npos);
    EXPECT_EQ(first.substr(first.size() - 42), "00-0C-00-00-00-00-00-48-00-00\tпервая");
    EXPECT_EQ(std::count(second.begin(), second.end(), '\t'), 43);
    EXPECT_EQ(second.substr(second.size() - 8), "tab here");
}

TEST_F(ToolTest, ConvertMovesCommentsBetweenStyles)
{
    const auto newStyle = folder / "NEW.MEM";
    ASSERT_EQ(Tool({"convert", input.string(), newStyle.string(), "--to", "new"}).status, kSuccess);
    EXPECT_FALSE(std::filesystem::exists(folder / "NEW.RML"));
    EXPECT_EQ(LoadProgramFile(newStyle, CommentStyle::New).program, program);

    const auto oldStyle = folder / "OLD.MEM";
    ASSERT_EQ(Tool({"convert", newStyle.string(), oldStyle.string(), "--to=old"}).status, kSuccess);
    EXPECT_EQ(ReadBytes(folder / "OLD.RML"), CommentBlockOf(program));
    EXPECT_EQ(ReadBytes(oldStyle), ReadBytes(input));

    WriteBytes(folder / "NEW.RML", "stale\r\n");  // a new-style save removes the comment file
    ASSERT_EQ(Tool({"convert", oldStyle.string(), newStyle.string(), "--to", "new"}).status, kSuccess);
    EXPECT_FALSE(std::filesystem::exists(folder / "NEW.RML"));
}

TEST_F(ToolTest, InfoDescribesTheFile)
{
    const ToolRun run = Tool({"info", input.string()});
    EXPECT_EQ(run.status, kSuccess);
    for (const char* line : {"kind: program (1)\n", "payloadSize: 20\n", "commands: 2\n", "width: 8\n",
                             "comment tail: 0 bytes\n", "RML file: yes ("}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    }
    WriteBytes(folder / "junk", "not a memory image");
    EXPECT_NE(Tool({"info", (folder / "junk").string()}).out.find("kind: not a memory image"), std::string::npos);
}

TEST_F(ToolTest, FileErrorsExitWithOne)
{
    const auto missing = (folder / "missing.mem").string();
    const ToolRun run = Tool({"export", missing});
    EXPECT_EQ(run.status, kFileError);
    EXPECT_EQ(run.err, "Can not open \"" + missing + "\".\nThe file does not exist.\n");

    const auto unwritable = (folder / "no" / "out.txt").string();
    const ToolRun save = Tool({"export", input.string(), unwritable});
    EXPECT_EQ(save.status, kFileError);
    EXPECT_EQ(save.err, "Can not save \"" + unwritable + "\".\nThe folder does not exist.\n");
    const ToolRun convert = Tool({"convert", input.string(), unwritable, "--to", "old"});
    EXPECT_EQ(convert.status, kFileError);
    EXPECT_EQ(convert.err, save.err);
    for (const char* command : {"info", "decode"}) {
        const ToolRun failed = Tool({command, missing});
        EXPECT_EQ(failed.status, kFileError) << command;
        EXPECT_EQ(failed.err, run.err) << command;
    }
    const auto data = folder / "DATA.MEM";
    ASSERT_TRUE(SaveDataFile(data, {{1, 2}, 1}));
    EXPECT_EQ(Tool({"decode", data.string()}).err,
              "Can not open \"" + data.string() + "\".\nThe file is a data image, not a program.\n");
}

TEST_F(ToolTest, UsageErrorsExitWithTwoAndHelpSucceeds)
{
    const std::vector<std::vector<std::string>> wrong{
        {}, {"frobnicate"}, {"export"}, {"decode", "a", "b"}, {"convert", "a", "b"}, {"convert", "a", "b", "--to", "mid"},
        {"export", "a", "--bogus"}, {"info"},
    };
    for (const auto& arguments : wrong) {
        const ToolRun run = Tool(arguments);
        EXPECT_EQ(run.status, kUsageError);
        EXPECT_NE(run.err.find("Usage:"), std::string::npos);
    }
    const ToolRun help = Tool({"--help"});
    EXPECT_EQ(help.status, kSuccess);
    EXPECT_NE(help.out.find("korvel-tool convert INPUT OUTPUT --to new|old"), std::string::npos);
}

}  // namespace
}  // namespace korvel::tool
