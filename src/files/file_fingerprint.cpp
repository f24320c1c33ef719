#include "files/file_fingerprint.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "files/memory_image.h"

namespace korvel {
namespace {

// Eight bytes at a time, each word mixed in by a multiply, in four lanes so that the multiplies
// overlap, the last few bytes as FNV-1a does: the digest is only ever compared with another
// taken by this program over the same pieces, and a byte at a time it cost more than reading
// the file.
std::uint64_t Digest(std::uint64_t digest, const char* bytes, std::size_t size)
{
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    const auto mix = [](std::uint64_t lane, const char* at) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        lane = (lane ^ word) * kMultiplier;
        return lane ^ (lane >> 29);
    };
    constexpr std::size_t kLanes = 4;
    constexpr std::size_t kStride = kLanes * sizeof(std::uint64_t);
    std::size_t i = 0;
    if (size >= kStride) {
        std::array<std::uint64_t, kLanes> lanes{digest, digest + 1, digest + 2, digest + 3};
        for (; i + kStride <= size; i += kStride) {
            for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = mix(lanes[lane], bytes + i + lane * sizeof(std::uint64_t));
        }
        digest = lanes[0];
        for (std::size_t lane = 1; lane < kLanes; ++lane) digest = (digest ^ lanes[lane]) * kMultiplier;
    }
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) digest = mix(digest, bytes + i);
    for (; i < size; ++i) {
        digest ^= static_cast<unsigned char>(bytes[i]);
        digest *= 0x100000001B3ULL;
    }
    return digest;
}

}  // namespace

bool FileFingerprint::sameContents(const FileFingerprint& other) const
{
    return exists == other.exists && regular == other.regular && size == other.size && digest == other.digest;
}

bool FileFingerprint::sameSizeAndTime(const FileFingerprint& other) const
{
    return sameContents(other) && modified == other.modified;
}

FileFingerprint TakeFingerprint(const std::filesystem::path& path)
{
    FileFingerprint fingerprint;
    struct stat status {};
    if (::stat(path.c_str(), &status) == -1) {
        // Only a name that leads nowhere is missing; a link loop, a name too long or a folder
        // that may not be entered is something there that cannot be looked at, told by why.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return fingerprint;
        fingerprint.exists = true;
        fingerprint.digest = std::uint64_t{0x84222325CBF29CE4} ^ static_cast<unsigned>(error);
        return fingerprint;
    }
    fingerprint.exists = true;
    fingerprint.regular = S_ISREG(status.st_mode);
    fingerprint.modified = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
    fingerprint.digest = 0xCBF29CE484222325ULL ^ static_cast<std::uint64_t>(status.st_mode & S_IFMT);
    if (!fingerprint.regular) return fingerprint;

    InputFile file(path);
    fingerprint.size = file.size();
    char buffer[1 << 16];
    for (std::uint64_t left = std::min(file.size(), kFingerprintBytes); left > 0 && file.ok();) {
        const std::size_t got = file.read(buffer, static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof buffer)));
        if (got == 0) break;
        fingerprint.digest = Digest(fingerprint.digest, buffer, got);
        left -= got;
    }
    // A file that can no longer be opened or read looks different from any it was.
    if (!file.ok()) fingerprint.digest = ~fingerprint.digest;
    return fingerprint;
}

}  // namespace korvel
