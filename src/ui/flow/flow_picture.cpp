/*
 * Tells the layout how large to make each node, then paints the laid-out graph. SetNodeSizes
 * derives node sizes from font metrics before Graphviz runs. The constructor reads the laid-out
 * nodes and edges back by their names and ids: block nodes are indexed by block number, and each
 * edge's spline becomes a path with an arrowhead and a covering rectangle. paint draws the edges
 * first and the nodes over them, skipping anything outside the exposed rectangle. Labels, comments
 * and marks come from the program passed at paint time.
 */
#include "ui/flow/flow_picture.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "formats/flow_texts.h"
#include "ui/bridge/interface_messages.h"
#include "ui/widgets/severity_marks.h"

namespace {

using korvel::FlowEnd;

const QColor kLoopColour(0xc0, 0x39, 0x2b);
const QColor kUnreachedColour(0xa0, 0xa0, 0xa0);
const QColor kUnreachedFill(0xf0, 0xf0, 0xf0);
const QColor kCurrentFill(0xcc, 0xe4, 0xff);
const QColor kPastEndColour(0x80, 0x00, 0x00);
constexpr double kPadding = 5;
constexpr double kMarkRadius = 4;
constexpr int kCommentCharacters = 24;  // as many average characters as a box holds of a comment

QFont LabelFont(const QFont& font)
{
    QFont small = font;
    // A font sized in pixels reports a point size of -1, so it gets 8 points. A 10-point font
    // gives 8.5.
    small.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 0.85 : 8);
    return small;
}

QPointF ToPoint(const korvel::GraphPoint& p) { return {p.x, p.y}; }

QRectF Box(const korvel::LaidOutNode& node)
{
    // Graphviz gives centres, and Qt wants a top-left corner: centre (100, 50) with a size of
    // 80×40 gives the rectangle (60, 30, 80, 40).
    return {node.centre.x - node.width / 2, node.centre.y - node.height / 2, node.width, node.height};
}

// The arrowhead from the curve's end to its tip.
QPolygonF ArrowHead(QPointF from, QPointF tip)
{
    const QPointF along = tip - from;
    const double length = std::hypot(along.x(), along.y());
    // A near-zero length gives no arrow, which also avoids dividing by almost nothing.
    if (length < 0.01) return {};
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    // The half-width is 0.4 of the length, capped at 4. From (0,0) to a tip at (0,10), the base
    // corners are (-4,0) and (4,0).
    const double half = std::min(length, 10.0) * 0.4;
    return QPolygonF({tip, from + across * half, from - across * half});
}

// The end a node that is no block stands for, by the name the graph gives it.
FlowEnd EndNamed(const std::string& name)
{
    // The suffixes are tried in order, and any other name that is not a block counts as past the
    // end.
    if (name.ends_with("_stack")) return FlowEnd::StackTop;
    if (name.ends_with("_counter")) return FlowEnd::Counter;
    if (name.ends_with("_opcode")) return FlowEnd::OpcodeStart;
    return FlowEnd::PastEnd;
}

std::optional<korvel::Severity> WorstOfBlock(const korvel::FlowBlock& block, int size, const FlowMarks& marks)
{
    std::optional<korvel::Severity> worst;
    if (!marks.worstOf) return worst;
    // Stopping at size - 1 keeps the loop on entries the current program still has; for an empty
    // program it does not run at all.
    for (int entry = block.first; entry <= std::min(block.last, size - 1); ++entry) {
        const std::optional<korvel::Severity> found = marks.worstOf(entry);
        if (found && (!worst || *found > *worst)) worst = found;
    }
    return worst;
}

}  // namespace

void FlowPicture::SetNodeSizes(korvel::FlowDotOptions& options, const QFont& font, const korvel::ProgramFlow& flow)
{
    const QFontMetricsF metrics(font);
    const QFontMetricsF small(LabelFont(font));
    const double lineHeight = metrics.lineSpacing();
    // Every block gets the same size: 24 average characters wide, and two lines tall for the range
    // line and the comment line that paintNode splits the box into. With a 7-wide character and a
    // 16-high line, a block is 178×42.
    options.blockSizes.assign(flow.blocks.size(), {metrics.averageCharWidth() * kCommentCharacters + 2 * kPadding,
                                                   2 * lineHeight + 2 * kPadding});
    // The extra padding leaves room for the double frame drawn 3 units inside.
    options.pastEndSize = {metrics.horizontalAdvance(InterfaceText(korvel::FlowEndName(FlowEnd::PastEnd))) + 6 * kPadding,
                           lineHeight + 3 * kPadding};
    double widest = 0;
    // The widest of the three end names sizes all end ellipses alike.
    for (const FlowEnd end : {FlowEnd::StackTop, FlowEnd::Counter, FlowEnd::OpcodeStart}) {
        widest = std::max(widest, small.horizontalAdvance(InterfaceText(korvel::FlowEndName(end))));
    }
    options.endSize = {widest + 4 * kPadding, small.lineSpacing() + 2 * kPadding};
}

FlowPicture::FlowPicture(korvel::ProgramFlow flow, const korvel::GraphLayout& layout, const QFont& font)
    : m_flow(std::move(flow)), m_font(font), m_labelFont(LabelFont(font)), m_bounds(0, 0, layout.width, layout.height)
{
    // A block without a laid-out node keeps -1, and blockRect then gives an empty rectangle.
    m_blockNodes.assign(m_flow.blocks.size(), -1);
    for (const korvel::LaidOutNode& laid : layout.nodes) {
        Node node{Box(laid), -1, {}, laid.name == "past_end"};
        // Block nodes are named "b" and a number with no underscore, so "b12" is block 12. A
        // number outside the flow drops the node entirely.
        if (laid.name.starts_with('b') && laid.name.find('_') == std::string::npos) {
            node.block = std::stoi(laid.name.substr(1));
            if (node.block < 0 || node.block >= static_cast<int>(m_blockNodes.size())) continue;
            m_blockNodes[static_cast<std::size_t>(node.block)] = static_cast<int>(m_nodes.size());
        } else {
            node.name = InterfaceText(korvel::FlowEndName(EndNamed(laid.name)));
        }
        m_nodes.push_back(node);
    }
    for (const korvel::LaidOutEdge& laid : layout.edges) {
        // A curve is a start point and then three points per cubic segment, so fewer than 4 points
        // draw nothing. Edge ids are "e" and an index into the flow's edges.
        if (laid.curve.size() < 4 || !laid.id.starts_with('e')) continue;
        const std::size_t index = std::stoul(laid.id.substr(1));
        if (index >= m_flow.edges.size()) continue;
        Edge edge;
        edge.index = index;
        edge.path.moveTo(ToPoint(laid.curve[0]));
        // With 7 points, the path is moveTo p0, then cubicTo(p1, p2, p3), then cubicTo(p4, p5,
        // p6); at i = 7 the loop stops.
        for (std::size_t i = 1; i + 2 < laid.curve.size(); i += 3) {
            edge.path.cubicTo(ToPoint(laid.curve[i]), ToPoint(laid.curve[i + 1]), ToPoint(laid.curve[i + 2]));
        }
        if (laid.arrowTip) edge.arrow = ArrowHead(ToPoint(laid.curve.back()), ToPoint(*laid.arrowTip));
        edge.labelCentre = laid.labelCentre ? std::optional(ToPoint(*laid.labelCentre)) : std::nullopt;
        edge.reach = edge.path.boundingRect().united(edge.arrow.boundingRect());
        // For the exposed-area test, a label is taken to fill a 120×20 area around its centre.
        if (edge.labelCentre) edge.reach = edge.reach.united(QRectF(*edge.labelCentre - QPointF(60, 10), QSizeF(120, 20)));
        m_edges.push_back(std::move(edge));
    }
}

QRectF FlowPicture::blockRect(int block) const
{
    if (block < 0 || block >= static_cast<int>(m_blockNodes.size()) || m_blockNodes[static_cast<std::size_t>(block)] < 0) return {};
    return m_nodes[static_cast<std::size_t>(m_blockNodes[static_cast<std::size_t>(block)])].box;
}

int FlowPicture::blockAt(QPointF point) const
{
    // This is a linear scan that returns the first box holding the point; end nodes are skipped
    // because their block is -1.
    for (const Node& node : m_nodes) {
        if (node.block >= 0 && node.box.contains(point)) return node.block;
    }
    return -1;
}

void FlowPicture::paint(QPainter& painter, const QRectF& exposed, const korvel::Microprogram& program, const FlowMarks& marks) const
{
    // save and restore keep the hints, fonts, pens and brushes set here from reaching the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_labelFont);
    // Edges are drawn first so the boxes cover the curves' ends.
    for (const Edge& edge : m_edges) {
        if (edge.reach.intersects(exposed)) paintEdge(painter, edge, program);
    }
    painter.setFont(m_font);
    for (const Node& node : m_nodes) {
        if (node.box.intersects(exposed)) paintNode(painter, node, program, marks);
    }
    painter.restore();
}

void FlowPicture::paintEdge(QPainter& painter, const Edge& edge, const korvel::Microprogram& program) const
{
    const korvel::FlowEdge& flowEdge = m_flow.edges[edge.index];
    const korvel::FlowBlock& from = m_flow.blocks[static_cast<std::size_t>(flowEdge.from)];
    QColor colour = Qt::black;
    // An unreached source greys the edge even when it is a back edge, though a back edge keeps its
    // thicker pen.
    if (!from.reached) {
        colour = kUnreachedColour;
    } else if (flowEdge.back) {
        colour = kLoopColour;
    }
    QPen pen(colour, flowEdge.back ? 1.5 : 1.0);
    // Dotted, for after a return, wins over dashed, for a condition.
    if (flowEdge.afterReturn) {
        pen.setStyle(Qt::DotLine);
    } else if (flowEdge.branch.when != korvel::BranchWhen::Always) {
        pen.setStyle(Qt::DashLine);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(edge.path);
    painter.setPen(QPen(colour, 1.0));
    painter.setBrush(colour);
    painter.drawPolygon(edge.arrow);

    // Until a new layout comes, the program may have fewer entries than the flow drawn.
    if (!edge.labelCentre || from.last >= static_cast<int>(program.size())) return;
    const QString label = InterfaceText(korvel::FlowEdgeLabel(program, m_flow, flowEdge));
    if (label.isEmpty()) return;
    const QFontMetricsF metrics(painter.font());
    // The rectangle is 4 wider than the text. Its translucent white backing leaves any curve
    // beneath it faintly visible.
    QRectF place(QPointF(), QSizeF(metrics.horizontalAdvance(label) + 4, metrics.height()));
    place.moveCenter(*edge.labelCentre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRect(place);
    painter.setPen(colour);
    painter.drawText(place, Qt::AlignCenter, label);
}

void FlowPicture::paintNode(QPainter& painter, const Node& node, const korvel::Microprogram& program, const FlowMarks& marks) const
{
    if (node.block < 0) {
        painter.setBrush(Qt::white);
        if (node.pastEnd) {
            painter.setPen(QPen(kPastEndColour, 1.5, Qt::DashLine));
            painter.drawRect(node.box);
            // The inner frame, 3 units inside, makes a double border.
            painter.drawRect(node.box.adjusted(3, 3, -3, -3));
        } else {
            painter.setPen(QPen(Qt::darkGray, 1.0));
            painter.drawEllipse(node.box);
            // End names use the smaller font, and the font is set back below for the nodes that
            // follow.
            painter.setFont(m_labelFont);
        }
        painter.drawText(node.box, Qt::AlignCenter, node.name);
        painter.setFont(m_font);
        return;
    }
    const korvel::FlowBlock& block = m_flow.blocks[static_cast<std::size_t>(node.block)];
    const bool current = node.block == marks.currentBlock;
    QColor fill = Qt::white;
    // The current block's fill wins over the unreached fill.
    if (current) {
        fill = kCurrentFill;
    } else if (!block.reached) {
        fill = kUnreachedFill;
    }
    const QColor frame = block.reached ? QColor(Qt::black) : kUnreachedColour;
    painter.setPen(QPen(frame, current ? 2.0 : 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(node.box, 4, 4);
    if (node.block == marks.focusBlock) {
        painter.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The focus ring lies 3 units outside the box.
        painter.drawRoundedRect(node.box.adjusted(-3, -3, 3, 3), 6, 6);
    }

    // The inside is split in half: the entry range on top, the first comment below.
    const QRectF inside = node.box.adjusted(kPadding, kPadding / 2, -kPadding, -kPadding / 2);
    // paint has set m_font before the nodes, so these metrics, used to cut short the comment, are
    // m_font's.
    const QFontMetricsF metrics(painter.font());
    QRectF line = inside;
    line.setHeight(inside.height() / 2);
    QFont bold = m_font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(block.reached ? QColor(Qt::black) : kUnreachedColour);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, InterfaceText(korvel::BlockRange(block)));
    painter.setFont(m_font);
    const int size = static_cast<int>(program.size());
    if (const std::optional<korvel::Severity> worst = WorstOfBlock(block, size, marks)) {
        // The worst-finding mark sits at the right end of the range line.
        const QPointF centre(line.right() - kMarkRadius, line.center().y());
        painter.setPen(QPen(Qt::black, 0.8));
        painter.setBrush(SeverityColour(*worst));
        painter.drawEllipse(centre, kMarkRadius, kMarkRadius);
    }
    // The comment is read only when every entry of the block still exists in the program.
    if (block.last >= size) return;
    if (const std::optional<korvel::BlockComment> comment = korvel::FirstComment(program, block)) {
        line.moveTop(line.bottom());
        const korvel::Colour c = comment->colour;
        // The colour's lowest byte is red, the next green and the third blue.
        const QColor colour = block.reached ? QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) : kUnreachedColour;
        painter.setPen(colour);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(QString::fromStdString(comment->text), Qt::ElideRight, line.width()));
    }
}
