#pragma once

#include <array>
#include <string_view>

#include "program/comment_line.h"

namespace korvel {

// The sixteen colours the comment colour box offers, with the names it gives them to screen
// readers and the source text uses; red in the low byte.
struct NamedColour {
    std::string_view name;
    Colour colour;
};

inline constexpr std::array<NamedColour, 16> kNamedColours{{
    {"black", 0x000000},  {"maroon", 0x000080}, {"green", 0x008000}, {"olive", 0x008080},
    {"navy", 0x800000},   {"purple", 0x800080}, {"teal", 0x808000},  {"gray", 0x808080},
    {"silver", 0xC0C0C0}, {"red", 0x0000FF},    {"lime", 0x00FF00},  {"yellow", 0x00FFFF},
    {"blue", 0xFF0000},   {"fuchsia", 0xFF00FF}, {"aqua", 0xFFFF00}, {"white", 0xFFFFFF},
}};

}  // namespace korvel
