/*
 * Reads and writes data images: a memory image header of kind Data followed by the payload bytes.
 * The header gives the payload length and the row width. Loading checks the header first and the
 * length second, and saving writes through WriteFileSafely.
 */
#include "document/data_file.h"

#include "document/safe_write.h"

namespace korvel {

DataLoadResult ReadDataImage(std::string_view fileBytes)
{
    DataLoadResult result;
    result.error = CheckMemFileHeader(fileBytes, MemFileKind::Data);
    if (!result.ok()) return result;

    const TMemFileHeader header = ParseMemFileHeader(fileBytes);
    // The header's payload size must fit within the bytes read; any bytes past it are ignored.
    if (fileBytes.size() < kMemFileHeaderSize + header.payloadSize) {
        result.error = LoadError::Truncated;
        return result;
    }
    const std::string_view payload = fileBytes.substr(kMemFileHeaderSize, header.payloadSize);
    result.bytes.assign(payload.begin(), payload.end());
    // A stored width of 0 reads back as rows of one byte.
    result.rowWidth = header.width == 0 ? 1 : header.width;
    return result;
}

DataLoadResult LoadDataFile(const std::filesystem::path& path)
{
    // The limit is the header plus the largest payload that a 16-bit size can count.
    const auto fileBytes = ReadFileBytes(path, kMemFileHeaderSize + 0xFFFF);
    // Every read failure is reported as CannotOpen with a row width of 1.
    if (!fileBytes) return {LoadError::CannotOpen, {}, 1};
    return ReadDataImage(fileBytes->view());
}

bool SaveDataFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, int rowWidth)
{
    if (bytes.size() > 0xFFFF) return false;  // the header counts the bytes in 16 bits
    // Only the low 8 bits of rowWidth are stored: a width of 256 is saved as 0 and loads back as
    // 1.
    const auto header = MakeMemFileHeader(MemFileKind::Data, static_cast<std::uint16_t>(bytes.size()),
                                          static_cast<std::uint8_t>(rowWidth & 0xFF));
    std::string fileBytes = SerializeMemFileHeader(header);
    fileBytes.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return WriteFileSafely(path, fileBytes);
}

}  // namespace korvel
