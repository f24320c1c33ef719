#pragma once

#include <array>
#include <random>

#include "program/microprogram.h"

// A program as people write them, for the flow's benchmarks: random operations, most commands
// continuing, the rest jumping, calling, returning and looping near where they stand, without
// modified addresses. Random words jump everywhere, most through modified bits to many
// addresses at once, which no program does.
inline korvel::Microprogram TypicalProgram(int count, unsigned seed = 1)
{
    // Jump types, each as often as it stands here.
    static constexpr std::array<std::uint8_t, 50> kTypes{
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        8, 8, 8, 8, 8, 8, 1, 1, 1, 3, 3, 4, 4, 13, 13, 6, 6, 9, 10, 12};
    std::mt19937 random(seed);
    korvel::Microprogram program;
    program.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        korvel::CommandWord word{};
        for (std::size_t byte = 0; byte < 8; ++byte) word[byte] = static_cast<std::uint8_t>(random());
        word[8] = kTypes[random() % kTypes.size()];
        const int near = i % 256 + static_cast<int>(random() % 25) - 12;
        word[9] = static_cast<std::uint8_t>(std::clamp(near, 0, 255));
        program.push_back({korvel::SharedString(), word});
    }
    return program;
}
