#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/program_file.h"
#include "formats/source_comment.h"
#include "program/microprogram.h"
#include "program/phrases.h"

// Reads a program from its source text (see source_writer.h and the guide's page on it).
namespace korvel {

// A place in one of the files of a source.
struct SourcePlace {
    std::string file;  // empty for the source itself; an included file as its path
    int line = 0;      // from 1
    int column = 0;    // from 1, in characters
};

struct SourceMessage {
    int line = 0;    // from 1
    int column = 0;  // from 1, in characters
    bool warning = false;
    Phrase text;
    std::string file;  // empty for the source itself; else the included file it is in
    // Where that file is included, the nearest first.
    std::vector<SourcePlace> includedFrom;
};

// Where an entry of the program comes from.
struct SourceOrigin {
    std::string file;  // empty for the source itself; else the included file
    int line = 0;      // 0 for an empty command that .org, .align or .size fills in
    std::string text;  // the line as written, without the blanks around it
};

// The names a source defines, for a listing.
struct SourceSymbols {
    std::vector<std::pair<std::string, std::size_t>> labels;    // in order of address
    std::vector<std::pair<std::string, std::int64_t>> equates;  // in order of name
    // In order of name: the name with its parameters ("load(r)"), and its fields as written.
    std::vector<std::pair<std::string, std::string>> presets;
};

struct SourceReadResult {
    Microprogram program;                 // empty when the source has an error
    // Every error and warning in the order of the text; after kMaxSourceErrors errors, the
    // place where the reader stopped.
    std::vector<SourceMessage> messages;
    std::vector<SourceOrigin> origins;  // one per entry of the program
    SourceSymbols symbols;              // empty when the source has an error

    [[nodiscard]] bool ok() const;
    [[nodiscard]] bool hasWarnings() const;
};

// After this many errors the reader tells "too many errors, stopping" and reads no further.
inline constexpr std::size_t kMaxSourceErrors = 100;

// Reads every line, and tells every error and warning rather than stopping at the first, up to
// kMaxSourceErrors errors. Without a loader, .include is an error.
[[nodiscard]] SourceReadResult ReadProgramSource(std::string_view text);

// The text of the file at a path that .include names, joined to the folder of the file that
// includes it; or why it can not be read.
struct SourceFileText;
using SourceLoader = std::function<SourceFileText(const std::string& path)>;
// Includes nest at most this deep.
inline constexpr int kMaxIncludeDepth = 32;
// The source, with the files it includes; fileName names the source itself, and its folder is
// where its includes are looked for. The source and every file it includes hold at most
// kMaxSourceFileSize bytes together.
[[nodiscard]] SourceReadResult ReadProgramSource(std::string_view text, std::string_view fileName, const SourceLoader& load);

// The longest label and fields of a line that the writer makes, with room to spare.
inline constexpr std::uint64_t kMaxWrittenCommandLength = 4096;
// A source file is read whole; a larger one is refused. Every source the writer makes fits.
inline constexpr std::uint64_t kMaxSourceFileSize = kMaxProgramFileCommands * (kMaxWrittenCommandLength + kMaxWrittenCommentLength + 1);

struct SourceFileText {
    std::string text;
    Phrase error;  // why it cannot be read; empty when it was

    [[nodiscard]] bool ok() const { return error.empty(); }
};
// The text of a source file: a regular file of at most kMaxSourceFileSize bytes.
[[nodiscard]] SourceFileText ReadSourceFile(const std::filesystem::path& path);
// A loader that reads the files that .include names from the file system (ReadSourceFile).
[[nodiscard]] SourceLoader SourceFileLoader();

// "file:3:7: error: why", as compilers write it, so that editors can go to the place; the file
// is the message's own where it is in an included file, and a line follows for each include
// that leads to it: "file:2:1: note: "inc.kms" is included here".
[[nodiscard]] Phrase DescribeSourceMessage(std::string_view file, const SourceMessage& message);

}  // namespace korvel
