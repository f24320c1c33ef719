/*
 * Checks LayOutGraph and RenderGraph. LayOutGraph lays out DOT text with Graphviz and returns node
 * boxes and edge curves in points, or the Graphviz error. RenderGraph turns DOT text into bytes of
 * a named format. The first test feeds in the DOT text that WriteFlowDot makes for
 * SmallFlowProgram, so it also pins down the node names, edge ids and top-to-bottom order that
 * this text gives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "flow_programs.h"
#include "formats/flow_dot.h"
#include "graph/graph_layout.h"

namespace korvel {
namespace {

const LaidOutNode* NodeNamed(const GraphLayout& layout, const std::string& name)
{
    // Matches on the name member and gives nullptr when no node has that name.
    const auto found = std::ranges::find(layout.nodes, name, &LaidOutNode::name);
    return found == layout.nodes.end() ? nullptr : &*found;
}

TEST(GraphLayoutTest, EveryNodeGetsABoxAndEveryEdgeACurveInsideTheGraph)
{
    const Microprogram program = SmallFlowProgram();
    const ProgramFlow flow = BuildProgramFlow(program);
    const GraphLayoutResult result = LayOutGraph(WriteFlowDot(program, flow));
    ASSERT_TRUE(result.layout) << result.error;
    const GraphLayout& layout = *result.layout;

    const std::set<std::string> names{"b0", "b1", "b2", "b3", "b4", "b5", "past_end", "b5_stack"};
    ASSERT_EQ(layout.nodes.size(), names.size());
    for (const LaidOutNode& node : layout.nodes) {
        EXPECT_TRUE(names.contains(node.name)) << node.name;
        EXPECT_GT(node.width, 0);
        EXPECT_GT(node.height, 0);
        // A box may stand past the left edge or the bottom of the layout by at most half a point.
        EXPECT_GE(node.centre.x - node.width / 2, -0.5) << node.name;
        EXPECT_LE(node.centre.y + node.height / 2, layout.height + 0.5) << node.name;
    }
    // Each flow edge becomes exactly one laid-out edge.
    ASSERT_EQ(layout.edges.size(), flow.edges.size());
    for (const LaidOutEdge& edge : layout.edges) {
        // Curves are cubic Bezier point lists: a start point and then three more per segment, so
        // 4, 7, 10 points and so on.
        EXPECT_GE(edge.curve.size(), 4U) << edge.id;
        EXPECT_EQ((edge.curve.size() - 1) % 3, 0U) << edge.id;
        EXPECT_EQ(edge.id.front(), 'e');
    }
    const auto labelled = std::ranges::find(layout.edges, std::string("e3"), &LaidOutEdge::id);
    ASSERT_NE(labelled, layout.edges.end());
    EXPECT_TRUE(labelled->labelCentre) << "the call's label has a place";
    // The entry comes first, and the loop from 3 goes back up to 1, its arrow at 1.
    EXPECT_LT(NodeNamed(layout, "b0")->centre.y, NodeNamed(layout, "b1")->centre.y);
    EXPECT_LT(NodeNamed(layout, "b1")->centre.y, NodeNamed(layout, "b3")->centre.y);
    const auto loop = std::ranges::find(layout.edges, std::string("e5"), &LaidOutEdge::id);
    ASSERT_NE(loop, layout.edges.end());
    ASSERT_TRUE(loop->arrowTip);
    EXPECT_LT(std::abs(loop->arrowTip->y - NodeNamed(layout, "b1")->centre.y), std::abs(loop->arrowTip->y - NodeNamed(layout, "b3")->centre.y));
    EXPECT_GT(loop->curve.front().y, loop->curve.back().y) << "the curve runs towards its arrow";
}

TEST(GraphLayoutTest, NodesKeepTheSizesGiven)
{
    const GraphLayoutResult result = LayOutGraph("digraph { a [shape=box, width=2, height=0.5, fixedsize=true]; a -> b; }");
    ASSERT_TRUE(result.layout) << result.error;
    const LaidOutNode* a = NodeNamed(*result.layout, "a");
    ASSERT_NE(a, nullptr);
    // Graphviz sizes are given in inches at 72 points each, so 2 by 0.5 inches gives 144 by 36,
    // and fixedsize keeps it.
    EXPECT_DOUBLE_EQ(a->width, 144);
    EXPECT_DOUBLE_EQ(a->height, 36);
}

TEST(GraphLayoutTest, UnreadableTextIsRefusedWithGraphvizsWords)
{
    const GraphLayoutResult result = LayOutGraph("digraph { a -> ; }");
    // On a syntax error no layout is returned and the error text is not empty; rendering the same
    // text gives no bytes either.
    EXPECT_FALSE(result.layout);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(RenderGraph("digraph { a -> ; }", "svg").bytes);
}

TEST(GraphLayoutTest, RendersSvg)
{
    const GraphRendering svg = RenderGraph("digraph { a -> b [label=\"call\"]; }", "svg");
    ASSERT_TRUE(svg.bytes) << svg.error;
    // The edge label shows up as SVG text, between the closing bracket of one tag and the opening
    // of the next.
    EXPECT_NE(svg.bytes->find("<svg"), std::string::npos);
    EXPECT_NE(svg.bytes->find(">call<"), std::string::npos);
}

}  // namespace
}  // namespace korvel
