/*
 * Drives the tool's commands end to end on a fixture program, IN.MEM saved old-style with IN.RML
 * beside it. That program has two entries: one with a coloured Cyrillic comment and one whose
 * comment holds a tab. Tests run Tool, or the built binary through /bin/sh, then compare exit
 * status, both output streams and the files written. The expected output mostly comes from the
 * same library calls the commands use, such as ExportProgramText, CommentBlockOf, ProgramFileBytes
 * and WriteFlowDot, so the checks concern the command layer. Each test can change its fixture
 * files freely, because gtest builds a new fixture, and so a new folder, for each test.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "program/code_page.h"
#include "program/comment_line.h"
#include "flow_programs.h"
#include "formats/data_exchange.h"
#include "formats/flow_dot.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "formats/text_export.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace korvel::tool {
namespace {

// A run whose standard output is a stream that fails, as a full disk does.
ToolRun ToolIntoFullOutput(std::vector<std::string> arguments)
{
    // On Linux, /dev/full opens for writing but every write fails with "no space", so the stream
    // goes bad once the run flushes it.
    std::ofstream full("/dev/full", std::ios::binary);
    std::ostringstream err;
    const int status = RunTool(arguments, full, err);
    // out is empty because the written text went nowhere that can be read back; only status and
    // standard error are checked.
    return {status, {}, err.str()};
}

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first comment is Cp1251 text coloured 0xFF. kEmptyCommandWord disassembles as nop,
        // while a value-initialised CommandWord{} shows several fields set.
        program = {{SharedString(MakeCommentLine(Utf8ToCp1251("первая"), 0xFF)), kEmptyCommandWord},
                   {SharedString("tab\there"), CommandWord{}}};
        // The old style writes IN.RML beside IN.MEM and leaves no comments in the file's tail;
        // tests below remove or replace IN.RML.
        ASSERT_TRUE(SaveProgramFile(input, program, CommentStyle::Old).ok());
    }

    TempFolder folder;
    std::filesystem::path input = folder / "IN.MEM";
    Microprogram program;
};

TEST_F(ToolTest, ExportWritesTheTableToAFileOrStandardOutput)
{
    // The command's output must equal the library export byte for byte, whether it goes to
    // standard output, "-" or a file.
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
    // The old-style save put nothing in the tail, so once IN.RML is gone no comment text remains.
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
    // 43 tabs make 44 columns, and the second row has the same count because the tab in its
    // comment became a blank.
    EXPECT_EQ(std::count(header.begin(), header.end(), '\t'), 43);
    EXPECT_EQ(header.substr(0, 8), "Address\t");
    // 11 is the length of "Hex\tComment": 3 + 1 + 7.
    EXPECT_EQ(header.substr(header.size() - 11), "Hex\tComment");
    EXPECT_EQ(first.substr(0, 6), "0\t0\t0\t");
    EXPECT_NE(first.find("\tПродолжить\t"), std::string::npos);
    // 42 is 29 characters of hex, one tab and "первая" as 12 bytes of UTF-8. The comment is
    // converted from Cp1251 and printed without its colour.
    EXPECT_EQ(first.substr(first.size() - 42), "00-0C-00-00-00-00-00-48-00-00\tпервая");
    EXPECT_EQ(std::count(second.begin(), second.end(), '\t'), 43);
    EXPECT_EQ(second.substr(second.size() - 8), "tab here");
    // A tab in a comment is a blank in comma-separated values too: every table holds the same texts.
    const std::string csv = Tool({"decode", input.string(), "--csv"}).out;
    // CSV rows end in CRLF, and no tab is left anywhere in that table.
    EXPECT_NE(csv.find(",tab here\r\n"), std::string::npos) << csv;
    EXPECT_EQ(csv.find('\t'), std::string::npos);
}

TEST_F(ToolTest, ConvertMovesCommentsBetweenStyles)
{
    const auto newStyle = folder / "NEW.MEM";
    // A new-style convert leaves no NEW.RML, and loading it back with comments taken from the tail
    // gives the same program.
    ASSERT_EQ(Tool({"convert", input.string(), newStyle.string(), "--to", "new"}).status, kSuccess);
    EXPECT_FALSE(std::filesystem::exists(folder / "NEW.RML"));
    EXPECT_EQ(LoadProgramFile(newStyle, CommentStyle::New).program, program);

    const auto oldStyle = folder / "OLD.MEM";
    // The option value may also follow "=". Converting back gives both the .RML text and a .MEM
    // byte-identical to the fixture's own save.
    ASSERT_EQ(Tool({"convert", newStyle.string(), oldStyle.string(), "--to=old"}).status, kSuccess);
    EXPECT_EQ(ReadBytes(folder / "OLD.RML"), CommentBlockOf(program));
    EXPECT_EQ(ReadBytes(oldStyle), ReadBytes(input));

    WriteBytes(folder / "NEW.RML", "stale\r\n");  // a new-style save removes the comment file
    ASSERT_EQ(Tool({"convert", oldStyle.string(), newStyle.string(), "--to", "new"}).status, kSuccess);
    EXPECT_FALSE(std::filesystem::exists(folder / "NEW.RML"));
}

// A new-style save writes no .RML file, so a program name that leaves no room for one is
// fine; an old-style save names the .RML file that cannot be.
TEST_F(ToolTest, ConvertMindsTheRmlNameOnlyWhereOneIsWritten)
{
    // A 254-character name fits the usual 255-byte limit for one file name, while the .RML name
    // made from it does not.
    const auto longest = folder / std::string(254, 'p');
    ASSERT_EQ(Tool({"convert", input.string(), longest.string(), "--to", "new"}).status, kSuccess);
    EXPECT_EQ(LoadProgramFile(longest, CommentStyle::New).program, program);
    const ToolRun old = Tool({"convert", input.string(), longest.string(), "--to", "old"});
    EXPECT_EQ(old.status, kFileError);
    EXPECT_EQ(old.err, "Can not save \"" + CommentFilePath(longest).string() + "\".\nThe file name is too long.\n");
    // The refused old-style convert leaves the earlier new-style output intact.
    EXPECT_EQ(LoadProgramFile(longest, CommentStyle::New).program, program);
}

TEST_F(ToolTest, DisasmAndAsmGiveTheProgramBackByteForByte)
{
    const auto source = folder / "IN.KMS";
    ASSERT_EQ(Tool({"disasm", input.string(), source.string()}).status, kSuccess);
    const ToolRun printed = Tool({"disasm", input.string()});
    ASSERT_EQ(printed.status, kSuccess);
    EXPECT_EQ(printed.out, ReadBytes(source));
    // The colour shows as a {red} tag and the tab as \x09, so each entry stays on one source line.
    EXPECT_EQ(printed.out, "nop ; {red} первая\nRegWriteLow=Yes RegWriteHigh=Yes RamEnd=Yes CounterCounts=Yes ; tab\\x09here\n");

    const auto old = folder / "OLD.MEM";
    // asm saves old-style by default and gives back both IN.MEM and IN.RML byte for byte.
    ASSERT_EQ(Tool({"asm", source.string(), old.string()}).status, kSuccess);
    EXPECT_EQ(ReadBytes(old), ReadBytes(input));
    EXPECT_EQ(ReadBytes(folder / "OLD.RML"), ReadBytes(folder / "IN.RML"));
    const auto fresh = folder / "NEW.MEM";
    ASSERT_EQ(Tool({"asm", source.string(), fresh.string(), "--new-rml-style"}).status, kSuccess);
    EXPECT_FALSE(std::filesystem::exists(folder / "NEW.RML"));
    EXPECT_EQ(ReadBytes(fresh), ProgramFileBytes(program, CommentStyle::New));

    // KORVEL_SAMPLE_SOURCE is a path given by the build; the sample must assemble with nothing on
    // standard error, warnings included.
    const ToolRun sample = Tool({"asm", KORVEL_SAMPLE_SOURCE, (folder / "SAMPLE.MEM").string()});
    EXPECT_EQ(sample.status, kSuccess) << sample.err;
    EXPECT_EQ(sample.err, "");
}

// comments writes a .RML file as text on its own; disasm --no-rml leaves it out, and so writes
// an old-style program the same whether its .RML file lies beside it or not. A new-style
// program keeps its comments.
TEST_F(ToolTest, CommentsWritesTheRmlFileAndDisasmNoRmlLeavesItOut)
{
    const std::string rml = CommentFilePath(input).string();
    // comments takes the .RML path itself and prints each line with the same tag and escape disasm
    // uses.
    const ToolRun comments = Tool({"comments", rml});
    EXPECT_EQ(comments.status, kSuccess);
    EXPECT_EQ(comments.out, "{red} первая\ntab\\x09here\n");
    const auto written = folder / "IN.TXT";
    EXPECT_EQ(Tool({"comments", rml, written.string()}).status, kSuccess);
    EXPECT_EQ(ReadBytes(written), comments.out);

    const std::string bare = "nop\nRegWriteLow=Yes RegWriteHigh=Yes RamEnd=Yes CounterCounts=Yes\n";
    EXPECT_EQ(Tool({"disasm", input.string(), "--no-rml"}).out, bare);
    const auto fresh = folder / "NEW.MEM";
    ASSERT_TRUE(SaveProgramFile(fresh, program, CommentStyle::New).ok());
    // --no-rml skips only the .RML file: the new-style program, with comments in its tail, prints
    // the same as the old one read with its .RML.
    EXPECT_EQ(Tool({"disasm", "--no-rml", fresh.string()}).out, Tool({"disasm", input.string()}).out);

    const ToolRun missing = Tool({"comments", (folder / "NONE.RML").string()});
    EXPECT_EQ(missing.status, kFileError);
    // A missing .RML file is a file error, reported like any other input.
    EXPECT_EQ(missing.err, "Can not open \"" + (folder / "NONE.RML").string() + "\".\nThe file does not exist.\n");
}

// The guide's worked example, in either edition, assembles without a word, its table at 16.
TEST_F(ToolTest, TheGuidesWorkedExampleAssembles)
{
    for (const char* page : {"source.html", "ru/source.html"}) {
        std::string html = ReadBytes(std::filesystem::path(KORVEL_HELP_FOLDER) / page);
        const std::size_t example = html.find("<h2 id=\"dispatch\">");
        ASSERT_NE(example, std::string::npos) << page;
        // 6 skips "<pre>\n"; the example is the first pre block after the dispatch heading.
        const std::size_t start = html.find("<pre>\n", example) + 6;
        std::string text = html.substr(start, html.find("</pre>", start) - start);
        // &amp; comes last, so an escaped "&amp;lt;" ends as "&lt;" and not "<".
        for (const auto& [escaped, plain] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
            for (std::size_t at = text.find(escaped); at != std::string::npos; at = text.find(escaped, at + 1)) {
                text.replace(at, std::string_view(escaped).size(), plain);
            }
        }
        const auto source = folder / "EXAMPLE.KMS";
        const auto output = folder / "EXAMPLE.MEM";
        WriteBytes(source, text);
        const ToolRun made = Tool({"asm", source.string(), output.string(), "--new-rml-style"});
        EXPECT_EQ(made.status, kSuccess) << page << made.err;
        EXPECT_EQ(made.err, "") << page;
        const std::string written = Tool({"disasm", output.string()}).out;
        // Line 17 is address 16, the table's first jump, to add at 20.
        std::size_t line = 0;
        // Each pass moves past one newline, so after 16 passes line is where the 17th line of
        // output starts.
        for (int i = 0; i < 16; ++i) line = written.find('\n', line) + 1;
        EXPECT_EQ(written.substr(line, written.find('\n', line) - line).find("Constant=L20 JumpType=jump"), 5U) << page << written;
        EXPECT_NE(written.find("L20: RegAddrB=2"), std::string::npos) << page;
    }
}

// A comment line that another program wrote longer than a line holds comes through disasm and
// asm with its colour, and the text that fits beside it; lines that fit come through as they are.
TEST_F(ToolTest, DisasmAndAsmKeepTheColourOfALineTooLong)
{
    const std::string text(kMaxCommentTextLength, '\xE0');
    struct Case {
        std::string written, kept;
    };
    // A line made with MakeCommentLine keeps its colour but is cut back to kMaxCommentTextLength
    // text bytes, whether it is 5 or thousands of bytes over. A line written without it keeps
    // kMaxCommentTextLength + 10 bytes, and the 11th extra byte is dropped.
    const Case cases[] = {
        {MakeCommentLine(text, 0xFF), MakeCommentLine(text, 0xFF)},
        {MakeCommentLine(text + "12345", 0xFF), MakeCommentLine(text, 0xFF)},
        {MakeCommentLine(std::string(5000, 'x'), 0x00FF00), MakeCommentLine(std::string(kMaxCommentTextLength, 'x'), 0x00FF00)},
        {text + "0123456789", text + "0123456789"},
        {text + "0123456789+", text + "0123456789"},
    };
    const auto source = folder / "LONG.KMS";
    const auto output = folder / "OUT.MEM";
    for (const Case& c : cases) {
        // IN.RML gets the case's line for the first entry and an empty line for the second, each
        // ending in CRLF.
        WriteBytes(folder / "IN.RML", c.written + "\r\n\r\n");
        const ToolRun disasm = Tool({"disasm", input.string(), source.string()});
        ASSERT_EQ(disasm.status, kSuccess) << disasm.err;
        // --werror makes asm fail on any warning, so cutting a line may not raise one.
        const ToolRun assembled = Tool({"asm", source.string(), output.string(), "--werror"});
        ASSERT_EQ(assembled.status, kSuccess) << assembled.err;
        const ProgramLoadResult loaded = LoadProgramFile(output, CommentStyle::Old);
        ASSERT_TRUE(loaded.ok());
        EXPECT_EQ(loaded.program[0].comment, c.kept) << c.written.size();
        EXPECT_EQ(GetCommentColor(loaded.program[0].comment), GetCommentColor(c.written));
    }
}

TEST_F(ToolTest, FlowWritesTheGraphAsDotOrSvg)
{
    // The expected DOT comes from the library pair BuildProgramFlow and WriteFlowDot on the same
    // program.
    const Microprogram flowing = SmallFlowProgram();
    const auto in = folder / "FLOW.MEM";
    ASSERT_TRUE(SaveProgramFile(in, flowing, CommentStyle::Old).ok());
    const std::string dot = WriteFlowDot(flowing, BuildProgramFlow(flowing));

    const ToolRun printed = Tool({"flow", in.string()});
    EXPECT_EQ(printed.status, kSuccess) << printed.err;
    EXPECT_EQ(printed.out, dot);
    // The format by OUTPUT's extension, unless --format names it.
    const auto svg = folder / "flow.svg";
    // With no --format, the .svg extension selects SVG; with no OUTPUT, --format alone selects it.
    ASSERT_EQ(Tool({"flow", in.string(), svg.string()}).status, kSuccess);
    EXPECT_NE(ReadBytes(svg).find("<svg"), std::string::npos);
    EXPECT_NE(ReadBytes(svg).find(">after the return<"), std::string::npos);
    const ToolRun svgOut = Tool({"flow", in.string(), "--format", "svg"});
    EXPECT_NE(svgOut.out.find("<svg"), std::string::npos);
    const auto named = folder / "flow.svg.dot";
    ASSERT_EQ(Tool({"flow", in.string(), named.string(), "--format=dot"}).status, kSuccess);
    EXPECT_EQ(ReadBytes(named), dot);

    const ToolRun wrong = Tool({"flow", in.string(), "--format", "png"});
    EXPECT_EQ(wrong.status, kUsageError);
    EXPECT_NE(wrong.err.find("--format must be dot or svg, got \"png\""), std::string::npos) << wrong.err;
    // The program's own files are never written over.
    const std::string programBytes = ReadBytes(in);
    // Giving the program as its own output is a file error, and its bytes stay as they were.
    EXPECT_EQ(Tool({"flow", in.string(), in.string()}).status, kFileError);
    EXPECT_EQ(ReadBytes(in), programBytes);
}

TEST_F(ToolTest, AsmTellsEveryErrorOfTheSourceAndWritesNothing)
{
    const auto source = folder / "BAD.KMS";
    const auto output = folder / "OUT.MEM";
    WriteBytes(source, "Foo=1\nspare: nop\nRamOp=nothing\n");
    const ToolRun bad = Tool({"asm", source.string(), output.string()});
    EXPECT_EQ(bad.status, kFileError);
    const std::string s = source.string();
    // Every error and warning is reported in one run as path:line:column. Column 7 is where
    // "nothing" begins, after the six characters of "RamOp=".
    EXPECT_EQ(bad.err, s + ":1:1: error: unknown field \"Foo\"\n" + s + ":2:1: warning: the label \"spare\" is never used\n" + s +
                           ":3:7: error: \"nothing\" is no value of RamOp: give one of its texts, an alias, 0 to 3 or an equate\n");
    // Any error means no output file is created at all.
    EXPECT_FALSE(std::filesystem::exists(output));

    // A warning alone makes the program, unless --werror, which says why it refuses.
    WriteBytes(source, "spare: nop\n");
    const ToolRun refused = Tool({"asm", source.string(), output.string(), "--werror"});
    EXPECT_EQ(refused.status, kFileError);
    EXPECT_EQ(refused.err, s + ":1:1: warning: the label \"spare\" is never used\nCan not save \"" + output.string() +
                               "\".\nThe source has warnings, and --werror refuses them.\n");
    EXPECT_FALSE(std::filesystem::exists(output));
    const ToolRun warned = Tool({"asm", source.string(), output.string()});
    EXPECT_EQ(warned.status, kSuccess);
    EXPECT_EQ(warned.err, s + ":1:1: warning: the label \"spare\" is never used\n");
    EXPECT_TRUE(std::filesystem::exists(output));

    // Without --new-rml-style asm saves old-style, and "-" as its output is a usage error.
    EXPECT_EQ(Tool({"asm", source.string(), "-"}).status, kUsageError);
    EXPECT_EQ(Tool({"asm", (folder / "missing.kms").string(), output.string()}).err,
              "Can not open \"" + (folder / "missing.kms").string() + "\".\nThe file does not exist.\n");
}

TEST_F(ToolTest, AsmReadsTheFilesTheSourceIncludesBesideIt)
{
    std::filesystem::create_directories(folder / "lib");
    const auto source = folder / "MAIN.KMS";
    const auto output = folder / "OUT.MEM";
    // Included paths resolve from the including file's folder. load(1) expands to RegAddrB=1+Base,
    // which is 1 + 2 = 3.
    WriteBytes(folder / "lib" / "defs.kms", ".equ Base 2\n.define load(r) RegAddrB=r+Base RamOp=read\n");
    WriteBytes(folder / "lib" / "bad.kms", "nop\nRamOp=nothing\n");
    WriteBytes(source, ".include \"lib/defs.kms\"\nload(1)\n");
    const ToolRun good = Tool({"asm", source.string(), output.string(), "--new-rml-style"});
    EXPECT_EQ(good.status, kSuccess) << good.err;
    EXPECT_EQ(Tool({"disasm", output.string()}).out, "RegAddrB=3\n");

    WriteBytes(source, "nop\n.include \"lib/bad.kms\"\n.include \"none.kms\"\n");
    const ToolRun bad = Tool({"asm", source.string(), output.string(), "--new-rml-style"});
    EXPECT_EQ(bad.status, kFileError);
    const std::string s = source.string();
    const std::string included = (folder / "lib" / "bad.kms").lexically_normal().generic_string();
    // An error in an included file gives that file's normalised path, then a note at the including
    // line. Column 10 is where the quoted name begins, after the nine characters of ".include ".
    EXPECT_EQ(bad.err, included + ":2:7: error: \"nothing\" is no value of RamOp: give one of its texts, an alias, 0 to 3 or an equate\n" + s +
                           ":2:1: note: \"" + included + "\" is included here\n" + s + ":3:10: error: can not include \"" +
                           (folder / "none.kms").lexically_normal().generic_string() + "\": The file does not exist.\n");
}

TEST_F(ToolTest, AsmAndDisasmWriteAListingWhenAsked)
{
    const auto source = folder / "L.KMS";
    const auto output = folder / "L.MEM";
    const auto listing = folder / "L.LST";
    // Constant=go+N is 0 + 1 = 1, since go labels address 0 and N is 1.
    WriteBytes(folder / "inc.kms", "go: JumpType=jump Constant=go+N\n");
    WriteBytes(source, ".equ N 1\n.include \"inc.kms\"\nnop ; end\n");
    const ToolRun made = Tool({"asm", source.string(), output.string(), "--new-rml-style", "--listing", listing.string()});
    ASSERT_EQ(made.status, kSuccess) << made.err;
    const std::string included = (folder / "inc.kms").lexically_normal().generic_string();
    // The listing's source column gives the path for lines from an included file and only the line
    // number for the main source. Equates are listed in decimal and in hex.
    const std::string expected = "; Listing of " + source.string() + ": 2 commands\n"
                                 "; addr  word                           line: source\n"
                                 "     0  00 0C 00 00 00 00 00 48 01 01  " + included + ":1: go: JumpType=jump Constant=go+N\n"
                                 "     1  00 0C 00 00 00 00 00 48 00 00  3: nop ; end\n"
                                 "\n; Labels: 1\ngo  0\n\n; Equates: 1\nN  1  0x1\n\n; Presets: 0\n";
    EXPECT_EQ(ReadBytes(listing), expected);
    const ToolRun toOut = Tool({"asm", source.string(), output.string(), "--new-rml-style", "--listing", "-"});
    EXPECT_EQ(toOut.out, expected);

    const ToolRun disassembled = Tool({"disasm", output.string(), (folder / "BACK.KMS").string(), "--listing", "-"});
    EXPECT_EQ(disassembled.status, kSuccess) << disassembled.err;
    // Disassembly invents the label L1 for the jump target at address 1.
    EXPECT_EQ(disassembled.out, "; Listing of " + output.string() + ": 2 commands\n"
                                "; addr  word                           line: source\n"
                                "     0  00 0C 00 00 00 00 00 48 01 01  1: Constant=L1 JumpType=jump\n"
                                "     1  00 0C 00 00 00 00 00 48 00 00  2: L1: nop ; end\n"
                                "\n; Labels: 1\nL1  1\n\n; Equates: 0\n\n; Presets: 0\n");

    // The program and the listing can not both go to standard output; an error writes neither.
    EXPECT_EQ(Tool({"disasm", output.string(), "--listing", "-"}).status, kUsageError);
    // Program and listing cannot both go to standard output, whichever command writes them.
    EXPECT_EQ(Tool({"asm", source.string(), "-", "--new-rml-style", "--listing", "-"}).status, kUsageError);
    std::filesystem::remove(listing);
    WriteBytes(source, "Foo=1\n");
    EXPECT_EQ(Tool({"asm", source.string(), output.string(), "--listing", listing.string()}).status, kFileError);
    // An assembly error writes no listing either.
    EXPECT_FALSE(std::filesystem::exists(listing));
}

TEST_F(ToolTest, ANewStyleSaveThatCanNotRemoveTheCommentFileNamesIt)
{
    const auto source = folder / "A.KMS";
    WriteBytes(source, "nop\n");
    const auto output = folder / "P.MEM";
    // A directory stands where the new-style save would remove P.RML; both asm and convert must
    // name it and write no P.MEM.
    std::filesystem::create_directory(folder / "P.RML");
    const std::string refusal = "Can not save \"" + (folder / "P.RML").string() + "\".\nIs a directory.\n";
    EXPECT_EQ(Tool({"asm", source.string(), output.string(), "--new-rml-style"}).err, refusal);
    EXPECT_EQ(Tool({"convert", input.string(), output.string(), "--to", "new"}).err, refusal);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(ToolTest, InfoDescribesTheFile)
{
    const ToolRun run = Tool({"info", input.string()});
    EXPECT_EQ(run.status, kSuccess);
    // payloadSize 20 is 2 commands of 10 bytes each, 10 being the length of the fixture's hex
    // words.
    for (const char* line : {"kind: program (1)\n", "payloadSize: 20\n", "commands: 2\n", "width: 8\n",
                             "comment tail: 0 bytes\n", "RML file: yes ("}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    }
    WriteBytes(folder / "junk", "not a memory image");
    // info reports an unrecognised file as its kind and does not fail on it.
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
    // A missing folder is named as the reason, and convert --to old fails the same way on the .MEM
    // output.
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
    // decode accepts only program images; a data image is refused with that reason.
    EXPECT_EQ(Tool({"decode", data.string()}).err,
              "Can not open \"" + data.string() + "\".\nThe file is a data image, not a program.\n");
}

// Each mistake is named in one line, then the usage of the command (or where to find the
// commands); nothing is read or written.
TEST_F(ToolTest, UsageMistakesAreNamedThenTheCommandsUsage)
{
    const std::string in = input.string();
    const std::string out = (folder / "OUT").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string mistake;
        std::string synopsis;  // empty: the hint to --help instead
    };
    const Case cases[] = {
        {{}, "no command given", ""},
        {{"frobnicate"}, "unknown command \"frobnicate\"", ""},
        {{"export"}, "export takes 1 or 2 file names, got 0", "export PROGRAM [OUTPUT] [--new-rml-style]"},
        {{"decode", in, in}, "decode takes 1 file name, got 2", "decode PROGRAM [--new-rml-style] [--csv]"},
        {{"export", in, "--bogus"}, "unknown option --bogus", "export PROGRAM [OUTPUT] [--new-rml-style]"},
        {{"export", in, "--csv"}, "export does not take --csv", "export PROGRAM [OUTPUT] [--new-rml-style]"},
        {{"info", in, "--new-rml-style"}, "info does not take --new-rml-style", "info FILE"},
        {{"export", in, "--new-rml-style=yes"}, "--new-rml-style takes no value", "export PROGRAM [OUTPUT] [--new-rml-style]"},
        {{"convert", in, out}, "convert needs --to new or --to old", "convert INPUT OUTPUT --to new|old"},
        {{"convert", in, out, "--to", "mid"}, "--to must be new or old, got \"mid\"", "convert INPUT OUTPUT --to new|old"},
        {{"convert", in, out, "--to"}, "--to needs a value", "convert INPUT OUTPUT --to new|old"},
        {{"convert", in, "-", "--to", "old"}, "--to old writes a .RML file beside OUTPUT, so OUTPUT can not be standard output",
         "convert INPUT OUTPUT --to new|old"},
        {{"lint"}, "lint takes at least 1 file name, got 0", "lint [--werror] [--disable=ID,...] PROGRAM..."},
        {{"lint", "--wall", in}, "unknown option --wall", "lint [--werror] [--disable=ID,...] PROGRAM..."},
        {{"lint", "--disable=no-such-check", in},
         "--disable names no check \"no-such-check\"; the checks are jump-past-end, falls-off-end, counter-no-mode, "
         "dropped-bits, constant-two-uses, unreachable",
         "lint [--werror] [--disable=ID,...] PROGRAM..."},
        {{"diff", in}, "diff takes 2 file names, got 1", "diff A B [--ignore-comments]"},
        {{"diff", in, in, "--ignore-comment"}, "unknown option --ignore-comment", "diff A B [--ignore-comments]"},
        {{"import-data", in, out}, "--format is needed: raw or ihex", "import-data INPUT IMAGE --format raw|ihex [--width N]"},
        {{"import-data", in, out, "--format", "c"}, "--format must be raw or ihex, got \"c\"",
         "import-data INPUT IMAGE --format raw|ihex [--width N]"},
        {{"import-data", in, out, "--format", "raw", "--width", "0"}, "--width must be 1 to 255, got 0",
         "import-data INPUT IMAGE --format raw|ihex [--width N]"},
        {{"import-data", in, out, "--format", "raw", "--width=256"}, "--width must be 1 to 255, got 256",
         "import-data INPUT IMAGE --format raw|ihex [--width N]"},
        {{"import-data", in, out, "--format", "raw", "--width", "8x"}, "--width must be 1 to 255, got 8x",
         "import-data INPUT IMAGE --format raw|ihex [--width N]"},
        {{"export-data", in, out, "--format", "bin"}, "--format must be raw, ihex or c, got \"bin\"",
         "export-data IMAGE OUTPUT --format raw|ihex|c"},
        {{"export-data", in, out, "--format", "raw", "--width", "8"}, "export-data does not take --width",
         "export-data IMAGE OUTPUT --format raw|ihex|c"},
    };
    const std::string programBytes = ReadBytes(input);
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.arguments);
        const std::string what = testing::PrintToString(c.arguments);
        EXPECT_EQ(run.status, kUsageError) << what;
        // With no command or an unknown one, only the hint to --help follows the mistake;
        // otherwise the command's synopsis comes first.
        const std::string rest = c.synopsis.empty() ? "Run \"korvel-tool --help\" to see the commands.\n"
                                                    : "Usage: korvel-tool " + c.synopsis + "\nRun \"korvel-tool --help\" for more.\n";
        EXPECT_EQ(run.err, "korvel-tool: " + c.mistake + "\n" + rest) << what;
        EXPECT_TRUE(run.out.empty()) << what;
    }
    // After every case the input is unchanged and OUT does not exist, so no usage error got as far
    // as a file.
    EXPECT_EQ(ReadBytes(input), programBytes);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ToolTest, HelpGivesEveryCommandOrTheOneAskedAbout)
{
    const ToolRun help = Tool({"--help"});
    EXPECT_EQ(help.status, kSuccess);
    for (const char* synopsis :
         {"korvel-tool export PROGRAM [OUTPUT] [--new-rml-style]\n", "korvel-tool convert INPUT OUTPUT --to new|old\n",
          "korvel-tool lint [--werror] [--disable=ID,...] PROGRAM...\n", "korvel-tool diff A B [--ignore-comments]\n",
          "korvel-tool export-data IMAGE OUTPUT --format raw|ihex|c\n"}) {
        EXPECT_NE(help.out.find(synopsis), std::string::npos) << synopsis;
    }
    const ToolRun one = Tool({"convert", "--help"});
    EXPECT_EQ(one.status, kSuccess);
    // find returning 0 means the help for one command starts with its own usage, and nothing about
    // export appears.
    EXPECT_EQ(one.out.find("Usage:\n  korvel-tool convert INPUT OUTPUT --to new|old\n"), 0U) << one.out;
    EXPECT_EQ(one.out.find("export"), std::string::npos);
}

// The manual page names every command and option that --help names; troff writes "-" as "\-".
TEST_F(ToolTest, ManualPageNamesEveryCommandAndOptionOfHelp)
{
    std::ifstream file(KORVEL_TOOL_MANUAL);
    ASSERT_TRUE(file) << KORVEL_TOOL_MANUAL;
    std::string manual((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The erase leaves at on the "-" just kept, so the next search starts there and finds the next
    // "\-".
    for (std::size_t at = 0; (at = manual.find("\\-", at)) != std::string::npos;) manual.erase(at, 1);

    const std::string help = Tool({"--help"}).out;
    // Command lines in help start on a new line indented two spaces.
    const std::regex command(R"(\n  korvel-tool ([a-z-]+))");
    const std::regex option(R"(--[a-z-]+)");
    int commands = 0;
    for (std::sregex_iterator it(help.begin(), help.end(), command), end; it != end; ++it, ++commands) {
        EXPECT_NE(manual.find((*it)[1].str()), std::string::npos) << (*it)[1];
    }
    // The count guards against a regex that matches nothing, which would let the loop pass without
    // checking anything.
    EXPECT_GE(commands, 8);
    for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it) {
        EXPECT_NE(manual.find(it->str()), std::string::npos) << it->str();
    }
}

// Every command that prints something tells when it could not.
TEST_F(ToolTest, WriteErrorsOnStandardOutputAreReported)
{
    const std::string in = input.string();
    const auto other = folder / "OTHER.MEM";
    // A second program gives lint and diff output to print.
    ASSERT_TRUE(SaveProgramFile(other, {MakeEmptyEntry()}, CommentStyle::New).ok());
    const auto data = folder / "DATA.MEM";
    ASSERT_TRUE(SaveDataFile(data, {{1, 2, 3}, 8}));
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"decode", in}, {"decode", in, "--csv"}, {"info", in}, {"export", in}, {"export", in, "-"},
             {"lint", in, other.string()}, {"diff", in, other.string()}, {"convert", in, "-", "--to", "new"},
             {"export-data", data.string(), "-", "--format", "ihex"}, {"comments", CommentFilePath(input).string()},
             {"--help"}}) {
        const std::string what = testing::PrintToString(arguments);
        // Each command must print something when output works; otherwise a silent command would
        // pass the check on the full device without writing anything.
        ASSERT_FALSE(Tool(arguments).out.empty()) << what;
        const ToolRun run = ToolIntoFullOutput(arguments);
        EXPECT_EQ(run.status, kFileError) << what;
        EXPECT_EQ(run.err, "Can not write to standard output.\n") << what;
    }
}

// "-" names standard output wherever a command names an OUTPUT.
TEST_F(ToolTest, ADashOutputIsStandardOutput)
{
    const auto data = folder / "DATA.MEM";
    ASSERT_TRUE(SaveDataFile(data, {{1, 2, 3}, 8}));
    EXPECT_EQ(Tool({"export-data", data.string(), "-", "--format", "c"}).out, FormatCArray(std::vector<std::uint8_t>{1, 2, 3}));
    WriteBytes(folder / "in.bin", "\x01\x02\x03");
    // Three raw bytes at width 8 give the same image that SaveDataFile wrote from {1, 2, 3} and 8.
    EXPECT_EQ(Tool({"import-data", (folder / "in.bin").string(), "-", "--format", "raw", "--width", "8"}).out,
              ReadBytes(data));
    EXPECT_EQ(Tool({"convert", input.string(), "-", "--to", "new"}).out, ProgramFileBytes(program, CommentStyle::New));
    // "-" is taken as standard output, never as a file name.
    EXPECT_FALSE(std::filesystem::exists(folder / "-"));
}

TEST_F(ToolTest, DevicesAndPipesAreRefusedAsInputsAndWrittenAsOutputs)
{
    ::alarm(30);  // a read that waited for a writer would hang here
    const auto pipe = folder / "pipe.mem";
    // Opening a named pipe for reading blocks until some writer opens it, so the tool must refuse
    // it by its type before it reads.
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
    // IN.RML is replaced with a named pipe; the error names the program and gives the comment
    // file's reason.
    ASSERT_EQ(::mkfifo(CommentFilePath(input).c_str(), 0600), 0);
    const ToolRun commented = Tool({"decode", input.string()});
    EXPECT_EQ(commented.status, kFileError);
    EXPECT_EQ(commented.err, "Can not open \"" + input.string() +
                                 "\".\nThe comment file (.RML) beside it cannot be read. The file is a named pipe, not a "
                                 "regular file.\n");
    // The refused comment file is left as a pipe, not read or replaced.
    EXPECT_TRUE(std::filesystem::is_fifo(CommentFilePath(input)));
    std::filesystem::remove(CommentFilePath(input));

    EXPECT_EQ(Tool({"export", input.string(), "/dev/null"}).status, kSuccess);
    const ToolRun full = Tool({"export", input.string(), "/dev/full"});
    EXPECT_EQ(full.status, kFileError);
    EXPECT_EQ(full.err, "Can not save \"/dev/full\".\nThe disk is full.\n");
    // Writing to /dev/null must go into the device and must not replace it with a regular file.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    ::alarm(0);
}

TEST_F(ToolTest, InfoOfAHugeFileReadsOnlyItsHeader)
{
    const auto huge = folder / "HUGE.MEM";
    WriteBytes(huge, ProgramFileBytes(program, CommentStyle::Old));
    // truncate makes the file 2 << 30 = 2147483648 bytes long, almost all of it a hole.
    ASSERT_EQ(::truncate(huge.c_str(), off_t{2} << 30), 0);
    const auto started = std::chrono::steady_clock::now();
    const ToolRun run = Tool({"info", huge.string()});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(run.status, kSuccess);
    // Every byte after the first 55 counts as comment tail: 2147483648 - 55 = 2147483593. The
    // two-second limit shows info reads only the header.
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
        // The command is wrapped in single quotes, so none of the paths may hold one. A run killed
        // by a signal gives -1.
        const int status = std::system(("/bin/sh -c '" + command + "'").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string err = (folder / "err").string();
    for (const char* command : {"decode", "info", "lint"}) {
        // With standard output on /dev/full the real process exits 1 with the same message.
        EXPECT_EQ(shell(tool + " " + command + " " + in + " > /dev/full 2> " + err), 1) << command;
        EXPECT_EQ(ReadBytes(err), "Can not write to standard output.\n") << command;
    }
    const std::string log = (folder / "log").string();
    WriteBytes(log, "earlier\n");
    // Writing OUTPUT /dev/stdout under ">>" appends after "earlier" and does not cut the log
    // short.
    EXPECT_EQ(shell(tool + " export " + in + " /dev/stdout >> " + log), 0);
    EXPECT_EQ(ReadBytes(log), "earlier\n" + ExportProgramText(program));
    // A link to /dev/stdout is standard output too: the log keeps what it held.
    std::filesystem::create_symlink("/dev/stdout", folder / "out");
    EXPECT_EQ(shell(tool + " export " + in + " " + (folder / "out").string() + " >> " + log), 0);
    EXPECT_EQ(ReadBytes(log), "earlier\n" + ExportProgramText(program) + ExportProgramText(program));
    const std::string piped = (folder / "piped").string();
    EXPECT_EQ(shell(tool + " export " + in + " /dev/stdout | cat > " + piped), 0);
    EXPECT_EQ(ReadBytes(piped), ExportProgramText(program));
    // A shell's ">>" onto the program it reads is refused as the same file, and the run exits 1.
    EXPECT_EQ(shell(tool + " export " + in + " >> " + in + " 2> " + err), 1);
    EXPECT_NE(ReadBytes(err).find("It is the same file as the input"), std::string::npos);
    // decode of /dev/zero exits 1 at once and does not read without end.
    EXPECT_EQ(shell(tool + " decode /dev/zero 2> " + err), 1);
}

}  // namespace
}  // namespace korvel::tool
