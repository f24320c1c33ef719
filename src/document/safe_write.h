#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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

private:
    void WritePending();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::ofstream m_stream;
    std::string m_pending;
    bool m_finished = false;
    bool m_committed = false;
};

// Writes the bytes to the target through a PendingFile.
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes);

}  // namespace korvel
