/*
 * Tests the Graphviz DOT writer and the reader-facing texts for the flow that BuildProgramFlow
 * derives from SmallFlowProgram. Each DOT test finds a node or an edge by a fragment of its line,
 * then checks the attributes on that one line: labels, styles, colours, direction and sizes.
 * FlowDotOptions supplies a translator for the fixed words and node sizes in pixels, which the
 * writer turns into inches.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow_programs.h"
#include "formats/flow_dot.h"
#include "formats/flow_texts.h"

namespace korvel {
namespace {

// The line of the DOT text that holds the text, or empty.
std::string LineWith(const std::string& dot, const std::string& text)
{
    // If the text is on the first line, rfind returns npos and npos + 1 wraps to 0. If no newline
    // follows, find returns npos and substr takes the rest.
    const std::size_t at = dot.find(text);
    if (at == std::string::npos) return {};
    const std::size_t start = dot.rfind('\n', at) + 1;
    return dot.substr(start, dot.find('\n', at) - start);
}

// One expected edge: the start of its DOT line up to its id, the label and style it must carry,
// and whether it is drawn as a back loop or in grey.
struct EdgeCase {
    const char* edge;
    const char* label;  // "" for none
    const char* style;  // "" for solid
    bool loop;
    bool grey;
};

TEST(FlowDotTest, EdgesAreStyledByWhatTheirBranchesDo)
{
    const Microprogram program = SmallFlowProgram();
    const std::string dot = WriteFlowDot(program, BuildProgramFlow(program));
    // e5 is block 3's jump back to block 1. It is written reversed as b1 -> b3 with dir=back, so
    // it is told apart from e1 only by its id and loop marks.
    const EdgeCase cases[] = {
        {"b0 -> b1 [id=e0", "", "", false, false},
        {"b1 -> b3 [id=e1", "Z = 0", "dashed", false, false},
        {"b1 -> b2 [id=e2", "Z = 1", "dashed", false, false},
        {"b2 -> b5 [id=e3", "call", "", false, false},
        {"b2 -> b3 [id=e4", "after the return", "dotted", false, false},
        {"b1 -> b3 [id=e5", "", "", true, false},
        {"b4 -> past_end [id=e6", "", "", false, true},
        {"b5 -> b5_stack [id=e7", "return", "", false, false},
    };
    for (const EdgeCase& c : cases) {
        const std::string line = LineWith(dot, c.edge);
        ASSERT_FALSE(line.empty()) << c.edge << " in\n" << dot;
        // Each attribute is checked both ways: present where the case expects it, absent
        // otherwise.
        EXPECT_EQ(line.find("label=") != std::string::npos, *c.label != '\0') << line;
        if (*c.label != '\0') {
            EXPECT_NE(line.find(std::string("label=\"") + c.label + '"'), std::string::npos) << line;
        }
        EXPECT_EQ(line.find("style=") != std::string::npos, *c.style != '\0') << line;
        if (*c.style != '\0') {
            EXPECT_NE(line.find(std::string("style=") + c.style), std::string::npos) << line;
        }
        EXPECT_EQ(line.find("dir=back") != std::string::npos, c.loop) << line;
        // #c0392b marks loop edges; #a0a0a0 marks the edge out of the unreachable block 4.
        EXPECT_EQ(line.find("#c0392b") != std::string::npos, c.loop) << line;
        EXPECT_EQ(line.find("#a0a0a0") != std::string::npos, c.grey) << line;
    }
}

TEST(FlowDotTest, NodesShowTheirEntriesAndFirstCommentInItsColour)
{
    const Microprogram program = SmallFlowProgram();
    const std::string dot = WriteFlowDot(program, BuildProgramFlow(program));
    // Colour 0x0000FF comes out as #ff0000, so the colour's low byte is read as red.
    EXPECT_NE(LineWith(dot, "  b0 [").find("label=<0<BR/><FONT COLOR=\"#ff0000\">Start</FONT>>"), std::string::npos) << dot;
    // The comment's markup characters are escaped, its code page 1251 read.
    EXPECT_NE(LineWith(dot, "  b2 [").find("Call &lt;sub&gt; &amp; go"), std::string::npos) << dot;
    EXPECT_NE(LineWith(dot, "  b5 [").find("Пуск"), std::string::npos) << dot;
    // Block 4 gets a fill colour because no path from block 0 reaches it.
    EXPECT_NE(LineWith(dot, "  b4 [").find("fillcolor"), std::string::npos) << "unreachable blocks are grey";
    // The past-the-end node has a double border, and the return's target node is labelled as the
    // stack's top.
    EXPECT_NE(LineWith(dot, "  past_end [").find("peripheries=2"), std::string::npos) << dot;
    EXPECT_NE(LineWith(dot, "  b5_stack [").find("label=\"the stack's top\""), std::string::npos) << dot;
}

TEST(FlowDotTest, TheEditorGivesTheLanguageAndTheNodesSizes)
{
    const Microprogram program = SmallFlowProgram();
    FlowDotOptions options;
    options.translate = [](std::string_view pattern) { return "<" + std::string(pattern) + ">"; };
    options.blockSizes.assign(6, FlowNodeSize{72, 36});
    options.endSize = {36, 18};
    const std::string dot = WriteFlowDot(program, BuildProgramFlow(program), options);
    // The translator wraps each pattern in angle brackets, so the call edge's label must come out
    // as "<call>".
    EXPECT_NE(LineWith(dot, "id=e3").find("label=\"<call>\""), std::string::npos) << dot;
    // 72 by 36 pixels become 1 by 0.5 inches, that is, 72 pixels to an inch. The end node's 36 by
    // 18 pixels become 0.5 by 0.25.
    EXPECT_NE(LineWith(dot, "  b0 [").find("width=1.0000, height=0.5000, fixedsize=true"), std::string::npos) << dot;
    EXPECT_NE(LineWith(dot, "  b5_stack [").find("width=0.5000, height=0.2500"), std::string::npos) << dot;
}

TEST(FlowTextsTest, BlocksAreNamedAndTheirEdgesToldAsAReaderSaysThem)
{
    const Microprogram program = SmallFlowProgram();
    const ProgramFlow flow = BuildProgramFlow(program);
    struct Case {
        int block;
        const char* name;
        const char* edges;
    };
    // Block 4 jumps to 200, past the six entries, so its edge goes past the end and its name says
    // it is unreachable.
    const Case cases[] = {
        {0, "0, Start", "goes to 1"},
        {1, "1", "goes to 3 when Z = 0, else to 2"},
        {2, "2, Call <sub> & go", "goes to 5 (call), after the return, to 3"},
        {4, "4, unreachable", "goes to an address past the end"},
        {5, "5, Пуск", "goes to the address on the stack (return)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlockName(program, flow, c.block).text(), c.name);
        EXPECT_EQ(DescribeBlockEdges(program, flow, c.block).text(), c.edges);
    }
    // A range from block 4 to block 7 is written with an en dash between its ends.
    EXPECT_EQ(BlockRange({4, 7, true}).text(), "4–7");
}

}  // namespace
}  // namespace korvel
