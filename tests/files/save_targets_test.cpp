// What a save does with targets that are not plain files of the user: devices, named pipes,
// read-only files, hard links, other users' files, links to nowhere, long names, folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "program/comment_line.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "files/safe_write.h"
#include "formats/text_export.h"
#include "sample_programs.h"
#include "temp_folder.h"

namespace korvel {
namespace {

// Returns the stat of the path after the link is followed; a failed stat fails the test and gives
// back the zeroed structure.
struct stat StatOf(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// Runs the writes with standard output opened for appending to the log, as
// "korvel-tool export P /dev/stdout >> log" has it.
void WithStandardOutputAppendingTo(const std::filesystem::path& log, const std::function<void()>& writes)
{
    // The real standard output is kept on a spare descriptor so that it can be put back once the
    // writes are done.
    const int saved = ::dup(STDOUT_FILENO);
    // O_APPEND makes every write through this descriptor go to the end of the log, whatever the
    // file offset.
    const int appending = ::open(log.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(appending, 0);
    ::dup2(appending, STDOUT_FILENO);
    ::close(appending);
    // While the writes run, descriptor 1 is the log opened for appending, so anything written to
    // standard output lands after what the log held.
    writes();
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
}

// The three ways into a save of one file: a data image, a text export, and a program in new
// style; each gives its error.
struct Saver {
    const char* name;
    // Returns an empty error code when the save succeeds, else the error that stopped it.
    std::function<std::error_code(const std::filesystem::path&)> save;
};

const Saver kSavers[] = {
    {"data image",
     [](const std::filesystem::path& path) {
         std::error_code error;
         (void)SaveDataFile(path, {{1, 2, 3}, 8}, error);
         return error;
     }},
    {"text export",
     [](const std::filesystem::path& path) {
         std::error_code error;
         (void)WriteFileSafely(path, ExportProgramText(ProgramOf({"x"})), error);
         return error;
     }},
    {"program, new style",
     [](const std::filesystem::path& path) { return SaveProgramFile(path, ProgramOf({"x"}), CommentStyle::New).systemError; }},
};

// A character device must be written through, never replaced: the same inode and device number
// afterwards show it was not renamed over by a regular file.
TEST(SaveTargets, DevicesAreWrittenInPlaceNeverReplaced)
{
    struct Case {
        const char* device;
        std::error_code error;
    };
    const Case cases[] = {
        {"/dev/null", {}},
        {"/dev/full", std::make_error_code(std::errc::no_space_on_device)},
    };
    for (const Case& c : cases) {
        // GTEST_SKIP ends the whole test here, so a device that cannot be written also skips any
        // case after it.
        if (::access(c.device, W_OK) != 0) GTEST_SKIP() << c.device << " cannot be written here";
        for (const Saver& saver : kSavers) {
            const struct stat before = StatOf(c.device);
            EXPECT_EQ(saver.save(c.device), c.error) << saver.name << " to " << c.device;
            const struct stat after = StatOf(c.device);
            EXPECT_TRUE(S_ISCHR(after.st_mode)) << c.device;
            EXPECT_EQ(after.st_ino, before.st_ino) << c.device;
            EXPECT_EQ(after.st_rdev, before.st_rdev) << c.device;
        }
    }
    // /dev/full refuses every write with ENOSPC, which the reason text turns into a full disk.
    EXPECT_EQ(DescribeWriteError(kSavers[0].save("/dev/full")).text(), "The disk is full.");
}

TEST(SaveTargets, ANamedPipeIsWrittenInPlaceOrRefusedAtOnceWithoutAReader)
{
    TempFolder folder;
    const auto pipe = folder / "pipe";
    // Mode 0600 lets the test's own user both read and write the pipe.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ::alarm(20);  // a save that waited for a reader would hang here
    for (const Saver& saver : kSavers) {
        // With no reader yet the save must fail at once with PipeWithoutReader rather than block.
        EXPECT_EQ(saver.save(pipe), FileErrc::PipeWithoutReader) << saver.name;
        // With a reader the bytes go through the pipe, and the pipe stays a pipe.
        auto reader = std::async(std::launch::async, [&pipe] { return ReadBytes(pipe); });
        std::error_code error = FileErrc::PipeWithoutReader;
        // The reader thread may not have opened its end yet, so the save is retried while it still
        // reports no reader, up to 400 tries 5 ms apart, about two seconds.
        for (int attempt = 0; attempt < 400 && error == FileErrc::PipeWithoutReader; ++attempt) {
            error = saver.save(pipe);
            if (error == FileErrc::PipeWithoutReader) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(error) << saver.name << ": " << error.message();
        EXPECT_FALSE(reader.get().empty()) << saver.name;
        // The pipe is still a pipe afterwards, so the bytes went through it and no file took its
        // place.
        EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << saver.name;
    }
    ::alarm(0);
    EXPECT_EQ(DescribeWriteError(FileErrc::PipeWithoutReader).text(), "The file is a named pipe that nothing reads.");
}

TEST(SaveTargets, StandardOutputIsWrittenThroughItsDescriptorSoAppendingAppends)
{
    TempFolder folder;
    const auto log = folder / "log";
    WriteBytes(log, "earlier\n");
    std::error_code error;
    bool written = false;
    // /dev/stdout is given as a path; the save must write through descriptor 1, so the log opened
    // for appending receives the bytes.
    WithStandardOutputAppendingTo(log, [&] { written = WriteFileSafely("/dev/stdout", "table\n", error); });
    EXPECT_TRUE(written) << error.message();
    // The log holds its earlier line followed by the new one, so the bytes were appended rather
    // than the log being rewritten from the start.
    EXPECT_EQ(ReadBytes(log), "earlier\ntable\n");
    // No temporary file is left beside the log.
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"log"});
}

// A link that leads to standard output, directly or through /dev/stdout, is standard output:
// written through its descriptor, so that the file it was redirected to keeps what it held.
TEST(SaveTargets, ALinkToStandardOutputIsStandardOutput)
{
    TempFolder folder;
    const auto log = folder / "log";
    WriteBytes(log, "earlier\n");
    // out leads straight to /dev/stdout; out2 leads there by way of out, two links deep.
    std::filesystem::create_symlink("/dev/stdout", folder / "out");
    std::filesystem::create_symlink(folder / "out", folder / "out2");
    std::error_code error;
    bool first = false;
    bool second = false;
    WithStandardOutputAppendingTo(log, [&] {
        first = WriteFileSafely(folder / "out", "one\n", error);
        second = WriteFileSafely(folder / "out2", "two\n", error);
    });
    EXPECT_TRUE(first && second) << error.message();
    // Both writes appended, in the order made, after the log's earlier line.
    EXPECT_EQ(ReadBytes(log), "earlier\none\ntwo\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "out"));
}

TEST(SaveTargets, AReadOnlyFileIsRefusedWithTheReason)
{
    TempFolder folder;
    for (const Saver& saver : kSavers) {
        const auto target = folder / "locked.mem";
        WriteBytes(target, "keep");
        // The new permissions replace all the old ones, so the owner may read but not write; the
        // test expects the save to refuse such a file with ReadOnlyFile.
        std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
        const std::error_code error = saver.save(target);
        EXPECT_EQ(error, FileErrc::ReadOnlyFile) << saver.name;
        EXPECT_EQ(DescribeWriteError(error).text(), "The file is read-only: its owner may not write it.");
        EXPECT_EQ(ReadBytes(target), "keep") << saver.name;
        // No temporary file was left behind by the refused save.
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"locked.mem"}) << saver.name;
        // Write permission is given back so that the file can be removed and the next saver starts
        // afresh.
        std::filesystem::permissions(target, std::filesystem::perms::owner_all);
        std::filesystem::remove(target);
    }
    // Also the comment file of an old-style save: neither file changes.
    WriteBytes(folder / "P.MEM", ProgramFileBytes(ProgramOf({"a"}), CommentStyle::Old));
    WriteBytes(folder / "P.RML", "a\r\n");
    // Only the comment file is read-only; the program file can still be written.
    std::filesystem::permissions(folder / "P.RML", std::filesystem::perms::owner_read);
    const SaveResult saved = SaveProgramFile(folder / "P.MEM", ProgramOf({"b", "c"}), CommentStyle::Old);
    // The save stops at creating the comment file and names that file, and the program file keeps
    // its old bytes too, so neither file changes.
    EXPECT_EQ(saved.error, SaveError::CommentFileCreate);
    EXPECT_EQ(saved.systemError, FileErrc::ReadOnlyFile);
    EXPECT_EQ(saved.failedFile, folder / "P.RML");
    EXPECT_EQ(ReadBytes(folder / "P.MEM"), ProgramFileBytes(ProgramOf({"a"}), CommentStyle::Old));
    EXPECT_EQ(ReadBytes(folder / "P.RML"), "a\r\n");
    // A new-style save, which would remove it, is refused as well.
    const SaveResult moved = SaveProgramFile(folder / "P.MEM", ProgramOf({"b"}), CommentStyle::New);
    EXPECT_EQ(moved.systemError, FileErrc::ReadOnlyFile);
    EXPECT_EQ(moved.failedFile, folder / "P.RML");
    EXPECT_EQ(ReadBytes(folder / "P.MEM"), ProgramFileBytes(ProgramOf({"a"}), CommentStyle::Old));
    EXPECT_EQ(ReadBytes(folder / "P.RML"), "a\r\n");
}

TEST(SaveTargets, HardLinksAndModeAreKept)
{
    TempFolder folder;
    for (const Saver& saver : kSavers) {
        const auto target = folder / "T.MEM";
        const auto other = folder / "OTHER.MEM";
        // The old bytes are longer than anything a saver writes, so the file has to be cut to its
        // new length, not only overwritten.
        WriteBytes(target, "old bytes that are longer than the new ones, so the file must be cut");
        std::filesystem::create_hard_link(target, other);
        ::chmod(target.c_str(), 0640);
        const struct stat before = StatOf(target);
        EXPECT_FALSE(saver.save(target)) << saver.name;
        const struct stat after = StatOf(target);
        // The same inode and a link count of two show that the file was written in place; renaming
        // a new file over T.MEM would have cut it loose from OTHER.MEM.
        EXPECT_EQ(after.st_ino, before.st_ino) << saver.name;
        EXPECT_EQ(after.st_nlink, 2U) << saver.name;
        EXPECT_EQ(after.st_mode & 07777, 0640U) << saver.name;
        // Both names show the same new bytes, since they are one file.
        EXPECT_EQ(ReadBytes(other), ReadBytes(target)) << saver.name;
        EXPECT_NE(ReadBytes(target).substr(0, 9), "old bytes") << saver.name;
        // Only the two names remain, so no temporary file was left behind.
        EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"OTHER.MEM", "T.MEM"})) << saver.name;
        std::filesystem::remove(target);
        std::filesystem::remove(other);
    }
}

TEST(SaveTargets, ReplacedFileKeepsItsModeAndAPrivateFileNeverShowsMore)
{
    TempFolder folder;
    // Each mode is set on a fresh file, and every saver writes over it in turn; the mode has to
    // come through each of those saves unchanged.
    const mode_t modes[] = {0600, 0640, 0644, 0664, 0604};
    for (const mode_t mode : modes) {
        const auto target = folder / "M.MEM";
        WriteBytes(target, "old");
        ::chmod(target.c_str(), mode);
        for (const Saver& saver : kSavers) {
            EXPECT_FALSE(saver.save(target)) << saver.name;
            EXPECT_EQ(StatOf(target).st_mode & 07777, mode) << saver.name << ' ' << std::oct << mode;
        }
        std::filesystem::remove(target);
    }
}

TEST(SaveTargets, SomeoneElsesFileKeepsItsOwner)
{
    // Only root may give a file to another user, so without it the test is skipped.
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user: only root can give a file to another user here";
    TempFolder folder;
    // chown takes these numeric ids even when no account has them.
    const uid_t otherUser = 4321;
    const gid_t otherGroup = 4322;
    for (const Saver& saver : kSavers) {
        // The owner and group must survive both for a lone file and for one with a second hard
        // link.
        for (const bool linked : {false, true}) {
            const auto target = folder / "THEIRS.MEM";
            WriteBytes(target, "theirs");
            if (linked) std::filesystem::create_hard_link(target, folder / "LINK.MEM");
            ASSERT_EQ(::chown(target.c_str(), otherUser, otherGroup), 0);
            EXPECT_FALSE(saver.save(target)) << saver.name;
            const struct stat after = StatOf(target);
            EXPECT_EQ(after.st_uid, otherUser) << saver.name;
            EXPECT_EQ(after.st_gid, otherGroup) << saver.name;
            // The bytes changed, so the save did write into the other user's file.
            EXPECT_NE(ReadBytes(target), "theirs") << saver.name;
            std::filesystem::remove(target);
            // LINK.MEM exists only in the linked case; removing a missing path just returns false.
            std::filesystem::remove(folder / "LINK.MEM");
        }
    }
    EXPECT_TRUE(folder.FileNames().empty());
}

TEST(SaveTargets, ADanglingLinkGetsItsFileCreatedAndStaysALink)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "real");
    for (const Saver& saver : kSavers) {
        for (const bool relative : {false, true}) {
            const auto link = folder / "LINK.MEM";
            const auto file = folder / "real" / "FILE.MEM";
            // The relative link target is resolved from the link's own folder, so "real/FILE.MEM"
            // names the same file as the absolute path.
            std::filesystem::create_symlink(relative ? std::filesystem::path("real/FILE.MEM") : file, link);
            EXPECT_FALSE(saver.save(link)) << saver.name;
            EXPECT_TRUE(std::filesystem::is_symlink(link)) << saver.name;
            // The save created the missing file at the end of the link, and the link is still a
            // link.
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << saver.name;
            EXPECT_FALSE(ReadBytes(link).empty()) << saver.name;
            std::filesystem::remove(link);
            std::filesystem::remove(file);
        }
    }
    // A link to itself ends the save with the reason.
    std::filesystem::create_symlink(folder / "LOOP.MEM", folder / "LOOP.MEM");
    // A link that points at itself cannot be resolved, and the save reports ELOOP.
    EXPECT_EQ(kSavers[0].save(folder / "LOOP.MEM"), std::errc::too_many_symbolic_link_levels);
}

TEST(SaveTargets, ANameOfUpTo255BytesStillSaves)
{
    TempFolder folder;
    // Each name is length - 4 letters plus ".mem", so 243, 250 and 255 bytes in all; 255 is the
    // longest name most Linux file systems accept.
    for (const std::size_t length : {243U, 250U, 255U}) {
        const std::string name = std::string(length - 4, 'n') + ".mem";
        const auto target = folder / name;
        for (const Saver& saver : kSavers) {
            EXPECT_FALSE(saver.save(target)) << saver.name << ' ' << length;
            // The second save writes over the file the first one made.
            EXPECT_FALSE(saver.save(target)) << saver.name << ' ' << length << " over itself";
        }
        // Old style: the comment file's name is as long, and both are written.
        const SaveResult saved = SaveProgramFile(target, ProgramOf({"long"}), CommentStyle::Old);
        EXPECT_TRUE(saved.ok()) << DescribeSaveError(saved).text();
        // The comment file's name is just as long, and it holds the single comment followed by CR
        // LF.
        EXPECT_EQ(ReadBytes(CommentFilePath(target)), "long\r\n");
        std::filesystem::remove(target);
        std::filesystem::remove(CommentFilePath(target));
        // Both files are gone again and no temporary file remains.
        EXPECT_TRUE(folder.FileNames().empty()) << length;
    }
}

// The program and comment files as an old-style save of the program leaves them.
void SaveOldProgram(const TempFolder& folder, const Microprogram& program)
{
    // The program file in old style, and the comment file holding the program's comments.
    WriteBytes(folder / "P.MEM", ProgramFileBytes(program, CommentStyle::Old));
    WriteBytes(folder / "P.RML", CommentBlockOf(program));
}

// A folder where one of the files of a save must go, or where a new-style save must remove the
// old comment file: the save fails, and nothing changes, rather than a program saved that will
// not open.
TEST(SaveTargets, AFolderInThePlaceOfAFileOfTheSaveChangesNothing)
{
    const Microprogram before = ProgramOf({"old"});
    const Microprogram after = ProgramOf({"new", "newer"});
    const struct {
        const char* folderAt;
        CommentStyle style;
        SaveError error;
    } cases[] = {
        {"P.MEM", CommentStyle::Old, SaveError::ProgramFile},
        {"P.RML", CommentStyle::Old, SaveError::CommentFileCreate},
        {"P.RML", CommentStyle::New, SaveError::ProgramFile},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        SaveOldProgram(folder, before);
        // The file of the pair that is not turned into a folder, whose bytes must come through
        // unchanged.
        const std::string kept = c.folderAt == std::string("P.MEM") ? "P.RML" : "P.MEM";
        const std::string keptBytes = ReadBytes(folder / kept);
        std::filesystem::remove(folder / c.folderAt);
        // A folder now stands where the save has to write or remove a file, so the save meets
        // EISDIR there.
        std::filesystem::create_directory(folder / c.folderAt);
        const SaveResult saved = SaveProgramFile(folder / "P.MEM", after, c.style);
        EXPECT_EQ(saved.error, c.error) << c.folderAt;
        EXPECT_EQ(saved.systemError, std::errc::is_a_directory) << c.folderAt;
        EXPECT_EQ(ReadBytes(folder / kept), keptBytes) << c.folderAt;
        // Both names are still there, one of them now a folder, and no other file appeared.
        EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"P.MEM", "P.RML"})) << c.folderAt;
    }
}

// Anything else under the old comment file's name goes with a new-style save.
TEST(SaveTargets, NewStyleSaveRemovesAPipeInThePlaceOfTheCommentFile)
{
    TempFolder folder;
    WriteBytes(folder / "P.MEM", ProgramFileBytes(ProgramOf({"old"}), CommentStyle::Old));
    // An unread named pipe sits where the old comment file was.
    ASSERT_EQ(::mkfifo((folder / "P.RML").c_str(), 0600), 0);
    // The new-style save removes the pipe instead of writing to it, so it succeeds with no reader,
    // and the program loads back as saved.
    ASSERT_TRUE(SaveProgramFile(folder / "P.MEM", ProgramOf({"new"}), CommentStyle::New).ok());
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"P.MEM"});
    EXPECT_EQ(LoadProgramFile(folder / "P.MEM", CommentStyle::New).program, ProgramOf({"new"}));
}

TEST(SaveTargets, OldStyleSaveWithAnImmutableFileChangesNeither)
{
    const Microprogram before = ProgramOf({"old"});
    const Microprogram after = ProgramOf({"new", "newer"});
    for (const char* immutable : {"P.MEM", "P.RML"}) {
        TempFolder folder;
        SaveOldProgram(folder, before);
        // The flag is read and set through a descriptor, so the file is opened read-only for the
        // ioctl calls.
        const int descriptor = ::open((folder / immutable).c_str(), O_RDONLY);
        int flags = 0;
        // The flags are read, the immutable bit is added, and they are written back; any step
        // failing means the flag cannot be set here.
        const bool settable = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                              (flags |= FS_IMMUTABLE_FL, ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
        if (!settable) {
            if (descriptor >= 0) ::close(descriptor);
            GTEST_SKIP() << "the immutable flag cannot be set here (it needs root and a file system that has it)";
        }
        const SaveResult saved = SaveProgramFile(folder / "P.MEM", after, CommentStyle::Old);
        // The flag is cleared as soon as the save returns, so that the checks and the removal of
        // the folder can go ahead.
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        ::close(descriptor);
        // With either file immutable the save fails, and both files keep their old bytes under
        // their own names with nothing added beside them.
        EXPECT_FALSE(saved.ok()) << immutable;
        EXPECT_EQ(ReadBytes(folder / "P.MEM"), ProgramFileBytes(before, CommentStyle::Old)) << immutable;
        EXPECT_EQ(ReadBytes(folder / "P.RML"), CommentBlockOf(before)) << immutable;
        EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"P.MEM", "P.RML"})) << immutable;
    }
}

}  // namespace
}  // namespace korvel
