/*
 * Implements export, decode, convert and info, and the program save that convert and asm share.
 * Each program command loads with LoadProgramFile, reports a failed load through CannotOpen, and
 * then writes through WriteOutput or the claimed standard output. The program's files from
 * ProgramInputs are given as the inputs that no output may be. Info reads only a file's header and
 * works out the rest from the file size.
 */
#include "program_commands.h"

#include <algorithm>
#include <ostream>

#include "program/comment_line.h"
#include "formats/csv_export.h"
#include "formats/decode_table.h"
#include "files/output_rule.h"
#include "files/program_file.h"
#include "formats/text_export.h"
#include "tool_commands.h"
#include "tool_messages.h"

namespace korvel::tool {
namespace {

CommentStyle StyleOf(const Arguments& args)
{
    // Without --new-rml-style, comments are read in the old style.
    return args.has("--new-rml-style") ? CommentStyle::New : CommentStyle::Old;
}

std::string_view KindName(std::uint8_t kind)
{
    // Any kind byte outside the two named kinds falls through to "unknown".
    switch (static_cast<MemFileKind>(kind)) {
    case MemFileKind::Program: return "program";
    case MemFileKind::Data: return "data";
    }
    return "unknown";
}

void DescribeHeader(std::ostream& out, const TMemFileHeader& header, std::uint64_t fileSize)
{
    // These are the bytes after the header. The max keeps a file shorter than the header at 0
    // rather than wrapping below zero.
    const std::uint64_t payloadPresent = std::max(fileSize, std::uint64_t{kMemFileHeaderSize}) - kMemFileHeaderSize;
    out << "kind: " << KindName(header.kind) << " (" << static_cast<int>(header.kind) << ")\n";
    out << "payloadSize: " << header.payloadSize << '\n';
    if (header.kind == static_cast<std::uint8_t>(MemFileKind::Program)) {
        // payloadSize rounded down to whole command words. Were kCommandWordSize 4, a payloadSize
        // of 10 would print 2 commands and give records 8.
        const std::uint64_t records = header.payloadSize / kCommandWordSize * kCommandWordSize;
        out << "commands: " << header.payloadSize / kCommandWordSize << '\n';
        out << "width: " << static_cast<int>(header.width) << '\n';
        out << "complete: " << (payloadPresent >= records ? "yes" : "no") << '\n';
        // Bytes beyond the whole records count as the comment tail. With records 8 and 12 bytes
        // present, the tail is 4 bytes.
        out << "comment tail: " << (payloadPresent > records ? payloadPresent - records : 0) << " bytes\n";
    } else {
        out << "bytes: " << header.payloadSize << '\n';
        out << "width: " << static_cast<int>(header.width) << '\n';
        // A data file has no records, so completeness is measured against payloadSize itself.
        out << "complete: " << (payloadPresent >= header.payloadSize ? "yes" : "no") << '\n';
    }
}

}  // namespace

std::vector<std::filesystem::path> ProgramInputs(const std::string& program)
{
    return {program, CommentFilePath(program)};
}

int Export(const Arguments& args, CommandIo& io)
{
    const std::string& input = args.files[0];
    // Export honours --new-rml-style, while convert always loads with CommentStyle::New.
    const auto loaded = LoadProgramFile(input, StyleOf(args));
    if (!loaded.ok()) return CannotOpen(io.err, input, LoadReason(loaded));
    const std::string output = args.files.size() == 2 ? args.files[1] : "-";
    return WriteOutput(io, output, ExportProgramText(loaded.program), ProgramInputs(input));
}

int Decode(const Arguments& args, CommandIo& io)
{
    const std::string& input = args.files[0];
    const auto loaded = LoadProgramFile(input, StyleOf(args));
    if (!loaded.ok()) return CannotOpen(io.err, input, LoadReason(loaded));
    // The output is claimed against the program's files before anything is written; a refusal ends
    // the command with kFileError.
    if (!io.out.claim(ProgramInputs(input))) return kFileError;

    // --csv selects the CSV export; otherwise the tab-separated decode table is printed.
    io.out.stream() << (args.has("--csv") ? ExportProgramCsv(loaded.program) : DecodeTableText(loaded.program));
    return io.out.flush() ? kSuccess : kFileError;
}

int Convert(const Arguments& args, CommandIo& io)
{
    const std::optional<std::string> to = args.value("--to");
    // --to has no default, and only "new" and "old" are accepted.
    if (!to) return io.mistake("convert needs --to new or --to old");
    if (*to != "new" && *to != "old") return io.mistake("--to must be new or old, got \"" + *to + "\"");
    const CommentStyle style = *to == "new" ? CommentStyle::New : CommentStyle::Old;
    const std::string& input = args.files[0];
    const std::string& output = args.files[1];
    // The old style needs a .RML file beside OUTPUT, which standard output cannot have, so this is
    // refused before the input is read.
    if (IsStandardOutput(output) && style == CommentStyle::Old) {
        return io.mistake("--to old writes a .RML file beside OUTPUT, so OUTPUT can not be standard output");
    }
    // The input is always read in the new style, so comments come from its .RML file, else from
    // its tail, whatever --to says.
    const auto loaded = LoadProgramFile(input, CommentStyle::New);
    if (!loaded.ok()) return CannotOpen(io.err, input, LoadReason(loaded));
    return SaveProgramOutput(io, output, loaded.program, style, ProgramInputs(input));
}

int SaveProgramOutput(CommandIo& io, const std::string& output, const Microprogram& program, CommentStyle style,
                      const std::vector<std::filesystem::path>& inputs)
{
    // Standard output gets the bytes of the chosen style directly. The callers, convert and asm,
    // reject the old style for "-" beforehand.
    if (IsStandardOutput(output)) return WriteOutput(io, output, ProgramFileBytes(program, style), inputs);
    // The save writes the program file and writes or removes the comment file beside it;
    // neither may be a file the command reads.
    for (const auto& written : {std::filesystem::path(output), CommentFilePath(output)}) {
        if (const auto refusal = RefuseOutputOverInput(written, inputs)) return CannotSave(io.err, written.string(), *refusal);
    }
    const auto saved = SaveProgramFile(output, program, style);
    if (saved.ok()) return kSuccess;
    // failedFile names whichever file the save could not write, the program file or its comment
    // file.
    return CannotSave(io.err, saved.failedFile.string(), DescribeSaveError(saved));
}

int Info(const Arguments& args, CommandIo& io)
{
    const std::string& path = args.files[0];
    // Only the header is read; the rest is told by the size.
    InputFile file(path);
    std::string header;
    // Asks for at most the header's size; a short file leaves header shorter, and that is caught
    // below.
    file.readInto(header, kMemFileHeaderSize);
    // Only reading can fail here, so the kind asked for does not matter.
    if (!file.ok()) return CannotOpen(io.err, path, DescribeLoadError(file.error(), MemFileKind::Program, file.systemError()));
    if (!io.out.claim(std::vector<std::filesystem::path>{path})) return kFileError;

    std::ostream& out = io.out.stream();
    out << "file: " << path << '\n';
    // A short header or a wrong signature is still reported successfully, as a line, not as an
    // error.
    if (header.size() < kMemFileHeaderSize || ParseMemFileHeader(header).signature != kMemFileSignature) {
        out << "kind: not a memory image\n";
    } else {
        DescribeHeader(out, ParseMemFileHeader(header), file.size());
        const auto commentPath = CommentFilePath(path);
        std::error_code error;
        // Failure to test the path is taken as no file. The path comparison keeps a file that is
        // its own comment path from counting as having one.
        const bool hasCommentFile = std::filesystem::is_regular_file(commentPath, error) && commentPath != path;
        out << "RML file: " << (hasCommentFile ? "yes (" + commentPath.string() + ")" : std::string("no")) << '\n';
    }
    return io.out.flush() ? kSuccess : kFileError;
}

}  // namespace korvel::tool
