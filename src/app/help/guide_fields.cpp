// Puts the table of the source text's fields into the guide's page on it at build time, from
// the table the reader and writer use, so that the guide never lists a name or an alias they
// do not know.
//
//   korvel_guide_fields PAGE OUTPUT [ru]

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "formats/source_fields.h"

namespace {

constexpr std::string_view kMark = "<!--fields-->";

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else if (c == '&') {
            escaped += "&amp;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Each field's values by number, with their texts and aliases; numbers alone where the texts
// are the numbers.
std::string FieldTable(bool russian)
{
    std::string table = "<table border=\"1\" cellpadding=\"3\">\n";
    for (const korvel::SourceField& field : korvel::SourceFields()) {
        std::string values;
        if (field.valueCount > 16) {
            values = russian ? "от 0 до 255 или метка" : "0 to 255, or a label";
        } else if (field.texts.back() == std::to_string(field.valueCount - 1)) {
            values = russian ? "от 0 до " + std::to_string(field.valueCount - 1) : "0 to " + std::to_string(field.valueCount - 1);
        } else {
            for (int value = 0; value < field.valueCount; ++value) {
                if (!values.empty()) values += ", ";
                values += std::to_string(value) + " \"" + Escaped(field.texts[static_cast<std::size_t>(value)]) + "\"";
                for (const korvel::SourceAlias& alias : field.aliases) {
                    if (alias.value == value) values += " = <code>" + std::string(alias.name) + "</code>";
                }
            }
        }
        table += "<tr><td><code>" + std::string(field.name) + "</code></td><td>" + values + "</td></tr>\n";
    }
    return table + "</table>";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvel_guide_fields PAGE OUTPUT [ru]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t mark = page.find(kMark);
    if (!in || mark == std::string::npos) {
        std::fprintf(stderr, "korvel_guide_fields: %s holds no %s\n", argv[1], kMark.data());
        return 1;
    }
    page.replace(mark, kMark.size(), FieldTable(argc > 3 && std::string_view(argv[3]) == "ru"));
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << page;
    return out ? 0 : 1;
}
