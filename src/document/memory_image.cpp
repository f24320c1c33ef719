#include "document/memory_image.h"

#include <algorithm>
#include <fstream>
#include <new>
#include <stdexcept>

namespace korvel {

std::string_view DescribeLoadError(LoadError error)
{
    switch (error) {
    case LoadError::None: return "no error";
    case LoadError::CannotOpen: return "the file cannot be opened or read";
    case LoadError::TooShort: return "the file is shorter than a memory image header";
    case LoadError::NotMemoryImage: return "the file is not a memory image (wrong signature)";
    case LoadError::WrongKind: return "the memory image is of another kind";
    case LoadError::Truncated: return "the file ends inside its contents";
    }
    return {};
}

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
    bytes += static_cast<char>(header.payloadSize & 0xFF);
    bytes += static_cast<char>(header.payloadSize >> 8);
    for (const std::uint8_t b : header.reserved) bytes += static_cast<char>(b);
    bytes += static_cast<char>(header.width);
    bytes += static_cast<char>(header.kind);
    return bytes;
}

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
    if (header.kind != static_cast<std::uint8_t>(kind)) return LoadError::WrongKind;
    return LoadError::None;
}

namespace {

std::optional<FileBytes> ReadBytesOrThrow(const std::filesystem::path& path, std::size_t limit)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // One read of the size the system tells, one byte more to see the end; the loop still
    // copes with a file that grows meanwhile or whose size cannot be told.
    std::error_code error;
    const std::uintmax_t told = std::filesystem::file_size(path, error);
    std::size_t capacity = std::min<std::size_t>(limit, error ? std::size_t{1} << 16 : static_cast<std::size_t>(told) + 1);
    FileBytes bytes{std::make_unique_for_overwrite<char[]>(capacity), 0};
    while (true) {
        file.read(bytes.data.get() + bytes.size, static_cast<std::streamsize>(capacity - bytes.size));
        bytes.size += static_cast<std::size_t>(file.gcount());
        if (file.eof() || bytes.size == limit) return bytes;
        if (!file) return std::nullopt;
        const std::size_t grown = std::min(limit, capacity * 2);
        auto larger = std::make_unique_for_overwrite<char[]>(grown);
        std::copy_n(bytes.data.get(), bytes.size, larger.get());
        bytes.data = std::move(larger);
        capacity = grown;
    }
}

}  // namespace

std::optional<FileBytes> ReadFileBytes(const std::filesystem::path& path, std::size_t limit)
{
    // A file too large to hold in memory is one that cannot be read.
    try {
        return ReadBytesOrThrow(path, limit);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

}  // namespace korvel
