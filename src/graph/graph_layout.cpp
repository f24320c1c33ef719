#include "graph/graph_layout.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

namespace korvel {
namespace {

std::mutex graphvizLock;
// What Graphviz said while the lock was held.
std::string graphvizMessages;

int KeepMessage(char* message)
{
    graphvizMessages += message;
    return 0;
}

// The one Graphviz context of the process, made on first use; hold graphvizLock. Graphviz's
// text layout keeps the last font name it measured past the context that owned it, so a
// context freed and another made would read freed memory.
GVC_t* SharedContext()
{
    static GVC_t* const context = gvContext();
    return context;
}

// One graph read from DOT and laid out by dot; hold graphvizLock.
class LaidOutGraph {
public:
    explicit LaidOutGraph(std::string_view dot) : m_context(SharedContext())
    {
        graphvizMessages.clear();
        agseterr(AGERR);
        agseterrf(KeepMessage);
        const std::string text(dot);
        m_graph = agmemread(text.c_str());
        if (m_graph != nullptr && gvLayout(m_context, m_graph, "dot") == 0) m_laidOut = true;
    }
    ~LaidOutGraph()
    {
        if (m_graph != nullptr) {
            if (m_laidOut) gvFreeLayout(m_context, m_graph);
            agclose(m_graph);
        }
        agseterrf(nullptr);
    }
    LaidOutGraph(const LaidOutGraph&) = delete;
    LaidOutGraph& operator=(const LaidOutGraph&) = delete;

    [[nodiscard]] bool ok() const { return m_laidOut; }
    [[nodiscard]] std::string error() const
    {
        return graphvizMessages.empty() ? std::string("Graphviz could not lay out the graph.") : graphvizMessages;
    }
    [[nodiscard]] GVC_t* context() const { return m_context; }
    [[nodiscard]] Agraph_t* graph() const { return m_graph; }

private:
    GVC_t* m_context;
    Agraph_t* m_graph = nullptr;
    bool m_laidOut = false;
};

// Graphviz's y grows upwards from the bottom of the bounding box.
class Flip {
public:
    explicit Flip(const boxf& bounds) : m_left(bounds.LL.x), m_top(bounds.UR.y) {}
    [[nodiscard]] GraphPoint operator()(pointf p) const { return {p.x - m_left, m_top - p.y}; }

private:
    double m_left;
    double m_top;
};

LaidOutEdge EdgeOf(Agedge_t* edge, const Flip& flip)
{
    LaidOutEdge laid;
    laid.tail = agnameof(agtail(edge));
    laid.head = agnameof(aghead(edge));
    if (const char* id = agget(edge, const_cast<char*>("id"))) laid.id = id;
    if (const splines* spline = ED_spl(edge); spline != nullptr && spline->size > 0) {
        const bezier& piece = spline->list[0];
        for (int i = 0; i < piece.size; ++i) laid.curve.push_back(flip(piece.list[i]));
        if (piece.eflag) laid.arrowTip = flip(piece.ep);
        // Graphviz gives an edge more than one piece only when it passes through others.
        for (int s = 1; s < spline->size; ++s) {
            const bezier& more = spline->list[s];
            for (int i = 1; i < more.size; ++i) laid.curve.push_back(flip(more.list[i]));
            if (more.eflag) laid.arrowTip = flip(more.ep);
        }
    }
    // An edge drawn against its direction (dir=back) has its arrow at the curve's start: the
    // curve is given towards its arrow.
    if (const splines* spline = ED_spl(edge); spline != nullptr && spline->size > 0 && spline->list[0].sflag && !laid.arrowTip) {
        std::reverse(laid.curve.begin(), laid.curve.end());
        laid.arrowTip = flip(spline->list[0].sp);
    }
    if (const textlabel_t* label = ED_label(edge); label != nullptr && label->set) laid.labelCentre = flip(label->pos);
    return laid;
}

}  // namespace

GraphLayoutResult LayOutGraph(std::string_view dot)
{
    const std::lock_guard lock(graphvizLock);
    LaidOutGraph graph(dot);
    if (!graph.ok()) return {std::nullopt, graph.error()};

    GraphLayout layout;
    const boxf bounds = GD_bb(graph.graph());
    const Flip flip(bounds);
    layout.width = bounds.UR.x - bounds.LL.x;
    layout.height = bounds.UR.y - bounds.LL.y;
    for (Agnode_t* node = agfstnode(graph.graph()); node != nullptr; node = agnxtnode(graph.graph(), node)) {
        // Graphviz keeps the sizes in inches.
        layout.nodes.push_back({agnameof(node), flip(ND_coord(node)), ND_width(node) * 72.0, ND_height(node) * 72.0});
        for (Agedge_t* edge = agfstout(graph.graph(), node); edge != nullptr; edge = agnxtout(graph.graph(), edge)) {
            layout.edges.push_back(EdgeOf(edge, flip));
        }
    }
    return {std::move(layout), {}};
}

GraphRendering RenderGraph(std::string_view dot, const char* format)
{
    const std::lock_guard lock(graphvizLock);
    LaidOutGraph graph(dot);
    if (!graph.ok()) return {std::nullopt, graph.error()};
    char* data = nullptr;
    unsigned int length = 0;
    if (gvRenderData(graph.context(), graph.graph(), format, &data, &length) != 0 || data == nullptr) {
        if (data != nullptr) gvFreeRenderData(data);
        return {std::nullopt, graph.error()};
    }
    std::string bytes(data, length);
    gvFreeRenderData(data);
    return {std::move(bytes), {}};
}

}  // namespace korvel
