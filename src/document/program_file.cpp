/*
 * Reads and writes program files: a memory-image header, one fixed-size command record for each
 * entry, then the comments. The comments are either appended as a block after the records (the new
 * style) or kept in a separate comment file. Loading reads the whole file, parses the records,
 * then lays comment lines onto the entries from whichever source applies. Saving streams the
 * header and records through one writer into a PendingFile, so a target is replaced only after all
 * its writes succeeded. In the separate-file style the comment file is committed before the
 * program file.
 */
#include "document/program_file.h"

#include <algorithm>
#include <system_error>

#include "document/comment_line.h"
#include "document/safe_write.h"
#include "document/text_lines.h"

namespace korvel {
namespace {

// A program file that is itself named *.RML has no separate comment file.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    // equivalent is asked only after a plain path comparison fails, and its error is discarded. A
    // path that cannot be checked therefore counts as a different file.
    return a == b || std::filesystem::equivalent(a, b, error);
}

bool HasCommentFile(const std::filesystem::path& programPath, const std::filesystem::path& commentPath)
{
    std::error_code error;
    // A comment file that exists but is the program file itself counts as absent, so the program's
    // own bytes are never read as a separate comment file.
    return std::filesystem::exists(commentPath, error) && !IsSameFile(programPath, commentPath);
}

}  // namespace

void LayCommentsOnto(Microprogram& program, std::string_view block)
{
    std::size_t index = 0;
    // Once every entry has a line, the callback returns false and lays no more. Entries past the
    // last line keep their comments, and each line is cut to kMaxCommentLineLength.
    ForEachLine(CommentBlockText(block), [&](std::string_view line) {
        if (index == program.size()) return false;
        program[index++].comment.assign(line.substr(0, kMaxCommentLineLength));
        return true;
    });
}

ProgramImage ReadProgramImage(std::string_view bytes)
{
    ProgramImage image;
    image.error = CheckMemFileHeader(bytes, MemFileKind::Program);
    if (image.error != LoadError::None) return image;

    // The division rounds down, so a payload that is not a whole number of records loses its
    // partial last record.
    const std::size_t count = ParseMemFileHeader(bytes).payloadSize / kCommandWordSize;
    // tailStart is where the appended comment block begins. A file shorter than this ends inside
    // the records.
    image.tailStart = kMemFileHeaderSize + count * kCommandWordSize;
    if (bytes.size() < image.tailStart) {
        image.error = LoadError::Truncated;
        return image;
    }
    image.program.resize(count);
    const char* record = bytes.data() + kMemFileHeaderSize;
    for (ProgramEntry& entry : image.program) {
        // Each record's bytes go straight into the word in file order, with no byte swapping.
        std::copy_n(record, kCommandWordSize, entry.command.word.begin());
        record += kCommandWordSize;
    }
    return image;
}

ProgramLoadResult LoadProgramFile(const std::filesystem::path& path, CommentStyle style)
{
    ProgramLoadResult result;
    const FileBytes bytes = ReadFileBytes(path);
    if (!bytes.ok()) {
        result.error = bytes.error;
        result.systemError = bytes.systemError;
        return result;
    }
    ProgramImage image = ReadProgramImage(bytes.view());
    result.error = image.error;
    if (!result.ok()) return result;
    result.program = std::move(image.program);

    const auto commentPath = CommentFilePath(path);
    // In the new style with no separate comment file, the comments are the bytes after the records
    // and nothing needs saving. Otherwise the comments come from the comment file.
    if (style == CommentStyle::New && !HasCommentFile(path, commentPath)) {
        LayCommentsOnto(result.program, bytes.view().substr(image.tailStart));
        result.modified = false;
    } else {
        // An unreadable comment file counts as an empty one.
        if (!IsSameFile(path, commentPath)) {
            if (const FileBytes block = ReadFileBytes(commentPath); block.ok()) LayCommentsOnto(result.program, block.view());
        }
        // In the new style, comments taken from a separate file mark the program as modified, so
        // that the next save folds them into the program file.
        result.modified = style == CommentStyle::New;
    }
    return result;
}

namespace {

template <typename Sink>
void WriteProgram(const Microprogram& program, CommentStyle style, Sink& sink)
{
    // payloadSize counts only the records.
    const auto payloadSize = static_cast<std::uint16_t>(program.size() * kCommandWordSize);
    sink.Write(SerializeMemFileHeader(MakeMemFileHeader(MemFileKind::Program, payloadSize, kProgramWidthByte)));
    for (const ProgramEntry& entry : program) {
        // Each word is written as its raw bytes, the same layout that ReadProgramImage copies
        // back.
        sink.Write({reinterpret_cast<const char*>(entry.command.word.data()), kCommandWordSize});
    }
    // In the old style nothing follows the records, because the comments go to their own file.
    if (style == CommentStyle::New) WriteCommentBlock(program, sink);
}

}  // namespace

std::string ProgramFileBytes(const Microprogram& program, CommentStyle style)
{
    std::string bytes;
    StringSink sink{bytes};
    // The in-memory bytes come from the same writer as a save, so the two outputs hold the same
    // bytes.
    WriteProgram(program, style, sink);
    return bytes;
}

SaveResult SaveProgramFile(const std::filesystem::path& path, const Microprogram& program, CommentStyle style)
{
    SaveResult result;
    const auto fail = [&result](SaveError error, const std::error_code& systemError) {
        result.error = error;
        result.systemError = systemError;
        return result;
    };
    const auto commentPath = CommentFilePath(path);

    // The header counts the records in 16 bits.
    if (program.size() > kMaxProgramFileCommands) return fail(SaveError::ProgramFile, std::make_error_code(std::errc::file_too_large));
    // Nothing replaces the target until Commit, so any failure below leaves the old program file
    // as it was.
    PendingFile programFile(path);
    WriteProgram(program, style, programFile);
    // Finish also returns false when the temporary file never opened, so a failed create is caught
    // here.
    if (!programFile.Finish()) return fail(SaveError::ProgramFile, programFile.Error());

    if (style == CommentStyle::New) {
        // The program file is committed before a leftover comment file is removed. A failed commit
        // therefore never loses the old comments.
        if (!programFile.Commit()) return fail(SaveError::ProgramFile, programFile.Error());
        if (HasCommentFile(path, commentPath)) {
            std::error_code ignored;  // a comment file that cannot be removed is left as it is
            std::filesystem::remove(commentPath, ignored);
        }
        return result;
    }

    // This is set before the steps below, so it is filled in when they fail too.
    result.commentFile = commentPath;
    // Writing the comments over the program file itself would destroy the program.
    if (IsSameFile(path, commentPath)) return fail(SaveError::CommentFileCreate, {});
    PendingFile commentFile(commentPath);
    if (!commentFile.IsOpen()) return fail(SaveError::CommentFileCreate, commentFile.Error());
    WriteCommentBlock(program, commentFile);
    if (!commentFile.Finish()) return fail(SaveError::CommentFileWrite, commentFile.Error());
    // The comment file goes first: when it cannot take its place, the program file is untouched.
    if (!commentFile.Commit()) return fail(SaveError::CommentFileCreate, commentFile.Error());
    if (!programFile.Commit()) return fail(SaveError::ProgramFile, programFile.Error());
    return result;
}

std::string DescribeSaveError(const SaveResult& result)
{
    // An empty system error marks the same-file refusal, the only CommentFileCreate failure that
    // has none.
    if (result.error == SaveError::CommentFileCreate && !result.systemError) {
        return "The program file has the comment file's name, and the comments would replace it.";
    }
    return DescribeWriteError(result.systemError);
}

}  // namespace korvel
