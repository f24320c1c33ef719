#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "files/program_file.h"
#include "program/code_page.h"
#include "program/comment_line.h"
#include "temp_folder.h"

namespace korvel::tool {
namespace {

struct GitRun {
    int status;
    std::string out, err;
};

// The lines each file's patch adds or removes, in order, under the file's name.
using ChangedLines = std::map<std::string, std::vector<std::string>>;

ChangedLines ChangedLinesOf(const std::string& patch)
{
    ChangedLines changed;
    std::string file;
    std::istringstream lines(patch);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("diff --git a/")) {
            file = line.substr(13, line.find(" b/") - 13);
            changed[file];
        } else if (!file.empty() && !line.starts_with("--- ") && !line.starts_with("+++ ") &&
                   (line.starts_with('-') || line.starts_with('+'))) {
            changed[file].push_back(line);
        }
    }
    return changed;
}

// A repository of its own with the textconv recipe of the README, run by a git that reads no
// configuration but the repository's and needs no user configured.
class GitDiffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(repository);
        if (Git("--version").status != 0) GTEST_SKIP() << "git is not installed";
        ASSERT_EQ(Git("init -q").status, 0);
        const std::string tool = "'" + std::string(KORVEL_TOOL_PATH) + "'";
        ASSERT_EQ(Git("config diff.korvel.textconv \"" + tool + " disasm --no-rml\"").status, 0);
        ASSERT_EQ(Git("config diff.korvel-comments.textconv \"" + tool + " comments\"").status, 0);
        WriteBytes(repository / ".gitattributes", "*.mem diff=korvel\n*.RML diff=korvel-comments\n");
    }

    GitRun Git(const std::string& arguments)
    {
        const auto err = folder / "git-err";
        const std::string command = "cd '" + repository.string() + "' && HOME='" + folder.path().string() +
                                    "' XDG_CONFIG_HOME='" + folder.path().string() +
                                    "' GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null GIT_AUTHOR_NAME=Korvel "
                                    "GIT_AUTHOR_EMAIL=dev@korvel.invalid GIT_COMMITTER_NAME=Korvel "
                                    "GIT_COMMITTER_EMAIL=dev@korvel.invalid git --no-pager " +
                                    arguments + " 2> '" + err.string() + "'";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return {-1, {}, "popen failed"};
        std::string out;
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
        const int status = ::pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadBytes(err)};
    }

    void Commit(const std::string& message)
    {
        ASSERT_EQ(Git("add -A").status, 0);
        const GitRun commit = Git("commit -q -m " + message);
        ASSERT_EQ(commit.status, 0) << commit.err;
    }

    TempFolder folder;
    std::filesystem::path repository = folder / "repository";
};

// Four commands with comments in colour, of which the third has none.
Microprogram FourCommented()
{
    Microprogram program;
    for (const char* text : {"первая", "вторая", "", "четвёртая"}) {
        const std::string line = *text == '\0' ? std::string() : MakeCommentLine(Utf8ToCp1251(text), 0x008000);
        program.push_back({SharedString(line), kEmptyCommandWord});
    }
    return program;
}

// git diff and git log -p show one readable line for each changed command or comment, of an
// old-style program (its commands in the .mem file's patch, its comments in the .RML file's)
// and a new-style one alike: a comment file beside the working copy, and none beside the
// copies git makes of older versions, changes nothing.
TEST_F(GitDiffTest, EachChangeIsOneReadableLineInBothStyles)
{
    const auto oldStyle = repository / "old.mem";
    const auto newStyle = repository / "new.mem";
    Microprogram program = FourCommented();
    ASSERT_TRUE(SaveProgramFile(oldStyle, program, CommentStyle::Old).ok());
    ASSERT_TRUE(SaveProgramFile(newStyle, program, CommentStyle::New).ok());
    Commit("first");

    program[0].word = CommandWord{};
    program[3].comment = MakeCommentLine(Utf8ToCp1251("последняя"), 0x0000FF);
    ASSERT_TRUE(SaveProgramFile(oldStyle, program, CommentStyle::Old).ok());
    ASSERT_TRUE(SaveProgramFile(newStyle, program, CommentStyle::New).ok());

    const std::string zeros = "RegWriteLow=Yes RegWriteHigh=Yes RamEnd=Yes CounterCounts=Yes";
    const ChangedLines expected{
        {"new.mem",
         {"-nop ; {green} первая", "+" + zeros + " ; {green} первая", "-nop ; {green} четвёртая", "+nop ; {red} последняя"}},
        {"old.RML", {"-{green} четвёртая", "+{red} последняя"}},
        {"old.mem", {"-nop", "+" + zeros}},
    };
    const GitRun diff = Git("diff --no-color --no-ext-diff");
    ASSERT_EQ(diff.status, 0) << diff.err;
    EXPECT_EQ(ChangedLinesOf(diff.out), expected) << diff.out << diff.err;

    Commit("second");
    const GitRun log = Git("log -p -1 --no-color --no-ext-diff");
    ASSERT_EQ(log.status, 0) << log.err;
    EXPECT_EQ(ChangedLinesOf(log.out), expected) << log.out << log.err;
}

}  // namespace
}  // namespace korvel::tool
