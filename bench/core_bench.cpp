// Loading, saving and converting the largest programs against the plain file calls and the
// copy that move the same bytes, checking the largest program and its source text both ways
// against decoding it, reading sources of long preset chains and of many errors, the start-up
// of korvel-tool info, and the memory a load and korvel-tool info take.
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "program/comment_line.h"
#include "program/program_checks.h"
#include "files/program_file.h"
#include "formats/decode_table.h"
#include "formats/source_reader.h"
#include "formats/source_writer.h"
#include "model/command_word.h"
#include "pair_runner.h"

namespace {

using namespace korvel;
namespace fs = std::filesystem;

std::vector<CommandWord> RandomWords(std::size_t count)
{
    std::mt19937 random(1);
    std::vector<CommandWord> words(count);
    for (auto& word : words) {
        for (auto& byte : word) byte = static_cast<std::uint8_t>(random());
    }
    return words;
}

// A program of random words whose comment lines are all of one length (the colour part
// included).
Microprogram ProgramWithComments(std::size_t count, std::size_t lineLength)
{
    Microprogram program;
    program.reserve(count);
    const std::string line = MakeCommentLine(std::string(lineLength - 10, 'c'), 0xFF);
    for (const auto& word : RandomWords(count)) program.push_back({SharedString(line), word});
    return program;
}

// A new-style program file whose comment lines are longer than a comment line may be: each
// is cut when loaded, and the rest of it still has to be read past.
std::string ProgramWithOverlongLines(std::size_t count, std::size_t lineLength)
{
    std::string bytes = ProgramFileBytes(ProgramWithComments(count, 12), CommentStyle::New);
    bytes.resize(kMemFileHeaderSize + count * kCommandWordSize);
    for (std::size_t i = 0; i < count; ++i) bytes += std::string(lineLength, 'x') + "\r\n";
    return bytes;
}

// A source of presets that each set one field, either each built on the one before or each
// on its own, and a command line that uses the last.
std::string PresetSource(std::size_t count, bool chained)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string base = chained && i > 0 ? "p" + std::to_string(i - 1) : "nop";
        text += ".define p" + std::to_string(i) + " " + base + " RegAddrB=" + std::to_string(i % 16) + "\n";
    }
    return text + "p" + std::to_string(count - 1) + "\n";
}

// A source of count commands that uses what a source may use: equates, presets with parameters,
// expressions over equates and labels, .org and .align, and files it includes (parts of it, each
// of about 500 commands), held in memory.
struct StructuredSource {
    std::string main;
    std::map<std::string, std::string> files;
};
StructuredSource MakeStructuredSource(std::size_t count)
{
    StructuredSource source;
    source.main = ".equ Base 3\n.equ Mask 0xF\n.equ Rounds 12\n"
                  ".define load(r, a) RegAddrB=(r)&Mask RegAddrA=a RamOp=read RamStart=Yes RegWriteLow=Yes\n"
                  ".define add(r) load(r, r+1) SEnable=Yes RSource=regs AluFunc=add\n"
                  ".define again(t) CounterCounts=Yes JumpType=repeat Constant=t\n";
    std::size_t written = 0;
    for (std::size_t part = 0; written < count; ++part) {
        const std::string name = "part" + std::to_string(part) + ".kms";
        source.main += ".include \"" + name + "\"\n";
        std::string& text = source.files[name];
        text += ".align 2\n";
        written += written % 2;
        for (std::size_t i = 0; i < 500 && written < count; ++i, ++written) {
            const std::string label = "p" + std::to_string(part) + "_" + std::to_string(i);
            switch (i % 4) {
            case 0: text += label + ": load(Base+" + std::to_string(i) + ", Base*2) ; {green} a word into a register\n"; break;
            case 1: text += "        add((" + std::to_string(i) + "<<1) % 16) ; the sum\n"; break;
            case 2: text += "        RSource=word Constant=(Rounds-1)*" + std::to_string(i % 16) + "%256 JumpType=loadcnt\n"; break;
            default: text += "        again((p" + std::to_string(part) + "_" + std::to_string(i - 3) + "+0)&0xFF) ; {red} again\n"; break;
            }
        }
    }
    return source;
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

struct Folder {
    Folder() : path(fs::temp_directory_path() / ("korvel-bench-" + std::to_string(std::random_device()())))
    {
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

// One read of the whole file into a buffer of its own, as the least a load must do.
void ReadPlainly(const fs::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    ::fstat(descriptor, &status);
    const auto size = static_cast<std::size_t>(status.st_size);
    const std::unique_ptr<char[]> buffer(new char[size]);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = ::read(descriptor, buffer.get() + got, size - got);
        if (read <= 0) break;
        got += static_cast<std::size_t>(read);
    }
    ::close(descriptor);
    if (got != size) std::abort();
}

// The same bytes written plainly with one call to a temporary file and renamed over the
// target, the file and then the folder synced: the least a save that survives a crash does.
void WritePlainly(const fs::path& folder, const std::string& bytes)
{
    const fs::path temporary = folder / "plain.tmp";
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::fsync(descriptor);
    ::close(descriptor);
    if (::rename(temporary.c_str(), (folder / "PLAIN.MEM").c_str()) != 0) std::abort();
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(descriptor);
    ::close(descriptor);
}

PairCheck LoadCheck(const std::string& what, const fs::path& path, double limit)
{
    return {"load " + what,
            "one plain read of the file",
            InProcess([path] {
                const ProgramLoadResult loaded = LoadProgramFile(path, CommentStyle::New);
                if (!loaded.ok()) std::abort();
            }),
            InProcess([path] { ReadPlainly(path); }),
            {Clock::Cpu, Clock::Wall},
            limit,
            15};
}

// Converting moves the bytes of a program file from one style to the other: one process
// reading and writing it durably, against one that only copies it durably.
PairCheck ConvertCheck(const std::string& what, const fs::path& path, const fs::path& folder)
{
    return {"korvel-tool convert " + what + ", to the new style",
            "dd conv=fsync of the same bytes",
            AsProcess({KORVEL_TOOL, "convert", path.string(), (folder / "CONVERTED.MEM").string(), "--to", "new"}),
            AsProcess({"dd", "if=" + path.string(), "of=" + (folder / "COPIED.MEM").string(), "conv=fsync", "status=none"}),
            {Clock::Cpu},
            1.5,
            15};
}

// A run of korvel-tool info on a small file is mostly the start of a process: against cat of
// the same file, which binds nothing but the C library, it shows what binding the tool costs.
PairCheck InfoStartCheck(const fs::path& path)
{
    return {"korvel-tool info, " + std::to_string(fs::file_size(path)) + "-byte file",
            "cat of the same file",
            AsProcess({KORVEL_TOOL, "info", path.string()}),
            AsProcess({"cat", path.string()}),
            {Clock::Cpu, Clock::Wall},
            1.4,
            25};
}

// Random words jump early to where the words cannot tell, which ends the search for
// unreached entries; without such jumps that search follows every entry.
Microprogram WithoutUntoldJumps(Microprogram program)
{
    for (auto& entry : program) {
        std::uint8_t& jumpType = entry.word[8];
        const int type = jumpType & 0x0F;
        if (type == 2 || type == 14 || type == 15) jumpType = static_cast<std::uint8_t>(jumpType & 0xF0);
    }
    return program;
}

// The resident memory a loaded program holds, against twice what its entries and their
// comment lines take.
bool CheckLoadMemory(const std::string& what, const fs::path& path)
{
    malloc_trim(0);
    const std::size_t before = ResidentBytes();
    const ProgramLoadResult loaded = LoadProgramFile(path, CommentStyle::New);
    malloc_trim(0);
    const std::size_t after = ResidentBytes();
    std::size_t content = loaded.program.size() * sizeof(ProgramEntry);
    for (const ProgramEntry& entry : loaded.program) content += entry.comment.size();
    return CheckMemoryGrowth("load " + what + " (" + std::to_string(fs::file_size(path)) + "-byte file)",
                             static_cast<long long>(after) - static_cast<long long>(before),
                             2 * static_cast<long long>(content));
}

// The peak resident memory of a run of korvel-tool info on the file, in bytes.
long long PeakOfInfo(const fs::path& path)
{
    rusage usage{};
    RunToEnd({KORVEL_TOOL, "info", path.string()}, usage);
    return usage.ru_maxrss * 1024LL;
}

bool CheckInfoMemory(const fs::path& small, const fs::path& large)
{
    long long smallPeak = 0, largePeak = 0;
    for (int run = 0; run < 5; ++run) {
        smallPeak = std::max(smallPeak, PeakOfInfo(small));
        largePeak = std::max(largePeak, PeakOfInfo(large));
    }
    constexpr long long kLimit = 256 * 1024;
    return CheckMemoryGrowth("korvel-tool info, " + std::to_string(fs::file_size(large)) + "-byte file against " +
                                 std::to_string(fs::file_size(small)) + "-byte file (peak)",
                             largePeak - smallPeak, kLimit);
}

}  // namespace

int main()
{
    PrintBenchmarkPreamble("core_bench");
    const Folder folder;
    const fs::path short256 = folder.path / "C256.MEM", short60 = folder.path / "C60.MEM", long4000 = folder.path / "C4000.MEM",
                   tail = folder.path / "TAIL.MEM", small = folder.path / "SMALL.MEM";
    const Microprogram largest = ProgramWithComments(kMaxProgramFileCommands, 60);
    const std::string largestBytes = ProgramFileBytes(largest, CommentStyle::New);
    WriteFile(short60, largestBytes);
    WriteFile(short256, ProgramFileBytes(ProgramWithComments(256, 60), CommentStyle::New));
    WriteFile(long4000, ProgramFileBytes(ProgramWithComments(kMaxProgramFileCommands, 4000), CommentStyle::New));
    // 256 lines of 40,000 bytes: a comment tail of 10 MB.
    WriteFile(tail, ProgramWithOverlongLines(256, 40000));
    WriteFile(small, ProgramFileBytes(ProgramWithComments(16, 20), CommentStyle::New));
    const fs::path saved = folder.path / "SAVED.MEM";
    const Microprogram checked = WithoutUntoldJumps(largest);
    const std::string largestSource = WriteProgramSource(largest);
    const std::string chainedPresets = PresetSource(10000, true), separatePresets = PresetSource(10000, false);
    const StructuredSource structured = MakeStructuredSource(6000);
    const SourceLoader inMemory = [&structured](const std::string& path) {
        SourceFileText read;
        read.text = structured.files.at(path);
        return read;
    };
    const SourceReadResult structuredRead = ReadProgramSource(structured.main, "main.kms", inMemory);
    if (!structuredRead.ok() || structuredRead.program.size() < 6000) std::abort();
    // The same program written out flat: a line per command, its fields by name and number.
    const std::string flatSource = WriteProgramSource(structuredRead.program);
    std::string refusedLine, refusedLines;
    for (int i = 0; i < 100000; ++i) refusedLine += "Foo=1 ";
    for (int i = 0; i < 100000; ++i) refusedLines += "Foo=1\n";

    const bool timesOk = RunPairChecks({
        // A plain read of a file in the page cache costs about 3 ns a line of 60 bytes, less than
        // the loader can spend on finding a line and making its entry; and a load looks at the
        // file and the comment file beside it before it reads. Where lines are short or few,
        // that is what the limits allow for.
        LoadCheck("256 commands, 60-byte comment lines", short256, 3.0),
        LoadCheck("6553 commands, 60-byte comment lines", short60, 8.0),
        LoadCheck("6553 commands, 4000-byte comment lines", long4000, 2.0),
        LoadCheck("256 commands, a 10 MB comment tail", tail, 2.0),
        {"save 6553 commands, 60-byte comment lines",
         "one plain write of its bytes to a temporary file, a rename and the syncs",
         InProcess([&] {
             if (!SaveProgramFile(saved, largest, CommentStyle::New).ok()) std::abort();
         }),
         InProcess([&] { WritePlainly(folder.path, largestBytes); }),
         {Clock::Cpu},
         1.5,
         // A sync takes more or less time from one run to the next: more pairs for a steady median.
         15},
        ConvertCheck("6553 commands, 60-byte comment lines", short60, folder.path),
        InfoStartCheck(small),
        // The editor checks the program after every change.
        {"check 6553 commands",
         "decode every word once",
         InProcess([&] { (void)CheckProgram(checked); }),
         InProcess([&] {
             for (const auto& entry : checked) (void)DecodeCommand(entry.word);
         }),
         {Clock::Cpu},
         10.0},
        // Source text is another text of the decoded program, one way and the other.
        {"disasm 6553 commands",
         "decode them as korvel-tool decode prints them",
         InProcess([&] { (void)WriteProgramSource(largest); }),
         InProcess([&] { (void)DecodeTableText(largest); }),
         {Clock::Cpu},
         3.0},
        {"asm 6553 commands",
         "decode them as korvel-tool decode prints them",
         InProcess([&] {
             if (!ReadProgramSource(largestSource).ok()) std::abort();
         }),
         InProcess([&] { (void)DecodeTableText(largest); }),
         {Clock::Cpu},
         3.0},
        // A preset hands its fields on whole, however long the chain that made it.
        {"asm 10000 presets, each built on the one before",
         "asm 10000 presets, each on its own",
         InProcess([&] { (void)ReadProgramSource(chainedPresets); }),
         InProcess([&] { (void)ReadProgramSource(separatePresets); }),
         {Clock::Cpu},
         2.0},
        // Names, expressions, presets with parameters and includes cost little beyond the fields.
        {"asm 6000 commands with equates, expressions, presets with parameters and includes",
         "asm the same program written out flat",
         InProcess([&] {
             if (ReadProgramSource(structured.main, "main.kms", inMemory).program != structuredRead.program) std::abort();
         }),
         InProcess([&] {
             if (ReadProgramSource(flatSource).program != structuredRead.program) std::abort();
         }),
         {Clock::Cpu},
         2.0},
        // The errors stop at a hundred, wherever they lie.
        {"asm 100000 refused fields on one line",
         "the same on lines of their own",
         InProcess([&] { (void)ReadProgramSource(refusedLine); }),
         InProcess([&] { (void)ReadProgramSource(refusedLines); }),
         {Clock::Cpu},
         2.0},
    });
    const bool memoryOk = CheckLoadMemory("6553 commands, 60-byte comment lines", short60) &
                          CheckLoadMemory("256 commands, a 10 MB comment tail", tail) & CheckInfoMemory(small, tail);
    return timesOk && memoryOk ? 0 : 1;
}
