/*
 * Writes a file through a temporary file beside it. The constructor resolves the target, picks an
 * unused temporary name and opens it. Write gathers small pieces into a 64 KiB buffer, Finish
 * flushes and closes, and Commit renames the temporary file over the target. Calls must go
 * constructor, writes, Finish, Commit, because Commit refuses unless Finish succeeded. The first
 * system error of any step is kept, and the destructor deletes the temporary file unless it was
 * committed.
 */
#include "document/safe_write.h"

#include <cerrno>
#include <random>

#include "document/memory_image.h"

namespace korvel {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 16;

// A symbolic link is kept: the file it points to is the one replaced.
std::filesystem::path ResolveTarget(const std::filesystem::path& target)
{
    std::error_code error;
    // A path that is not a symbolic link, or that cannot be checked, is used as given.
    if (!std::filesystem::is_symlink(target, error)) return target;
    const auto resolved = std::filesystem::weakly_canonical(target, error);
    // If resolution fails, the link's own path is the target, and the rename replaces the link
    // itself.
    return error ? target : resolved;
}

std::filesystem::path UnusedTemporaryPath(const std::filesystem::path& target)
{
    std::random_device random;
    std::error_code error;
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto candidate = target;
        // The name uses the low 24 bits of a random number. For example, "a.bin" may become
        // "a.bin.~123456.tmp", in the same folder as the target.
        candidate += ".~" + std::to_string(random() & 0xFFFFFF) + ".tmp";
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
    // When all 16 names are taken, the empty path makes the constructor fail with file_exists.
    return {};
}

}  // namespace

PendingFile::PendingFile(const std::filesystem::path& target)
    : m_target(ResolveTarget(target)), m_temporary(UnusedTemporaryPath(m_target))
{
    if (m_temporary.empty()) {
        m_error = std::make_error_code(std::errc::file_exists);
        return;
    }
    // errno is cleared so that NoteStreamError sees only what this open set.
    errno = 0;
    m_stream.open(m_temporary, std::ios::binary | std::ios::trunc);
    if (!m_stream.is_open()) NoteStreamError();
    m_pending.reserve(kBlockSize);
}

PendingFile::~PendingFile()
{
    // After a commit the temporary name has become the target, so removing it would delete the
    // saved file.
    if (m_committed) return;
    if (m_stream.is_open()) m_stream.close();
    std::error_code error;
    if (!m_temporary.empty()) std::filesystem::remove(m_temporary, error);
}

void PendingFile::Write(std::string_view bytes)
{
    if (!m_stream.is_open()) return;
    // For example, with 60000 bytes pending and 10000 more arriving, the pending bytes are written
    // first, so the buffer never grows past kBlockSize.
    if (m_pending.size() + bytes.size() > kBlockSize) WritePending();
    // A piece of a whole block or more is written directly, after the pending bytes, which keeps
    // the bytes in order.
    if (bytes.size() >= kBlockSize) {
        errno = 0;
        m_stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        NoteStreamError();
    } else {
        m_pending += bytes;
    }
}

void PendingFile::WritePending()
{
    errno = 0;
    m_stream.write(m_pending.data(), static_cast<std::streamsize>(m_pending.size()));
    m_pending.clear();
    NoteStreamError();
}

// The streams keep no error of their own: the system's is in errno right after the call.
void PendingFile::NoteStreamError()
{
    if (m_stream.good() && m_stream.is_open()) return;
    // Only the first error is kept. A failure that left errno at zero is reported as EIO.
    if (!m_error) m_error = {errno != 0 ? errno : EIO, std::generic_category()};
}

bool PendingFile::Finish()
{
    if (!m_stream.is_open()) return false;
    // A failed write leaves the stream bad, so written comes out false.
    WritePending();
    errno = 0;
    m_stream.flush();
    NoteStreamError();
    const bool written = m_stream.good();
    errno = 0;
    m_stream.close();
    // A failed close can lose buffered bytes, so it also counts as a failure.
    if (m_stream.fail()) NoteStreamError();
    m_finished = written && !m_stream.fail();
    return m_finished;
}

bool PendingFile::Commit()
{
    // A Commit after a failed Finish, or a second Commit, does nothing and returns false.
    if (!m_finished || m_committed) return false;
    std::error_code error;
    // A replaced file keeps its permissions.
    const auto status = std::filesystem::status(m_target, error);
    // A failure to copy the permissions is not reported, because the rename's result replaces that
    // error.
    if (!error && std::filesystem::exists(status)) std::filesystem::permissions(m_temporary, status.permissions(), error);
    std::filesystem::rename(m_temporary, m_target, error);
    m_committed = !error;
    if (error && !m_error) m_error = error;
    return m_committed;
}

bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes)
{
    std::error_code ignored;
    return WriteFileSafely(target, bytes, ignored);
}

bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes, std::error_code& error)
{
    PendingFile file(target);
    file.Write(bytes);
    // Commit runs only if Finish succeeded. Either way, error receives the first failure.
    const bool written = file.Finish() && file.Commit();
    error = file.Error();
    return written;
}

std::string DescribeWriteError(const std::error_code& error)
{
    if (!error) return {};
    // Common errors get their own sentences, and all others use the system's text.
    if (error == std::errc::no_space_on_device) return "The disk is full.";
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return "The folder does not exist.";
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return "Permission denied: the file may not be written.";
    }
    return SystemErrorSentence(error);
}

}  // namespace korvel
