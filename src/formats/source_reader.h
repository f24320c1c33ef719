#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "program/microprogram.h"
#include "program/phrases.h"

// Reads a program from its source text (see source_writer.h and the guide's page on it).
namespace korvel {

struct SourceMessage {
    int line = 0;    // from 1
    int column = 0;  // from 1, in characters
    bool warning = false;
    Phrase text;
};

struct SourceReadResult {
    Microprogram program;                 // empty when the source has an error
    std::vector<SourceMessage> messages;  // every error and warning, in the order of the text

    [[nodiscard]] bool ok() const;
    [[nodiscard]] bool hasWarnings() const;
};

// Reads every line, and tells every error and warning rather than stopping at the first.
[[nodiscard]] SourceReadResult ReadProgramSource(std::string_view text);

// A source file is read whole; a larger one is refused.
inline constexpr std::uint64_t kMaxSourceFileSize = std::uint64_t{64} << 20;

struct SourceFileText {
    std::string text;
    Phrase error;  // why it cannot be read; empty when it was

    [[nodiscard]] bool ok() const { return error.empty(); }
};
// The text of a source file: a regular file of at most kMaxSourceFileSize bytes.
[[nodiscard]] SourceFileText ReadSourceFile(const std::filesystem::path& path);

// "file:3:7: error: why", as compilers write it, so that editors can go to the place.
[[nodiscard]] Phrase DescribeSourceMessage(std::string_view file, const SourceMessage& message);

}  // namespace korvel
