#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUndoStack>

#include "ui/document/program_document.h"
#include "ui/document/program_findings.h"

namespace {

korvel::CommandWord JumpWord(int type, int constant)
{
    korvel::CommandWord word = korvel::kEmptyCommandWord;
    word[8] = static_cast<std::uint8_t>(type);
    word[9] = static_cast<std::uint8_t>(constant);
    return word;
}

// 0 jumps to 2 and 2 to 4, which jumps to itself: 1 and 3 are not reached; 5 jumps past the end.
korvel::Microprogram Jumps()
{
    korvel::Microprogram program;
    for (const auto& word : {JumpWord(1, 2), JumpWord(0, 0), JumpWord(1, 4), JumpWord(0, 0), JumpWord(1, 4), JumpWord(1, 60)}) {
        program.push_back({korvel::SharedString("c"), word});
    }
    return program;
}

struct FindingsEdit {
    const char* name;
    std::function<void(ProgramDocument&)> apply;
    std::vector<std::pair<int, int>> told;  // the runs of entries told as showing other findings
};

class ProgramFindingsTest : public ::testing::TestWithParam<FindingsEdit> {};

TEST_P(ProgramFindingsTest, OnlyEntriesWhoseFindingsReadOtherwiseAreTold)
{
    ProgramDocument document;
    document.reset(Jumps(), false);
    document.setCurrentEntry(0);
    ProgramFindings findings(document);
    QSignalSpy entries(&findings, &ProgramFindings::entriesChanged);
    QSignalSpy list(&findings, &ProgramFindings::listChanged);
    const std::vector<korvel::Finding> before = findings.all();
    GetParam().apply(document);
    std::vector<std::pair<int, int>> told;
    for (const QList<QVariant>& run : entries) told.emplace_back(run.at(0).toInt(), run.at(1).toInt());
    EXPECT_EQ(told, GetParam().told);
    // The list is told of exactly when any finding differs, if only by its entry's number.
    EXPECT_EQ(list.isEmpty(), findings.all() == before);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ProgramFindingsTest,
    ::testing::Values(
        FindingsEdit{"AComment", [](ProgramDocument& d) { d.setComment(3, korvel::SharedString("other")); }, {}},
        // 1 is reached now, on the way to 2.
        FindingsEdit{"AJump", [](ProgramDocument& d) { d.setWord(0, JumpWord(1, 1)); }, {{1, 1}}},
        FindingsEdit{"TheJumpPastTheEnd", [](ProgramDocument& d) { d.setWord(5, JumpWord(1, 4)); }, {{5, 5}}},
        // The new entry at 3 is not reached; the old 3, moved to 4, is reached now by 2's jump;
        // the old 4, moved to 5, is as it was; the jump past the end, moved to 6, names the new end.
        FindingsEdit{"AnInsertedEntry", [](ProgramDocument& d) {
                         d.setCurrentEntry(3);
                         d.insertCommand();
                     }, {{3, 4}, {6, 6}}},
        // The program's end moves: the jump past it reads otherwise.
        FindingsEdit{"AnEntryAtTheEnd", [](ProgramDocument& d) { d.changeSize(7); }, {{5, 6}}}),
    [](const ::testing::TestParamInfo<FindingsEdit>& info) { return std::string(info.param.name); });

}  // namespace
