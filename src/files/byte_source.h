#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

namespace korvel {

// Why a file was not read. NotFound, PermissionDenied, CannotRead, NotRegularFile and
// CommentFileUnreadable come with the system's error.
enum class LoadError : std::uint8_t {
    None,
    NotFound,          // no such file, or a folder on its path is missing
    PermissionDenied,  // the file may not be read
    CannotRead,        // any other failure to open or read it
    TooShort,          // shorter than the header
    NotMemoryImage,    // another signature
    WrongKind,         // a data file where a program is wanted, or the reverse
    UnknownKind,       // the signature of a memory image, but a kind byte that is neither
    Truncated,         // ends inside the payload
    NotRegularFile,    // a named pipe, a device or a socket, refused before any read
    CommentFileUnreadable,  // the program's .RML file is there but cannot be read
};

// Where the bytes of a file come from, read from the front: a file on disk (InputFile) or
// bytes in memory. The readers take either, so that what reads bytes in memory is what reads
// the files users open.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Reads up to count bytes into the buffer, fewer only at the end or on a failure; the
    // number read.
    virtual std::size_t read(char* buffer, std::size_t count) = 0;
    // How many bytes are left to read.
    [[nodiscard]] virtual std::uint64_t unread() const = 0;
    // None while every read went well; why not otherwise, with the system's error.
    [[nodiscard]] virtual LoadError error() const = 0;
    [[nodiscard]] virtual const std::error_code& systemError() const = 0;

    [[nodiscard]] bool ok() const { return error() == LoadError::None; }
};

// Bytes in memory, which never fail to read.
class MemoryBytes : public ByteSource {
public:
    explicit MemoryBytes(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t read(char* buffer, std::size_t count) override
    {
        const std::size_t got = std::min(count, m_bytes.size());
        if (got > 0) std::memcpy(buffer, m_bytes.data(), got);
        m_bytes.remove_prefix(got);
        return got;
    }
    [[nodiscard]] std::uint64_t unread() const override { return m_bytes.size(); }
    [[nodiscard]] LoadError error() const override { return LoadError::None; }
    [[nodiscard]] const std::error_code& systemError() const override { return m_noError; }

private:
    std::string_view m_bytes;
    std::error_code m_noError;
};

}  // namespace korvel
