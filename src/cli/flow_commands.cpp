/*
 * Implements the flow command. It picks DOT or SVG from --format, else from OUTPUT's extension. It
 * loads the program with its comments, builds its control-flow graph and writes that as DOT text.
 * For SVG it passes that text to RenderGraph. The result goes to OUTPUT, or to standard output for
 * "-" or when OUTPUT is missing, with the program's files passed to WriteOutput as the inputs.
 */
#include "flow_commands.h"

#include <optional>

#include "files/program_file.h"
#include "formats/flow_dot.h"
#include "graph/graph_layout.h"
#include "program_commands.h"
#include "tool_commands.h"
#include "tool_messages.h"

namespace korvel::tool {
namespace {

enum class FlowFormat { Dot, Svg };

std::optional<FlowFormat> FlowFormatNamed(std::string_view name)
{
    if (name == "dot") return FlowFormat::Dot;
    if (name == "svg") return FlowFormat::Svg;
    return std::nullopt;
}

// The format given, else the one OUTPUT's extension names, else DOT.
std::optional<FlowFormat> ChosenFormat(const Arguments& args, const std::string& output)
{
    // A given --format wins even when it names nothing known: the empty result of FlowFormatNamed
    // is returned as is rather than falling back to the extension, so Flow can report the bad
    // name.
    if (const std::optional<std::string> given = args.value("--format")) return FlowFormatNamed(*given);
    const std::string extension = std::filesystem::path(output).extension().string();
    // Only an exact ".svg" or ".SVG" chooses SVG; "graph.Svg", "graph.dot" and "-" (no extension)
    // all give DOT.
    return extension == ".svg" || extension == ".SVG" ? FlowFormat::Svg : FlowFormat::Dot;
}

}  // namespace

int Flow(const Arguments& args, CommandIo& io)
{
    const std::string& input = args.files[0];
    const std::string output = args.files.size() == 2 ? args.files[1] : "-";
    const std::optional<FlowFormat> format = ChosenFormat(args, output);
    // format can only be empty through a given --format, so value() holds a string here.
    if (!format) return io.mistake("--format must be dot or svg, got \"" + *args.value("--format") + "\"");
    // As disasm reads: the .RML file beside the program, else the program file's tail.
    const auto loaded = LoadProgramFile(input, CommentStyle::New);
    if (!loaded.ok()) return CannotOpen(io.err, input, LoadReason(loaded));

    // The DOT text is always built first; SVG is only ever made from it.
    std::string text = WriteFlowDot(loaded.program, BuildProgramFlow(loaded.program));
    if (*format == FlowFormat::Svg) {
        GraphRendering svg = RenderGraph(text, "svg");
        // A failed render is reported against OUTPUT and the command ends before anything is
        // written.
        if (!svg.bytes) return CannotSave(io.err, output, Phrase(svg.error));
        text = std::move(*svg.bytes);
    }
    return WriteOutput(io, output, text, ProgramInputs(input));
}

}  // namespace korvel::tool
