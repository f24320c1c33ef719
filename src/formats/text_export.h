#pragma once

#include <filesystem>
#include <string>

#include "program/microprogram.h"

namespace korvel {

// The program as a boxed code page 866 table: address, the ten bytes and the comment text of
// every entry, every line ended by CR LF.
[[nodiscard]] std::string ExportProgramText(const Microprogram& program);

// Writes the table; the previous file stays as it was unless the new one is complete.
[[nodiscard]] bool WriteProgramText(const std::filesystem::path& path, const Microprogram& program);

}  // namespace korvel
