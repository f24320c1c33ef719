#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "files/file_fingerprint.h"
#include "temp_folder.h"

namespace korvel {
namespace {

// Each thing another program may put under a watched name is told apart from every other, and
// only a name that leads nowhere counts as missing.
TEST(FileFingerprintTest, EveryKindOfThingUnderTheNameLooksDifferent)
{
    TempFolder folder;
    const auto name = folder / "prog.RML";
    struct Case {
        const char* what;
        std::function<void()> make;
        bool exists;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a file", [&] { WriteBytes(name, "zero\r\n"); }, true},
        {"another file", [&] { WriteBytes(name, "one\r\n"); }, true},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }, true},
        {"a link loop", [&] { std::filesystem::create_symlink(name.filename(), name); }, true},
        {"a folder", [&] { std::filesystem::create_directory(name); }, true},
        {"a link to nothing", [&] { std::filesystem::create_symlink("gone", name); }, false},
    };
    std::vector<FileFingerprint> seen;
    for (const Case& c : cases) {
        std::filesystem::remove_all(name);
        c.make();
        const FileFingerprint fingerprint = TakeFingerprint(name);
        EXPECT_EQ(fingerprint.exists, c.exists) << c.what;
        EXPECT_TRUE(fingerprint.sameContents(TakeFingerprint(name))) << c.what;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // The two ways of leading nowhere are the same: nothing is there.
            if (!c.exists && !cases[i].exists) continue;
            EXPECT_FALSE(fingerprint.sameContents(seen[i])) << c.what << " and " << cases[i].what;
        }
        seen.push_back(fingerprint);
    }
}

}  // namespace
}  // namespace korvel
