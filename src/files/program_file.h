#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "files/comment_layer.h"
#include "files/memory_image.h"
#include "program/microprogram.h"
#include "files/safe_write.h"
#include "program/phrases.h"

namespace korvel {

// The most commands a program file holds: its header counts the records' bytes in 16 bits.
inline constexpr std::size_t kMaxProgramFileCommands = 0xFFFF / kCommandWordSize;

// Where the comment lines go: old style into the .RML file beside the program file, new
// style into the program file's tail after the command records.
enum class CommentStyle : std::uint8_t { Old, New };

struct ProgramLoadResult {
    LoadError error = LoadError::None;
    std::error_code systemError;  // for NotFound, PermissionDenied and CannotRead
    Microprogram program;
    // The modified flag the load leaves: true for a new-style load whose comments came from
    // a .RML file, so that the next save moves them into the program file.
    bool modified = false;

    [[nodiscard]] bool ok() const { return error == LoadError::None; }
};

// The one reader of programs, for files on disk and bytes in memory alike: the header, the
// records it counts and as many comment lines as there are entries, read from the front of
// the program file and of its comment file. commentFile is the .RML file beside the program,
// or nothing when there is none; one that failed to open makes the read fail with
// CommentFileUnreadable and the reason. The comments come from the comment file when there is
// one, else in new style from the program file's tail; an old-style program without a
// comment file has empty comments.
[[nodiscard]] ProgramLoadResult ReadProgram(ByteSource& programFile, ByteSource* commentFile, CommentStyle style);

// The same for bytes in memory.
[[nodiscard]] ProgramLoadResult ReadProgramBytes(std::string_view programFile, std::optional<std::string_view> commentFile,
                                                 CommentStyle style);

// Reads a program file with its comments, from the .RML file beside it when one is there.
// Only regular files are read, only as far as ReadProgram needs. A .RML name too long for any
// file means there is no comment file.
[[nodiscard]] ProgramLoadResult LoadProgramFile(const std::filesystem::path& path, CommentStyle style);

// The lines of a comment file read on its own, as a program's are read from it (the block
// ends at its first NUL; lines too long are fitted), as many as it holds up to the most
// commands a program file has.
struct CommentFileLoadResult {
    LoadError error = LoadError::None;
    std::error_code systemError;
    std::vector<SharedString> lines;

    [[nodiscard]] bool ok() const { return error == LoadError::None; }
};

[[nodiscard]] CommentFileLoadResult ReadCommentFile(ByteSource& commentFile);
// Only a regular file is read.
[[nodiscard]] CommentFileLoadResult LoadCommentFile(const std::filesystem::path& path);

enum class SaveError : std::uint8_t {
    None,
    ProgramFile,        // the program file cannot be created or written
    CommentFileCreate,  // the .RML file cannot be created
    CommentFileWrite,   // writing the .RML file failed
};

struct SaveResult {
    SaveError error = SaveError::None;
    // The system's error of the create, write or rename that failed; empty when the program
    // file would itself be the comment file.
    std::error_code systemError;
    std::filesystem::path commentFile;  // the .RML path, for the comment-file errors
    std::filesystem::path failedFile;   // the file that could not be written or removed
    // Old files that could not be put back after a failure, each with the name it is kept under.
    std::vector<FileSave::KeptFile> unrestored;

    [[nodiscard]] bool ok() const { return error == SaveError::None; }
};

// Why a save failed, in a plain sentence for the user.
[[nodiscard]] Phrase DescribeSaveError(const SaveResult& result);

// Writes the program and its comments, all or nothing (FileSave): in old style the program
// file and the .RML file are both new, or both exactly as before; in new style the program
// file is new and an old .RML file beside it is removed, or neither changes.
[[nodiscard]] SaveResult SaveProgramFile(const std::filesystem::path& path, const Microprogram& program,
                                         CommentStyle style, FileSystem& fileSystem = SystemFileSystem());

// The bytes a program file of this program holds (the comment tail only in new style).
[[nodiscard]] std::string ProgramFileBytes(const Microprogram& program, CommentStyle style);

}  // namespace korvel
