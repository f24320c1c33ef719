#pragma once

#include <string>

#include "program/microprogram.h"

namespace korvel {

// The program as source text, one line per entry in order of address: a label where another
// entry jumps to it through its constant ("L12:"), the fields that differ from the empty
// command word as name=value, "unused=" with the bits no field holds, or "nop" for the empty
// command word itself; then the comment after ";". ReadProgramSource gives back the same
// entries, byte for byte.
[[nodiscard]] std::string WriteProgramSource(const Microprogram& program);

}  // namespace korvel
