#pragma once

#include <string>
#include <vector>

#include "program/microprogram.h"
#include "model/full_view_columns.h"

// A program decoded field by field as a table of texts, for the tools that hand it to
// spreadsheets and scripts.
namespace korvel {

// The full view's columns, then the hex text and the comment text.
inline constexpr int kDecodeColumnCount = kFullViewColumnCount + 2;
inline constexpr int kDecodeHexColumn = kFullViewColumnCount;

[[nodiscard]] std::vector<std::string> DecodeColumnNames();
// The texts of one entry in UTF-8; the comment text without its colour, and with a tab in it
// written as a blank, so that every table of the program (tab-separated or comma-separated)
// holds the same texts.
[[nodiscard]] std::vector<std::string> DecodeRow(const ProgramEntry& entry, int address);

// The cells joined by tabs. A tab or a line end inside a cell would split it, so each becomes
// a blank.
[[nodiscard]] std::string TabSeparatedRow(const std::vector<std::string>& cells);

// The whole table as tab-separated lines: the column names, then a row per entry.
[[nodiscard]] std::string DecodeTableText(const Microprogram& program);

}  // namespace korvel
