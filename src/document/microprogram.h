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

// Writes the comment lines of all entries, each followed by CR LF, to a sink that has
// Write(std::string_view).
template <typename Sink>
void WriteCommentBlock(const Microprogram& program, Sink& sink)
{
    for (const ProgramEntry& entry : program) {
        sink.Write(entry.comment);
        sink.Write("\r\n");
    }
}

// A sink that collects what is written in a string.
struct StringSink {
    std::string& text;
    void Write(std::string_view bytes) { text += bytes; }
};

[[nodiscard]] std::string CommentBlockOf(const Microprogram& program);

}  // namespace korvel
