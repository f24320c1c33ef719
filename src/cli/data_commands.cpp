#include "data_commands.h"

#include <charconv>

#include "document/data_exchange.h"
#include "document/data_file.h"
#include "tool_commands.h"
#include "tool_messages.h"

namespace korvel::tool {
namespace {

constexpr int kDefaultImportWidth = 16;
// The row width travels in one byte of the data file.
constexpr int kWidestStoredRow = 255;

std::optional<int> RowWidth(const std::optional<std::string>& text)
{
    if (!text) return kDefaultImportWidth;
    int width = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, width);
    if (error != std::errc() || stop != end || width < 1 || width > kWidestStoredRow) return std::nullopt;
    return width;
}

}  // namespace

int ImportData(const std::vector<std::string>& files, const std::optional<std::string>& format,
               const std::optional<std::string>& width, std::ostream& err)
{
    // A C array is for export only.
    const DataFormat dataFormat = DataFormatNamed(format.value_or("")).value_or(DataFormat::CArray);
    const std::optional<int> rowWidth = RowWidth(width);
    if (files.size() != 2 || dataFormat == DataFormat::CArray || !rowWidth) return kUsageError;
    const std::string& input = files[0];
    const std::string& output = files[1];

    DataImportResult imported = ImportDataFile(input, dataFormat);
    if (!imported.ok()) return CannotOpen(err, input, imported.error);
    std::error_code error;
    if (!SaveDataFile(output, {std::move(imported.bytes), *rowWidth}, error)) {
        return CannotSave(err, output, DescribeWriteError(error));
    }
    return kSuccess;
}

int ExportData(const std::vector<std::string>& files, const std::optional<std::string>& format, std::ostream& err)
{
    const std::optional<DataFormat> dataFormat = DataFormatNamed(format.value_or(""));
    if (files.size() != 2 || !dataFormat) return kUsageError;
    const std::string& input = files[0];
    const std::string& output = files[1];

    const DataLoadResult loaded = LoadDataFile(input);
    if (!loaded.ok()) return CannotOpen(err, input, DescribeLoadError(loaded.error, MemFileKind::Data, loaded.systemError));
    if (const auto reason = ExportDataFile(output, loaded.image.bytes, *dataFormat)) return CannotSave(err, output, *reason);
    return kSuccess;
}

}  // namespace korvel::tool
