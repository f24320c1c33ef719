#include "document/safe_write.h"

#include <random>
#include <system_error>

namespace korvel {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 16;

// A symbolic link is kept: the file it points to is the one replaced.
std::filesystem::path ResolveTarget(const std::filesystem::path& target)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error)) return target;
    const auto resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

std::filesystem::path UnusedTemporaryPath(const std::filesystem::path& target)
{
    std::random_device random;
    std::error_code error;
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto candidate = target;
        candidate += ".~" + std::to_string(random() & 0xFFFFFF) + ".tmp";
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
    return {};
}

}  // namespace

PendingFile::PendingFile(const std::filesystem::path& target)
    : m_target(ResolveTarget(target)), m_temporary(UnusedTemporaryPath(m_target))
{
    if (m_temporary.empty()) return;
    m_stream.open(m_temporary, std::ios::binary | std::ios::trunc);
    m_pending.reserve(kBlockSize);
}

PendingFile::~PendingFile()
{
    if (m_committed) return;
    if (m_stream.is_open()) m_stream.close();
    std::error_code error;
    if (!m_temporary.empty()) std::filesystem::remove(m_temporary, error);
}

void PendingFile::Write(std::string_view bytes)
{
    if (!m_stream.is_open()) return;
    if (m_pending.size() + bytes.size() > kBlockSize) WritePending();
    if (bytes.size() >= kBlockSize) {
        m_stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    } else {
        m_pending += bytes;
    }
}

void PendingFile::WritePending()
{
    m_stream.write(m_pending.data(), static_cast<std::streamsize>(m_pending.size()));
    m_pending.clear();
}

bool PendingFile::Finish()
{
    if (!m_stream.is_open()) return false;
    WritePending();
    m_stream.flush();
    const bool written = m_stream.good();
    m_stream.close();
    m_finished = written && !m_stream.fail();
    return m_finished;
}

bool PendingFile::Commit()
{
    if (!m_finished || m_committed) return false;
    std::error_code error;
    // A replaced file keeps its permissions.
    const auto status = std::filesystem::status(m_target, error);
    if (!error && std::filesystem::exists(status)) std::filesystem::permissions(m_temporary, status.permissions(), error);
    std::filesystem::rename(m_temporary, m_target, error);
    m_committed = !error;
    return m_committed;
}

bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes)
{
    PendingFile file(target);
    file.Write(bytes);
    return file.Finish() && file.Commit();
}

}  // namespace korvel
