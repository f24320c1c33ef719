#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvel::tool {

// import-data INPUT IMAGE --format raw|ihex [--width N]: a data file made from raw binary or
// Intel HEX; the row width is N (1 to 255), 16 when not given.
[[nodiscard]] int ImportData(const std::vector<std::string>& files, const std::optional<std::string>& format,
                             const std::optional<std::string>& width, std::ostream& err);

// export-data IMAGE OUTPUT --format raw|ihex|c: a data file's bytes in another form.
[[nodiscard]] int ExportData(const std::vector<std::string>& files, const std::optional<std::string>& format, std::ostream& err);

}  // namespace korvel::tool
