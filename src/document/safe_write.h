#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace korvel {

// A file written beside its target under a temporary name, which replaces the target only
// when Commit is called after every write succeeded. Until then the target stays exactly as
// it was; an uncommitted temporary file is removed when the object goes.
class PendingFile {
public:
    explicit PendingFile(const std::filesystem::path& target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // False when the temporary file could not be created.
    [[nodiscard]] bool IsOpen() const { return m_stream.is_open(); }
    // Small writes are gathered and go to the file in large blocks.
    void Write(std::string_view bytes);
    // Closes the temporary file; false when it was never created or any write failed.
    [[nodiscard]] bool Finish();
    // Moves the finished temporary file over the target.
    [[nodiscard]] bool Commit();
    // The system's error of the first create, write or rename that failed; empty while none has.
    [[nodiscard]] const std::error_code& Error() const { return m_error; }

private:
    void WritePending();
    void NoteStreamError();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::ofstream m_stream;
    std::string m_pending;
    std::error_code m_error;
    bool m_finished = false;
    bool m_committed = false;
};

// Writes the bytes to the target through a PendingFile; the second form tells why it failed.
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes);
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes, std::error_code& error);

// Why a write failed, in a plain sentence for the user.
[[nodiscard]] std::string DescribeWriteError(const std::error_code& error);

}  // namespace korvel
