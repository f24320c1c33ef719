/*
 * Checks program memory files and their comments. SaveProgramFile writes a header and one 10-byte
 * record per command. The comments go either into a tail in the same file (new style) or into a
 * .RML file beside it (old style). LoadProgramFile picks the comment source by style and marks the
 * program modified when a new-style load found a .RML file. Failures come back as LoadError or
 * SaveError together with the system error, and DescribeLoadError and DescribeSaveError give the
 * user-facing sentences.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "program/comment_line.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "sample_programs.h"
#include "temp_folder.h"

namespace korvel {
namespace {

// A program file's bytes: header, records of the given words and the tail.
std::string ProgramFile(std::uint16_t payloadSize, std::size_t records, std::string_view tail = {},
                        std::uint8_t kind = 1)
{
    // The width byte is 8, as a save writes it. The kind byte at 34 is then overwritten so that
    // tests can write data kinds or unknown kinds.
    std::string bytes = SerializeMemFileHeader(MakeMemFileHeader(MemFileKind::Program, payloadSize, 8));
    bytes[34] = static_cast<char>(kind);
    for (std::size_t i = 0; i < records; ++i) {
        CommandWord word = kEmptyCommandWord;
        // Byte 9 of each record carries its index, so records differ and a shifted or dropped
        // record shows up in comparisons.
        word[9] = static_cast<std::uint8_t>(i);
        bytes.append(reinterpret_cast<const char*>(word.data()), word.size());
    }
    bytes += tail;
    return bytes;
}

Microprogram Commented(std::initializer_list<std::string> comments)
{
    Microprogram program;
    for (const std::string& comment : comments) {
        ProgramEntry entry = MakeEmptyEntry();
        entry.comment = comment;
        // Sets the same index that ProgramFile writes into byte 9, so a program loaded from
        // ProgramFile bytes compares equal to one built here.
        entry.word[9] = static_cast<std::uint8_t>(program.size());
        program.push_back(entry);
    }
    return program;
}

class ProgramFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path program = folder / "PROG.MEM";
    std::filesystem::path comments = folder / "PROG.RML";
};

TEST_F(ProgramFileTest, OldStyleFileIsHeaderAndRecordsWithCommentsBeside)
{
    ASSERT_TRUE(SaveProgramFile(program, Commented({"x", "", "z"}), CommentStyle::Old).ok());
    const std::string bytes = ReadBytes(program);
    // 35 header bytes plus 3 records of 10 bytes give 65. In the old style the comments are not in
    // this file.
    ASSERT_EQ(bytes.size(), 65U);
    EXPECT_EQ(bytes.substr(0, 14), std::string(reinterpret_cast<const char*>(kMemFileSignature.data()), 14));
    // The payload size is stored little-endian: 3 records of 10 bytes give 30, written as 0x1E
    // then 0x00.
    EXPECT_EQ(bytes.substr(14, 2), std::string("\x1E\x00", 2));
    // Bytes 16 through 32 are reserved and written as zeros; byte 33 is the width and byte 34 the
    // kind.
    EXPECT_EQ(bytes.substr(16, 17), std::string(17, '\0'));
    EXPECT_EQ(bytes[33], '\x08');
    EXPECT_EQ(bytes[34], '\x01');
    // Each comment becomes one CRLF-ended line, and an empty comment becomes an empty line, so
    // line i belongs to command i.
    EXPECT_EQ(ReadBytes(comments), "x\r\n\r\nz\r\n");
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"PROG.MEM", "PROG.RML"}));
}

TEST_F(ProgramFileTest, NewStyleKeepsCommentsInTheTailAndReadsThemBack)
{
    const Microprogram original = Commented({"x", ""});
    ASSERT_TRUE(SaveProgramFile(program, original, CommentStyle::New).ok());
    const std::string bytes = ReadBytes(program);
    // With 2 records, the tail starts at 35 + 20 = 55.
    EXPECT_EQ(bytes.substr(55), "x\r\n\r\n");
    EXPECT_FALSE(std::filesystem::exists(comments));

    const auto loaded = LoadProgramFile(program, CommentStyle::New);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.program, original);
    EXPECT_FALSE(loaded.modified);
}

TEST_F(ProgramFileTest, Writes256EntriesAsPayloadSize2560)
{
    ASSERT_TRUE(SaveProgramFile(program, MakeEmptyProgram(256), CommentStyle::Old).ok());
    // 256 records of 10 bytes make 2560 = 0x0A00, stored low byte first.
    EXPECT_EQ(ReadBytes(program).substr(14, 2), std::string("\x00\x0A", 2));
}

TEST_F(ProgramFileTest, RefusesWhatIsNotAWholeProgramFile)
{
    // Changing one byte inside the 14-byte signature is enough for the file to be refused as no
    // memory image.
    std::string cyrillicP = ProgramFile(30, 3);
    cyrillicP[5] = '\xE0';
    struct Case {
        std::string name, bytes;
        LoadError error;
    };
    // In "records cut", payload 40 counts four records, but only 30 record bytes and 5 tail bytes
    // follow. In every case the error is the same whichever comment style is asked for.
    const Case cases[] = {
        {"short", ProgramFile(0, 0).substr(0, 34), LoadError::TooShort},
        {"cyrillic p", cyrillicP, LoadError::NotMemoryImage},
        {"data kind", ProgramFile(30, 3, {}, 2), LoadError::WrongKind},
        {"kind 3", ProgramFile(30, 3, {}, 3), LoadError::UnknownKind},
        {"records cut", ProgramFile(40, 3, "12345"), LoadError::Truncated},
    };
    for (const Case& c : cases) {
        WriteBytes(program, c.bytes);
        EXPECT_EQ(LoadProgramFile(program, CommentStyle::Old).error, c.error) << c.name;
        EXPECT_EQ(LoadProgramFile(program, CommentStyle::New).error, c.error) << c.name;
    }
}

TEST_F(ProgramFileTest, LoadsTellWhyTheFileCouldNotBeRead)
{
    struct Case {
        std::filesystem::path path;
        LoadError error;
        std::errc systemError;
    };
    // A missing file and a missing folder both give NotFound with no_such_file_or_directory. A
    // folder named as the file gives CannotRead with is_a_directory.
    const Case cases[] = {
        {folder / "missing.mem", LoadError::NotFound, std::errc::no_such_file_or_directory},
        {folder / "gone" / "P.MEM", LoadError::NotFound, std::errc::no_such_file_or_directory},
        {folder.path(), LoadError::CannotRead, std::errc::is_a_directory},
    };
    for (const Case& c : cases) {
        const auto asProgram = LoadProgramFile(c.path, CommentStyle::Old);
        EXPECT_EQ(asProgram.error, c.error) << c.path;
        EXPECT_EQ(asProgram.systemError, c.systemError) << c.path;
        const auto asData = LoadDataFile(c.path);
        EXPECT_EQ(asData.error, c.error) << c.path;
        EXPECT_EQ(asData.systemError, c.systemError) << c.path;
    }
}

// Root reads and writes whatever the permissions say, so these cases cannot arise for it.
bool PermissionsBindUs()
{
    return geteuid() != 0;
}

TEST_F(ProgramFileTest, UnreadableFileIsRefusedForPermission)
{
    if (!PermissionsBindUs()) GTEST_SKIP() << "needs another user: root reads any file whatever its permissions";
    WriteBytes(program, ProgramFile(10, 1));
    // With no permission bits, both loaders report PermissionDenied rather than the generic
    // CannotRead.
    std::filesystem::permissions(program, std::filesystem::perms::none);
    EXPECT_EQ(LoadProgramFile(program, CommentStyle::Old).error, LoadError::PermissionDenied);
    EXPECT_EQ(LoadDataFile(program).error, LoadError::PermissionDenied);
}

TEST_F(ProgramFileTest, SaveIntoAReadOnlyFolderIsRefusedForPermission)
{
    if (!PermissionsBindUs()) GTEST_SKIP() << "needs another user: root writes in any folder whatever its permissions";
    // The folder has read and search permission but no write permission, so nothing can be created
    // in it. Permissions are restored right after the save, before any check runs.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto saved = SaveProgramFile(program, Commented({"a"}), CommentStyle::New);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(saved.error, SaveError::ProgramFile);
    EXPECT_EQ(saved.systemError, std::errc::permission_denied);
    EXPECT_EQ(DescribeSaveError(saved).text(), "Permission denied: the file may not be written.");
}

TEST_F(ProgramFileTest, SaveIntoAFolderWithoutReadPermissionSucceeds)
{
    if (!PermissionsBindUs()) GTEST_SKIP() << "needs another user: root opens any folder whatever its permissions";
    // Written and passed through, not read: the folder cannot be opened to be synced.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    const auto saved = SaveProgramFile(program, Commented({"a"}), CommentStyle::Old);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    // The error text is streamed into the failure message, so a failed save shows its reason.
    EXPECT_TRUE(saved.ok()) << DescribeSaveError(saved).text();
    EXPECT_EQ(LoadProgramFile(program, CommentStyle::Old).program, Commented({"a"}));
}

TEST_F(ProgramFileTest, IgnoresReservedAndWidthAndRewritesThemClean)
{
    std::string bytes = ProgramFile(20, 2);
    // Byte 20 lies in the reserved zeros, and byte 33 is the width, 0x10 instead of 8. Neither
    // stops the load, and the save writes both back as ProgramFile writes them.
    bytes[20] = '\x55';
    bytes[33] = '\x10';
    WriteBytes(program, bytes);
    const auto loaded = LoadProgramFile(program, CommentStyle::Old);
    ASSERT_TRUE(loaded.ok());
    ASSERT_TRUE(SaveProgramFile(program, loaded.program, CommentStyle::Old).ok());
    EXPECT_EQ(ReadBytes(program), ProgramFile(20, 2));
}

TEST_F(ProgramFileTest, PayloadRemainderStartsTheTail)
{
    // Payload 25 covers 2 whole records (20 bytes). The 5 bytes left over, "abcde", are no record,
    // so they start the tail and join the first comment.
    WriteBytes(program, ProgramFile(25, 2, "abcdeFIRST\r\nSECOND"));
    const auto loaded = LoadProgramFile(program, CommentStyle::New);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(CommentsOf(loaded.program), (std::vector<std::string>{"abcdeFIRST", "SECOND"}));
}

TEST_F(ProgramFileTest, PayloadBelowOneRecordLoadsEmpty)
{
    // A payload of 9 is less than one 10-byte record, so the program has no commands, and "junk"
    // has no entry to go to.
    WriteBytes(program, ProgramFile(9, 0, "junk"));
    const auto loaded = LoadProgramFile(program, CommentStyle::Old);
    ASSERT_TRUE(loaded.ok());
    EXPECT_TRUE(loaded.program.empty());
}

TEST_F(ProgramFileTest, CommentSourceAndModifiedFlagFollowTheStyle)
{
    struct Case {
        CommentStyle style;
        bool rmlFile;
        std::vector<std::string> comments;
        bool modified;
    };
    // Old style takes comments only from a .RML file and gives empty ones without it. New style
    // takes the tail unless a .RML file exists; the file then wins and the program is marked
    // modified. The lines r3 and r4, beyond the 3 commands, are dropped.
    const Case cases[] = {
        {CommentStyle::Old, false, {"", "", ""}, false},
        {CommentStyle::Old, true, {"r0", "r1", "r2"}, false},
        {CommentStyle::New, false, {"t0", "t1", ""}, false},
        {CommentStyle::New, true, {"r0", "r1", "r2"}, true},  // the tail is ignored
    };
    for (const Case& c : cases) {
        WriteBytes(program, ProgramFile(30, 3, "t0\r\nt1\r\n"));
        std::filesystem::remove(comments);
        if (c.rmlFile) WriteBytes(comments, "r0\r\nr1\r\nr2\r\nr3\r\nr4\r\n");
        const auto loaded = LoadProgramFile(program, c.style);
        ASSERT_TRUE(loaded.ok());
        EXPECT_EQ(CommentsOf(loaded.program), c.comments);
        EXPECT_EQ(loaded.modified, c.modified);
    }
}

TEST_F(ProgramFileTest, CommentFileWithTooFewLinesLeavesTheRestEmpty)
{
    WriteBytes(program, ProgramFile(30, 3));
    // The last line has no line end and still counts; the third command gets an empty comment.
    WriteBytes(comments, "one\ntwo");
    const auto loaded = LoadProgramFile(program, CommentStyle::Old);
    EXPECT_EQ(CommentsOf(loaded.program), (std::vector<std::string>{"one", "two", ""}));
}

// A comment file read without its program holds the lines of its block, as a program would
// take them, up to the most commands a program has.
TEST_F(ProgramFileTest, ACommentFileReadAloneHoldsTheLinesOfItsBlock)
{
    const auto linesOf = [](std::string_view block) {
        MemoryBytes bytes(block);
        const CommentFileLoadResult read = ReadCommentFile(bytes);
        std::vector<std::string> lines;
        for (const SharedString& line : read.lines) lines.emplace_back(line.view());
        return lines;
    };
    struct Case {
        std::string_view block;
        std::vector<std::string> lines;
    };
    using namespace std::string_view_literals;
    // An empty block gives no lines, not one empty line. A NUL ends the block, so "three" after it
    // is never read.
    const Case cases[] = {
        {"", {}},
        {"one\r\n\r\n", {"one", ""}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo\0three\r\n"sv, {"one", "two"}},
    };
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.block), c.lines) << c.block;

    std::string many;
    // This is two lines more than a program can hold, and the reader stops at
    // kMaxProgramFileCommands.
    for (std::size_t i = 0; i < kMaxProgramFileCommands + 2; ++i) many += "x\r\n";
    EXPECT_EQ(linesOf(many).size(), kMaxProgramFileCommands);

    WriteBytes(comments, "one\r\n\r\n");
    const CommentFileLoadResult loaded = LoadCommentFile(comments);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.lines.size(), 2U);
    // As with program files, a folder named as the comment file gives CannotRead and a missing
    // file gives NotFound.
    EXPECT_EQ(LoadCommentFile(folder.path()).error, LoadError::CannotRead);
    EXPECT_EQ(LoadCommentFile(folder / "none.RML").error, LoadError::NotFound);
}

TEST_F(ProgramFileTest, NewStyleSaveMovesCommentsOutOfTheCommentFile)
{
    WriteBytes(program, ProgramFile(20, 2, "old tail\r\n"));
    WriteBytes(comments, "a\r\nb\r\n");
    const auto loaded = LoadProgramFile(program, CommentStyle::New);
    // The new-style load took its comments from the .RML file, not the old tail, and marked the
    // program modified.
    ASSERT_TRUE(loaded.modified);
    ASSERT_TRUE(SaveProgramFile(program, loaded.program, CommentStyle::New).ok());
    // After a new-style save the .RML file is gone, and its lines sit in the tail at offset 55.
    EXPECT_FALSE(std::filesystem::exists(comments));
    EXPECT_EQ(ReadBytes(program).substr(55), "a\r\nb\r\n");
}

TEST_F(ProgramFileTest, ReadAndWrittenAgainGivesTheSameBytes)
{
    // The tail mixes a 0x7F byte, a $ sequence, an empty line and bytes above 0x7F. A new-style
    // load followed by a save must give back exactly these bytes.
    const std::string newStyle = ProgramFile(30, 3, "a\x7F$000000FF\r\n\r\n\xC0\xE1\r\n");
    WriteBytes(program, newStyle);
    auto loaded = LoadProgramFile(program, CommentStyle::New);
    ASSERT_TRUE(SaveProgramFile(program, loaded.program, CommentStyle::New).ok());
    EXPECT_EQ(ReadBytes(program), newStyle);

    WriteBytes(program, ProgramFile(30, 3));
    WriteBytes(comments, "1\r\n2\r\n3\r\n");
    loaded = LoadProgramFile(program, CommentStyle::Old);
    ASSERT_TRUE(SaveProgramFile(program, loaded.program, CommentStyle::Old).ok());
    // In the old style the program file is the header and records alone, and the .RML lines come
    // back unchanged.
    EXPECT_EQ(ReadBytes(program), ProgramFile(30, 3));
    EXPECT_EQ(ReadBytes(comments), "1\r\n2\r\n3\r\n");
}

// Lines at the limit are written as they are; a longer one, however it came into the program,
// is written as every reader keeps it: its colour, and the text that fits beside it.
TEST_F(ProgramFileTest, NoLineLongerThanAReaderKeepsIsWritten)
{
    // This line is exactly at the text limit and carries a colour; plain fills the whole line
    // length with no colour.
    const std::string atLimit = MakeCommentLine(std::string(kMaxCommentTextLength, 'a'), 0xFF);
    const std::string plain = std::string(kMaxCommentLineLength, 'p');
    const std::string tooLong = MakeCommentLine(std::string(5000, 'b'), 0x00FF00);
    // tooLong is expected to be cut to kMaxCommentTextLength characters of text while keeping its
    // colour.
    const std::string fitted = MakeCommentLine(std::string(kMaxCommentTextLength, 'b'), 0x00FF00);
    const Microprogram original = Commented({atLimit, plain, tooLong});
    ASSERT_TRUE(SaveProgramFile(program, original, CommentStyle::Old).ok());
    EXPECT_EQ(ReadBytes(comments), atLimit + "\r\n" + plain + "\r\n" + fitted + "\r\n");
    ASSERT_TRUE(SaveProgramFile(program, original, CommentStyle::New).ok());
    // Both styles write the fitted line, and loading gives back the fitted comment, not the
    // original.
    EXPECT_EQ(ReadBytes(program), ProgramFile(30, 3, atLimit + "\r\n" + plain + "\r\n" + fitted + "\r\n"));
    EXPECT_EQ(LoadProgramFile(program, CommentStyle::New).program, Commented({atLimit, plain, fitted}));
}

TEST_F(ProgramFileTest, FailedSaveLeavesPreviousFilesAndNoTemporaries)
{
    WriteBytes(program, ProgramFile(10, 1));
    std::filesystem::create_directory(comments);  // the comment file cannot be put in place
    const auto saved = SaveProgramFile(program, Commented({"a", "b"}), CommentStyle::Old);
    // The failure is reported against the comment file step, with its system error and its path in
    // commentFile.
    EXPECT_EQ(saved.error, SaveError::CommentFileCreate);
    EXPECT_EQ(saved.systemError, std::errc::is_a_directory);
    EXPECT_EQ(saved.commentFile, comments);
    // The earlier program file keeps its bytes, and only the two original names remain, so no
    // temporary file is left behind.
    EXPECT_EQ(ReadBytes(program), ProgramFile(10, 1));
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"PROG.MEM", "PROG.RML"}));

    for (const CommentStyle style : {CommentStyle::New, CommentStyle::Old}) {
        // In either style, a missing folder is reported against the program file.
        const auto intoMissingFolder = SaveProgramFile(folder / "no" / "P.MEM", Commented({"a"}), style);
        EXPECT_EQ(intoMissingFolder.error, SaveError::ProgramFile);
        EXPECT_EQ(DescribeSaveError(intoMissingFolder).text(), "The folder does not exist.");
    }
}

TEST_F(ProgramFileTest, ProgramTooLongForTheHeaderIsRefusedAsTooLarge)
{
    // One command more than kMaxProgramFileCommands is refused with file_too_large, and no file is
    // created.
    const auto saved = SaveProgramFile(program, MakeEmptyProgram(kMaxProgramFileCommands + 1), CommentStyle::New);
    EXPECT_EQ(saved.error, SaveError::ProgramFile);
    EXPECT_EQ(saved.systemError, std::errc::file_too_large);
    EXPECT_FALSE(std::filesystem::exists(program));
}

TEST_F(ProgramFileTest, ProgramNamedLikeItsCommentFileIsNeverOverwrittenByComments)
{
    const auto rmlProgram = folder / "X.RML";
    // Here the program file's own name is X.RML. A new-style save must not delete it as a stale
    // comment file.
    ASSERT_TRUE(SaveProgramFile(rmlProgram, Commented({"a"}), CommentStyle::New).ok());
    EXPECT_TRUE(std::filesystem::exists(rmlProgram));  // not removed as an old comment file
    const auto loaded = LoadProgramFile(rmlProgram, CommentStyle::Old);
    ASSERT_TRUE(loaded.ok());
    // An old-style load does not take the program's own bytes as its comments, so the single
    // command gets an empty comment.
    EXPECT_EQ(CommentsOf(loaded.program), (std::vector<std::string>{""}));

    const std::string before = ReadBytes(rmlProgram);
    // An old-style save would write comments over the program file, so it is refused and X.RML
    // keeps its bytes.
    const auto saved = SaveProgramFile(rmlProgram, Commented({"b"}), CommentStyle::Old);
    EXPECT_EQ(saved.error, SaveError::CommentFileCreate);
    EXPECT_EQ(DescribeSaveError(saved).text(), "The program file has the comment file's name, and the comments would replace it.");
    EXPECT_EQ(ReadBytes(rmlProgram), before);
}

TEST(LoadErrorTest, EveryReasonIsASentenceAndTheKindSaysWhichEditor)
{
    // The loop walks the LoadError values by number from NotFound to CommentFileUnreadable, so it
    // covers every reason only while those values are contiguous and in that order.
    for (int value = static_cast<int>(LoadError::NotFound); value <= static_cast<int>(LoadError::CommentFileUnreadable); ++value) {
        const auto error = static_cast<LoadError>(value);
        for (const MemFileKind wanted : {MemFileKind::Program, MemFileKind::Data}) {
            // For each reason and each wanted kind, the text must start with a capital letter and
            // end with a full stop.
            const std::string reason = DescribeLoadError(error, wanted, std::make_error_code(std::errc::io_error)).text();
            ASSERT_FALSE(reason.empty()) << value;
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(reason.front())) && reason.back() == '.') << reason;
        }
    }
    // WrongKind names the kind found, which is the opposite of the kind wanted.
    EXPECT_EQ(DescribeLoadError(LoadError::WrongKind, MemFileKind::Program).text(), "The file is a data image, not a program.");
    EXPECT_EQ(DescribeLoadError(LoadError::WrongKind, MemFileKind::Data).text(), "The file is a program, not a data image.");
    // For CannotRead the reason is the system error's own text, ended with a full stop.
    EXPECT_EQ(DescribeLoadError(LoadError::CannotRead, MemFileKind::Program, std::make_error_code(std::errc::is_a_directory)).text(),
              "Is a directory.");
}

}  // namespace
}  // namespace korvel
