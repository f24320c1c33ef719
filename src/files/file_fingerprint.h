#pragma once

#include <cstdint>
#include <filesystem>

namespace korvel {

// What a file holds, as far as a watcher needs to tell another program's change: whether it
// is there (a link loop is there, though it cannot be read) and a regular file, its size and time, and a digest of its first bytes. Taken the
// way the loader reads: nothing but a regular file is opened, the open never waits, and no
// more than kFingerprintBytes are read, so that a pipe, a device or a huge file put under the
// name cannot stop or swamp the program that looks.
inline constexpr std::uint64_t kFingerprintBytes = std::uint64_t{4} << 20;

struct FileFingerprint {
    bool exists = false;
    bool regular = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::uint64_t digest = 0;

    // The same contents as far as the fingerprints tell: the time does not count, so that a
    // file written again as it was is no change.
    [[nodiscard]] bool sameContents(const FileFingerprint& other) const;
    // Unchanged in size and time: a file whose writer is not done keeps changing these.
    [[nodiscard]] bool sameSizeAndTime(const FileFingerprint& other) const;
};

[[nodiscard]] FileFingerprint TakeFingerprint(const std::filesystem::path& path);

}  // namespace korvel
