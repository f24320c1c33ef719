/*
 * For each 64-byte block, sets bit n when byte n has an unsigned value of at most 13, comparing 32
 * bytes at a time with AVX2, and ORs all the masks into the result.
 */
#include "files/line_breaks_wide.h"

#include <immintrin.h>

namespace korvel {

std::uint64_t MarkBreakCandidatesWide(const char* p, std::size_t blocks, std::uint64_t* bits) noexcept
{
    std::uint64_t any = 0;
    const __m256i highestControl = _mm256_set1_epi8(13);
    for (std::size_t block = 0; block < blocks; ++block, p += 64) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        const auto firstLow = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(first, highestControl), first)));
        const auto secondLow = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(second, highestControl), second)));
        bits[block] = std::uint64_t{secondLow} << 32 | firstLow;
        any |= bits[block];
    }
    return any;
}

}  // namespace korvel
