#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "program/comment_line.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "comment_block_oracle.h"
#include "fuzz_check.h"

// The bytes go through the file-reading functions as real files: a program file and, when
// asked for, a comment file beside it. Whatever the files hold, the reads give exactly what
// the same bytes give read in memory, however much (or little) of the files they read, and
// what a plain model of the format gives.
//
// Input: one byte of choices (bit 0: a comment file beside the program; bit 1: new style),
// two bytes of the program file's length (little-endian, cut to what there is), the program
// file, and the rest as the comment file.
namespace {

class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvel-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

void write(const std::filesystem::path& path, std::string_view bytes)
{
    // A new file each time: cutting a file short and writing it again makes some file systems
    // write it out at once, which is slow.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(file.good());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Folder folder;
    if (size < 3) return 0;
    const unsigned choices = data[0];
    const std::size_t told = static_cast<std::size_t>(data[1] | data[2] << 8);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::string_view programBytes = rest.substr(0, told);
    const std::string_view commentBytes = rest.substr(programBytes.size());
    const bool commentFile = (choices & 1) != 0;
    const auto style = (choices & 2) != 0 ? korvel::CommentStyle::New : korvel::CommentStyle::Old;

    const auto program = folder.path / "P.MEM";
    const auto comments = folder.path / "P.RML";
    write(program, programBytes);
    std::error_code ignored;
    std::filesystem::remove(comments, ignored);
    if (commentFile) write(comments, commentBytes);

    // The program, as its reader reads the files and as it reads the same bytes in memory.
    const korvel::ProgramLoadResult loaded = korvel::LoadProgramFile(program, style);
    const korvel::ProgramLoadResult read =
        korvel::ReadProgramBytes(programBytes, commentFile ? std::optional(commentBytes) : std::nullopt, style);
    FUZZ_CHECK(loaded.error == read.error);
    FUZZ_CHECK(loaded.program == read.program);
    FUZZ_CHECK(loaded.modified == read.modified);
    if (loaded.ok()) {
        // And as a plain model of the format says: the records the header counts, then line i
        // of the comment block (the tail, or the comment file) as the comment of entry i.
        const std::size_t count = korvel::ParseMemFileHeader(programBytes).payloadSize / korvel::kCommandWordSize;
        const std::size_t tailStart = korvel::kMemFileHeaderSize + count * korvel::kCommandWordSize;
        FUZZ_CHECK(loaded.program.size() == count && programBytes.size() >= tailStart);
        const bool fromTail = style == korvel::CommentStyle::New && !commentFile;
        const std::string_view block = fromTail ? programBytes.substr(tailStart) : commentFile ? commentBytes : "";
        const std::vector<std::string> lines = korvel::SplitCommentBlock(block);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view word(programBytes.data() + korvel::kMemFileHeaderSize + i * korvel::kCommandWordSize,
                                        korvel::kCommandWordSize);
            FUZZ_CHECK(std::equal(word.begin(), word.end(), loaded.program[i].word.begin(),
                                  [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
            FUZZ_CHECK(loaded.program[i].comment == (i < lines.size() ? std::string_view(lines[i]) : std::string_view()));
        }
        FUZZ_CHECK(loaded.modified == (!fromTail && style == korvel::CommentStyle::New));
    }

    // The same file as a data image.
    const korvel::DataLoadResult dataLoaded = korvel::LoadDataFile(program);
    const korvel::DataLoadResult dataRead = korvel::ReadDataImage(programBytes);
    FUZZ_CHECK(dataLoaded.error == dataRead.error);
    FUZZ_CHECK(dataLoaded.image == dataRead.image);

    // The header alone, as korvel-tool info reads it.
    korvel::InputFile file(program);
    std::string header;
    file.readInto(header, korvel::kMemFileHeaderSize);
    FUZZ_CHECK(file.ok());
    FUZZ_CHECK(header == programBytes.substr(0, korvel::kMemFileHeaderSize));
    FUZZ_CHECK(file.size() == programBytes.size());
    return 0;
}
