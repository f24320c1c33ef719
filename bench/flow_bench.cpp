// The program's flow: building its blocks and edges against decoding the words, and laying it
// out through Graphviz's library against one run of Graphviz's own dot on the same graph.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "formats/flow_dot.h"
#include "graph/graph_layout.h"
#include "pair_runner.h"
#include "program/program_flow.h"
#include "typical_program.h"

namespace {

korvel::Microprogram RandomProgram(int count)
{
    std::mt19937 random(2);
    korvel::Microprogram program(static_cast<std::size_t>(count));
    for (korvel::ProgramEntry& entry : program) {
        for (auto& byte : entry.word) byte = static_cast<std::uint8_t>(random());
    }
    return program;
}

void DecodeAll(const korvel::Microprogram& program)
{
    for (const korvel::ProgramEntry& entry : program) {
        const korvel::CommandFields fields = korvel::DecodeCommand(entry.word);
        asm volatile("" : : "r"(&fields) : "memory");
    }
}

PairCheck BuildCheck(const std::string& what, const korvel::Microprogram& program, double limit)
{
    return {"build the flow of " + what, "decode them", InProcess([&program] { (void)korvel::BuildProgramFlow(program); }),
            InProcess([&program] { DecodeAll(program); }), {Clock::Cpu}, limit};
}

}  // namespace

int main()
{
    PrintBenchmarkPreamble("flow_bench");
    const korvel::Microprogram typical256 = TypicalProgram(256), typical6553 = TypicalProgram(6553);
    const korvel::Microprogram random256 = RandomProgram(256), random6553 = RandomProgram(6553);

    const std::string dot = korvel::WriteFlowDot(typical256, korvel::BuildProgramFlow(typical256));
    char folder[] = "/tmp/korvel-flow-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) return 1;
    const std::string dotFile = std::string(folder) + "/flow.dot";
    std::ofstream(dotFile) << dot;

    const auto start = std::chrono::steady_clock::now();
    const korvel::GraphLayoutResult laid = korvel::LayOutGraph(dot);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!laid.layout) {
        std::fprintf(stderr, "flow_bench: %s\n", laid.error.c_str());
        return 1;
    }
    std::printf("lay out the flow of 256 typical commands (%zu nodes, %zu edges) once: %.1f ms\n", laid.layout->nodes.size(),
                laid.layout->edges.size(), seconds * 1e3);

    const bool within = RunPairChecks({
        // The flow decodes every word once, then finds the blocks, what a path from entry 0
        // reaches and each block's edges: a few decodes' worth, well under a millisecond for
        // the largest program, which the editor does after each change.
        BuildCheck("256 typical commands", typical256, 4.0),
        BuildCheck("6553 typical commands", typical6553, 6.0),
        // Random words branch to many addresses at once, most through modified bits.
        BuildCheck("256 random words", random256, 40.0),
        BuildCheck("6553 random words", random6553, 60.0),
        // The library does what dot does, from reading the text to the layout.
        {"lay out the flow of 256 typical commands", "one run of /usr/bin/dot on the same graph",
         InProcess([&dot] {
             if (!korvel::LayOutGraph(dot).layout) std::abort();
         }),
         AsProcess({"/usr/bin/dot", "-Tplain", dotFile}),
         {Clock::Wall},
         1.2,
         5},
    });
    std::remove(dotFile.c_str());
    rmdir(folder);
    return within ? 0 : 1;
}
