#include "tool_commands.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include <sys/stat.h>

#include "data_commands.h"
#include "document/comment_line.h"
#include "document/csv_export.h"
#include "document/decode_table.h"
#include "document/file_system.h"
#include "document/program_file.h"
#include "document/safe_write.h"
#include "document/text_export.h"
#include "review_commands.h"
#include "tool_messages.h"

namespace korvel::tool {
namespace {

constexpr std::string_view kUsage =
    "Usage:\n"
    "  korvel-tool export PROGRAM [OUTPUT] [--new-rml-style]\n"
    "      Write the program as a boxed code page 866 text table to OUTPUT,\n"
    "      or to standard output when OUTPUT is \"-\" or missing.\n"
    "  korvel-tool decode PROGRAM [--new-rml-style] [--csv]\n"
    "      Print every command decoded field by field, tab-separated UTF-8;\n"
    "      with --csv comma-separated (RFC 4180), UTF-8 with a byte-order mark.\n"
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
    "  korvel-tool import-data INPUT IMAGE --format raw|ihex [--width N]\n"
    "      Make the data file IMAGE from raw binary or Intel HEX, at most 65535\n"
    "      bytes, with N bytes to a row (1 to 255, 16 when not given).\n"
    "  korvel-tool export-data IMAGE OUTPUT --format raw|ihex|c\n"
    "      Write the bytes of the data file IMAGE as raw binary, Intel HEX or a C array.\n"
    "  korvel-tool --help\n"
    "\n"
    "Comments are read from the .RML file beside PROGRAM; with --new-rml-style from the\n"
    "program file itself unless a .RML file lies beside it.\n"
    "lint and diff read the comments from the .RML file, else from the program file.\n"
    "Exit status: 0 success, 1 a file cannot be read, is refused or cannot be written,\n"
    "2 wrong usage, 3 lint found errors or diff found differences.\n";

struct Arguments {
    std::vector<std::string> positional;
    std::vector<std::string> options;  // the names given, for the check of what a command takes
    bool newRmlStyle = false;
    bool csv = false;
    std::optional<std::string> to;
    std::optional<std::string> format;
    std::optional<std::string> width;
};

// Splits off the options; nullopt when an option is unknown or lacks its value.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& words)
{
    Arguments parsed;
    const std::pair<std::string_view, std::optional<std::string> Arguments::*> valued[] = {
        {"--to", &Arguments::to}, {"--format", &Arguments::format}, {"--width", &Arguments::width}};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const std::string name = word.substr(0, word.find('='));
        const auto option = std::find_if(std::begin(valued), std::end(valued), [&](const auto& o) { return o.first == name; });
        if (word == "--new-rml-style") {
            parsed.newRmlStyle = true;
        } else if (word == "--csv") {
            parsed.csv = true;
        } else if (option != std::end(valued)) {
            if (name.size() < word.size()) {
                parsed.*(option->second) = word.substr(name.size() + 1);
            } else if (++i < words.size()) {
                parsed.*(option->second) = words[i];
            } else {
                return std::nullopt;
            }
        } else if (word.size() > 1 && word[0] == '-' && word != "-") {
            return std::nullopt;
        } else {
            parsed.positional.push_back(word);
            continue;
        }
        parsed.options.push_back(name);
    }
    return parsed;
}

// The options each command takes; any other is wrong usage.
bool TakesOptions(std::string_view command, const Arguments& args)
{
    const std::pair<std::string_view, std::vector<std::string_view>> taken[] = {
        {"export", {"--new-rml-style"}}, {"decode", {"--new-rml-style", "--csv"}},     {"convert", {"--to"}},
        {"info", {}},                    {"import-data", {"--format", "--width"}}, {"export-data", {"--format"}},
    };
    const auto entry = std::find_if(std::begin(taken), std::end(taken), [&](const auto& t) { return t.first == command; });
    if (entry == std::end(taken)) return false;
    return std::all_of(args.options.begin(), args.options.end(), [&](const std::string& name) {
        return std::find(entry->second.begin(), entry->second.end(), name) != entry->second.end();
    });
}

int UsageError(std::ostream& err)
{
    err << kUsage;
    return kUsageError;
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

int Decode(const Arguments& args, const Output& stdOut, std::ostream& out, std::ostream& err)
{
    if (args.to || args.positional.size() != 1) return UsageError(err);
    const std::string& input = args.positional[0];
    const auto loaded = LoadProgramFile(input, StyleOf(args.newRmlStyle));
    if (!loaded.ok()) return CannotOpen(err, input, LoadReason(loaded));
    if (const auto refused = RefuseOutputOverInput(stdOut, ProgramInputs(input), err)) return *refused;

    if (args.csv) {
        out << ExportProgramCsv(loaded.program);
    } else {
        out << TabSeparatedRow(DecodeColumnNames()) << '\n';
        for (std::size_t i = 0; i < loaded.program.size(); ++i) {
            out << TabSeparatedRow(DecodeRow(loaded.program[i], static_cast<int>(i))) << '\n';
        }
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
    if (!args || !TakesOptions(command, *args)) return UsageError(err);
    const Output stdOut{outDescriptor};
    if (command == "export") return Export(*args, stdOut, out, err);
    if (command == "decode") return Decode(*args, stdOut, out, err);
    if (command == "convert") return Convert(*args, err);
    if (command == "info") return Info(*args, stdOut, out, err);
    if (command == "import-data" || command == "export-data") {
        const int status = command == "import-data" ? ImportData(args->positional, args->format, args->width, err)
                                                    : ExportData(args->positional, args->format, err);
        return status == kUsageError ? UsageError(err) : status;
    }
    return UsageError(err);
}

}  // namespace korvel::tool
