#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "document/comment_line.h"
#include "document/program_checks.h"
#include "document/program_file.h"
#include "model/command_word.h"
#include "ratio_reporter.h"

namespace {

using namespace korvel;

std::vector<CommandWord> RandomWords(std::size_t count)
{
    std::mt19937 random(1);
    std::vector<CommandWord> words(count);
    for (auto& word : words) {
        for (auto& byte : word) byte = static_cast<std::uint8_t>(random());
    }
    return words;
}

void BM_DecodeCommand(benchmark::State& state)
{
    const auto words = RandomWords(1024);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(DecodeCommand(words[i++ & 1023]));
}
BENCHMARK(BM_DecodeCommand);

void BM_EncodeCommand(benchmark::State& state)
{
    std::vector<CommandFields> fields;
    for (const auto& word : RandomWords(1024)) fields.push_back(DecodeCommand(word));
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(EncodeCommand(fields[i++ & 1023]));
}
BENCHMARK(BM_EncodeCommand);

// The largest program a file can hold, 6553 commands, each with a 60-byte comment, in a
// folder of its own.
struct LargestProgram {
    LargestProgram()
    {
        folder = std::filesystem::temp_directory_path() / ("korvel-bench-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(folder);
        const auto words = RandomWords(kMaxProgramFileCommands);
        for (const auto& word : words) program.push_back({InlineString(MakeCommentLine(std::string(60, 'c'), 0xFF)), TMKObj{word}});
        bytes = ProgramFileBytes(program, CommentStyle::New);
        path = folder / "LARGE.MEM";
        plainPath = folder / "PLAIN.MEM";
        (void)SaveProgramFile(path, program, CommentStyle::New);
    }
    ~LargestProgram() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder, path, plainPath;
    Microprogram program;
    std::string bytes;
};

const LargestProgram& Largest()
{
    static const LargestProgram largest;
    return largest;
}

void BM_LoadLargestProgram(benchmark::State& state)
{
    const auto& largest = Largest();
    for (auto _ : state) benchmark::DoNotOptimize(LoadProgramFile(largest.path, CommentStyle::New));
}
BENCHMARK(BM_LoadLargestProgram);

// One read of the whole file into a buffer of its own.
void BM_ReadSameBytesPlainly(benchmark::State& state)
{
    const auto& largest = Largest();
    for (auto _ : state) {
        // The bytes need a place of their own, as a loaded program does.
        std::string buffer(largest.bytes.size(), '\0');
        std::FILE* file = std::fopen(largest.path.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
        std::fclose(file);
    }
}
BENCHMARK(BM_ReadSameBytesPlainly);

// The same bytes read plainly in the pieces the format is made of: the header, each command
// record, then the comment text line by line.
void BM_ReadSameBytesAsRecordsAndLines(benchmark::State& state)
{
    const auto& largest = Largest();
    for (auto _ : state) {
        std::ifstream file(largest.path, std::ios::binary);
        char header[kMemFileHeaderSize];
        file.read(header, sizeof header);
        char record[kCommandWordSize];
        for (std::size_t i = 0; i < largest.program.size(); ++i) file.read(record, sizeof record);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(file, line)) ++lines;
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReadSameBytesAsRecordsAndLines);

void BM_SaveLargestProgram(benchmark::State& state)
{
    const auto& largest = Largest();
    for (auto _ : state) benchmark::DoNotOptimize(SaveProgramFile(largest.path, largest.program, CommentStyle::New));
}
BENCHMARK(BM_SaveLargestProgram);

// The same bytes written plainly and made durable, as a save must make them (fsync).
void BM_WriteSameBytesPlainly(benchmark::State& state)
{
    const auto& largest = Largest();
    for (auto _ : state) {
        std::FILE* file = std::fopen(largest.plainPath.c_str(), "wb");
        benchmark::DoNotOptimize(std::fwrite(largest.bytes.data(), 1, largest.bytes.size(), file));
        std::fflush(file);
        ::fsync(::fileno(file));
        std::fclose(file);
    }
}
BENCHMARK(BM_WriteSameBytesPlainly);

// The largest program as the editor checks it after every change. Random words jump early
// to where the words cannot tell, which ends the search for unreached entries; in the second
// program no word does, so that search follows every entry.
Microprogram WithoutUntoldJumps(Microprogram program)
{
    for (auto& entry : program) {
        std::uint8_t& jumpType = entry.command.word[8];
        const int type = jumpType & 0x0F;
        if (type == 2 || type == 14 || type == 15) jumpType = static_cast<std::uint8_t>(jumpType & 0xF0);
    }
    return program;
}

void BM_CheckLargestProgram(benchmark::State& state)
{
    const Microprogram program = state.range(0) == 0 ? Largest().program : WithoutUntoldJumps(Largest().program);
    std::size_t findings = 0;
    for (auto _ : state) {
        const auto found = CheckProgram(program);
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["entries"] = static_cast<double>(program.size());
    state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckLargestProgram)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Decoding every word of the largest program once, the least a check of all of them costs.
void BM_DecodeLargestProgram(benchmark::State& state)
{
    const Microprogram& program = Largest().program;
    for (auto _ : state) {
        for (const auto& entry : program) benchmark::DoNotOptimize(DecodeCommand(entry.command.word));
    }
}
BENCHMARK(BM_DecodeLargestProgram)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Load and save of the largest program stay within 3 times the plain file calls; the
    // load is also compared, for information, with one read of the whole file. Checking the
    // largest program, which the editor does after every change, stays within 10 times a
    // decode of every word.
    return RunBenchmarksWithRatios(argc, argv,
                                   {{"BM_LoadLargestProgram", "BM_ReadSameBytesAsRecordsAndLines", 3.0},
                                    {"BM_SaveLargestProgram", "BM_WriteSameBytesPlainly", 3.0},
                                    {"BM_LoadLargestProgram", "BM_ReadSameBytesPlainly", 0},
                                    {"BM_CheckLargestProgram/1", "BM_DecodeLargestProgram", 10.0},
                                    {"BM_CheckLargestProgram/0", "BM_DecodeLargestProgram", 0}});
}
