#pragma once

// The 32-byte steps of the line-break search, built for processors that have them and only
// called where the processor says so. Their file is compiled for those processors alone and so
// holds nothing but this function: no code of it may stand in for code that others call.
#if defined(KORVEL_WIDE_STEPS)

#include <cstddef>
#include <cstdint>

namespace korvel {

std::uint64_t MarkBreakCandidatesWide(const char* p, std::size_t blocks, std::uint64_t* bits) noexcept;

}  // namespace korvel

#endif
