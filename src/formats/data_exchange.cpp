/*
 * Moves a data image's bytes between files and the raw, Intel HEX and C array forms. A format
 * comes from a name or from a file's extension. ImportDataFile reads the file and either hands raw
 * bytes on to ImportDataBytes or parses Intel HEX straight from the open file. ExportDataBytes
 * builds the text or bytes to be written. Failures come back as a phrase together with an
 * ImportFailure, which tells a read error apart from refused contents.
 */
#include "formats/data_exchange.h"

#include <algorithm>

#include "program/data_image.h"
#include "formats/intel_hex.h"
#include "files/memory_image.h"
#include "model/hex_digits.h"

namespace korvel {
namespace {

constexpr std::size_t kCArrayBytesPerLine = 16;

std::string LowerCase(std::string text)
{
    // Only ASCII A to Z are lowered, so the result does not depend on the locale, and .HEX matches
    // .hex.
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

std::string CArrayItems(std::span<const std::uint8_t> bytes)
{
    std::string items;
    for (const std::uint8_t byte : bytes) {
        // A separator goes before every item but the first, so nothing trails the last byte.
        if (!items.empty()) items += ", ";
        items += "0x" + FormatHexByte(byte);
    }
    return items;
}

}  // namespace

std::optional<DataFormat> DataFormatNamed(std::string_view name)
{
    if (name == "raw") return DataFormat::Raw;
    if (name == "ihex") return DataFormat::IntelHex;
    if (name == "c") return DataFormat::CArray;
    return std::nullopt;
}

DataFormat DataFormatOfFile(const std::filesystem::path& path)
{
    // The extension keeps its dot. A path without one gives an empty string, which falls through
    // to Raw.
    const std::string extension = LowerCase(path.extension().string());
    if (extension == ".hex" || extension == ".ihx" || extension == ".ihex") return DataFormat::IntelHex;
    if (extension == ".c" || extension == ".h") return DataFormat::CArray;
    return DataFormat::Raw;
}

std::string FormatCArray(std::span<const std::uint8_t> bytes)
{
    constexpr std::string_view kHead = "const unsigned char data[] = {";
    if (bytes.size() <= kCArrayBytesPerLine) return std::string(kHead) + " " + CArrayItems(bytes) + " };\n";
    std::string text = std::string(kHead) + "\n";
    // For example, 40 bytes give lines of 16, 16 and 8 items. Every line but the last ends with a
    // comma, so all items stay one initializer list.
    for (std::size_t first = 0; first < bytes.size(); first += kCArrayBytesPerLine) {
        const std::size_t count = std::min(kCArrayBytesPerLine, bytes.size() - first);
        text += "    " + CArrayItems(bytes.subspan(first, count)) + (first + count < bytes.size() ? ",\n" : "\n");
    }
    return text + "};\n";
}

namespace {

DataImportResult Refused(Phrase reason, ImportFailure failure)
{
    return {{}, std::move(reason), failure};
}

DataImportResult FromIntelHex(IntelHexResult read)
{
    // A failed parse names the offending line through DescribeLineError. It counts as Contents,
    // because the file itself was read.
    if (read.ok()) return {std::move(read.bytes), {}, ImportFailure::None};
    return Refused(DescribeLineError(*read.error), ImportFailure::Contents);
}

}  // namespace

DataImportResult ImportDataBytes(std::string_view fileBytes, DataFormat format)
{
    switch (format) {
    case DataFormat::Raw:
        // Exactly kMaxDataImageSize bytes still pass, and one more is refused.
        if (fileBytes.size() > static_cast<std::size_t>(kMaxDataImageSize)) {
            return Refused("The file holds more than 65,535 bytes, the most a data image holds.", ImportFailure::Contents);
        }
        return {{fileBytes.begin(), fileBytes.end()}, {}, ImportFailure::None};
    case DataFormat::IntelHex: return FromIntelHex(ReadIntelHex(fileBytes));
    // A C array leaves the switch and reaches the refusal below.
    case DataFormat::CArray: break;
    }
    return Refused("A C array can be exported, not imported.", ImportFailure::Contents);
}

DataImportResult ImportDataFile(const std::filesystem::path& path, DataFormat format)
{
    InputFile file(path);
    const auto unread = [&file] {
        return Refused(DescribeLoadError(file.error(), MemFileKind::Data, file.systemError()), ImportFailure::Reading);
    };
    if (!file.ok()) return unread();
    // A read error met while parsing outranks whatever the parser made of the partial text.
    if (format == DataFormat::IntelHex) {
        IntelHexResult read = ReadIntelHex(file);
        return file.ok() ? FromIntelHex(std::move(read)) : unread();
    }
    // One byte past the largest image is enough to refuse a raw file as too large.
    std::string bytes;
    // Only raw needs the bytes here. A C array reads nothing and is refused by ImportDataBytes.
    // Capping the read keeps a huge file from being loaded in full.
    if (format == DataFormat::Raw) {
        file.readInto(bytes, static_cast<std::size_t>(std::min<std::uint64_t>(kMaxDataImageSize + std::uint64_t{1}, file.size())));
    }
    return file.ok() ? ImportDataBytes(bytes, format) : unread();
}

DataExportResult ExportDataBytes(std::span<const std::uint8_t> bytes, DataFormat format)
{
    switch (format) {
    case DataFormat::Raw: return {{bytes.begin(), bytes.end()}, {}};
    case DataFormat::IntelHex: return {WriteIntelHex(bytes), {}};
    case DataFormat::CArray:
        if (bytes.empty()) return {{}, "An image without bytes makes no C array."};
        return {FormatCArray(bytes), {}};
    }
    // Reached only for a value outside the enum. It gives empty contents with an empty error,
    // which ok() takes as success.
    return {};
}

}  // namespace korvel
