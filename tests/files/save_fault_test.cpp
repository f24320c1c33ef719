// Fault injection into the save path: every file-system step of a save is made to fail in
// turn (and then, after each failure, each step that puts the old files back), and the files
// on disk are compared with what they were.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <set>

#include "program/comment_line.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "files/safe_write.h"
#include "sample_programs.h"
#include "temp_folder.h"

namespace korvel {
namespace {

// The system's file system, with chosen steps failing (as a disk that fails would, EIO) and
// every step written down. Looking at files is not a step.
class FaultyFileSystem : public PosixFileSystem {
public:
    std::set<std::size_t> failAt;  // step numbers, from 0
    bool withoutHardLinks = false;  // link() refused, as on a file system without hard links
    std::vector<std::string> steps;

    std::error_code create(const std::filesystem::path& path, mode_t mode, int& descriptor) override
    {
        descriptor = -1;
        return Step("create " + Name(path), [&] { return PosixFileSystem::create(path, mode, descriptor); });
    }
    std::error_code openForWriting(const std::filesystem::path& path, int& descriptor) override
    {
        descriptor = -1;
        return Step("open " + Name(path), [&] { return PosixFileSystem::openForWriting(path, descriptor); });
    }
    std::error_code duplicate(int descriptor, int& copy) override
    {
        copy = -1;
        return Step("duplicate", [&] { return PosixFileSystem::duplicate(descriptor, copy); });
    }
    std::error_code write(int descriptor, std::string_view bytes) override
    {
        return Step("write", [&] { return PosixFileSystem::write(descriptor, bytes); });
    }
    std::error_code copyFrom(const std::filesystem::path& path, int descriptor) override
    {
        return Step("copy from " + Name(path), [&] { return PosixFileSystem::copyFrom(path, descriptor); });
    }
    std::error_code truncate(int descriptor, std::uint64_t size) override
    {
        return Step("truncate", [&] { return PosixFileSystem::truncate(descriptor, size); });
    }
    std::error_code changeMode(int descriptor, mode_t mode) override
    {
        return Step("chmod", [&] { return PosixFileSystem::changeMode(descriptor, mode); });
    }
    std::error_code changeOwner(int descriptor, uid_t owner, gid_t group) override
    {
        return Step("chown", [&] { return PosixFileSystem::changeOwner(descriptor, owner, group); });
    }
    std::error_code sync(int descriptor) override
    {
        return Step("sync", [&] { return PosixFileSystem::sync(descriptor); });
    }
    std::error_code close(int descriptor) override
    {
        // A failed close has closed all the same, as on this system.
        const auto closed = PosixFileSystem::close(descriptor);
        return Step("close", [&] { return closed; });
    }
    std::error_code link(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return Step("link " + Name(from) + " " + Name(to), [&] {
            return withoutHardLinks ? std::make_error_code(std::errc::operation_not_permitted) : PosixFileSystem::link(from, to);
        });
    }
    std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace) override
    {
        return Step("rename " + Name(from) + " " + Name(to), [&] { return PosixFileSystem::rename(from, to, replace); });
    }
    std::error_code remove(const std::filesystem::path& path) override
    {
        return Step("remove " + Name(path), [&] { return PosixFileSystem::remove(path); });
    }
    std::error_code syncFolder(const std::filesystem::path& folder) override
    {
        return Step("sync folder", [&] { return PosixFileSystem::syncFolder(folder); });
    }

private:
    static std::string Name(const std::filesystem::path& path)
    {
        const std::string name = path.filename().string();
        return IsTemporaryName(name) ? "~" : name;
    }

public:
    static bool IsTemporaryName(const std::string& name) { return name.rfind(".~kv", 0) == 0; }

private:
    template <typename Call>
    std::error_code Step(std::string what, Call call)
    {
        const std::size_t number = steps.size();
        steps.push_back(std::move(what));
        if (failAt.count(number) != 0) return std::make_error_code(std::errc::io_error);
        return call();
    }
};

// The files of a folder: name to bytes.
using Files = std::map<std::string, std::string>;

Files FilesIn(const TempFolder& folder)
{
    Files files;
    for (const std::string& name : folder.FileNames()) files[name] = ReadBytes(folder / name);
    return files;
}

Microprogram Program(std::initializer_list<const char*> comments, std::uint8_t mark)
{
    Microprogram program;
    for (const char* comment : comments) {
        ProgramEntry entry = MakeEmptyEntry();
        entry.comment = comment;
        entry.word[9] = mark;
        program.push_back(entry);
    }
    return program;
}

const Microprogram kOldProgram = Program({"old one", "old two"}, 0x11);
const Microprogram kNewProgram = Program({"new one", "new two", "new three"}, 0x22);

// One kind of save, from the files that are there before to the files that are there after.
struct Scenario {
    const char* name;
    std::function<void(const TempFolder&)> before;
    std::function<bool(const TempFolder&, FileSystem&)> save;
    std::function<Files()> after;
};

std::string OldStyleBytes(const Microprogram& program) { return ProgramFileBytes(program, CommentStyle::Old); }
std::string NewStyleBytes(const Microprogram& program) { return ProgramFileBytes(program, CommentStyle::New); }

const DataImage kOldData{{1, 2, 3}, 4};
const DataImage kNewData{{9, 8, 7, 6, 5}, 16};

std::string DataBytes(const DataImage& image)
{
    std::string bytes = SerializeMemFileHeader(MakeMemFileHeader(MemFileKind::Data, static_cast<std::uint16_t>(image.bytes.size()),
                                                                  static_cast<std::uint8_t>(image.rowWidth)));
    return bytes + std::string(image.bytes.begin(), image.bytes.end());
}

bool SaveProgram(const TempFolder& folder, FileSystem& fs, CommentStyle style)
{
    return SaveProgramFile(folder / "P.MEM", kNewProgram, style, fs).ok();
}

bool SaveData(const TempFolder& folder, FileSystem& fs)
{
    std::error_code error;
    return SaveDataFile(folder / "D.MEM", kNewData, error, fs);
}

std::vector<Scenario> Scenarios()
{
    const auto oldProgramFiles = [](const TempFolder& folder) {
        WriteBytes(folder / "P.MEM", OldStyleBytes(kOldProgram));
        WriteBytes(folder / "P.RML", CommentBlockOf(kOldProgram));
    };
    const auto oldStyleAfter = [] {
        return Files{{"P.MEM", OldStyleBytes(kNewProgram)}, {"P.RML", CommentBlockOf(kNewProgram)}};
    };
    const auto newStyleAfter = [] { return Files{{"P.MEM", NewStyleBytes(kNewProgram)}}; };
    const auto oldStyle = [](const TempFolder& folder, FileSystem& fs) { return SaveProgram(folder, fs, CommentStyle::Old); };
    const auto newStyle = [](const TempFolder& folder, FileSystem& fs) { return SaveProgram(folder, fs, CommentStyle::New); };
    return {
        {"program, old style, over both files", oldProgramFiles, oldStyle, oldStyleAfter},
        {"program, old style, a new comment file", [](const TempFolder& folder) {
             WriteBytes(folder / "P.MEM", OldStyleBytes(kOldProgram));
         }, oldStyle, oldStyleAfter},
        {"program, old style, into an empty folder", [](const TempFolder&) {}, oldStyle, oldStyleAfter},
        {"program, old style, a hard-linked program file", [](const TempFolder& folder) {
             WriteBytes(folder / "P.MEM", OldStyleBytes(kOldProgram));
             std::filesystem::create_hard_link(folder / "P.MEM", folder / "SAME.MEM");
             WriteBytes(folder / "P.RML", CommentBlockOf(kOldProgram));
         }, oldStyle, [] {
             return Files{{"P.MEM", OldStyleBytes(kNewProgram)}, {"SAME.MEM", OldStyleBytes(kNewProgram)},
                          {"P.RML", CommentBlockOf(kNewProgram)}};
         }},
        {"program, new style, the comment file removed", oldProgramFiles, newStyle, newStyleAfter},
        {"program, new style, no comment file", [](const TempFolder& folder) {
             WriteBytes(folder / "P.MEM", NewStyleBytes(kOldProgram));
         }, newStyle, newStyleAfter},
        {"data image over the old one", [](const TempFolder& folder) { WriteBytes(folder / "D.MEM", DataBytes(kOldData)); },
         SaveData, [] { return Files{{"D.MEM", DataBytes(kNewData)}}; }},
        {"data image, a new file", [](const TempFolder&) {}, SaveData,
         [] { return Files{{"D.MEM", DataBytes(kNewData)}}; }},
        {"data image, a hard-linked file", [](const TempFolder& folder) {
             WriteBytes(folder / "D.MEM", DataBytes(kOldData));
             std::filesystem::create_hard_link(folder / "D.MEM", folder / "LINK.MEM");
         }, SaveData, [] { return Files{{"D.MEM", DataBytes(kNewData)}, {"LINK.MEM", DataBytes(kNewData)}}; }},
    };
}

struct SaveRun {
    bool saved = false;
    std::vector<std::string> steps;
    Files files;
};

SaveRun SaveWithFaults(const Scenario& scenario, bool withoutHardLinks, std::set<std::size_t> faults, Files* before = nullptr)
{
    TempFolder folder;
    scenario.before(folder);
    if (before != nullptr) *before = FilesIn(folder);
    FaultyFileSystem fs;
    fs.withoutHardLinks = withoutHardLinks;
    fs.failAt = std::move(faults);
    SaveRun run;
    run.saved = scenario.save(folder, fs);
    run.steps = fs.steps;
    run.files = FilesIn(folder);
    return run;
}

std::string Describe(const Files& files)
{
    std::string text;
    for (const auto& [name, bytes] : files) text += name + " (" + std::to_string(bytes.size()) + " bytes) ";
    return text;
}

class SaveFault : public ::testing::TestWithParam<bool> {};

// Each step fails in turn: the save reports success only when every file is new (which a
// step may allow only after every new file is in place), and otherwise every old file is
// byte-identical and no temporary file remains.
TEST_P(SaveFault, EachStepFailingLeavesEveryOldFileAsItWas)
{
    const bool withoutHardLinks = GetParam();
    for (const Scenario& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.name);
        Files before;
        const SaveRun clean = SaveWithFaults(scenario, withoutHardLinks, {}, &before);
        ASSERT_TRUE(clean.saved);
        const Files after = scenario.after();
        ASSERT_EQ(clean.files, after) << Describe(clean.files);
        ASSERT_GE(clean.steps.size(), 5U);

        for (std::size_t step = 0; step < clean.steps.size(); ++step) {
            const SaveRun run = SaveWithFaults(scenario, withoutHardLinks, {step});
            SCOPED_TRACE("failing step " + std::to_string(step) + ": " + run.steps[step]);
            if (!run.saved) {
                EXPECT_EQ(run.files, before) << Describe(run.files);
                continue;
            }
            // Reported saved: every file is new. Only the removal of an old file kept under a
            // temporary name, after every new file was in place, may fail so; that old file
            // then stays behind under its temporary name.
            Files expected = after;
            for (const auto& [name, bytes] : run.files) {
                if (FaultyFileSystem::IsTemporaryName(name)) expected[name] = bytes;
            }
            EXPECT_EQ(run.files, expected) << Describe(run.files);
            if (run.files.size() != after.size()) {
                EXPECT_EQ(run.steps[step], "remove ~");
            }
        }
    }
}

// After a failure, each step that puts an old file back fails too: the save still reports
// failure, and every old file's bytes are at its name or, when its return failed, in a file
// kept beside it under a temporary name (which the program's save names in its message).
TEST_P(SaveFault, EachRestoreFailingKeepsTheOldFileBeside)
{
    const bool withoutHardLinks = GetParam();
    for (const Scenario& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.name);
        Files before;
        const SaveRun clean = SaveWithFaults(scenario, withoutHardLinks, {}, &before);
        int restoresTried = 0;
        for (std::size_t step = 0; step < clean.steps.size(); ++step) {
            const SaveRun first = SaveWithFaults(scenario, withoutHardLinks, {step});
            if (first.saved) continue;
            // The steps after the failure take the save back; removals of temporary files
            // and the last folder sync are no restores.
            for (std::size_t restore = step + 1; restore < first.steps.size(); ++restore) {
                const std::string& what = first.steps[restore];
                if (what.rfind("remove", 0) == 0 || what == "sync folder") continue;
                ++restoresTried;
                const SaveRun run = SaveWithFaults(scenario, withoutHardLinks, {step, restore});
                SCOPED_TRACE("failing step " + std::to_string(step) + " (" + first.steps[step] + "), then " +
                             std::to_string(restore) + " (" + what + ")");
                EXPECT_FALSE(run.saved);
                std::set<std::string> kept;
                for (const auto& [name, bytes] : run.files) {
                    if (FaultyFileSystem::IsTemporaryName(name)) kept.insert(bytes);
                }
                for (const auto& [name, bytes] : before) {
                    const auto now = run.files.find(name);
                    const bool atItsName = now != run.files.end() && now->second == bytes;
                    EXPECT_TRUE(atItsName || kept.count(bytes) != 0) << name << " lost; " << Describe(run.files);
                }
                // Nothing but old files is kept.
                std::set<std::string> oldBytes;
                for (const auto& entry : before) oldBytes.insert(entry.second);
                for (const std::string& bytes : kept) EXPECT_EQ(oldBytes.count(bytes), 1U) << Describe(run.files);
            }
        }
        // Only a save into an empty folder has nothing to put back.
        if (!before.empty()) {
            EXPECT_GT(restoresTried, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HardLinks, SaveFault, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithoutHardLinks") : std::string("WithHardLinks");
                         });

// A folder that may be written but not read (mode 0333) cannot be opened to be synced: the
// save stands on the files' own syncs.
TEST(SaveFolderSync, AFolderThatCannotBeOpenedForItsSyncStillSaves)
{
    struct UnreadableFolders : PosixFileSystem {
        std::error_code syncFolder(const std::filesystem::path&) override
        {
            return std::make_error_code(std::errc::permission_denied);
        }
    } fileSystem;
    TempFolder folder;
    WriteBytes(folder / "P.MEM", "old");
    const Microprogram program = ProgramOf({"new"});
    const SaveResult saved = SaveProgramFile(folder / "P.MEM", program, CommentStyle::Old, fileSystem);
    EXPECT_TRUE(saved.ok()) << DescribeSaveError(saved).text();
    EXPECT_EQ(LoadProgramFile(folder / "P.MEM", CommentStyle::Old).program, program);
}

TEST(SaveFaultMessage, AnOldFileThatCannotBePutBackIsNamedWhereItIsKept)
{
    const auto setUp = [](const TempFolder& folder) {
        WriteBytes(folder / "P.MEM", OldStyleBytes(kOldProgram));
        WriteBytes(folder / "P.RML", CommentBlockOf(kOldProgram));
    };
    std::size_t folderSync = 0;
    {
        TempFolder scratch;
        setUp(scratch);
        FaultyFileSystem count;
        ASSERT_TRUE(SaveProgramFile(scratch / "P.MEM", kNewProgram, CommentStyle::Old, count).ok());
        const auto sync = std::find(count.steps.begin(), count.steps.end(), "sync folder");
        ASSERT_NE(sync, count.steps.end());
        folderSync = static_cast<std::size_t>(sync - count.steps.begin());
    }
    // The folder sync fails, and so does the first step that takes the save back: putting the
    // old comment file back.
    TempFolder folder;
    setUp(folder);
    FaultyFileSystem fs;
    fs.failAt = {folderSync, folderSync + 1};
    const SaveResult saved = SaveProgramFile(folder / "P.MEM", kNewProgram, CommentStyle::Old, fs);
    ASSERT_FALSE(saved.ok());
    ASSERT_EQ(saved.unrestored.size(), 1U) << fs.steps[folderSync + 1];
    EXPECT_EQ(saved.unrestored[0].target, folder / "P.RML");
    EXPECT_EQ(ReadBytes(saved.unrestored[0].keptAs), CommentBlockOf(kOldProgram));
    EXPECT_EQ(ReadBytes(folder / "P.MEM"), OldStyleBytes(kOldProgram));
    const std::string reason = DescribeSaveError(saved).text();
    EXPECT_NE(reason.find("The old file \"" + (folder / "P.RML").string() + "\" could not be put back; it is kept as \"" +
                          saved.unrestored[0].keptAs.string() + "\"."),
              std::string::npos)
        << reason;
}

}  // namespace
}  // namespace korvel
