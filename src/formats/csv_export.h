#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program/microprogram.h"

namespace korvel {

// A field as RFC 4180 wants it: in double quotes, its quotes doubled, when it holds a comma,
// a quote or a line end; as it is otherwise.
[[nodiscard]] std::string CsvField(std::string_view text);
[[nodiscard]] std::string CsvRow(const std::vector<std::string>& cells);

// The decoded program as comma-separated values: a header row, then one row per entry, every
// row ended by CR LF. UTF-8 behind a byte-order mark, by which spreadsheet programs tell it
// from the system's code page and show the Cyrillic texts as they are.
[[nodiscard]] std::string ExportProgramCsv(const Microprogram& program);

}  // namespace korvel
