#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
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

// A run whose standard output is a stream that fails, as a full disk does.
ToolRun ToolIntoFullOutput(std::vector<std::string> arguments)
{
    std::ofstream full("/dev/full", std::ios::binary);
    std::ostringstream err;
    const int status = RunTool(arguments, full, err);
    return {status, {}, err.str()};
}

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = {{SharedString(MakeCommentLine(Utf8ToCp1251("первая"), 0xFF)), TMKObj{kEmptyCommandWord}},
                   {SharedString("tab\there"), TMKObj{}}};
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

TEST_F(ToolTest, OutputThatIsOneOfTheInputsIsRefused)
{
    const std::string in = input.string();
    const std::string rml = CommentFilePath(input).string();
    const std::filesystem::path hardLink = folder / "HARD.MEM";
    const std::filesystem::path symLink = folder / "SYM.MEM";
    std::filesystem::create_hard_link(input, hardLink);
    std::filesystem::create_symlink(input, symLink);
    const std::string spelledOtherwise = (folder / "." / "IN.MEM").string();
    const std::string programBytes = ReadBytes(input);
    const std::string commentBytes = ReadBytes(rml);

    struct Case {
        std::vector<std::string> arguments;
        std::string refused;  // the output named in the message
        std::string input;    // the input it is
    };
    const Case cases[] = {
        {{"export", in, in}, in, in},
        {{"export", in, rml}, rml, rml},
        {{"export", in, hardLink.string()}, hardLink.string(), in},
        {{"export", in, symLink.string()}, symLink.string(), in},
        {{"export", in, spelledOtherwise}, spelledOtherwise, in},
        {{"export", symLink.string(), in}, in, symLink.string()},
        {{"convert", in, in, "--to", "new"}, in, in},
        {{"convert", in, in, "--to", "old"}, in, in},
        {{"convert", in, hardLink.string(), "--to", "old"}, hardLink.string(), in},
        {{"convert", rml, (folder / "IN.MEM2").string(), "--to", "new"}, "", ""},  // not a program
    };
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.arguments);
        EXPECT_EQ(run.status, kFileError) << c.arguments[2];
        if (!c.refused.empty()) {
            EXPECT_EQ(run.err, "Can not save \"" + c.refused + "\".\nIt is the same file as the input \"" + c.input +
                                   "\", which the command reads.\n")
                << c.arguments[2];
        }
        EXPECT_EQ(ReadBytes(input), programBytes);
        EXPECT_EQ(ReadBytes(rml), commentBytes);
    }
    // A comment file written beside the output that is the input program is refused too.
    ASSERT_EQ(Tool({"convert", in, (folder / "X.MEM").string(), "--to", "old"}).status, kSuccess);
    std::filesystem::remove(folder / "X.RML");
    std::filesystem::create_hard_link(input, folder / "X.RML");
    const ToolRun beside = Tool({"convert", in, (folder / "X.MEM").string(), "--to", "old"});
    EXPECT_EQ(beside.status, kFileError);
    EXPECT_NE(beside.err.find("Can not save \"" + (folder / "X.RML").string() + "\"."), std::string::npos) << beside.err;
    EXPECT_EQ(ReadBytes(input), programBytes);

    // Standard output that is the input (as ">> IN.MEM" makes it) is refused by every command.
    const int appending = ::open(input.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(appending, 0);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"export", in}, {"export", in, "-"}, {"decode", in}, {"info", in}}) {
        const ToolRun run = Tool(arguments, appending);
        EXPECT_EQ(run.status, kFileError) << arguments[0];
        EXPECT_EQ(run.err, "Can not write to standard output.\nIt is the same file as the input \"" + in +
                               "\", which the command reads.\n")
            << arguments[0];
        EXPECT_TRUE(run.out.empty());
    }
    ::close(appending);
    EXPECT_EQ(ReadBytes(input), programBytes);
    // Standard output elsewhere is no business of the check.
    const int elsewhere = ::open((folder / "out.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    EXPECT_EQ(Tool({"decode", in}, elsewhere).status, kSuccess);
    ::close(elsewhere);
}

TEST_F(ToolTest, WriteErrorsOnStandardOutputAreReported)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"decode", input.string()}, {"info", input.string()}, {"export", input.string()},
          {"export", input.string(), "-"}}) {
        const ToolRun run = ToolIntoFullOutput(arguments);
        EXPECT_EQ(run.status, kFileError) << arguments[0];
        EXPECT_EQ(run.err, "Can not write to standard output.\n") << arguments[0];
    }
}

TEST_F(ToolTest, DevicesAndPipesAreRefusedAsInputsAndWrittenAsOutputs)
{
    ::alarm(30);  // a read that waited for a writer would hang here
    const auto pipe = folder / "pipe.mem";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case inputs[] = {
        {"/dev/zero", "The file is a device, not a regular file."},
        {"/dev/null", "The file is a device, not a regular file."},
        {pipe.string(), "The file is a named pipe, not a regular file."},
    };
    for (const Case& c : inputs) {
        for (const char* command : {"decode", "info", "export"}) {
            const ToolRun run = Tool({command, c.path});
            EXPECT_EQ(run.status, kFileError) << command << ' ' << c.path;
            EXPECT_EQ(run.err, "Can not open \"" + c.path + "\".\n" + c.reason + "\n") << command;
        }
        const ToolRun convert = Tool({"convert", c.path, (folder / "OUT.MEM").string(), "--to", "new"});
        EXPECT_EQ(convert.status, kFileError);
    }
    // A comment file that is a pipe is refused with the reason, and left alone.
    std::filesystem::remove(CommentFilePath(input));
    ASSERT_EQ(::mkfifo(CommentFilePath(input).c_str(), 0600), 0);
    const ToolRun commented = Tool({"decode", input.string()});
    EXPECT_EQ(commented.status, kFileError);
    EXPECT_EQ(commented.err, "Can not open \"" + input.string() +
                                 "\".\nThe comment file (.RML) beside it cannot be read. The file is a named pipe, not a "
                                 "regular file.\n");
    EXPECT_TRUE(std::filesystem::is_fifo(CommentFilePath(input)));
    std::filesystem::remove(CommentFilePath(input));

    EXPECT_EQ(Tool({"export", input.string(), "/dev/null"}).status, kSuccess);
    const ToolRun full = Tool({"export", input.string(), "/dev/full"});
    EXPECT_EQ(full.status, kFileError);
    EXPECT_EQ(full.err, "Can not save \"/dev/full\".\nThe disk is full.\n");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    ::alarm(0);
}

TEST_F(ToolTest, InfoOfAHugeFileReadsOnlyItsHeader)
{
    const auto huge = folder / "HUGE.MEM";
    WriteBytes(huge, ProgramFileBytes(program, CommentStyle::Old));
    ASSERT_EQ(::truncate(huge.c_str(), off_t{2} << 30), 0);
    const auto started = std::chrono::steady_clock::now();
    const ToolRun run = Tool({"info", huge.string()});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(run.status, kSuccess);
    EXPECT_NE(run.out.find("comment tail: " + std::to_string((std::uint64_t{2} << 30) - 55) + " bytes\n"), std::string::npos)
        << run.out;
}

// The tool itself, as a shell runs it: standard output to a full device, appended to a log
// through /dev/stdout, piped on.
TEST_F(ToolTest, TheToolAsAShellRunsIt)
{
    const std::string tool = KORVEL_TOOL_PATH;
    const std::string in = input.string();
    const auto shell = [](const std::string& command) {
        const int status = std::system(("/bin/sh -c '" + command + "'").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string err = (folder / "err").string();
    for (const char* command : {"decode", "info"}) {
        EXPECT_EQ(shell(tool + " " + command + " " + in + " > /dev/full 2> " + err), 1) << command;
        EXPECT_EQ(ReadBytes(err), "Can not write to standard output.\n") << command;
    }
    const std::string log = (folder / "log").string();
    WriteBytes(log, "earlier\n");
    EXPECT_EQ(shell(tool + " export " + in + " /dev/stdout >> " + log), 0);
    EXPECT_EQ(ReadBytes(log), "earlier\n" + ExportProgramText(program));
    const std::string piped = (folder / "piped").string();
    EXPECT_EQ(shell(tool + " export " + in + " /dev/stdout | cat > " + piped), 0);
    EXPECT_EQ(ReadBytes(piped), ExportProgramText(program));
    EXPECT_EQ(shell(tool + " export " + in + " >> " + in + " 2> " + err), 1);
    EXPECT_NE(ReadBytes(err).find("It is the same file as the input"), std::string::npos);
    EXPECT_EQ(shell(tool + " decode /dev/zero 2> " + err), 1);
}

}  // namespace
}  // namespace korvel::tool
