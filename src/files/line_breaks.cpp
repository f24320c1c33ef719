#include "files/line_breaks.h"

#include "files/line_breaks_wide.h"

namespace korvel {
namespace {

#if defined(KORVEL_WIDE_STEPS)
// Asked while statics are made, so the processor's features are read first.
const bool kHasWideSteps = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

}  // namespace

std::uint64_t MarkBreakCandidates(const char* p, std::size_t blocks, std::uint64_t* bits) noexcept
{
#if defined(KORVEL_WIDE_STEPS)
    if (kHasWideSteps) return MarkBreakCandidatesWide(p, blocks, bits);
#endif
    std::uint64_t any = 0;
    for (std::size_t block = 0; block < blocks; ++block) {
        bits[block] = BreakCandidatesAt(p + block * kBreakCandidateSpan);
        any |= bits[block];
    }
    return any;
}

}  // namespace korvel
