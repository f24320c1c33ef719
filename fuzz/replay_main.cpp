// Replays a fuzz target over files (or every file of folders) named on the command line, or,
// without arguments, over a fixed set of generated inputs: random bytes, and memory image
// headers of both kinds with random sizes and payloads.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "files/memory_image.h"

// Defined by the fuzz target built alongside; main only drives it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void run(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// With an empty alphabet each byte is the low byte of a raw generator draw; otherwise it is picked
// from the alphabet by the draw modulo the alphabet's length.
std::string RandomBytes(std::mt19937& random, std::size_t size, std::string_view alphabet = {})
{
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = alphabet.empty() ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    std::size_t replayed = 0;
    const auto replayFile = [&replayed](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        // Reads the whole file into one string in binary mode; a file that fails to open replays
        // as empty input and still counts.
        run({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
        ++replayed;
    };
    for (int i = 1; i < argc; ++i) {
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& entry : std::filesystem::directory_iterator(argv[i])) replayFile(entry.path());
        } else {
            replayFile(argv[i]);
        }
    }
    if (argc > 1) {
        std::printf("replayed %zu files\n", replayed);
        // Status 1 when no file was replayed, as when every named folder is empty.
        return replayed > 0 ? 0 : 1;
    }

    // A fixed seed makes the generated inputs the same on every run, so a failing input comes back
    // each time.
    std::mt19937 random(2024);
    run({});
    for (int i = 0; i < 3000; ++i) {
        const std::size_t size = random() % 400;
        run(RandomBytes(random, size));
        // The same length again, but drawn only from hex digits, '$', signs, blanks, CR, LF and
        // DEL.
        run(RandomBytes(random, size, "0123456789abcdefABCDEFG$-+ \r\n\x7F"));

        // Kind 1 or 2 and a payload size below 300; the last header argument is a random byte.
        const auto kind = static_cast<korvel::MemFileKind>(1 + random() % 2);
        const auto payloadSize = static_cast<std::uint16_t>(random() % 300);
        std::string image = korvel::SerializeMemFileHeader(
            korvel::MakeMemFileHeader(kind, payloadSize, static_cast<std::uint8_t>(random())));
        // The bytes after the header are drawn apart from the header's size, so an image may be
        // short, exact or long; odd rounds use a nine-character alphabet ending in NUL, so its
        // length is given explicitly.
        run(image + RandomBytes(random, random() % 400, i % 2 ? std::string_view("ab\r\n\x7F$0F\0", 9) : std::string_view()));
    }
    std::puts("replayed");
    return 0;
}
