#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvel {

// Bytes that may end a line of a comment block (CR, LF) or the block itself (NUL) are all
// below 14: one comparison finds them among the bytes, and a look at each found byte tells.
inline constexpr std::size_t kBreakCandidateSpan = 64;

// A bit for every byte below 14 in the 64 bytes at p.
[[nodiscard]] inline std::uint64_t BreakCandidatesAt(const char* p) noexcept
{
#if defined(__SSE2__)
    const __m128i highestControl = _mm_set1_epi8(13);
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
        const auto low = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(chunk, highestControl), chunk)));
        bits |= std::uint64_t{low} << (16 * part);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kBreakCandidateSpan; ++i) {
        if (static_cast<unsigned char>(p[i]) < 14) bits |= std::uint64_t{1} << i;
    }
    return bits;
#endif
}

// The same for each of the given number of 64-byte blocks from p, into bits: wider steps
// where the processor has them. Gives all the bits together, zero when no block has any.
std::uint64_t MarkBreakCandidates(const char* p, std::size_t blocks, std::uint64_t* bits) noexcept;

// The same for the bytes from p to end, fewer than 64 of them.
[[nodiscard]] inline std::uint64_t BreakCandidatesBefore(const char* p, const char* end) noexcept
{
    char padded[kBreakCandidateSpan];
    std::memset(padded, ' ', sizeof padded);
    std::memcpy(padded, p, static_cast<std::size_t>(end - p));
    return BreakCandidatesAt(padded);
}

}  // namespace korvel
