/*
 * Implements disasm, comments and asm. Disasm loads a program and writes it as source text, then
 * the optional listing. Asm reads source text, prints its messages, saves the program through
 * SaveProgramOutput and then writes the listing. In both, the listing is written only after OUTPUT
 * succeeds, and OUTPUT joins the listing's inputs so the listing cannot replace it. The comments
 * command turns one comment file into text.
 */
#include "source_commands.h"

#include <ostream>

#include "files/program_file.h"
#include "formats/source_comment.h"
#include "formats/source_listing.h"
#include "formats/source_reader.h"
#include "formats/source_writer.h"
#include "program_commands.h"
#include "tool_commands.h"
#include "tool_messages.h"

namespace korvel::tool {

namespace {

// As convert reads: the .RML file beside the program, else the program file's tail; with
// --no-rml the tail alone, so that a program reads the same wherever it lies (as git's copies
// of old versions lie, without their .RML files).
ProgramLoadResult LoadForSource(const std::string& input, bool withCommentFile)
{
    // With the .RML file allowed, this is the same load as convert and flow.
    if (withCommentFile) return LoadProgramFile(input, CommentStyle::New);
    InputFile file(input);
    // A null comment-file argument makes ReadProgram use the program file alone, so an old-style
    // program reads with no comments.
    return ReadProgram(file, nullptr, CommentStyle::New);
}

}  // namespace

int Disassemble(const Arguments& args, CommandIo& io)
{
    const std::string& input = args.files[0];
    const auto loaded = LoadForSource(input, !args.has("--no-rml"));
    if (!loaded.ok()) return CannotOpen(io.err, input, LoadReason(loaded));
    const std::string output = args.files.size() == 2 ? args.files[1] : "-";
    const std::optional<std::string> listing = args.value("--listing");
    // Two writers on one standard output would interleave, so this is refused before anything is
    // written.
    if (listing && IsStandardOutput(*listing) && IsStandardOutput(output)) {
        return io.mistake("OUTPUT and the --listing FILE can not both be standard output");
    }
    const int status = WriteOutput(io, output, WriteProgramSource(loaded.program), ProgramInputs(input));
    // A failed OUTPUT ends the command before the listing.
    if (status != kSuccess || !listing) return status;
    std::vector<std::filesystem::path> inputs = ProgramInputs(input);
    // Adding OUTPUT keeps --listing from naming the file just written.
    if (!IsStandardOutput(output)) inputs.emplace_back(output);
    return WriteOutput(io, *listing, ProgramListing(loaded.program, input), inputs);
}

int WriteCommentFileText(const Arguments& args, CommandIo& io)
{
    const std::string& input = args.files[0];
    const CommentFileLoadResult loaded = LoadCommentFile(input);
    // A comment-file failure is worded with the program kind, the same wording a program load
    // failure gets.
    if (!loaded.ok()) return CannotOpen(io.err, input, DescribeLoadError(loaded.error, MemFileKind::Program, loaded.systemError));
    const std::string output = args.files.size() == 2 ? args.files[1] : "-";
    // RMLFILE itself is the only input OUTPUT is checked against.
    return WriteOutput(io, output, CommentFileText(loaded.lines), std::vector<std::filesystem::path>{input});
}

int Assemble(const Arguments& args, CommandIo& io)
{
    const std::string& source = args.files[0];
    const std::string& output = args.files[1];
    // The old style is the default, so asm writes a .RML file beside OUTPUT unless the flag is
    // given.
    const CommentStyle style = args.has("--new-rml-style") ? CommentStyle::New : CommentStyle::Old;
    // The usage checks come before the source is read, so a wrong command line touches no file.
    if (IsStandardOutput(output) && style == CommentStyle::Old) {
        return io.mistake("asm writes a .RML file beside OUTPUT unless --new-rml-style, so OUTPUT can not be standard output");
    }
    const std::optional<std::string> listing = args.value("--listing");
    if (listing && IsStandardOutput(*listing) && IsStandardOutput(output)) {
        return io.mistake("OUTPUT and the --listing FILE can not both be standard output");
    }
    const SourceFileText text = ReadSourceFile(source);
    if (!text.ok()) return CannotOpen(io.err, source, text.error);
    const SourceReadResult read = ReadProgramSource(text.text, source, SourceFileLoader());
    // Every message is printed before the verdict, so warnings show on success and all errors show
    // on failure.
    for (const SourceMessage& message : read.messages) io.err << DescribeSourceMessage(source, message).text() << '\n';
    // Any error ends the command with kFileError before anything is saved.
    if (!read.ok()) return kFileError;
    // Warnings under --werror are refused as a save failure against OUTPUT, so nothing is written.
    if (read.hasWarnings() && args.has("--werror")) return CannotSave(io.err, output, Phrase("The source has warnings, and --werror refuses them."));
    // SOURCE is the only input passed, so neither OUTPUT nor its .RML file may be SOURCE.
    const int status = SaveProgramOutput(io, output, read.program, style, std::vector<std::filesystem::path>{source});
    if (status != kSuccess || !listing) return status;
    std::vector<std::filesystem::path> inputs{source};
    if (!IsStandardOutput(output)) inputs.emplace_back(output);
    return WriteOutput(io, *listing, SourceListing(read, source), inputs);
}

}  // namespace korvel::tool
