#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program/shared_string.h"
#include "model/command_word.h"

namespace korvel {

// One command of the microprogram; its position in the list is its address.
struct ProgramEntry {
    // An empty comment line and an all-zero word.
    ProgramEntry() noexcept = default;
    ProgramEntry(SharedString commentLine, const CommandWord& commandWord) : comment(std::move(commentLine)), word(commandWord) {}

    SharedString comment;  // a comment line, code page 1251
    CommandWord word{};
    friend bool operator==(const ProgramEntry&, const ProgramEntry&) = default;
};

// Insert adds commands only while the program has fewer; files may hold more.
inline constexpr std::size_t kMaxInsertableProgramSize = 256;

using Microprogram = std::vector<ProgramEntry>;

// Copies of entries, in list order, as Copy left them.
using CopyBuffer = std::vector<ProgramEntry>;
// Copies of the entries at the given indices, in list order, each once; indices outside the
// program are passed over.
[[nodiscard]] CopyBuffer CopyEntries(const Microprogram& program, std::vector<int> indices);

// An empty comment line and the empty command word: what Insert, Change size and New add.
[[nodiscard]] ProgramEntry MakeEmptyEntry();
[[nodiscard]] Microprogram MakeEmptyProgram(std::size_t size);

// The comment block of a program: the comment lines of all entries, each followed by CR LF,
// a line too long for any reader fitted as the readers fit it (FitCommentLine).
// Its size, and a copy of it to the bytes at `to`, which gives the end of the copy.
[[nodiscard]] std::size_t CommentBlockSize(const Microprogram& program);
char* CopyCommentBlock(const Microprogram& program, char* to);

[[nodiscard]] std::string CommentBlockOf(const Microprogram& program);

}  // namespace korvel
