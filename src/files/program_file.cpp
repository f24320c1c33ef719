#include "files/program_file.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "program/comment_line.h"
#include "files/safe_write.h"

namespace korvel {
namespace {

// A program file that is itself named *.RML has no separate comment file.
bool IsOwnCommentFile(const std::filesystem::path& programPath, const std::filesystem::path& commentPath)
{
    return programPath.lexically_normal() == commentPath.lexically_normal() || IsSameFile(programPath, commentPath);
}

// A name too long for any file: a program whose name fills the limit has no comment file.
bool CannotExist(const std::error_code& error)
{
    return error == std::errc::filename_too_long;
}

// Feeds the rest of the source, to the size it had when opened, to the layer until it wants
// no more; false when reading fails. The pieces are small enough to be looked at while the
// read has left them in the processor's cache.
bool LayCommentsFrom(ByteSource& source, CommentLayer& layer)
{
    constexpr std::uint64_t kPiece = std::uint64_t{32} << 20;
    while (source.unread() > 0 && layer.feedFrom(source, static_cast<std::size_t>(std::min(source.unread(), kPiece)))) {
    }
    if (!source.ok()) return false;
    layer.finish();
    return true;
}

// The entries of the records, with empty comment lines.
Microprogram EntriesOf(const char* records, std::size_t count)
{
    Microprogram program;
    program.reserve(count);
    for (std::size_t i = 0; i < count; ++i, records += kCommandWordSize) {
        CommandWord word;
        std::memcpy(word.data(), records, kCommandWordSize);
        program.emplace_back(SharedString(), word);
    }
    return program;
}

}  // namespace

ProgramLoadResult ReadProgram(ByteSource& file, ByteSource* commentFile, CommentStyle style)
{
    ProgramLoadResult result;
    const auto failed = [&result](LoadError error, const std::error_code& systemError) {
        result.error = error;
        result.systemError = systemError;
        result.program.clear();
        return std::move(result);
    };
    char header[kMemFileHeaderSize];
    const std::string_view headerBytes(header, file.read(header, kMemFileHeaderSize));
    if (!file.ok()) return failed(file.error(), file.systemError());
    if (const LoadError error = CheckMemFileHeader(headerBytes, MemFileKind::Program); error != LoadError::None) {
        return failed(error, {});
    }
    const std::size_t count = ParseMemFileHeader(headerBytes).payloadSize / kCommandWordSize;
    const std::size_t recordBytes = count * kCommandWordSize;
    const bool commentsInTail = style == CommentStyle::New && commentFile == nullptr;

    // The records, and the comment tail when the comments are there, come with one read; a
    // tail longer than its first part comes in further pieces.
    constexpr std::uint64_t kFirstTailPart = std::uint64_t{1} << 20;
    const std::uint64_t unread = file.unread();
    const std::size_t tailPart =
        commentsInTail && unread > recordBytes ? static_cast<std::size_t>(std::min(unread - recordBytes, kFirstTailPart)) : 0;
    SharedBytes bytes(recordBytes + tailPart);
    const std::size_t got = file.read(bytes.data(), recordBytes + tailPart);
    if (!file.ok()) return failed(file.error(), file.systemError());
    if (got < recordBytes) return failed(LoadError::Truncated, {});
    result.program = EntriesOf(bytes.data(), count);

    CommentLayer layer(result.program);
    if (commentsInTail) {
        // The tail runs from the end of the last record.
        layer.take(bytes, recordBytes, got);
        if (!LayCommentsFrom(file, layer)) return failed(file.error(), file.systemError());
        return result;
    }
    // A new-style program whose comments come from a comment file moves them into the program
    // file when next saved.
    result.modified = style == CommentStyle::New;
    if (commentFile == nullptr) return result;
    if (!LayCommentsFrom(*commentFile, layer)) return failed(LoadError::CommentFileUnreadable, commentFile->systemError());
    return result;
}

ProgramLoadResult ReadProgramBytes(std::string_view programFile, std::optional<std::string_view> commentFile, CommentStyle style)
{
    MemoryBytes program(programFile);
    std::optional<MemoryBytes> comments;
    if (commentFile) comments.emplace(*commentFile);
    return ReadProgram(program, comments ? &*comments : nullptr, style);
}

ProgramLoadResult LoadProgramFile(const std::filesystem::path& path, CommentStyle style)
{
    InputFile file(path);
    const auto commentPath = CommentFilePath(path);
    std::optional<InputFile> comments;
    if (!IsOwnCommentFile(path, commentPath)) {
        comments.emplace(commentPath);
        // A missing comment file is none; one that is there must be read.
        if (comments->error() == LoadError::NotFound || CannotExist(comments->systemError())) comments.reset();
    }
    return ReadProgram(file, comments ? &*comments : nullptr, style);
}

CommentFileLoadResult ReadCommentFile(ByteSource& commentFile)
{
    // A program of the most commands takes every line any program could.
    Microprogram entries = MakeEmptyProgram(kMaxProgramFileCommands);
    CommentLayer layer(entries);
    if (!LayCommentsFrom(commentFile, layer)) return {commentFile.error(), commentFile.systemError(), {}};
    CommentFileLoadResult result;
    result.lines.reserve(layer.linesLaid());
    for (std::size_t i = 0; i < layer.linesLaid(); ++i) result.lines.push_back(std::move(entries[i].comment));
    return result;
}

CommentFileLoadResult LoadCommentFile(const std::filesystem::path& path)
{
    InputFile file(path);
    return ReadCommentFile(file);
}

std::string ProgramFileBytes(const Microprogram& program, CommentStyle style)
{
    const std::size_t recordBytes = program.size() * kCommandWordSize;
    std::string bytes(kMemFileHeaderSize + recordBytes + (style == CommentStyle::New ? CommentBlockSize(program) : 0), '\0');
    // payloadSize counts only the records.
    const std::string header = SerializeMemFileHeader(
        MakeMemFileHeader(MemFileKind::Program, static_cast<std::uint16_t>(recordBytes), kProgramWidthByte));
    char* to = std::copy(header.begin(), header.end(), bytes.data());
    for (const ProgramEntry& entry : program) {
        std::memcpy(to, entry.word.data(), kCommandWordSize);
        to += kCommandWordSize;
    }
    if (style == CommentStyle::New) CopyCommentBlock(program, to);
    return bytes;
}

SaveResult SaveProgramFile(const std::filesystem::path& path, const Microprogram& program, CommentStyle style,
                           FileSystem& fileSystem)
{
    SaveResult result;
    const auto commentPath = CommentFilePath(path);
    const auto fail = [&](SaveError error, const std::error_code& systemError, bool programFileFailed) {
        result.error = error;
        result.systemError = systemError;
        result.failedFile = programFileFailed ? path : commentPath;
        return result;
    };
    // The header counts the records in 16 bits.
    if (program.size() > kMaxProgramFileCommands) return fail(SaveError::ProgramFile, std::make_error_code(std::errc::file_too_large), true);

    const bool ownCommentFile = IsOwnCommentFile(path, commentPath);
    FileSave save(fileSystem);
    const std::size_t programFile = save.write(path, ProgramFileBytes(program, style));
    if (style == CommentStyle::New) {
        // The comments move into the program file: an old comment file goes with the same save.
        if (!ownCommentFile) save.remove(commentPath);
    } else {
        result.commentFile = commentPath;
        // Writing the comments over the program file itself would destroy the program.
        if (ownCommentFile) return fail(SaveError::CommentFileCreate, {}, false);
        save.write(commentPath, CommentBlockOf(program));
    }
    if (save.run()) return result;

    result.unrestored = save.unrestored();
    const bool programFileFailed = save.failedFile() == programFile;
    if (style == CommentStyle::New || programFileFailed) return fail(SaveError::ProgramFile, save.error(), programFileFailed);
    return fail(save.failedStage() == FileSave::Stage::Write ? SaveError::CommentFileWrite : SaveError::CommentFileCreate,
                save.error(), false);
}

Phrase DescribeSaveError(const SaveResult& result)
{
    if (result.error == SaveError::CommentFileCreate && !result.systemError) {
        return "The program file has the comment file's name, and the comments would replace it.";
    }
    Phrase reason = DescribeWriteError(result.systemError);
    for (const FileSave::KeptFile& kept : result.unrestored) {
        reason = reason.then("", {" The old file \"%1\" could not be put back; it is kept as \"%2\".",
                                  {kept.target.string(), kept.keptAs.string()}});
    }
    return reason;
}

}  // namespace korvel
