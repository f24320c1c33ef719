/*
 * Turns a program's flow into DOT text for Graphviz. WriteFlowDot first writes every block node,
 * then one shared past_end node if any edge leaves the program, then one small node per edge that
 * ends at the stack's top, CNT/AR or the opcode's start, and last every edge with its label, style
 * and colour. FlowBlockNodeName and FlowHeadNodeName give the node names, and each edge's id is
 * its index in flow.edges, so a caller can match the drawn shapes back to blocks and edges. The
 * words on the labels come from the flow-text helpers, in the language set by the options.
 */
#include "formats/flow_dot.h"

#include <cstdio>

#include "formats/flow_texts.h"
#include "program/code_page.h"

namespace korvel {
namespace {

// Counted in code points, not bytes, so a Cyrillic comment is cut at the same length as a Latin
// one.
constexpr std::size_t kLongestShownComment = 40;  // characters
constexpr std::string_view kLoopColour = "#c0392b";
constexpr std::string_view kUnreachedColour = "#a0a0a0";

// Text inside a quoted DOT string.
std::string DotString(std::string_view text)
{
    // Only the quote and the backslash are escaped, since they are the two characters that could
    // end or break a quoted DOT string; for example a"b becomes "a\"b".
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Text inside an HTML-like label: its markup characters escaped, control characters blanks.
std::string HtmlLabelText(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        // Bytes from 0x80 up pass through unchanged, so UTF-8 letters stay whole; only ASCII
        // control characters such as a tab or a line end become blanks.
        default: escaped += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return escaped;
}

// The first characters of a UTF-8 text, with an ellipsis when some are left off.
std::string ShortComment(std::string_view text)
{
    std::size_t pos = 0;
    // Each round steps over one code point, and after 40 the cut is made at the byte where the
    // 41st starts. A comment of exactly 40 code points ends the loop with pos at its end and comes
    // back whole, with no ellipsis.
    for (std::size_t count = 0; pos < text.size(); ++count) {
        if (count == kLongestShownComment) return std::string(text.substr(0, pos)) + "…";
        (void)NextCodePoint(text, pos);
    }
    return std::string(text);
}

std::string DotColour(Colour colour)
{
    char text[8];
    // The colour's low byte is written first, as the red pair, and bits 16 to 23 last; the buffer
    // of 8 holds the seven characters of "#rrggbb" and the terminator.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour & 0xFFU, (colour >> 8) & 0xFFU, (colour >> 16) & 0xFFU);
    return text;
}

std::string DotInches(double points)
{
    char text[32];
    // Graphviz takes sizes in inches; for example 144 points gives "2.0000".
    std::snprintf(text, sizeof text, "%.4f", points / 72.0);
    return text;
}

std::string DotSizeAttributes(const FlowNodeSize& size)
{
    // A zero or negative side means no size was given, so the node keeps Graphviz's own sizing;
    // fixedsize stops Graphviz from growing a sized node around its label.
    if (size.width <= 0 || size.height <= 0) return {};
    return ", width=" + DotInches(size.width) + ", height=" + DotInches(size.height) + ", fixedsize=true";
}

void WriteBlockNode(std::string& dot, const Microprogram& program, const ProgramFlow& flow, int b, const FlowDotOptions& options)
{
    const FlowBlock& block = flow.blocks[static_cast<std::size_t>(b)];
    std::string label = HtmlLabelText(BlockRange(block).text());
    if (const std::optional<BlockComment> comment = FirstComment(program, block)) {
        // An unreachable block shows its comment in grey instead of the comment's own colour,
        // matching the grey of its outline.
        const std::string colour = block.reached ? DotColour(comment->colour) : std::string(kUnreachedColour);
        label += "<BR/><FONT COLOR=\"" + colour + "\">" + HtmlLabelText(ShortComment(comment->text)) + "</FONT>";
    }
    dot += "  " + FlowBlockNodeName(b) + " [label=<" + label + ">";
    if (!block.reached) dot += ", color=\"" + std::string(kUnreachedColour) + "\", fontcolor=\"" + std::string(kUnreachedColour) + "\", style=\"rounded,filled\", fillcolor=\"#f0f0f0\"";
    const std::size_t index = static_cast<std::size_t>(b);
    // blockSizes may be shorter than the block list, or empty; blocks past its end get no size.
    if (index < options.blockSizes.size()) dot += DotSizeAttributes(options.blockSizes[index]);
    dot += "];\n";
}

}  // namespace

std::string FlowBlockNodeName(int block) { return "b" + std::to_string(block); }

std::string FlowHeadNodeName(const FlowEdge& edge)
{
    switch (edge.end) {
    case FlowEnd::Block: return FlowBlockNodeName(edge.to);
    case FlowEnd::PastEnd: return "past_end";
    case FlowEnd::StackTop: return FlowBlockNodeName(edge.from) + "_stack";
    case FlowEnd::Counter: return FlowBlockNodeName(edge.from) + "_counter";
    case FlowEnd::OpcodeStart: return FlowBlockNodeName(edge.from) + "_opcode";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::string FlowEdgeId(std::size_t edge) { return "e" + std::to_string(edge); }

std::string WriteFlowDot(const Microprogram& program, const ProgramFlow& flow, const FlowDotOptions& options)
{
    const auto say = [&](const Phrase& phrase) { return phrase.text(options.translate); };
    std::string dot = "digraph flow {\n"
                      "  graph [rankdir=TB, nodesep=0.3, ranksep=0.4];\n"
                      "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=10];\n"
                      "  edge [fontname=\"Helvetica\", fontsize=9];\n";
    // Nodes are declared before any edge, so each already carries its label and style when an edge
    // names it.
    for (int b = 0; b < static_cast<int>(flow.blocks.size()); ++b) WriteBlockNode(dot, program, flow, b, options);

    // However many edges go past the end, they all share the one past_end node, which is declared
    // once after the loop.
    bool pastEnd = false;
    std::string ends;
    for (const FlowEdge& edge : flow.edges) {
        if (edge.end == FlowEnd::PastEnd) {
            pastEnd = true;
        } else if (edge.end != FlowEnd::Block) {
            // One node per such edge, named after the edge's source block; these are collected
            // here and written after past_end.
            ends += "  " + FlowHeadNodeName(edge) + " [label=" + DotString(say(FlowEndName(edge.end))) +
                    ", shape=ellipse, style=solid, fontsize=8" + DotSizeAttributes(options.endSize) + "];\n";
        }
    }
    if (pastEnd) {
        dot += "  past_end [label=" + DotString(say(FlowEndName(FlowEnd::PastEnd))) +
               ", shape=box, style=\"bold,dashed\", peripheries=2" + DotSizeAttributes(options.pastEndSize) + "];\n";
    }
    dot += ends;

    for (std::size_t i = 0; i < flow.edges.size(); ++i) {
        const FlowEdge& edge = flow.edges[i];
        // The id is the edge's index, the same text FlowEdgeId gives, so a drawn edge can be found
        // in ProgramFlow::edges.
        std::string attributes = "id=" + FlowEdgeId(i);
        const std::string label = say(FlowEdgeLabel(program, flow, edge));
        if (!label.empty()) attributes += ", label=" + DotString(label);
        // A landing after a return is dotted even when its branch is conditional, so dotted takes
        // precedence over dashed.
        if (edge.afterReturn) {
            attributes += ", style=dotted";
        } else if (edge.branch.when != BranchWhen::Always) {
            attributes += ", style=dashed";
        }
        // An edge from an unreachable block is grey even when it is a loop, so grey takes
        // precedence over the loop colour.
        if (!flow.blocks[static_cast<std::size_t>(edge.from)].reached) {
            attributes += ", color=\"" + std::string(kUnreachedColour) + "\", fontcolor=\"" + std::string(kUnreachedColour) + "\"";
        } else if (edge.back) {
            attributes += ", color=\"" + std::string(kLoopColour) + "\", fontcolor=\"" + std::string(kLoopColour) + "\"";
        }
        // A loop is written from its target, pointing back, so that the ranking puts the target
        // above (Graphviz's dot frees the layout of edges left out of the ranking, with labels,
        // twice).
        const bool reversed = edge.back && edge.to != edge.from;
        // A loop back to its own block is written forward, since reversing it would change
        // nothing.
        if (reversed) {
            attributes += ", dir=back";
            dot += "  " + FlowHeadNodeName(edge) + " -> " + FlowBlockNodeName(edge.from) + " [" + attributes + "];\n";
        } else {
            dot += "  " + FlowBlockNodeName(edge.from) + " -> " + FlowHeadNodeName(edge) + " [" + attributes + "];\n";
        }
    }
    dot += "}\n";
    return dot;
}

}  // namespace korvel
