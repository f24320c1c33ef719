#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "files/program_file.h"
#include "formats/source_reader.h"
#include "formats/source_writer.h"
#include "fuzz_check.h"
#include "program/comment_line.h"

namespace {

// A program made of the bytes: each entry a word of ten bytes, then a comment of a length
// byte's worth of bytes (CR, LF and NUL, which no comment line holds, become blanks) with a
// colour part made as the editor makes it, none, or bytes as they are.
korvel::Microprogram ProgramOf(std::string_view bytes)
{
    korvel::Microprogram program;
    std::size_t pos = 0;
    const auto next = [&]() -> std::uint8_t { return pos < bytes.size() ? static_cast<std::uint8_t>(bytes[pos++]) : 0; };
    while (pos < bytes.size()) {
        korvel::ProgramEntry entry;
        for (auto& byte : entry.word) byte = next();
        const std::uint8_t length = next();
        const std::uint8_t form = next();
        std::string text;
        for (int i = 0; i < length && pos < bytes.size(); ++i) {
            const char c = static_cast<char>(next());
            text += c == '\r' || c == '\n' || c == '\0' ? ' ' : c;
        }
        if (form % 3 == 1) {
            korvel::Colour colour = 0;
            for (int i = 0; i < 4; ++i) colour = colour << 8 | next();
            text = korvel::MakeCommentLine(text, form & 0x80 ? colour : colour & 0xFFFFFF);
        }
        entry.comment = korvel::SharedString(text);
        program.push_back(std::move(entry));
    }
    return program;
}

// The files of a source: the bytes up to the first NUL are main.kms, each part after a NUL the
// next of 1.kms, 2.kms ... that main.kms and the others may include.
korvel::SourceLoader FilesOf(std::string_view bytes, std::string_view& main)
{
    std::map<std::string, std::string> files;
    std::size_t end = std::min(bytes.find('\0'), bytes.size());
    main = bytes.substr(0, end);
    for (int number = 1; end < bytes.size(); ++number) {
        const std::size_t start = end + 1;
        end = std::min(bytes.find('\0', start), bytes.size());
        files.emplace(std::to_string(number) + ".kms", std::string(bytes.substr(start, end - start)));
    }
    return [files = std::move(files)](const std::string& path) {
        korvel::SourceFileText read;
        if (const auto found = files.find(path); found != files.end()) {
            read.text = found->second;
        } else {
            read.error = korvel::Phrase("No such file.");
        }
        return read;
    };
}

}  // namespace

// Programs written as source read back byte for byte, and a source (with expressions, equates,
// presets with parameters, .org and files it includes from memory) that reads writes back to a
// text that reads the same and writes itself again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        const korvel::Microprogram program = ProgramOf(rest);
        const std::string source = korvel::WriteProgramSource(program);
        const korvel::SourceReadResult read = korvel::ReadProgramSource(source);
        FUZZ_CHECK(read.messages.empty());
        FUZZ_CHECK(read.program == program);
        FUZZ_CHECK(korvel::ProgramFileBytes(read.program, korvel::CommentStyle::New) ==
                   korvel::ProgramFileBytes(program, korvel::CommentStyle::New));
        return 0;
    }
    std::string_view main;
    const korvel::SourceLoader files = FilesOf(rest, main);
    const korvel::SourceReadResult read = korvel::ReadProgramSource(main, "main.kms", files);
    FUZZ_CHECK(static_cast<std::size_t>(std::count_if(read.messages.begin(), read.messages.end(), [](const korvel::SourceMessage& m) {
                   return !m.warning;
               })) <= korvel::kMaxSourceErrors + 1);
    for (const korvel::SourceMessage& message : read.messages) {
        FUZZ_CHECK(message.line >= 1 && message.column >= 1);
        FUZZ_CHECK(message.file.empty() == message.includedFrom.empty());
        FUZZ_CHECK(message.includedFrom.size() <= static_cast<std::size_t>(korvel::kMaxIncludeDepth) + 1);
    }
    if (!read.ok()) {
        FUZZ_CHECK(read.program.empty());
        return 0;
    }
    const std::string source = korvel::WriteProgramSource(read.program);
    const korvel::SourceReadResult again = korvel::ReadProgramSource(source);
    FUZZ_CHECK(again.messages.empty() && again.program == read.program);
    FUZZ_CHECK(korvel::WriteProgramSource(again.program) == source);
    return 0;
}
