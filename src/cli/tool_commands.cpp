#include "tool_commands.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include "document/code_page.h"
#include "document/comment_line.h"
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

int Export(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.to || args.positional.empty() || args.positional.size() > 2) return UsageError(err);
    const std::string& input = args.positional[0];
    const auto loaded = LoadProgramFile(input, StyleOf(args.newRmlStyle));
    if (!loaded.ok()) return CannotOpen(err, input, LoadReason(loaded));

    const std::string output = args.positional.size() == 2 ? args.positional[1] : "-";
    const std::string text = ExportProgramText(loaded.program);
    if (output == "-") {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        return out ? kSuccess : CannotSave(err, output, {});
    }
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

int Decode(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.to || args.positional.size() != 1) return UsageError(err);
    const std::string& input = args.positional[0];
    const auto loaded = LoadProgramFile(input, StyleOf(args.newRmlStyle));
    if (!loaded.ok()) return CannotOpen(err, input, LoadReason(loaded));

    for (int column = 0; column < kFullViewColumnCount; ++column) out << FullViewColumnName(column) << '\t';
    out << "Hex\tComment\n";
    for (std::size_t i = 0; i < loaded.program.size(); ++i) {
        const ProgramEntry& entry = loaded.program[i];
        for (int column = 0; column < kFullViewColumnCount; ++column) {
            out << FullViewCellText(entry.command.word, static_cast<int>(i), column) << '\t';
        }
        out << FormatCommandHex(entry.command.word) << '\t' << CommentColumn(entry.comment) << '\n';
    }
    out.flush();
    return out ? kSuccess : kFileError;
}

int Convert(const Arguments& args, std::ostream& err)
{
    if (args.positional.size() != 2 || !args.to || (*args.to != "new" && *args.to != "old")) return UsageError(err);
    const std::string& input = args.positional[0];
    const std::string& output = args.positional[1];
    const auto loaded = LoadProgramFile(input, CommentStyle::New);
    if (!loaded.ok()) return CannotOpen(err, input, LoadReason(loaded));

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

int Info(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.to || args.newRmlStyle || args.positional.size() != 1) return UsageError(err);
    const std::string& path = args.positional[0];
    const FileBytes fileBytes = ReadFileBytes(path);
    // Only reading can fail here, so the kind asked for does not matter.
    if (!fileBytes.ok()) {
        return CannotOpen(err, path, DescribeLoadError(fileBytes.error, MemFileKind::Program, fileBytes.systemError));
    }
    const std::string_view bytes = fileBytes.view();

    out << "file: " << path << '\n';
    if (bytes.size() < kMemFileHeaderSize || ParseMemFileHeader(bytes).signature != kMemFileSignature) {
        out << "kind: not a memory image\n";
        return kSuccess;
    }
    const TMemFileHeader header = ParseMemFileHeader(bytes);
    const std::size_t payloadPresent = bytes.size() - kMemFileHeaderSize;
    out << "kind: " << KindName(header.kind) << " (" << static_cast<int>(header.kind) << ")\n";
    out << "payloadSize: " << header.payloadSize << '\n';
    if (header.kind == static_cast<std::uint8_t>(MemFileKind::Program)) {
        const std::size_t records = header.payloadSize / kCommandWordSize * kCommandWordSize;
        out << "commands: " << header.payloadSize / kCommandWordSize << '\n';
        out << "width: " << static_cast<int>(header.width) << '\n';
        out << "complete: " << (payloadPresent >= records ? "yes" : "no") << '\n';
        out << "comment tail: " << (payloadPresent > records ? payloadPresent - records : 0) << " bytes\n";
    } else {
        out << "bytes: " << header.payloadSize << '\n';
        out << "width: " << static_cast<int>(header.width) << '\n';
        out << "complete: " << (payloadPresent >= header.payloadSize ? "yes" : "no") << '\n';
    }
    const auto commentPath = CommentFilePath(path);
    std::error_code error;
    const bool hasCommentFile = std::filesystem::is_regular_file(commentPath, error) && commentPath != path;
    out << "RML file: " << (hasCommentFile ? "yes (" + commentPath.string() + ")" : std::string("no")) << '\n';
    out.flush();
    return kSuccess;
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


int RunTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const auto asksForHelp = [](const std::string& word) { return word == "--help" || word == "-h"; };
    if (std::any_of(arguments.begin(), arguments.end(), asksForHelp) || (arguments.size() == 1 && arguments[0] == "help")) {
        out << kUsage;
        return kSuccess;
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
    if (command == "export") return Export(*args, out, err);
    if (command == "decode") return Decode(*args, out, err);
    if (command == "convert") return Convert(*args, err);
    if (command == "info") return Info(*args, out, err);
    return UsageError(err);
}

}  // namespace korvel::tool
