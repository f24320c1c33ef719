// Reads that cannot hang or run away: only regular files are read, and only as far as the
// format needs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "program/comment_line.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "comment_block_oracle.h"
#include "sample_programs.h"
#include "temp_folder.h"

namespace korvel {
namespace {

// Makes the file the given size without writing its bytes (they read as zeros).
void Extend(const std::filesystem::path& path, std::uint64_t size)
{
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

// A load that would wait for a writer would hang: the alarm ends the test run instead.
class ReadLimits : public ::testing::Test {
protected:
    void SetUp() override { ::alarm(30); }
    void TearDown() override { ::alarm(0); }

    TempFolder folder;
};

TEST_F(ReadLimits, PipesDevicesAndSocketsAreRefusedAtOnceWithTheReason)
{
    const auto pipe = folder / "pipe.mem";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto socketPath = folder / "socket.mem";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    const Case cases[] = {
        {pipe, "The file is a named pipe, not a regular file."},
        {"/dev/zero", "The file is a device, not a regular file."},
        {"/dev/null", "The file is a device, not a regular file."},
        {socketPath, "The file is a socket, not a regular file."},
    };
    for (const Case& c : cases) {
        for (const CommentStyle style : {CommentStyle::Old, CommentStyle::New}) {
            const auto loaded = LoadProgramFile(c.path, style);
            EXPECT_EQ(loaded.error, LoadError::NotRegularFile) << c.path;
            EXPECT_EQ(DescribeLoadError(loaded.error, MemFileKind::Program, loaded.systemError).text(), c.reason) << c.path;
        }
        const auto data = LoadDataFile(c.path);
        EXPECT_EQ(data.error, LoadError::NotRegularFile) << c.path;
        EXPECT_EQ(DescribeLoadError(data.error, MemFileKind::Data, data.systemError).text(), c.reason) << c.path;
        const InputFile file(c.path);
        EXPECT_EQ(file.error(), LoadError::NotRegularFile) << c.path;
    }
    ::close(listening);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// A comment file that is there but cannot be read makes the load fail with the reason, in
// either style, and nothing is removed; a missing one gives empty comments.
TEST_F(ReadLimits, ACommentFileThatCannotBeReadMakesTheLoadFail)
{
    const auto program = folder / "P.MEM";
    const auto comments = folder / "P.RML";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string reason;
    };
    const Case cases[] = {
        {"named pipe", [&] { ASSERT_EQ(::mkfifo(comments.c_str(), 0600), 0); },
         "The comment file (.RML) beside it cannot be read. The file is a named pipe, not a regular file."},
        {"folder", [&] { std::filesystem::create_directory(comments); },
         "The comment file (.RML) beside it cannot be read. Is a directory."},
        {"link to a device", [&] { std::filesystem::create_symlink("/dev/zero", comments); },
         "The comment file (.RML) beside it cannot be read. The file is a device, not a regular file."},
    };
    for (const Case& c : cases) {
        for (const CommentStyle style : {CommentStyle::Old, CommentStyle::New}) {
            std::filesystem::remove_all(comments);
            WriteBytes(program, ProgramFileBytes(ProgramOf({"tail"}), CommentStyle::New));
            c.make();
            const auto loaded = LoadProgramFile(program, style);
            EXPECT_EQ(loaded.error, LoadError::CommentFileUnreadable) << c.name;
            EXPECT_EQ(DescribeLoadError(loaded.error, MemFileKind::Program, loaded.systemError).text(), c.reason) << c.name;
            EXPECT_TRUE(loaded.program.empty());
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(comments))) << c.name;
        }
    }
    std::filesystem::remove_all(comments);
    std::filesystem::create_symlink(folder / "nowhere", comments);  // a link to nothing is no comment file
    EXPECT_TRUE(LoadProgramFile(program, CommentStyle::Old).ok());
}

TEST_F(ReadLimits, ACommentFileWithoutReadPermissionMakesTheLoadFail)
{
    if (::geteuid() == 0) GTEST_SKIP() << "needs another user: root reads any file whatever its permissions";
    WriteBytes(folder / "P.MEM", ProgramFileBytes(ProgramOf({"a"}), CommentStyle::Old));
    WriteBytes(folder / "P.RML", "a\r\n");
    std::filesystem::permissions(folder / "P.RML", std::filesystem::perms::none);
    const auto loaded = LoadProgramFile(folder / "P.MEM", CommentStyle::Old);
    EXPECT_EQ(loaded.error, LoadError::CommentFileUnreadable);
    EXPECT_EQ(DescribeLoadError(loaded.error, MemFileKind::Program, loaded.systemError).text(),
              "The comment file (.RML) beside it cannot be read. Permission denied.");
    EXPECT_TRUE(std::filesystem::exists(folder / "P.RML"));
}

// Files of 4 GB whose bytes past the header were never written: only the header and what it
// counts are read, so each load answers at once.
TEST_F(ReadLimits, HugeFilesAreReadOnlyAsFarAsTheirHeaderCounts)
{
    constexpr std::uint64_t kHuge = std::uint64_t{4} << 30;
    const auto started = std::chrono::steady_clock::now();

    const auto data = folder / "D.MEM";
    std::string bytes = SerializeMemFileHeader(MakeMemFileHeader(MemFileKind::Data, 0xFFFF, 16));
    WriteBytes(data, bytes + "\x01\x02");
    Extend(data, kHuge);
    const auto image = LoadDataFile(data);
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image.image.bytes.size(), 0xFFFFU);
    EXPECT_EQ(image.image.bytes[1], 2);

    // The tail holds the lines of both entries and then more than anyone needs.
    const auto program = folder / "P.MEM";
    WriteBytes(program, ProgramFileBytes(ProgramOf({"first", "second"}), CommentStyle::New) + "third\r\n");
    Extend(program, kHuge);
    const auto loaded = LoadProgramFile(program, CommentStyle::New);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(CommentsOf(loaded.program), (std::vector<std::string>{"first", "second"}));

    // Old style: the comment file is read as far as the entries need, too.
    WriteBytes(folder / "P.RML", "one\r\ntwo\r\nthree\r\n");
    Extend(folder / "P.RML", kHuge);
    const auto oldStyle = LoadProgramFile(program, CommentStyle::Old);
    ASSERT_TRUE(oldStyle.ok());
    EXPECT_EQ(CommentsOf(oldStyle.program), (std::vector<std::string>{"one", "two"}));

    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// Lines far longer than a comment line may be run across the pieces a file is read in: each
// keeps its first bytes, and what the lines keep does not hold the whole file in memory.
TEST_F(ReadLimits, OverlongLinesAcrossReadPiecesKeepTheirFirstBytes)
{
    const auto program = folder / "LONG.MEM";
    std::string bytes = ProgramFileBytes(ProgramOf({"", "", "", ""}), CommentStyle::Old);
    for (const char mark : {'a', 'b', 'c'}) bytes += std::string(1, mark) + std::string(150000, '.') + "\r\n";
    bytes += "last";
    WriteBytes(program, bytes);
    const auto loaded = LoadProgramFile(program, CommentStyle::New);
    ASSERT_TRUE(loaded.ok());
    ASSERT_EQ(loaded.program.size(), 4U);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string_view line = loaded.program[i].comment;
        ASSERT_EQ(line.size(), kMaxCommentLineLength);
        EXPECT_EQ(line.front(), "abc"[i]);
        EXPECT_EQ(line.find_first_not_of('.', 1), std::string_view::npos);
        // Gathered together: the lines lie one after the other, not in the pieces read.
        if (i > 0) {
            EXPECT_EQ(loaded.program[i - 1].comment.data() + kMaxCommentLineLength, line.data());
        }
    }
    EXPECT_EQ(loaded.program[3].comment, "last");
}

TEST_F(ReadLimits, TheHeaderIsCheckedBeforeAnythingElseIsRead)
{
    const auto started = std::chrono::steady_clock::now();
    const auto path = folder / "F.MEM";
    WriteBytes(path, std::string(34, '\x0D'));
    EXPECT_EQ(LoadProgramFile(path, CommentStyle::New).error, LoadError::TooShort);
    EXPECT_EQ(LoadDataFile(path).error, LoadError::TooShort);
    // 4 GB that are no memory image, nor a program where a data image is wanted: refused at once.
    const std::string cases[] = {
        std::string(40, 'x'),
        SerializeMemFileHeader(MakeMemFileHeader(MemFileKind::Program, 0xFFFF, 8)),
    };
    for (const std::string& bytes : cases) {
        WriteBytes(path, bytes);
        Extend(path, std::uint64_t{1} << 32);
        EXPECT_NE(LoadDataFile(path).error, LoadError::None);
    }
    EXPECT_EQ(LoadDataFile(path).error, LoadError::WrongKind);
    EXPECT_EQ(LoadProgramFile(path, CommentStyle::Old).error, LoadError::None);  // 6553 zero commands
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// Line i goes to entry i however the block is cut into pieces, as the plain splitting of the
// block says, and the layer wants nothing more once every entry has its line.
// The file reader and the reader of bytes in memory are one: the same bytes give the same
// program either way. The tail here starts with an LF right after a record ending in CR.
TEST_F(ReadLimits, AFileReadsAsItsBytesInMemory)
{
    Microprogram program = ProgramOf({"", ""});
    program[1].word[9] = '\r';
    const std::string bytes = ProgramFileBytes(program, CommentStyle::Old) + "\nb\r\n";
    const auto path = folder / "P.MEM";
    WriteBytes(path, bytes);
    const ProgramLoadResult loaded = LoadProgramFile(path, CommentStyle::New);
    const ProgramLoadResult read = ReadProgramBytes(bytes, std::nullopt, CommentStyle::New);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(CommentsOf(loaded.program), (std::vector<std::string>{"", "b"}));
    EXPECT_EQ(read.program, loaded.program);
    EXPECT_EQ(read.program[1].word[9], '\r');
}

// The whole block at once.
void LayCommentsOnto(Microprogram& program, std::string_view block)
{
    CommentLayer layer(program);
    layer.feed(block);
    layer.finish();
}

TEST(CommentLayerTest, PiecesGiveTheLinesOfTheBlock)
{
    const std::string blocks[] = {
        "a\r\nb\r\nc\r\n", "a\nb\rc", "\r\r\n\n", "x\r", std::string("one\0two\r\n", 10), "\r\n\r\n\r\n\r\n", std::string(5000, 'L') + "\r\nz",
        "abc", "", "\nb\r\n", "\n\n", std::string(63, 'a') + "\r\nb",
        // Lines at the limit and past it, with and without a colour, and one that the block's
        // NUL ends: each is fitted as the plain splitting fits it, wherever the cut falls.
        MakeCommentLine(std::string(5000, 'L'), 0xFF) + "\r\nz",
        MakeCommentLine(std::string(4085, 'a'), 0xFF) + "\r\n" + MakeCommentLine(std::string(4086, 'b'), 0x00FF00) + "\n",
        std::string(4095, 'd') + "\r\n" + std::string(4096, 'e') + "\r",
        MakeCommentLine(std::string(4500, 'n'), 0xFF) + std::string("\0after", 6),
    };
    for (const std::string& block : blocks) {
        const std::vector<std::string> lines = SplitCommentBlock(block);
        for (std::size_t entries = 0; entries <= 4; ++entries) {
            std::vector<std::string> expected(entries);
            for (std::size_t i = 0; i < std::min(entries, lines.size()); ++i) expected[i] = lines[i];
            Microprogram whole = MakeEmptyProgram(entries);
            LayCommentsOnto(whole, block);
            ASSERT_EQ(CommentsOf(whole), expected) << "block " << block.size() << " bytes, entries " << entries;
            for (std::size_t cut = 0; cut <= block.size(); ++cut) {
                Microprogram pieces = MakeEmptyProgram(entries);
                CommentLayer layer(pieces);
                if (layer.feed(std::string_view(block).substr(0, cut))) layer.feed(std::string_view(block).substr(cut));
                layer.finish();
                ASSERT_EQ(CommentsOf(pieces), expected) << "block " << block.size() << " bytes, cut at " << cut << ", entries " << entries;
            }
        }
    }
    Microprogram two = MakeEmptyProgram(2);
    CommentLayer layer(two);
    EXPECT_TRUE(layer.feed("a\r\n"));
    EXPECT_FALSE(layer.feed("b\r\nmore that is never looked at"));
    EXPECT_EQ(CommentsOf(two), (std::vector<std::string>{"a", "b"}));

    Microprogram one = MakeEmptyProgram(1);
    LayCommentsOnto(one, std::string(10000, 'w'));
    EXPECT_EQ(one[0].comment.size(), kMaxCommentLineLength);
}

// A long line run across many pieces is still read to its end for its colour, the last entry's
// too, though the layer has all the text it keeps long before.
TEST(CommentLayerTest, ALongLineAcrossManyPiecesKeepsItsColour)
{
    const std::string block = MakeCommentLine(std::string(20000, 'x'), 0x00FF00) + "\r\n" + MakeCommentLine(std::string(9000, 'y'), 0xFF);
    for (const std::size_t piece : {1U, 100U, 4095U, 4096U, 5000U}) {
        Microprogram two = MakeEmptyProgram(2);
        CommentLayer layer(two);
        for (std::size_t at = 0; at < block.size() && layer.feed(std::string_view(block).substr(at, piece)); at += piece) {
        }
        layer.finish();
        EXPECT_EQ(two[0].comment, MakeCommentLine(std::string(kMaxCommentTextLength, 'x'), 0x00FF00)) << "pieces of " << piece;
        EXPECT_EQ(two[1].comment, MakeCommentLine(std::string(kMaxCommentTextLength, 'y'), 0xFF)) << "pieces of " << piece;
    }
}

// A line longer than a comment line holds, as a program that kept longer ones wrote it, keeps
// its colour from the program file's tail, its long first part included, and from a .RML file.
TEST_F(ReadLimits, ALongLineInAFileKeepsItsColour)
{
    const std::string longLine = MakeCommentLine(std::string(5001, 'c'), 0x0000FF);
    const std::string kept = MakeCommentLine(std::string(kMaxCommentTextLength, 'c'), 0x0000FF);
    const std::string beyondFirstPart = MakeCommentLine(std::string(std::size_t{3} << 20, 'h'), 0x00FF00);
    const auto program = folder / "LONG.MEM";

    WriteBytes(program, ProgramFileBytes(ProgramOf({"", "", ""}), CommentStyle::Old) + "short\r\n" + beyondFirstPart + "\r\n" + longLine);
    const auto tail = LoadProgramFile(program, CommentStyle::New);
    ASSERT_TRUE(tail.ok());
    EXPECT_EQ(CommentsOf(tail.program),
              (std::vector<std::string>{"short", MakeCommentLine(std::string(kMaxCommentTextLength, 'h'), 0x00FF00), kept}));

    WriteBytes(folder / "LONG.RML", longLine + "\r\n");
    const auto rml = LoadProgramFile(program, CommentStyle::Old);
    ASSERT_TRUE(rml.ok());
    EXPECT_EQ(rml.program[0].comment, kept);
}

}  // namespace
}  // namespace korvel
