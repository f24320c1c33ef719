/*
 * Runs the lint and diff commands on small microprograms that each test first saves into the
 * fixture's temporary folder, then compares the run's exit status, standard output and standard
 * error with exact texts. ReviewTest holds three ready programs that tests write under fixed names
 * with Save before calling Tool, since the tool reads them only from disk. Lint is checked for its
 * one-line-per-finding format and for how severity, --werror and --disable decide its status. Diff
 * is checked for its tab-separated rows of differing fields, with comments read from either
 * comment style.
 */
#include <gtest/gtest.h>

#include "program/code_page.h"
#include "program/comment_line.h"
#include "files/program_file.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace korvel::tool {
namespace {

// Braces follow ProgramEntry's member order, comment first and command word second; the default
// gives an entry with an empty comment.
ProgramEntry Entry(std::string_view hex, std::string_view comment = {})
{
    return {SharedString(std::string(comment)), ParseCommandHex(hex)};
}

class ReviewTest : public ::testing::Test {
protected:
    // EXPECT_TRUE is used because gtest's ASSERT macros need a void function; a failed save is
    // reported and the path is still returned.
    std::string Save(const char* name, const Microprogram& program, CommentStyle style = CommentStyle::Old)
    {
        const auto path = folder / name;
        EXPECT_TRUE(SaveProgramFile(path, program, style).ok());
        return path.string();
    }

    // gtest builds a new fixture for each test, so each test gets its own TempFolder and the fixed
    // names CLEAN.MEM and FAULTY.MEM do not meet across tests.
    TempFolder folder;
    // Entry 0 jumps to itself: nothing to find.
    const Microprogram clean{Entry("00-0C-00-00-00-00-00-48-01-00", "here")};
    // Entry 0 continues to entry 1, which has no counter mode and jumps to 2, past the end.
    const Microprogram faulty{Entry("00-0C-00-00-00-00-00-48-00-00"), Entry("00-0C-00-00-00-00-20-48-01-02")};
    // Only a warning: the last entry continues into nothing.
    const Microprogram warned{Entry("00-0C-00-00-00-00-00-48-00-00")};
};

TEST_F(ReviewTest, LintPrintsOneLinePerFindingAndFailsOnErrors)
{
    const std::string clean = Save("CLEAN.MEM", this->clean);
    const std::string faulty = Save("FAULTY.MEM", this->faulty);
    // Several programs go to one lint run; the clean file adds no lines, and one error in any file
    // makes the status kFindings.
    const ToolRun run = Tool({"lint", clean, faulty});
    EXPECT_EQ(run.status, kFindings);
    // Each finding is one line of path, severity, check id and message; the faulty entry gives its
    // error line before its warning line.
    EXPECT_EQ(run.out, faulty + ":1: error: jump-past-end: entry 1: JumpType 1 jumps to the address in Constant, 2, past "
                                "the last entry (1)\n" +
                           faulty + ":1: warning: counter-no-mode: entry 1: CounterLoad and CounterHold are both set, "
                                    "which gives the counter no mode; the panel shows none and keeps them until a "
                                    "mode is chosen\n");
    EXPECT_EQ(run.err, "");

    // With no findings, lint prints nothing and succeeds.
    const ToolRun none = Tool({"lint", clean});
    EXPECT_EQ(none.status, kSuccess);
    EXPECT_EQ(none.out, "");
}

TEST_F(ReviewTest, LintExitStatusFollowsSeverityWerrorAndDisable)
{
    const std::string clean = Save("CLEAN.MEM", this->clean);
    const std::string faulty = Save("FAULTY.MEM", this->faulty);
    const std::string warned = Save("WARNED.MEM", this->warned);
    // This path is never created, so it stands for a file that cannot be opened.
    const std::string missing = (folder / "MISSING.MEM").string();
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::size_t lines;
    };
    // lines counts the newlines on standard output, one per finding. For example, warned alone
    // gives one warning and kSuccess; the same warning fails the run once --werror appears
    // anywhere, even after a file name. --disable takes its comma list either after "=" or as the
    // next word. A file error outweighs findings in the status, while faulty's two lines are still
    // printed.
    const Case cases[] = {
        {{"lint", warned}, kSuccess, 1},
        {{"lint", "--werror", warned}, kFindings, 1},
        {{"lint", warned, "--werror", clean}, kFindings, 1},
        {{"lint", "--disable=jump-past-end", faulty}, kSuccess, 1},
        {{"lint", "--disable", "jump-past-end,counter-no-mode", faulty}, kSuccess, 0},
        {{"lint", "--werror", "--disable=counter-no-mode,jump-past-end", faulty, warned}, kFindings, 1},
        {{"lint", "--disable=falls-off-end", "--werror", warned}, kSuccess, 0},
        // A file that cannot be read leaves the verdict open; the others are still checked.
        {{"lint", missing, faulty}, kFileError, 2},
    };
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.arguments);
        EXPECT_EQ(run.status, c.status) << testing::PrintToString(c.arguments);
        EXPECT_EQ(static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')), c.lines)
            << testing::PrintToString(c.arguments) << run.out;
    }
    // A file error is two lines on standard error: what could not be done, then the reason.
    EXPECT_EQ(Tool({"lint", missing}).err, "Can not open \"" + missing + "\".\nThe file does not exist.\n");
}

TEST_F(ReviewTest, DiffListsTheDifferingFieldsTabSeparated)
{
    // The first comment is Cp1251 text made with colour 0; diff prints it as bare UTF-8 text.
    const Microprogram reference{Entry("00-0C-00-00-00-00-00-48-00-00", MakeCommentLine(Utf8ToCp1251("старт"), 0)),
                                 Entry("00-0C-00-00-00-00-00-48-01-01", "loop")};
    const std::string a = Save("A.MEM", reference);
    struct Case {
        const char* what;
        Microprogram b;
        std::vector<std::string> options;
        int status;
        std::string out;
    };
    // Each row is entry index, field, value in A, value in B. A changed command word lists every
    // differing field and then the whole Hex. A tab inside a comment comes out as a blank, so it
    // cannot split a row. Extra or missing entries get a Present row, and --ignore-comments does
    // not hide one.
    const Case cases[] = {
        {"equal", reference, {}, kSuccess, ""},
        {"one field",
         {reference[0], Entry("00-0C-00-00-00-00-00-48-01-00", "loop")},
         {},
         kFindings,
         "1\tConstant\t1\t0\n1\tHex\t00-0C-00-00-00-00-00-48-01-01\t00-0C-00-00-00-00-00-48-01-00\n"},
        {"a comment", {Entry("00-0C-00-00-00-00-00-48-00-00", Utf8ToCp1251("стоп\tтут")), reference[1]}, {}, kFindings,
         "0\tComment\tстарт\tстоп тут\n"},
        {"a comment ignored",
         {Entry("00-0C-00-00-00-00-00-48-00-00", "other"), reference[1]},
         {"--ignore-comments"},
         kSuccess,
         ""},
        {"longer", {reference[0], reference[1], reference[1]}, {}, kFindings, "2\tPresent\tno\tyes\n"},
        {"shorter", {reference[0]}, {"--ignore-comments"}, kFindings, "1\tPresent\tyes\tno\n"},
    };
    for (const Case& c : cases) {
        // B keeps its comments in the file's tail, A in a .RML file: both are read.
        const std::string b = Save("B.MEM", c.b, CommentStyle::New);
        std::vector<std::string> arguments{"diff", a, b};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ToolRun run = Tool(arguments);
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(run.out, c.out) << c.what;
    }
}

// An unreadable second file stops diff with kFileError and the same two-line message lint gives.
TEST_F(ReviewTest, DiffRefusesUnreadableFiles)
{
    const std::string a = Save("A.MEM", clean);
    const std::string missing = (folder / "MISSING.MEM").string();
    const ToolRun unreadable = Tool({"diff", a, missing});
    EXPECT_EQ(unreadable.status, kFileError);
    EXPECT_EQ(unreadable.err, "Can not open \"" + missing + "\".\nThe file does not exist.\n");
}

TEST_F(ReviewTest, HelpNamesLintAndDiff)
{
    const ToolRun help = Tool({"--help"});
    EXPECT_NE(help.out.find("korvel-tool lint [--werror] [--disable=ID,...] PROGRAM..."), std::string::npos);
    EXPECT_NE(help.out.find("korvel-tool diff A B [--ignore-comments]"), std::string::npos);
}

}  // namespace
}  // namespace korvel::tool
