#pragma once

#include "command_io.h"
#include "tool_arguments.h"

namespace korvel::tool {

// import-data INPUT IMAGE --format raw|ihex [--width N]: a data file made from raw binary or
// Intel HEX; the row width is N (1 to 255), 16 when not given.
[[nodiscard]] int ImportData(const Arguments& args, CommandIo& io);

// export-data IMAGE OUTPUT --format raw|ihex|c: a data file's bytes in another form.
[[nodiscard]] int ExportData(const Arguments& args, CommandIo& io);

}  // namespace korvel::tool
