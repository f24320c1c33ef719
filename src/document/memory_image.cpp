/*
 * Reads whole files into memory and interprets the memory image header that programs and data
 * images share. ReadFileBytes is the reading path; it turns system errors and allocation failures
 * into a LoadError while keeping the system error code. CheckMemFileHeader then sorts the bytes
 * into too short, not a memory image, wrong kind or unknown kind. DescribeLoadError gives the
 * English sentence for each result, and ProbeMemFile combines these steps to learn a file's kind
 * from its header alone.
 */
#include "document/memory_image.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <new>
#include <stdexcept>

namespace korvel {

std::string DescribeLoadError(LoadError error, MemFileKind wanted, const std::error_code& systemError)
{
    switch (error) {
    case LoadError::None: return {};
    case LoadError::NotFound: return "The file does not exist.";
    case LoadError::PermissionDenied: return "Permission denied: the file may not be read.";
    // A read failure that carries a system code uses the system's own message, turned into a
    // sentence.
    case LoadError::CannotRead: return systemError ? SystemErrorSentence(systemError) : "The file cannot be read.";
    case LoadError::TooShort: return "The file is not a memory image: it is shorter than a memory image header.";
    case LoadError::NotMemoryImage: return "The file is not a memory image: it does not start with the memory image signature.";
    case LoadError::WrongKind:
        return wanted == MemFileKind::Program ? "The file is a data image, not a program."
                                              : "The file is a program, not a data image.";
    case LoadError::UnknownKind: return "The file is a memory image of an unknown kind, neither a program nor a data image.";
    case LoadError::Truncated: return "The file ends inside its contents: it is shorter than its header says.";
    }
    return {};
}

std::string SystemErrorSentence(const std::error_code& error)
{
    std::string sentence = error.message();
    if (sentence.empty()) return "Unknown error.";
    // Only an ASCII lowercase first letter is raised, so "no such file or directory" becomes "No
    // such file or directory.".
    if (sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() = static_cast<char>(sentence.front() - 'a' + 'A');
    if (sentence.back() != '.') sentence += '.';
    return sentence;
}

// Needs at least kMemFileHeaderSize bytes, which CheckMemFileHeader ensures before calling it. The
// payload size is a little-endian 16-bit value at offsets 14 and 15, the width is at offset 33 and
// the kind at offset 34.
TMemFileHeader ParseMemFileHeader(std::string_view bytes)
{
    TMemFileHeader header;
    const auto byteAt = [bytes](std::size_t offset) { return static_cast<std::uint8_t>(bytes[offset]); };
    for (std::size_t i = 0; i < header.signature.size(); ++i) header.signature[i] = byteAt(i);
    header.payloadSize = static_cast<std::uint16_t>(byteAt(14) | byteAt(15) << 8);
    for (std::size_t i = 0; i < header.reserved.size(); ++i) header.reserved[i] = byteAt(16 + i);
    header.width = byteAt(33);
    header.kind = byteAt(34);
    return header;
}

std::string SerializeMemFileHeader(const TMemFileHeader& header)
{
    std::string bytes;
    bytes.reserve(kMemFileHeaderSize);
    for (const std::uint8_t b : header.signature) bytes += static_cast<char>(b);
    // The low byte is written first, matching the order in which ParseMemFileHeader reads it.
    bytes += static_cast<char>(header.payloadSize & 0xFF);
    bytes += static_cast<char>(header.payloadSize >> 8);
    for (const std::uint8_t b : header.reserved) bytes += static_cast<char>(b);
    bytes += static_cast<char>(header.width);
    bytes += static_cast<char>(header.kind);
    return bytes;
}

// The signature and reserved bytes keep the defaults of TMemFileHeader.
TMemFileHeader MakeMemFileHeader(MemFileKind kind, std::uint16_t payloadSize, std::uint8_t width)
{
    TMemFileHeader header;
    header.payloadSize = payloadSize;
    header.width = width;
    header.kind = static_cast<std::uint8_t>(kind);
    return header;
}

LoadError CheckMemFileHeader(std::string_view bytes, MemFileKind kind)
{
    if (bytes.size() < kMemFileHeaderSize) return LoadError::TooShort;
    const TMemFileHeader header = ParseMemFileHeader(bytes);
    if (header.signature != kMemFileSignature) return LoadError::NotMemoryImage;
    // A matching kind is accepted without looking at the payload size; ReadDataImage checks the
    // size separately.
    if (header.kind == static_cast<std::uint8_t>(kind)) return LoadError::None;
    const bool known = header.kind == static_cast<std::uint8_t>(MemFileKind::Program) ||
                       header.kind == static_cast<std::uint8_t>(MemFileKind::Data);
    return known ? LoadError::WrongKind : LoadError::UnknownKind;
}

namespace {

FileBytes Failure(const std::error_code& error)
{
    FileBytes failed;
    failed.systemError = error;
    // A path whose directory part names a file counts as missing, the same as a path that does not
    // exist.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        failed.error = LoadError::NotFound;
    } else if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        failed.error = LoadError::PermissionDenied;
    } else {
        failed.error = LoadError::CannotRead;
    }
    return failed;
}

// The error the last failed stream operation left; the streams keep no error of their own.
std::error_code LastStreamError()
{
    // When the failed call left errno at 0, EIO is used instead, so a failure never reads as a
    // success code.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

FileBytes ReadBytesOrThrow(const std::filesystem::path& path, std::size_t limit)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return Failure(error);
    // Some systems open a folder and fail only when it is read.
    if (std::filesystem::is_directory(status)) return Failure(std::make_error_code(std::errc::is_a_directory));
    // errno is cleared before each stream operation, so LastStreamError sees only what that
    // operation set.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) return Failure(LastStreamError());
    // One read of the size the system tells, one byte more to see the end; the loop still
    // copes with a file that grows meanwhile or whose size cannot be told.
    const std::uintmax_t told = std::filesystem::file_size(path, error);
    // A 100-byte file with a large limit gets a 101-byte buffer, which is read once and ended by
    // eof. When the size cannot be told, the first buffer is 64 KiB.
    std::size_t capacity = std::min<std::size_t>(limit, error ? std::size_t{1} << 16 : static_cast<std::size_t>(told) + 1);
    FileBytes bytes;
    bytes.data = std::make_unique_for_overwrite<char[]>(capacity);
    while (true) {
        errno = 0;
        file.read(bytes.data.get() + bytes.size, static_cast<std::streamsize>(capacity - bytes.size));
        bytes.size += static_cast<std::size_t>(file.gcount());
        // End of file ends the read even though the short read also set failbit. Reaching the
        // limit ends it without reading further, which is how ProbeMemFile reads only the header.
        if (file.eof() || bytes.size == limit) return bytes;
        if (!file) return Failure(LastStreamError());
        // The buffer doubles, capped at limit, and the bytes read so far are copied into the
        // larger one.
        const std::size_t grown = std::min(limit, capacity * 2);
        auto larger = std::make_unique_for_overwrite<char[]>(grown);
        std::copy_n(bytes.data.get(), bytes.size, larger.get());
        bytes.data = std::move(larger);
        capacity = grown;
    }
}

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t limit)
{
    // A file too large to hold in memory is one that cannot be read.
    try {
        return ReadBytesOrThrow(path, limit);
    } catch (const std::bad_alloc&) {
        // Both exceptions reach Failure as file_too_large, which Failure maps to CannotRead.
        return Failure(std::make_error_code(std::errc::file_too_large));
    } catch (const std::length_error&) {
        return Failure(std::make_error_code(std::errc::file_too_large));
    }
}

MemFileProbe ProbeMemFile(const std::filesystem::path& path)
{
    const FileBytes header = ReadFileBytes(path, kMemFileHeaderSize);
    MemFileProbe probe;
    if (!header.ok()) {
        probe.error = header.error;
        probe.systemError = header.systemError;
        return probe;
    }
    // The header is checked against Program, so WrongKind here means it names a data image. That
    // case becomes success with kind Data, and any other error is kept.
    probe.error = CheckMemFileHeader(header.view(), MemFileKind::Program);
    if (probe.error == LoadError::WrongKind) {
        probe.error = LoadError::None;
        probe.kind = MemFileKind::Data;
    }
    return probe;
}

}  // namespace korvel
