/*
 * Runs the two data commands. ImportData turns a raw or ihex file into a data file that stores the
 * bytes with a row width. ExportData loads a data file and writes its bytes as raw, ihex or c.
 * Both check --format before reading any file, so a usage mistake is told first. Both pass their
 * input to WriteOutput, which refuses an output that is that input.
 */
#include "data_commands.h"

#include <charconv>

#include "formats/data_exchange.h"
#include "files/data_file.h"
#include "tool_commands.h"
#include "tool_messages.h"

namespace korvel::tool {
namespace {

constexpr int kDefaultImportWidth = 16;
// The row width travels in one byte of the data file.
constexpr int kWidestStoredRow = 255;

// The whole text must be a number from 1 to 255. "16" gives 16, "16x" stops early, and "0" or
// "256" are out of range. from_chars also rejects a leading '+' or space.
std::optional<int> RowWidth(const std::string& text)
{
    int width = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, width);
    if (error != std::errc() || stop != end || width < 1 || width > kWidestStoredRow) return std::nullopt;
    return width;
}

// Why the --format given names no form the command takes, or nothing.
std::optional<std::string> FormatMistake(const std::optional<std::string>& given, bool cArrays)
{
    const std::string names = cArrays ? "raw, ihex or c" : "raw or ihex";
    if (!given) return "--format is needed: " + names;
    const std::optional<DataFormat> format = DataFormatNamed(*given);
    // Import passes cArrays false, so "--format c" there reads: --format must be raw or ihex, got
    // "c".
    if (!format || (format == DataFormat::CArray && !cArrays)) return "--format must be " + names + ", got \"" + *given + "\"";
    return std::nullopt;
}

}  // namespace

int ImportData(const Arguments& args, CommandIo& io)
{
    // A C array is for export only.
    if (const auto mistake = FormatMistake(args.value("--format"), false)) return io.mistake(*mistake);
    // FormatMistake found nothing wrong, so --format is present and names a format.
    const DataFormat format = *DataFormatNamed(*args.value("--format"));
    int rowWidth = kDefaultImportWidth;
    if (const auto width = args.value("--width")) {
        const auto read = RowWidth(*width);
        if (!read) return io.mistake("--width must be 1 to 255, got " + *width);
        rowWidth = *read;
    }
    const std::string& input = args.files[0];
    const std::string& output = args.files[1];

    DataImportResult imported = ImportDataFile(input, format);
    // A file that could not be read gets the open message; any other failure is reported as a
    // failed import.
    if (imported.failure == ImportFailure::Reading) return CannotOpen(io.err, input, imported.error);
    if (!imported.ok()) return CannotImport(io.err, input, imported.error);
    return WriteOutput(io, output, DataFileBytes({std::move(imported.bytes), rowWidth}), std::vector<std::filesystem::path>{input});
}

int ExportData(const Arguments& args, CommandIo& io)
{
    if (const auto mistake = FormatMistake(args.value("--format"), true)) return io.mistake(*mistake);
    const DataFormat format = *DataFormatNamed(*args.value("--format"));
    const std::string& input = args.files[0];
    const std::string& output = args.files[1];

    const DataLoadResult loaded = LoadDataFile(input);
    if (!loaded.ok()) return CannotOpen(io.err, input, DescribeLoadError(loaded.error, MemFileKind::Data, loaded.systemError));
    const DataExportResult exported = ExportDataBytes(loaded.image.bytes, format);
    if (!exported.ok()) return CannotSave(io.err, output, exported.error);
    return WriteOutput(io, output, exported.contents, std::vector<std::filesystem::path>{input});
}

}  // namespace korvel::tool
