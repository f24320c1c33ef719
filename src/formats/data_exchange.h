#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/phrases.h"

// A data image's bytes in the forms other tools read and write: raw binary, Intel HEX and,
// for export only, a C array.
namespace korvel {

enum class DataFormat : std::uint8_t { Raw, IntelHex, CArray };

// "raw", "ihex" or "c"; nothing for another name.
[[nodiscard]] std::optional<DataFormat> DataFormatNamed(std::string_view name);
// By the file's extension: .hex, .ihx and .ihex are Intel HEX, .c and .h C arrays, anything
// else raw binary.
[[nodiscard]] DataFormat DataFormatOfFile(const std::filesystem::path& path);

// `const unsigned char data[] = { 0x0A, 0x1F };` on one line for up to 16 bytes; longer
// arrays put 16 bytes on each line between the braces.
[[nodiscard]] std::string FormatCArray(std::span<const std::uint8_t> bytes);

// Why an import failed: the file could not be read, or what it holds is refused.
enum class ImportFailure : std::uint8_t { None, Reading, Contents };

struct DataImportResult {
    std::vector<std::uint8_t> bytes;
    Phrase error;  // why nothing was imported, in plain sentences; empty on success
    ImportFailure failure = ImportFailure::None;

    [[nodiscard]] bool ok() const { return error.empty(); }
};

// The bytes held in a file's contents. More than kMaxDataImageSize bytes, or a C array, are
// refused; Intel HEX is refused as ReadIntelHex says, naming the line.
[[nodiscard]] DataImportResult ImportDataBytes(std::string_view fileBytes, DataFormat format);
[[nodiscard]] DataImportResult ImportDataFile(const std::filesystem::path& path, DataFormat format);

struct DataExportResult {
    std::string contents;
    Phrase error;  // why nothing can be written; empty on success

    [[nodiscard]] bool ok() const { return error.empty(); }
};

// An empty C array is no valid C, so no bytes are refused in that form.
[[nodiscard]] DataExportResult ExportDataBytes(std::span<const std::uint8_t> bytes, DataFormat format);
}  // namespace korvel
