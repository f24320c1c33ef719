#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/shared_string.h"
#include "model/command_word.h"

namespace korvel {

// Holds the one command word of an entry or of a copy-buffer element; never shared.
struct TMKObj {
    CommandWord word{};
    friend bool operator==(const TMKObj&, const TMKObj&) = default;
};

// One command of the microprogram; its position in the list is its address.
struct ProgramEntry {
    // An empty comment line and an all-zero word.
    ProgramEntry() noexcept = default;
    ProgramEntry(SharedString commentLine, const TMKObj& word) : comment(std::move(commentLine)), command(word) {}

    SharedString comment;  // a comment line, code page 1251
    TMKObj command;
    friend bool operator==(const ProgramEntry&, const ProgramEntry&) = default;
};

using Microprogram = std::vector<ProgramEntry>;

// Copies of entries, in list order, as Copy left them.
using CopyBuffer = std::vector<ProgramEntry>;

// An empty comment line and the empty command word: what Insert, Change size and New add.
[[nodiscard]] ProgramEntry MakeEmptyEntry();
[[nodiscard]] Microprogram MakeEmptyProgram(std::size_t size);

// The comment block of a program: the comment lines of all entries, each followed by CR LF.
// Its size, and a copy of it to the bytes at `to`, which gives the end of the copy.
[[nodiscard]] std::size_t CommentBlockSize(const Microprogram& program);
char* CopyCommentBlock(const Microprogram& program, char* to);

[[nodiscard]] std::string CommentBlockOf(const Microprogram& program);

}  // namespace korvel
