#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "program/data_image.h"
#include "files/memory_image.h"
#include "files/safe_write.h"

namespace korvel {

struct DataLoadResult {
    LoadError error = LoadError::None;
    std::error_code systemError;  // for NotFound, PermissionDenied and CannotRead
    DataImage image;  // its row width from the width byte; a width byte of 0 reads as 1

    [[nodiscard]] bool ok() const { return error == LoadError::None; }
};

// The data image held in a data file's bytes.
[[nodiscard]] DataLoadResult ReadDataImage(std::string_view fileBytes);

// Reads a data file (kind 2): the header, then the bytes it counts (at most 65,535); bytes
// after them are not read.
[[nodiscard]] DataLoadResult LoadDataFile(const std::filesystem::path& path);

// The bytes of a data file of the image: the header, then the bytes; the row width is kept in
// one byte, so only its low eight bits are stored. The image holds at most kMaxDataImageSize
// bytes.
[[nodiscard]] std::string DataFileBytes(const DataImage& image);

// Writes a data file; the row width is kept in one byte, so only its low eight bits are stored.
// An image of more than kMaxDataImageSize bytes is refused as too large. The previous file
// stays as it was unless the new one is complete (FileSave). The second form tells why it
// failed (DescribeWriteError words it).
[[nodiscard]] bool SaveDataFile(const std::filesystem::path& path, const DataImage& image);
[[nodiscard]] bool SaveDataFile(const std::filesystem::path& path, const DataImage& image, std::error_code& error,
                                FileSystem& fileSystem = SystemFileSystem());

}  // namespace korvel
