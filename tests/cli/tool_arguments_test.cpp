#include <gtest/gtest.h>

#include <filesystem>

#include "files/program_file.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace korvel::tool {
namespace {

// Runs in a folder holding the program "-p.mem", so a name beginning with "-" can be given bare.
class OptionEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SaveProgramFile(folder / "-p.mem", {{SharedString("one"), CommandWord{}}}, CommentStyle::New).ok());
        std::filesystem::current_path(folder.path());
    }
    void TearDown() override { std::filesystem::current_path(m_startFolder); }

    TempFolder folder;

private:
    std::filesystem::path m_startFolder = std::filesystem::current_path();
};

TEST_F(OptionEndTest, DoubleDashMakesEveryLaterWordAFileName)
{
    const ToolRun info = Tool({"info", "--", "-p.mem"});
    EXPECT_EQ(info.status, kSuccess) << info.err;
    EXPECT_NE(info.out.find("commands: 1\n"), std::string::npos) << info.out;

    const ToolRun decode = Tool({"decode", "--new-rml-style", "--", "-p.mem"});
    EXPECT_EQ(decode.status, kSuccess) << decode.err;
    EXPECT_NE(decode.out.find("one"), std::string::npos) << decode.out;

    // After "--" an option's name, and a help request, are file names too.
    EXPECT_EQ(Tool({"decode", "--", "-p.mem", "--csv"}).err,
              "korvel-tool: decode takes 1 file name, got 2\nUsage: korvel-tool decode PROGRAM [--new-rml-style] [--csv]\n"
              "Run \"korvel-tool --help\" for more.\n");
    const ToolRun help = Tool({"info", "--", "-h"});
    EXPECT_EQ(help.status, kFileError);
    EXPECT_TRUE(help.out.empty());
    EXPECT_NE(help.err.find("Can not open \"-h\"."), std::string::npos) << help.err;
}

// -h and --help ask for help only where an option may stand; as an option's value they are
// that value, and a help request outweighs any mistake beside it.
TEST_F(OptionEndTest, HelpCountsOnlyWhereAnOptionMayStand)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string outStart;  // empty: nothing on standard output
        std::string err;
    };
    const std::string importUsage = "Usage: korvel-tool import-data INPUT IMAGE --format raw|ihex [--width N]\n";
    const Case cases[] = {
        {{"import-data", "a.bin", "b.mem", "--format", "raw", "--width", "-h"}, kUsageError, "",
         "korvel-tool: --width must be 1 to 255, got -h\n" + importUsage + "Run \"korvel-tool --help\" for more.\n"},
        {{"convert", "in.mem", "out.mem", "--to", "--help"}, kUsageError, "",
         "korvel-tool: --to must be new or old, got \"--help\"\nUsage: korvel-tool convert INPUT OUTPUT --to new|old\n"
         "Run \"korvel-tool --help\" for more.\n"},
        {{"import-data", "a.bin", "b.mem", "--format", "raw", "-h"}, kSuccess,
         "Usage:\n  korvel-tool import-data INPUT IMAGE", ""},
        {{"export", "--bogus", "--help"}, kSuccess, "Usage:\n  korvel-tool export PROGRAM", ""},
        {{"frobnicate", "-h"}, kSuccess, "Usage:\n  korvel-tool export PROGRAM", ""},
        {{"-h"}, kSuccess, "Usage:\n  korvel-tool export PROGRAM", ""},
    };
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.arguments);
        const std::string what = testing::PrintToString(c.arguments);
        EXPECT_EQ(run.status, c.status) << what;
        EXPECT_EQ(run.out.substr(0, c.outStart.size()), c.outStart) << what;
        EXPECT_EQ(run.out.empty(), c.outStart.empty()) << what;
        EXPECT_EQ(run.err, c.err) << what;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "b.mem"));
    EXPECT_FALSE(std::filesystem::exists(folder / "out.mem"));
}

}  // namespace
}  // namespace korvel::tool
