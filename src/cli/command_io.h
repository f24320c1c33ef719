#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace korvel::tool {

// Standard output as every command writes it: refused before anything is written when it is
// one of the command's inputs (as "> IN.MEM" or ">> IN.MEM" makes it), and checked once
// written, so that a failed write is told.
class StandardOutput {
public:
    // descriptor: the descriptor behind the stream, when there is one.
    StandardOutput(std::ostream& stream, int descriptor, std::ostream& err);

    // False, with the reason told, when standard output is one of the inputs.
    [[nodiscard]] bool claim(std::span<const std::filesystem::path> inputs);
    [[nodiscard]] std::ostream& stream() { return m_stream; }
    // Flushes; false, with "Can not write to standard output." told, when a write failed.
    [[nodiscard]] bool flush();

private:
    std::ostream& m_stream;
    int m_descriptor;
    std::ostream& m_err;
};

// What a command runs with: its checked standard output, the stream for messages, and its
// own usage, for a mistake in how it was called.
struct CommandIo {
    StandardOutput& out;
    std::ostream& err;
    std::string_view synopsis;

    // The mistake in one line, then the command's usage; the exit status of wrong usage.
    [[nodiscard]] int mistake(std::string_view what) const;
};

// An OUTPUT a command names: "-" is standard output, anything else a file written all or
// nothing. Either is refused when it is one of the inputs. The exit status.
[[nodiscard]] int WriteOutput(CommandIo& io, const std::string& output, std::string_view bytes,
                              std::span<const std::filesystem::path> inputs);

// The output named "-" stands for standard output.
[[nodiscard]] bool IsStandardOutput(std::string_view output);

}  // namespace korvel::tool
