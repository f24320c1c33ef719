#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "files/byte_source.h"
#include "program/phrases.h"

namespace korvel {

// "Содеpжимое ЗУ" in code page 866 behind its length byte; the fifth letter is a Latin p.
inline constexpr std::array<std::uint8_t, 14> kMemFileSignature{0x0D, 0x91, 0xAE, 0xA4, 0xA5, 0x70, 0xA6,
                                                                0xA8, 0xAC, 0xAE, 0xA5, 0x20, 0x87, 0x93};

inline constexpr std::size_t kMemFileHeaderSize = 35;
inline constexpr std::uint8_t kProgramWidthByte = 8;

enum class MemFileKind : std::uint8_t { Program = 1, Data = 2 };

// The 35-byte header shared by program and data files; numbers are little-endian.
struct TMemFileHeader {
    std::array<std::uint8_t, 14> signature = kMemFileSignature;
    std::uint16_t payloadSize = 0;
    std::array<std::uint8_t, 17> reserved{};
    std::uint8_t width = 0;
    std::uint8_t kind = 0;
};

// Why a file was not read, in plain sentences for the user. The wanted kind matters only for
// WrongKind; the system's error words CannotRead.
[[nodiscard]] Phrase DescribeLoadError(LoadError error, MemFileKind wanted, const std::error_code& systemError = {});

// The system's text of an error as a sentence of its own, said as the system says it; the
// editor's own reasons as patterns of the messages.
[[nodiscard]] Phrase SystemErrorSentence(const std::error_code& error);

[[nodiscard]] TMemFileHeader ParseMemFileHeader(std::string_view bytes);  // bytes holds at least 35 bytes
[[nodiscard]] std::string SerializeMemFileHeader(const TMemFileHeader& header);
// A header of the given kind: the signature, the size and the width byte, every other byte zero.
[[nodiscard]] TMemFileHeader MakeMemFileHeader(MemFileKind kind, std::uint16_t payloadSize, std::uint8_t width);

// Checks the length, the signature and the kind of a file's bytes.
[[nodiscard]] LoadError CheckMemFileHeader(std::string_view bytes, MemFileKind kind);

// A regular file open for reading. Anything else (a named pipe, a device, a socket) is
// refused at once with the reason: it is looked at before it is opened, opened without
// waiting, and looked at again once open. A folder is refused with the system's reason.
class InputFile : public ByteSource {
public:
    InputFile() = default;
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile() override;
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // None while open and every read went well; NotFound, PermissionDenied, NotRegularFile or
    // CannotRead otherwise, with the system's error.
    [[nodiscard]] LoadError error() const override { return m_error; }
    [[nodiscard]] const std::error_code& systemError() const override { return m_systemError; }
    // The size the system told when the file was opened, and how much of it is not read yet.
    [[nodiscard]] std::uint64_t size() const { return m_size; }
    [[nodiscard]] std::uint64_t unread() const override { return m_size > m_position ? m_size - m_position : 0; }

    // Reads up to count bytes into the buffer, fewer only at the end of the file or on a
    // failure; the number read.
    std::size_t read(char* buffer, std::size_t count) override;
    // Appends up to count bytes to the string, as Read.
    std::size_t readInto(std::string& bytes, std::size_t count);

private:
    void open(const std::filesystem::path& path);
    void fail(const std::error_code& error);

    int m_descriptor = -1;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0;
    LoadError m_error = LoadError::None;
    std::error_code m_systemError;
};

// What kind of memory image a file is, told by its header alone; or why it is none.
struct MemFileProbe {
    LoadError error = LoadError::None;
    std::error_code systemError;
    MemFileKind kind = MemFileKind::Program;

    [[nodiscard]] bool ok() const { return error == LoadError::None; }
};
[[nodiscard]] MemFileProbe ProbeMemFile(const std::filesystem::path& path);

}  // namespace korvel
