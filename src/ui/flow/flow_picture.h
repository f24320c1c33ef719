#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "formats/flow_dot.h"
#include "graph/graph_layout.h"
#include "program/microprogram.h"
#include "program/program_checks.h"
#include "program/program_flow.h"

class QPainter;

// What the drawing marks beside the program's own words: the current block, the block the
// keyboard stands on, and each entry's worst finding.
struct FlowMarks {
    int currentBlock = -1;
    int focusBlock = -1;
    std::function<std::optional<korvel::Severity>(int entry)> worstOf;
};

// A program's flow laid out, and drawn by Korvel from the layout's coordinates: a box per block
// with its entries, its first comment in that comment's colour and a mark for its worst
// finding; a marked box for past the end and small ones for the places the words do not name;
// the edges with their labels, conditional ones dashed, loops red, unreachable blocks grey. The
// texts come from the program as it is when drawn, so that a change that leaves the flow as it
// was needs no new layout. One unit is one point of the layout and one pixel unscaled.
class FlowPicture {
public:
    // The sizes the drawing in this font gives the nodes, for the layout to leave room for.
    static void SetNodeSizes(korvel::FlowDotOptions& options, const QFont& font, const korvel::ProgramFlow& flow);

    FlowPicture() = default;
    FlowPicture(korvel::ProgramFlow flow, const korvel::GraphLayout& layout, const QFont& font);

    [[nodiscard]] const korvel::ProgramFlow& flow() const { return m_flow; }
    [[nodiscard]] bool empty() const { return m_nodes.empty(); }
    [[nodiscard]] QRectF bounds() const { return m_bounds; }
    // The block's box; empty when the layout has none for it.
    [[nodiscard]] QRectF blockRect(int block) const;
    // The block whose box holds the point, or -1.
    [[nodiscard]] int blockAt(QPointF point) const;

    // Draws what lies in the exposed part, in the layout's units.
    void paint(QPainter& painter, const QRectF& exposed, const korvel::Microprogram& program, const FlowMarks& marks) const;

private:
    struct Node {
        QRectF box;
        int block = -1;  // -1 for an end
        QString name;    // the end's name
        bool pastEnd = false;
    };
    struct Edge {
        QPainterPath path;
        QPolygonF arrow;
        std::optional<QPointF> labelCentre;
        QRectF reach;  // what the curve, its arrow and its label cover
        std::size_t index = 0;  // in the flow's edges
    };

    void paintNode(QPainter& painter, const Node& node, const korvel::Microprogram& program, const FlowMarks& marks) const;
    void paintEdge(QPainter& painter, const Edge& edge, const korvel::Microprogram& program) const;

    korvel::ProgramFlow m_flow;
    QFont m_font;
    QFont m_labelFont;
    QRectF m_bounds;
    std::vector<Node> m_nodes;
    std::vector<int> m_blockNodes;  // by block, into m_nodes
    std::vector<Edge> m_edges;
};
