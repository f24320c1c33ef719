#pragma once

#include <string>

#include "program/microprogram.h"

namespace korvel {

// The program as a boxed code page 866 table: address, the ten bytes and the comment text of
// every entry, every line ended by CR LF.
[[nodiscard]] std::string ExportProgramText(const Microprogram& program);

}  // namespace korvel
