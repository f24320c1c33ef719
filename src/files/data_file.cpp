/*
 * Turns memory image files of the data kind into DataImage values and back. Reading checks the
 * header with CheckMemFileHeader, then takes payloadSize bytes after it and derives the row width
 * from the header's width byte. Saving refuses an oversized image, then builds the header followed
 * by the bytes and hands the result to WriteFileSafely.
 */
#include "files/data_file.h"

#include "files/safe_write.h"

namespace korvel {
namespace {

// The limit is compared with the image's byte count before any file bytes are built.
constexpr auto kMaxPayloadSize = static_cast<std::size_t>(kMaxDataImageSize);

}  // namespace

DataLoadResult ReadDataImage(std::string_view fileBytes)
{
    DataLoadResult result;
    result.error = CheckMemFileHeader(fileBytes, MemFileKind::Data);
    if (!result.ok()) return result;

    const TMemFileHeader header = ParseMemFileHeader(fileBytes);
    // Bytes past the counted payload are ignored, while fewer than counted is Truncated: a
    // payloadSize of 100 with only 90 bytes after the header fails here.
    if (fileBytes.size() < kMemFileHeaderSize + header.payloadSize) {
        result.error = LoadError::Truncated;
        return result;
    }
    const std::string_view payload = fileBytes.substr(kMemFileHeaderSize, header.payloadSize);
    result.image.bytes.assign(payload.begin(), payload.end());
    result.image.rowWidth = NormalRowWidth(header.width);
    return result;
}

DataLoadResult LoadDataFile(const std::filesystem::path& path)
{
    DataLoadResult failed;
    InputFile file(path);
    // The header first, then at most the bytes it counts.
    std::string bytes;
    file.readInto(bytes, kMemFileHeaderSize);
    if (file.ok()) {
        failed.error = CheckMemFileHeader(bytes, MemFileKind::Data);
        if (!failed.ok()) return failed;
        // The payload is appended after the header, so bytes holds exactly what ReadDataImage
        // parses; a file that ends early still leaves the file ok, and ReadDataImage then reports
        // Truncated.
        file.readInto(bytes, ParseMemFileHeader(bytes).payloadSize);
        if (file.ok()) return ReadDataImage(bytes);
    }
    // Reached only when opening or reading failed, so the reason comes from the InputFile.
    failed.error = file.error();
    failed.systemError = file.systemError();
    return failed;
}

bool SaveDataFile(const std::filesystem::path& path, const DataImage& image)
{
    std::error_code ignored;
    return SaveDataFile(path, image, ignored);
}

std::string DataFileBytes(const DataImage& image)
{
    const std::vector<std::uint8_t>& bytes = image.bytes;
    // Only the low byte of the row width is stored, so a width of 300 is written as 44.
    const auto header = MakeMemFileHeader(MemFileKind::Data, static_cast<std::uint16_t>(bytes.size()),
                                          static_cast<std::uint8_t>(image.rowWidth & 0xFF));
    std::string fileBytes = SerializeMemFileHeader(header);
    fileBytes.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return fileBytes;
}

bool SaveDataFile(const std::filesystem::path& path, const DataImage& image, std::error_code& error, FileSystem& fileSystem)
{
    if (image.bytes.size() > kMaxPayloadSize) {
        error = std::make_error_code(std::errc::file_too_large);
        return false;
    }
    return WriteFileSafely(path, DataFileBytes(image), error, fileSystem);
}

}  // namespace korvel
