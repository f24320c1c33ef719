#include <gtest/gtest.h>

#include <map>
#include <string>

#include "program/phrases.h"

namespace korvel {
namespace {

// Says the patterns it knows in Russian and the rest as they are, as the editor's translations do.
std::string InRussian(std::string_view pattern)
{
    static const std::map<std::string, std::string, std::less<>> kRussian{
        {"Can not open \"%1\".", "Не удаётся открыть «%1»."},
        {"Line %1: %2", "Строка %1: %2"},
        {"The file does not exist.", "Файл не существует."},
        {"error", "ошибка"},
    };
    const auto found = kRussian.find(pattern);
    return found == kRussian.end() ? std::string(pattern) : found->second;
}

TEST(PhrasesTest, ArgumentsAreSaidInTheLanguageOfThePatternAndWordsAsTheyAre)
{
    const Phrase reason("Line %1: %2", {std::to_string(3), Phrase("The file does not exist.")});
    EXPECT_EQ(reason.text(), "Line 3: The file does not exist.");
    EXPECT_EQ(reason.text(InRussian), "Строка 3: Файл не существует.");

    // A path is the file's own name, even one spelt as a pattern or holding a placeholder.
    EXPECT_EQ(Phrase("Can not open \"%1\".", {std::string("The file does not exist.")}).text(InRussian),
              "Не удаётся открыть «The file does not exist.».");
    EXPECT_EQ(Phrase("Can not open \"%1\".", {std::string("%2%1")}).text(InRussian), "Не удаётся открыть «%2%1».");
    EXPECT_EQ(Phrase::Pattern(std::string_view("error")).text(InRussian), "ошибка");
}

TEST(PhrasesTest, PhrasesJoinedAreEachSaidInTheReadersLanguage)
{
    const Phrase joined = Phrase("The file does not exist.").then("\n", {"Line %1: %2", {std::to_string(4), std::string("Bad.")}});
    EXPECT_EQ(joined.text(), "The file does not exist.\nLine 4: Bad.");
    EXPECT_EQ(joined.text(InRussian), "Файл не существует.\nСтрока 4: Bad.");
    EXPECT_TRUE(Phrase().empty());
    EXPECT_FALSE(joined.empty());
}

}  // namespace
}  // namespace korvel
