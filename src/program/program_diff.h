#pragma once

#include <string>
#include <vector>

#include "program/microprogram.h"

namespace korvel {

// One way in which an entry of program A differs from the entry at the same address in B.
// The field is a full-view column name, "Hex" for the word's bytes, "Comment" or
// "CommentColour", or "Present" for an entry that only one program has; the values are the
// texts the editor shows (UTF-8), "yes" and "no" for presence.
struct Difference {
    int entry = 0;
    std::string field;
    std::string inA;
    std::string inB;
    friend bool operator==(const Difference&, const Difference&) = default;
};

enum class CommentComparison { Compare, Ignore };

// The differences by address, and within an entry in column order: the fields whose texts
// differ, then the bytes whenever the words differ (two words may differ only in bits that no
// field shows), then the comment's text and colour as the list draws them.
[[nodiscard]] std::vector<Difference> ComparePrograms(const Microprogram& a, const Microprogram& b,
                                                      CommentComparison comments = CommentComparison::Compare);

}  // namespace korvel
