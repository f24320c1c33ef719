#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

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

// Why a file was not read. The first three come with the system's error.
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
};

// Why a file was not read, in plain sentences for the user. The wanted kind matters only for
// WrongKind; the system's error words CannotRead.
[[nodiscard]] std::string DescribeLoadError(LoadError error, MemFileKind wanted, const std::error_code& systemError = {});

// The system's text of an error as a sentence of its own.
[[nodiscard]] std::string SystemErrorSentence(const std::error_code& error);

[[nodiscard]] TMemFileHeader ParseMemFileHeader(std::string_view bytes);  // bytes holds at least 35 bytes
[[nodiscard]] std::string SerializeMemFileHeader(const TMemFileHeader& header);
// A header of the given kind: the signature, the size and the width byte, every other byte zero.
[[nodiscard]] TMemFileHeader MakeMemFileHeader(MemFileKind kind, std::uint16_t payloadSize, std::uint8_t width);

// Checks the length, the signature and the kind of a file's bytes.
[[nodiscard]] LoadError CheckMemFileHeader(std::string_view bytes, MemFileKind kind);

// Bytes read from a file, or why they could not be: NotFound, PermissionDenied or CannotRead
// with the system's error.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    LoadError error = LoadError::None;
    std::error_code systemError;

    [[nodiscard]] bool ok() const { return error == LoadError::None; }
    [[nodiscard]] std::string_view view() const { return {data.get(), size}; }
};

// The file's first bytes up to the limit (the whole file by default).
[[nodiscard]] FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t limit = std::string::npos);

// What kind of memory image a file is, told by its header alone; or why it is none.
struct MemFileProbe {
    LoadError error = LoadError::None;
    std::error_code systemError;
    MemFileKind kind = MemFileKind::Program;

    [[nodiscard]] bool ok() const { return error == LoadError::None; }
};
[[nodiscard]] MemFileProbe ProbeMemFile(const std::filesystem::path& path);

}  // namespace korvel
