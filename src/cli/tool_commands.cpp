/*
 * Holds the command table, the usage text and the dispatcher that runs one command line. RunTool
 * wraps standard output first, finds the command named by the first word, and parses the rest
 * against that command's option list. A help request prints usage; otherwise a parse mistake or a
 * wrong file count is reported as a usage error. Only then is the command's run function called
 * with the parsed arguments.
 */
#include "tool_commands.h"

#include <algorithm>
#include <limits>
#include <ostream>
#include <span>
#include <string_view>

#include "command_io.h"
#include "data_commands.h"
#include "flow_commands.h"
#include "program_commands.h"
#include "review_commands.h"
#include "source_commands.h"
#include "tool_arguments.h"
#include "tool_messages.h"

namespace korvel::tool {
namespace {

// As mostFiles, this means no upper limit; FileCountMistake words it as "at least".
constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

// One row of the table: the name to dispatch on, its usage text, its accepted file counts and
// options, and the function that runs it.
struct Command {
    std::string_view name;
    std::string_view synopsis;     // what follows "korvel-tool" in the usage
    std::string_view description;  // lines of the full usage, each indented
    // fewestFiles and mostFiles bound the file count inclusively.
    std::size_t fewestFiles;
    std::size_t mostFiles;
    // Passed to ParseArguments as the options this command takes.
    std::vector<std::string_view> options;
    int (*run)(const Arguments&, CommandIo&);
};

const std::vector<Command>& Commands()
{
    // The table is built once, on first call; its order is the order of the full usage.
    static const std::vector<Command> commands{
        {"export", "export PROGRAM [OUTPUT] [--new-rml-style]",
         "Write the program as a boxed code page 866 text table to OUTPUT,\n"
         "or to standard output when OUTPUT is \"-\" or missing.",
         1, 2, {"--new-rml-style"}, Export},
        {"decode", "decode PROGRAM [--new-rml-style] [--csv]",
         "Print every command decoded field by field, tab-separated UTF-8;\n"
         "with --csv comma-separated (RFC 4180), UTF-8 with a byte-order mark.\n"
         "A tab inside a comment is printed as a blank in either form.",
         1, 1, {"--new-rml-style", "--csv"}, Decode},
        {"convert", "convert INPUT OUTPUT --to new|old",
         "Save INPUT with its comments in the new style (inside the program file)\n"
         "or the old style (a .RML file beside it).",
         2, 2, {"--to"}, Convert},
        {"info", "info FILE", "Describe a memory image file.", 1, 1, {}, Info},
        {"lint", "lint [--werror] [--disable=ID,...] PROGRAM...",
         "Check the programs; one line per finding: FILE:ENTRY: SEVERITY: ID: MESSAGE.\n"
         "Checks: jump-past-end (error), falls-off-end, counter-no-mode, dropped-bits,\n"
         "constant-two-uses, unreachable (warnings). --werror fails on warnings too.",
         1, kAnyNumber, {"--werror", "--disable"}, Lint},
        {"diff", "diff A B [--ignore-comments]",
         "Print how the entries of A and B differ, one line per field:\n"
         "ENTRY, FIELD, VALUE IN A, VALUE IN B, tab-separated UTF-8.",
         2, 2, {"--ignore-comments"}, Diff},
        {"disasm", "disasm PROGRAM [OUTPUT] [--no-rml] [--listing FILE]",
         "Write the program as source text (UTF-8) to OUTPUT, or to standard output\n"
         "when OUTPUT is \"-\" or missing: one line per command, its fields by name.\n"
         "Comments are read from the .RML file beside PROGRAM, else from the program file;\n"
         "with --no-rml from the program file only, so an old-style program has none.\n"
         "--listing writes to FILE (\"-\": standard output) each command's address, word\n"
         "and source line, then the labels.",
         1, 2, {"--no-rml", "--listing"}, Disassemble},
        {"comments", "comments RMLFILE [OUTPUT]",
         "Write the comment file RMLFILE as text (UTF-8) to OUTPUT, or to standard\n"
         "output when OUTPUT is \"-\" or missing: one line per command, its colour's\n"
         "name in braces and its text, as disasm writes a comment after \";\".",
         1, 2, {}, WriteCommentFileText},
        {"flow", "flow PROGRAM [OUTPUT] [--format dot|svg]",
         "Write the program's control flow as a graph to OUTPUT, or to standard output\n"
         "when OUTPUT is \"-\" or missing: a node per run of commands that only continue\n"
         "into each other, an edge per way on, labelled by its kind and condition. In\n"
         "the DOT language of Graphviz, or drawn as SVG by Graphviz; without --format,\n"
         "SVG when OUTPUT ends in .svg. Comments are read as disasm reads them.",
         1, 2, {"--format"}, Flow},
        {"asm", "asm SOURCE OUTPUT [--new-rml-style] [--werror] [--listing FILE]",
         "Make the program OUTPUT, and its .RML file unless --new-rml-style, from the\n"
         "source text SOURCE and the files it includes. Every warning and error, up to\n"
         "100 errors, is printed as FILE:LINE:COLUMN: warning: MESSAGE or\n"
         "FILE:LINE:COLUMN: error: MESSAGE, with a note for each include that leads to it;\n"
         "on an error, or on a warning with --werror, nothing is written and the exit\n"
         "status is 1. --listing writes to FILE (\"-\": standard output) each command's\n"
         "address, word in hexadecimal and source line (with its file where included),\n"
         "then the labels, equates and presets.",
         2, 2, {"--new-rml-style", "--werror", "--listing"}, Assemble},
        {"import-data", "import-data INPUT IMAGE --format raw|ihex [--width N]",
         "Make the data file IMAGE from raw binary or Intel HEX, at most 65535\n"
         "bytes, with N bytes to a row (1 to 255, 16 when not given).",
         2, 2, {"--format", "--width"}, ImportData},
        {"export-data", "export-data IMAGE OUTPUT --format raw|ihex|c",
         "Write the bytes of the data file IMAGE as raw binary, Intel HEX or a C array.", 2, 2, {"--format"}, ExportData},
    };
    return commands;
}

constexpr std::string_view kUsageEnd =
    "An OUTPUT of \"-\" is standard output. After \"--\" every word is a file name,\n"
    "so a name may begin with \"-\"; -h and --help count only where an option may stand.\n"
    "Comments are read from the .RML file beside PROGRAM; with --new-rml-style from the\n"
    "program file itself unless a .RML file lies beside it.\n"
    "lint and diff read the comments from the .RML file, else from the program file.\n"
    "Exit status: 0 success, 1 a file cannot be read, is refused or cannot be written,\n"
    "2 wrong usage, 3 lint found errors or diff found differences.\n";

void WriteCommandUsage(std::ostream& out, const Command& command)
{
    out << "  korvel-tool " << command.synopsis << '\n';
    std::string_view lines = command.description;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        // Each line is indented six spaces. A last line without '\n' is still printed, and an
        // empty description prints nothing under the synopsis.
        out << "      " << lines.substr(0, end) << '\n';
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    }
}

void WriteUsage(std::ostream& out)
{
    out << "Usage:\n";
    for (const Command& command : Commands()) WriteCommandUsage(out, command);
    // The two help forms and the shared notes follow every command's entry.
    out << "  korvel-tool --help\n  korvel-tool COMMAND --help\n\n" << kUsageEnd;
}

// A mistake before any command is known: the line, and where to look.
int GeneralMistake(std::ostream& err, std::string_view what)
{
    err << "korvel-tool: " << what << "\nRun \"korvel-tool --help\" to see the commands.\n";
    // Returns kUsageError, exit status 2 as kUsageEnd states.
    return kUsageError;
}

std::string FileCountMistake(const Command& command, std::size_t given)
{
    std::string wanted;
    // For lint this gives "at least 1", for export "1 or 2" and for convert "2".
    if (command.mostFiles == kAnyNumber) {
        wanted = "at least " + std::to_string(command.fewestFiles);
    } else if (command.fewestFiles == command.mostFiles) {
        wanted = std::to_string(command.fewestFiles);
    } else {
        wanted = std::to_string(command.fewestFiles) + " or " + std::to_string(command.mostFiles);
    }
    // Only a count ending in 1 takes the singular: "at least 1 file name", but "1 or 2 file
    // names".
    const bool one = wanted.ends_with(" 1") || wanted == "1";
    return std::string(command.name) + " takes " + wanted + (one ? " file name" : " file names") + ", got " + std::to_string(given);
}

}  // namespace

int RunTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, int outDescriptor)
{
    // Made before any check, so help and every command write through the same standard output.
    StandardOutput standardOutput(out, outDescriptor, err);
    // An empty command line is a usage error with exit status 2.
    if (arguments.empty()) return GeneralMistake(err, "no command given");
    const auto command =
        std::find_if(Commands().begin(), Commands().end(), [&](const Command& c) { return c.name == arguments[0]; });
    const bool known = command != Commands().end();
    // An unknown command takes no option, but a help request after it still gives the usage.
    const std::span<const std::string_view> taken = known ? std::span(command->options) : std::span<const std::string_view>();
    std::string mistake;
    const auto args = ParseArguments(std::span(arguments).subspan(1), arguments[0], taken, mistake);
    // "--help" or "-h" as the first word is an unknown command asking help, giving the full usage.
    // "help" counts only alone: "help export" is reported as unknown command "help".
    const bool helpFirst =
        arguments[0] == "--help" || arguments[0] == "-h" || (arguments.size() == 1 && arguments[0] == "help");
    if (helpFirst || (args && args->helpAsked)) {
        // A known command gets only its own usage, as for "export --help".
        if (known) {
            standardOutput.stream() << "Usage:\n";
            WriteCommandUsage(standardOutput.stream(), *command);
        } else {
            WriteUsage(standardOutput.stream());
        }
        // Even help fails with kFileError when standard output cannot be flushed.
        return standardOutput.flush() ? kSuccess : kFileError;
    }
    if (!known) return GeneralMistake(err, "unknown command \"" + arguments[0] + "\"");

    CommandIo io{standardOutput, err, command->synopsis};
    // Parse mistakes go through the command's CommandIo, not GeneralMistake.
    if (!args) return io.mistake(mistake);
    // The file count is checked only after the options parse cleanly.
    if (args->files.size() < command->fewestFiles || args->files.size() > command->mostFiles) {
        return io.mistake(FileCountMistake(*command, args->files.size()));
    }
    return command->run(*args, io);
}

}  // namespace korvel::tool
