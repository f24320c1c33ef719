#pragma once

#include <string>
#include <string_view>

#include "formats/source_reader.h"
#include "program/microprogram.h"

// A listing of a program read from source: what each command became, and the names defined.
namespace korvel {

// One line per entry of the program: its address, its word as ten hexadecimal bytes, and the
// line it came from, as "LINE: TEXT" for a line of the source itself and "FILE:LINE: TEXT" for
// one of an included file ("-" for an empty command that .org, .align or .size fills in); then
// the labels with their addresses, the equates with their values and the presets with their
// fields. The read must be ok. sourceName is named in the listing's first line.
[[nodiscard]] std::string SourceListing(const SourceReadResult& read, std::string_view sourceName);

// The listing of a program as disasm writes it: its source as WriteProgramSource makes it, read
// back.
[[nodiscard]] std::string ProgramListing(const Microprogram& program, std::string_view programName);

}  // namespace korvel
