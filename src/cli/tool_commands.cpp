#include "tool_commands.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include "data_commands.h"
#include "document/comment_line.h"
#include "document/csv_export.h"
#include "document/decode_table.h"
#include "document/program_file.h"
#include "document/safe_write.h"
#include "document/text_export.h"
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
    "  korvel-tool import-data INPUT IMAGE --format raw|ihex [--width N]\n"
    "      Make the data file IMAGE from raw binary or Intel HEX, at most 65535\n"
    "      bytes, with N bytes to a row (1 to 255, 16 when not given).\n"
    "  korvel-tool export-data IMAGE OUTPUT --format raw|ihex|c\n"
    "      Write the bytes of the data file IMAGE as raw binary, Intel HEX or a C array.\n"
    "  korvel-tool --help\n"
    "\n"
    "Comments are read from the .RML file beside PROGRAM; with --new-rml-style from the\n"
    "program file itself unless a .RML file lies beside it.\n"
    "Exit status: 0 success, 1 a file cannot be read, is refused or cannot be written,\n"
    "2 wrong usage.\n";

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

std::string LoadReason(const ProgramLoadResult& loaded)
{
    return DescribeLoadError(loaded.error, MemFileKind::Program, loaded.systemError);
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

int Decode(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.to || args.positional.size() != 1) return UsageError(err);
    const std::string& input = args.positional[0];
    const auto loaded = LoadProgramFile(input, StyleOf(args.newRmlStyle));
    if (!loaded.ok()) return CannotOpen(err, input, LoadReason(loaded));

    if (args.csv) {
        out << ExportProgramCsv(loaded.program);
    } else {
        out << TabSeparatedRow(DecodeColumnNames()) << '\n';
        for (std::size_t i = 0; i < loaded.program.size(); ++i) {
            out << TabSeparatedRow(DecodeRow(loaded.program[i], static_cast<int>(i))) << '\n';
        }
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

int RunTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const auto asksForHelp = [](const std::string& word) { return word == "--help" || word == "-h"; };
    if (std::any_of(arguments.begin(), arguments.end(), asksForHelp) || (arguments.size() == 1 && arguments[0] == "help")) {
        out << kUsage;
        return kSuccess;
    }
    if (arguments.empty()) return UsageError(err);
    const std::string& command = arguments[0];
    const auto args = ParseArguments({arguments.begin() + 1, arguments.end()});
    if (!args || !TakesOptions(command, *args)) return UsageError(err);
    if (command == "export") return Export(*args, out, err);
    if (command == "decode") return Decode(*args, out, err);
    if (command == "convert") return Convert(*args, err);
    if (command == "info") return Info(*args, out, err);
    if (command == "import-data" || command == "export-data") {
        const int status = command == "import-data" ? ImportData(args->positional, args->format, args->width, err)
                                                    : ExportData(args->positional, args->format, err);
        return status == kUsageError ? UsageError(err) : status;
    }
    return UsageError(err);
}

}  // namespace korvel::tool
