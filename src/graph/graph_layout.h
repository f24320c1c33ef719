#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A graph in the DOT language laid out by Graphviz's layered layout (dot), as plain numbers, and
// drawn by Graphviz's own renderers. Coordinates are points (1/72 inch) from the top left
// corner, y growing downwards. Graphviz keeps global state, so each call takes one lock for
// the whole of its work: calls from several threads wait for each other. One Graphviz context
// serves every call.
namespace korvel {

struct GraphPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const GraphPoint&, const GraphPoint&) = default;
};

struct LaidOutNode {
    std::string name;
    GraphPoint centre;
    double width = 0;
    double height = 0;
};

struct LaidOutEdge {
    std::string tail;
    std::string head;
    std::string id;  // the edge's id attribute, empty without one
    // Cubic Bézier pieces: the start, then three points for each piece.
    std::vector<GraphPoint> curve;
    // Where the arrowhead's tip lies, when the curve stops short of it.
    std::optional<GraphPoint> arrowTip;
    std::optional<GraphPoint> labelCentre;
};

struct GraphLayout {
    double width = 0;
    double height = 0;
    std::vector<LaidOutNode> nodes;
    std::vector<LaidOutEdge> edges;
};

struct GraphLayoutResult {
    std::optional<GraphLayout> layout;
    std::string error;  // Graphviz's messages when it failed
};
[[nodiscard]] GraphLayoutResult LayOutGraph(std::string_view dot);

struct GraphRendering {
    std::optional<std::string> bytes;
    std::string error;
};
// format: a Graphviz output format, such as "svg".
[[nodiscard]] GraphRendering RenderGraph(std::string_view dot, const char* format);

}  // namespace korvel
