#include "tool_commands.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include <sys/stat.h>

#include "document/code_page.h"
#include "document/comment_line.h"
#include "document/file_system.h"
#include "document/program_file.h"
#include "document/safe_write.h"
#include "document/text_export.h"
#include "model/full_view_columns.h"
#include "review_commands.h"

namespace korvel::tool {
namespace {

constexpr std::string_view kUsage =
    "Usage:\n"
    "  korvel-tool export PROGRAM [OUTPUT] [--new-rml-style]\n"
    "      Write the program as a boxed code page 866 text table to OUTPUT,\n"
    "      or to standard output when OUTPUT is \"-\" or missing.\n"
    "  korvel-tool decode PROGRAM [--new-rml-style]\n"
    "      Print every command decoded field by field, tab-separated UTF-8.\n"
    "  korvel-tool convert INPUT OUTPUT --to new|old\n"
    "      Save INPUT with its comments in the new style (inside the program file)\n"
    "      or the old style (a .RML file beside it).\n"
    "  korvel-tool info FILE\n"
    "      Describe a memory image file.\n"
    "  korvel-tool lint [--werror] [--disable=ID,...] PROGRAM...\n"
    "      Check the programs; one line per finding: FILE:ENTRY: SEVERITY: ID: MESSAGE.\n"
    "      Checks: jump-past-end (error), falls-off-end, counter-no-mode, dropped-bits,\n"
    "      constant-two-uses, unreachable (warnings). --werror fails on warnings too.\n"
    "  korvel-tool diff A B [--ignore-comments]\n"
    "      Print how the entries of A and B differ, one line per field:\n"
    "      ENTRY, FIELD, VALUE IN A, VALUE IN B, tab-separated UTF-8.\n"
    "  korvel-tool --help\n"
    "\n"
    "Comments are read from the .RML file beside PROGRAM; with --new-rml-style from the\n"
    "program file itself unless a .RML file lies beside it.\n"
    "lint and diff read the comments from the .RML file, else from the program file.\n"
    "Exit status: 0 success, 1 a file cannot be read or written, 2 wrong usage,\n"
    "3 lint found errors or diff found differences.\n";

struct Arguments {
    std::vector<std::string> positional;
    bool newRmlStyle = false;
    std::optional<std::string> to;
};

// Splits off the options; nullopt when an option is unknown or lacks its value.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& words)
{
    Arguments parsed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--new-rml-style") {
            parsed.newRmlStyle = true;
        } else if (word == "--to") {
            if (++i == words.size()) return std::nullopt;
            parsed.to = words[i];
        } else if (word.rfind("--to=", 0) == 0) {
            parsed.to = word.substr(5);
        } else if (word.size() > 1 && word[0] == '-' && word != "-") {
            return std::nullopt;
        } else {
            parsed.positional.push_back(word);
        }
    }
    return parsed;
}

int UsageError(std::ostream& err)
{
    err << kUsage;
    return kUsageError;
}

// The message, then the reason on a line of its own.
int FileError(std::ostream& err, std::string_view message, const std::string& path, const std::string& reason)
{
    err << message << " \"" << path << "\".\n";
    if (!reason.empty()) err << reason << '\n';
    return kFileError;
}

int CannotSave(std::ostream& err, const std::string& path, const std::string& reason)
{
    return FileError(err, "Can not save", path, reason);
}


CommentStyle StyleOf(bool newRmlStyle) { return newRmlStyle ? CommentStyle::New : CommentStyle::Old; }

// Where the output goes, for the check that it is none of the inputs.
struct Output {
    int descriptor = -1;  // standard output, when the command writes there
};

// A program's files that a command reads: the program file and the comment file beside it.
std::vector<std::filesystem::path> ProgramInputs(const std::string& program)
{
    return {program, CommentFilePath(program)};
}

// The input that is the same file as the output (by device and inode, so links and other
// spellings count), if any.
std::optional<std::filesystem::path> InputAt(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs)
{
    for (const auto& input : inputs) {
        if (IsSameFile(output, input)) return input;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> InputAt(int descriptor, const std::vector<std::filesystem::path>& inputs)
{
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) == -1) return std::nullopt;
    for (const auto& input : inputs) {
        FileInfo info;
        if (!StatFile(input, info) && info.exists && info.device == status.st_dev && info.inode == status.st_ino) return input;
    }
    return std::nullopt;
}

std::string SameFileReason(const std::filesystem::path& input)
{
    return "It is the same file as the input \"" + input.string() + "\", which the command reads.";
}

constexpr std::string_view kCannotWriteOutput = "Can not write to standard output.";

int CannotWriteOutput(std::ostream& err, const std::string& reason = {})
{
    err << kCannotWriteOutput << '\n';
    if (!reason.empty()) err << reason << '\n';
    return kFileError;
}

// Standard output that is one of the inputs refuses before anything is written.
std::optional<int> RefuseOutputOverInput(const Output& output, const std::vector<std::filesystem::path>& inputs,
                                         std::ostream& err)
{
    if (const auto input = InputAt(output.descriptor, inputs)) return CannotWriteOutput(err, SameFileReason(*input));
    return std::nullopt;
}

// Flushes standard output and tells whether everything reached it.
int FinishOutput(std::ostream& out, std::ostream& err)
{
    out.flush();
    return out ? kSuccess : CannotWriteOutput(err);
}

int Export(const Arguments& args, const Output& stdOut, std::ostream& out, std::ostream& err)
{
    if (args.to || args.positional.empty() || args.positional.size() > 2) return UsageError(err);
    const std::string& input = args.positional[0];
    const auto loaded = LoadProgramFile(input, StyleOf(args.newRmlStyle));
    if (!loaded.ok()) return CannotOpen(err, input, LoadReason(loaded));

    const std::string output = args.positional.size() == 2 ? args.positional[1] : "-";
    const std::string text = ExportProgramText(loaded.program);
    if (output == "-") {
        if (const auto refused = RefuseOutputOverInput(stdOut, ProgramInputs(input), err)) return *refused;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return FinishOutput(out, err);
    }
    if (const auto same = InputAt(output, ProgramInputs(input))) return CannotSave(err, output, SameFileReason(*same));
    std::error_code error;
    return WriteFileSafely(output, text, error) ? kSuccess : CannotSave(err, output, DescribeWriteError(error));
}

// Tabs inside a comment would split its column, so they are shown as blanks.
std::string CommentColumn(std::string_view commentLine)
{
    std::string text = Cp1251ToUtf8(GetCommentText(commentLine));
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

int Decode(const Arguments& args, const Output& stdOut, std::ostream& out, std::ostream& err)
{
    if (args.to || args.positional.size() != 1) return UsageError(err);
    const std::string& input = args.positional[0];
    const auto loaded = LoadProgramFile(input, StyleOf(args.newRmlStyle));
    if (!loaded.ok()) return CannotOpen(err, input, LoadReason(loaded));
    if (const auto refused = RefuseOutputOverInput(stdOut, ProgramInputs(input), err)) return *refused;

    for (int column = 0; column < kFullViewColumnCount; ++column) out << FullViewColumnName(column) << '\t';
    out << "Hex\tComment\n";
    for (std::size_t i = 0; i < loaded.program.size(); ++i) {
        const ProgramEntry& entry = loaded.program[i];
        for (int column = 0; column < kFullViewColumnCount; ++column) {
            out << FullViewCellText(entry.command.word, static_cast<int>(i), column) << '\t';
        }
        out << FormatCommandHex(entry.command.word) << '\t' << CommentColumn(entry.comment) << '\n';
    }
    return FinishOutput(out, err);
}

int Convert(const Arguments& args, std::ostream& err)
{
    if (args.positional.size() != 2 || !args.to || (*args.to != "new" && *args.to != "old")) return UsageError(err);
    const std::string& input = args.positional[0];
    const std::string& output = args.positional[1];
    const auto loaded = LoadProgramFile(input, CommentStyle::New);
    if (!loaded.ok()) return CannotOpen(err, input, LoadReason(loaded));

    // The save writes the program file and writes or removes the comment file beside it;
    // neither may be a file the command reads.
    const auto inputs = ProgramInputs(input);
    for (const auto& written : {std::filesystem::path(output), CommentFilePath(output)}) {
        if (const auto same = InputAt(written, inputs)) return CannotSave(err, written.string(), SameFileReason(*same));
    }
    const auto saved = SaveProgramFile(output, loaded.program, *args.to == "new" ? CommentStyle::New : CommentStyle::Old);
    switch (saved.error) {
    case SaveError::None: return kSuccess;
    case SaveError::ProgramFile: return CannotSave(err, output, DescribeSaveError(saved));
    case SaveError::CommentFileCreate:
    case SaveError::CommentFileWrite: break;
    }
    return CannotSave(err, saved.commentFile.string(), DescribeSaveError(saved));
}

std::string_view KindName(std::uint8_t kind)
{
    switch (static_cast<MemFileKind>(kind)) {
    case MemFileKind::Program: return "program";
    case MemFileKind::Data: return "data";
    }
    return "unknown";
}

int Info(const Arguments& args, const Output& stdOut, std::ostream& out, std::ostream& err)
{
    if (args.to || args.newRmlStyle || args.positional.size() != 1) return UsageError(err);
    const std::string& path = args.positional[0];
    // Only the header is read; the rest is told by the size.
    InputFile file(path);
    std::string header;
    file.ReadInto(header, kMemFileHeaderSize);
    // Only reading can fail here, so the kind asked for does not matter.
    if (!file.ok()) return CannotOpen(err, path, DescribeLoadError(file.Error(), MemFileKind::Program, file.SystemError()));
    if (const auto refused = RefuseOutputOverInput(stdOut, {path}, err)) return *refused;

    out << "file: " << path << '\n';
    if (header.size() < kMemFileHeaderSize || ParseMemFileHeader(header).signature != kMemFileSignature) {
        out << "kind: not a memory image\n";
        return FinishOutput(out, err);
    }
    const TMemFileHeader parsed = ParseMemFileHeader(header);
    const std::uint64_t payloadPresent = std::max(file.Size(), std::uint64_t{kMemFileHeaderSize}) - kMemFileHeaderSize;
    out << "kind: " << KindName(parsed.kind) << " (" << static_cast<int>(parsed.kind) << ")\n";
    out << "payloadSize: " << parsed.payloadSize << '\n';
    if (parsed.kind == static_cast<std::uint8_t>(MemFileKind::Program)) {
        const std::uint64_t records = parsed.payloadSize / kCommandWordSize * kCommandWordSize;
        out << "commands: " << parsed.payloadSize / kCommandWordSize << '\n';
        out << "width: " << static_cast<int>(parsed.width) << '\n';
        out << "complete: " << (payloadPresent >= records ? "yes" : "no") << '\n';
        out << "comment tail: " << (payloadPresent > records ? payloadPresent - records : 0) << " bytes\n";
    } else {
        out << "bytes: " << parsed.payloadSize << '\n';
        out << "width: " << static_cast<int>(parsed.width) << '\n';
        out << "complete: " << (payloadPresent >= parsed.payloadSize ? "yes" : "no") << '\n';
    }
    const auto commentPath = CommentFilePath(path);
    std::error_code error;
    const bool hasCommentFile = std::filesystem::is_regular_file(commentPath, error) && commentPath != path;
    out << "RML file: " << (hasCommentFile ? "yes (" + commentPath.string() + ")" : std::string("no")) << '\n';
    return FinishOutput(out, err);
}

}  // namespace

int CannotOpen(std::ostream& err, const std::string& path, const std::string& reason)
{
    return FileError(err, "Can not open", path, reason);
}

std::string LoadReason(const ProgramLoadResult& loaded)
{
    return DescribeLoadError(loaded.error, MemFileKind::Program, loaded.systemError);
}

int RunTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, int outDescriptor)
{
    const auto asksForHelp = [](const std::string& word) { return word == "--help" || word == "-h"; };
    if (std::any_of(arguments.begin(), arguments.end(), asksForHelp) || (arguments.size() == 1 && arguments[0] == "help")) {
        out << kUsage;
        return FinishOutput(out, err);
    }
    if (arguments.empty()) return UsageError(err);
    const std::string& command = arguments[0];
    if (command == "lint" || command == "diff") {
        const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
        const int status = command == "lint" ? Lint(words, out, err) : Diff(words, out, err);
        return status == kUsageError ? UsageError(err) : status;
    }
    const auto args = ParseArguments({arguments.begin() + 1, arguments.end()});
    if (!args) return UsageError(err);
    const Output stdOut{outDescriptor};
    if (command == "export") return Export(*args, stdOut, out, err);
    if (command == "decode") return Decode(*args, stdOut, out, err);
    if (command == "convert") return Convert(*args, err);
    if (command == "info") return Info(*args, stdOut, out, err);
    return UsageError(err);
}

}  // namespace korvel::tool
