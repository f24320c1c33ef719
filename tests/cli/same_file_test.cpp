/*
 * Writes one input of each kind into folder/in: an old-style program with its .RML file, a data
 * image, raw bytes, Intel HEX and an assembler source. It records their bytes, then runs every
 * writing command with its output aimed back at one of those inputs. NamesOf gives each target
 * under four spellings, so the check cannot rest on comparing path strings. After each run
 * ExpectInputsUnchanged compares every input with the bytes SetUp recorded. The first test names
 * the input as an OUTPUT argument, and the second passes it as standard output opened for
 * appending.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "program/comment_line.h"
#include "formats/data_exchange.h"
#include "files/data_file.h"
#include "formats/intel_hex.h"
#include "files/program_file.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace korvel::tool {
namespace {

// Every command that writes refuses an output that is one of the files it reads, however the
// output is named, and leaves every input as it was.
class SameFileTest : public ::testing::Test {
protected:
    // dir is a subfolder of the temporary folder, so it must exist before any input is saved into
    // it.
    void SetUp() override
    {
        std::filesystem::create_directory(dir);
        const Microprogram program{{SharedString("first"), kEmptyCommandWord}, {SharedString("second"), CommandWord{}}};
        // The old style writes the .RML file beside P.MEM, and Inputs treats that file as an input
        // of its own.
        ASSERT_TRUE(SaveProgramFile(program_, program, CommentStyle::Old).ok());
        ASSERT_TRUE(SaveDataFile(data, {{1, 2, 3}, 8}));
        WriteBytes(raw, "raw bytes");
        WriteBytes(hex, WriteIntelHex(std::vector<std::uint8_t>{1, 2, 3}));
        WriteBytes(source, "nop ; first\n");
        // before is filled in the order Inputs returns, and ExpectInputsUnchanged matches the two
        // lists by index.
        for (const auto& input : Inputs()) before.push_back(ReadBytes(input));
    }

    // Inputs builds a fresh list on each call; adding or reordering an entry here also changes
    // what before holds.
    std::vector<std::filesystem::path> Inputs() const { return {program_, CommentFilePath(program_), data, raw, hex, source}; }

    void ExpectInputsUnchanged(const std::string& what) const
    {
        const auto inputs = Inputs();
        // Every input is checked after every run, not just the one named as output, so a stray
        // write to any of them fails at once.
        for (std::size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(ReadBytes(inputs[i]), before[i]) << what << ": " << inputs[i];
    }

    // The names the same file goes by: itself, another spelling, a hard link and a symbolic link.
    std::vector<std::string> NamesOf(const std::filesystem::path& file)
    {
        const std::string name = file.filename().string();
        const auto hard = dir / ("hard-" + name);
        const auto soft = dir / ("soft-" + name);
        // The links from an earlier call on the same file are removed first, since
        // create_hard_link and create_symlink throw when the new name already exists.
        std::filesystem::remove(hard);
        std::filesystem::remove(soft);
        std::filesystem::create_hard_link(file, hard);
        std::filesystem::create_symlink(file, soft);
        // The second name climbs out of "in" and back through ".", which gives a different string
        // for the same file.
        return {file.string(), (dir / ".." / "in" / "." / name).string(), hard.string(), soft.string()};
    }

    TempFolder folder;
    // Members are initialised in declaration order, so folder is ready before dir is built from
    // it, and dir before the paths beneath it.
    std::filesystem::path dir = folder / "in";
    std::filesystem::path program_ = dir / "P.MEM";
    std::filesystem::path data = dir / "D.MEM";
    std::filesystem::path raw = dir / "IN.BIN";
    std::filesystem::path hex = dir / "IN.HEX";
    std::filesystem::path source = dir / "IN.KMS";
    std::vector<std::string> before;
};

TEST_F(SameFileTest, AnOutputFileThatIsAnInputIsRefused)
{
    struct Case {
        std::vector<std::string> before;  // the words before OUTPUT
        std::filesystem::path output;     // the input that OUTPUT names
        std::vector<std::string> after;
    };
    const std::string p = program_.string();
    const std::string rml = CommentFilePath(program_).string();
    // Each case names the input its output hits. disasm is refused on the .RML file even with
    // --no-rml, and the comments command reads the .RML file itself.
    const Case cases[] = {
        {{"export", p}, program_, {}},
        {{"export", p}, CommentFilePath(program_), {}},
        {{"convert", p}, program_, {"--to", "new"}},
        {{"convert", p}, program_, {"--to", "old"}},
        {{"convert", p}, CommentFilePath(program_), {"--to", "new"}},
        {{"export-data", data.string()}, data, {"--format", "raw"}},
        {{"export-data", data.string()}, data, {"--format", "c"}},
        {{"export-data", data.string()}, data, {"--format", "ihex"}},
        {{"import-data", raw.string()}, raw, {"--format", "raw"}},
        {{"import-data", hex.string()}, hex, {"--format", "ihex"}},
        {{"disasm", p}, program_, {}},
        {{"disasm", p}, CommentFilePath(program_), {}},
        {{"disasm", p}, CommentFilePath(program_), {"--no-rml"}},
        {{"comments", rml}, CommentFilePath(program_), {}},
        {{"asm", source.string()}, source, {}},
        {{"asm", source.string()}, source, {"--new-rml-style"}},
    };
    for (const Case& c : cases) {
        // Every case runs once under each of the four names of its target.
        for (const std::string& output : NamesOf(c.output)) {
            std::vector<std::string> arguments = c.before;
            arguments.push_back(output);
            arguments.insert(arguments.end(), c.after.begin(), c.after.end());
            const std::string what = testing::PrintToString(arguments);
            const ToolRun run = Tool(arguments);
            EXPECT_EQ(run.status, kFileError) << what;
            // Besides kFileError, the message must give the reason, so a refusal for some other
            // cause does not count.
            EXPECT_NE(run.err.find("It is the same file as the input"), std::string::npos) << what << run.err;
            ExpectInputsUnchanged(what);
        }
    }
    // The .RML file an old-style convert writes beside its output is refused too, and named.
    const auto beside = dir / "X.RML";
    // convert writes X.MEM old-style, so it also writes X.RML beside it, and that name is now a
    // hard link to the input program.
    std::filesystem::create_hard_link(program_, beside);
    const ToolRun run = Tool({"convert", p, (dir / "X.MEM").string(), "--to", "old"});
    EXPECT_EQ(run.status, kFileError);
    // find returning 0 means the message starts by naming the .RML path, not the X.MEM output.
    EXPECT_EQ(run.err.find("Can not save \"" + beside.string() + "\".\nIt is the same file as the input"), 0U) << run.err;
    ExpectInputsUnchanged("convert beside");
    // And so is the .RML file asm writes beside its output, when it is the source.
    std::filesystem::remove(beside);
    std::filesystem::create_hard_link(source, beside);
    // Without --new-rml-style, asm saves old-style and so writes X.RML beside X.MEM.
    const ToolRun assembled = Tool({"asm", source.string(), (dir / "X.MEM").string()});
    EXPECT_EQ(assembled.status, kFileError);
    EXPECT_EQ(assembled.err.find("Can not save \"" + beside.string() + "\".\nIt is the same file as the input"), 0U) << assembled.err;
    ExpectInputsUnchanged("asm beside");
}

TEST_F(SameFileTest, StandardOutputThatIsAnInputIsRefusedBeforeAnythingIsWritten)
{
    const std::string p = program_.string();
    const std::string rml = CommentFilePath(program_).string();
    // Each command writes to standard output, either because it has no OUTPUT or because it is
    // given "-"; diff reads the same program twice.
    const std::vector<std::vector<std::string>> commands{
        {"export", p},
        {"export", p, "-"},
        {"decode", p},
        {"decode", p, "--csv"},
        {"info", p},
        {"lint", p},
        {"diff", p, p},
        {"convert", p, "-", "--to", "new"},
        {"export-data", data.string(), "-", "--format", "raw"},
        {"import-data", raw.string(), "-", "--format", "raw"},
        {"disasm", p},
        {"comments", rml},
        {"asm", source.string(), "-", "--new-rml-style"},
    };
    for (const auto& arguments : commands) {
        // Picks the file the command reads: program_ or its .RML file by the first file argument,
        // otherwise by command.
        const std::filesystem::path input = arguments[1] == p                ? program_
                                            : arguments[1] == rml           ? CommentFilePath(program_)
                                            : arguments[0] == "export-data" ? data
                                            : arguments[0] == "asm"         ? source
                                                                            : raw;
        // As ">> FILE" gives it, under each of the names the file goes by.
        for (const std::string& name : NamesOf(input)) {
            // O_APPEND without O_CREAT opens the existing input the way ">>" would; the descriptor
            // is given to Tool for the run's standard output.
            const int appending = ::open(name.c_str(), O_WRONLY | O_APPEND);
            ASSERT_GE(appending, 0);
            const ToolRun run = Tool(arguments, appending);
            ::close(appending);
            const std::string what = testing::PrintToString(arguments) + " >> " + name;
            EXPECT_EQ(run.status, kFileError) << what;
            EXPECT_EQ(run.err.find("Can not write to standard output.\nIt is the same file as the input"), 0U) << what << run.err;
            // Nothing may reach standard output before the refusal, so the input keeps its bytes.
            EXPECT_TRUE(run.out.empty()) << what;
            ExpectInputsUnchanged(what);
        }
    }
    // Standard output elsewhere is no business of the check.
    const int elsewhere = ::open((folder / "out.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    EXPECT_EQ(Tool({"decode", p}, elsewhere).status, kSuccess);
    ::close(elsewhere);
}

}  // namespace
}  // namespace korvel::tool
