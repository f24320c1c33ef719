/*
 * Checks the text form of a microprogram from both sides: WriteProgramSource and ReadProgramSource
 * must round-trip words and comments. The reader's fields, comment colours, labels, presets,
 * equates, expressions and .org, .align, .size and .include directives must give the expected
 * words, or the expected message at its line and column. Small helpers turn a read into what a
 * case compares: RoundTrip writes and reads back and fails on any message; FieldValueOfLine and
 * FirstValue reduce a one-command source to a field value or its first error; MemoryFiles hands
 * .include a map of file texts. Each test builds its own sources, so none depends on another's
 * state or order.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/source_comment.h"
#include "formats/source_excerpt.h"
#include "formats/source_fields.h"
#include "formats/source_listing.h"
#include "formats/source_reader.h"
#include "formats/source_syntax.h"
#include "formats/source_writer.h"
#include "files/program_file.h"
#include "program/code_page.h"
#include "program/comment_line.h"

namespace korvel {
namespace {

// Pairs a command word with its comment wrapped in a SharedString; leaving the comment out gives
// an entry whose comment is empty, which most cases need.
ProgramEntry Entry(const CommandWord& word, std::string comment = {})
{
    return {SharedString(comment), word};
}

// The program read back from its own source, which must read without a message.
Microprogram RoundTrip(const Microprogram& program)
{
    const std::string source = WriteProgramSource(program);
    const SourceReadResult read = ReadProgramSource(source);
    // Every message, warnings too, is a non-fatal failure printed with the whole written source,
    // so text the reader questions is shown; the read program is still returned, so the caller's
    // equality check runs as well.
    for (const SourceMessage& message : read.messages) ADD_FAILURE() << DescribeSourceMessage("source", message).text() << "\n" << source;
    return read.program;
}

// The value of the field that the line "Field=TOKEN" gives; nothing when the line is refused.
std::optional<std::uint8_t> FieldValueOfLine(const SourceField& field, const std::string& token)
{
    // A one-line source holding this field alone, so every other field keeps the value the empty
    // command gives it and only this field is checked.
    const SourceReadResult read = ReadProgramSource(std::string(field.name) + "=" + token + "\n");
    // Any error refuses the line; a warning alone would not, since ok() stays true with warnings.
    if (!read.ok()) return std::nullopt;
    // Decodes the single command and asks the field for its value, so the answer is what the
    // reader stored in the word, not what it parsed.
    return field.get(DecodeCommand(read.program.at(0).word));
}

TEST(SourceFieldsTest, EveryValueOfEveryFieldReadsBackFromTheTextWrittenForIt)
{
    // The count of fields is pinned, so adding or dropping one in SourceFields fails here until
    // the count is brought up to date.
    ASSERT_EQ(SourceFields().size(), 41U);
    for (const SourceField& field : SourceFields()) {
        // The lookup by name must hand back the table entry itself, compared by address.
        EXPECT_EQ(FindSourceField(field.name), &field);
        // Value numbers run from 0 to valueCount - 1; each is read both from the text the writer
        // gives it and as a plain decimal number, and both must give the same value.
        for (int value = 0; value < field.valueCount; ++value) {
            const auto v = static_cast<std::uint8_t>(value);
            EXPECT_EQ(FieldValueOfLine(field, SourceValueText(field, v)), v) << field.name << " " << value;
            // A bare number is the value's number, whatever text another value has.
            EXPECT_EQ(FieldValueOfLine(field, std::to_string(value)), v) << field.name << " " << value;
        }
        // valueCount itself is one past the range and must be refused, as RegAddrA=16 is for a
        // field of 16 values in the error table below.
        EXPECT_FALSE(FieldValueOfLine(field, std::to_string(field.valueCount)).has_value()) << field.name;
    }
}

TEST(SourceFieldsTest, ANumberIsItsValueAndATextThatReadsAsANumberIsQuoted)
{
    const SourceField& aluFunc = *FindSourceField("AluFunc");
    const SourceField& carryFlag = *FindSourceField("CarryFlagSel");
    const SourceField& shiftIn = *FindSourceField("shiftin");
    // Each case reads one token as ReadSourceValue sees it: quoted says whether it stood in
    // quotes, and an empty value means the token is refused.
    const struct {
        const SourceField* field;
        const char* token;
        bool quoted;
        std::optional<std::uint8_t> value;
    } cases[] = {
        {&aluFunc, "1", false, 1},     {&aluFunc, "0x1", false, 1},  {&aluFunc, "1", true, 7},   {&carryFlag, "0", false, 0},
        {&carryFlag, "1", false, 1},   {&carryFlag, "0", true, 4},   {&carryFlag, "1", true, 6}, {&shiftIn, "0", true, 0},
        {&aluFunc, "a XOR b", false, 4}, {&aluFunc, "8", false, {}}, {&aluFunc, "9", true, {}},  {&aluFunc, "one", true, 7},
        {FindSourceField("JumpType"), "CALL", false, 3},             {FindSourceField("Shifter"), "Сдвиг влево", true, 1},
        {FindSourceField("Constant"), "0xFF", false, 255},           {FindSourceField("Constant"), "256", false, {}},
        {FindSourceField("Constant"), "007", false, 7},
    };
    // Traced: AluFunc "1" unquoted is the number 1, but quoted it is matched as a text and gives
    // 7, as quoted "one" does; "8" is past AluFunc's range and quoted "9" matches no text. For
    // CarryFlagSel the bare digits are values 0 and 1, while quoted "0" and "1" are the texts of 4
    // and 6. Constant takes hex up to 0xFF, refuses 256, and reads "007" as decimal 7.
    for (const auto& c : cases) {
        EXPECT_EQ(ReadSourceValue(*c.field, c.token, c.quoted), c.value) << c.field->name << " " << c.token << " " << c.quoted;
    }
    // The writer quotes a text that reads as a number, and writes a repeated text's later value
    // and a number's own text as the number.
    EXPECT_EQ(SourceValueText(carryFlag, 4), "\"0\"");
    EXPECT_EQ(SourceValueText(shiftIn, 4), "4");
    EXPECT_EQ(SourceValueText(*FindSourceField("Constant"), 5), "5");
    // AluFunc's value 7 is written as its text "one", not as the quoted "1" that also reads as 7.
    EXPECT_EQ(SourceValueText(aluFunc, 7), "one");
}

TEST(SourceTextTest, EveryWordComesBackByteForByte)
{
    Microprogram program;
    // Three fixed words first: the empty command word, a word of all zero bits and a word of all
    // one bits.
    program.push_back(Entry(kEmptyCommandWord));
    program.push_back(Entry(CommandWord{}));
    CommandWord all{};
    all.fill(0xFF);
    program.push_back(Entry(all));
    // Each bit alone, over the empty word and over nothing.
    for (std::size_t byte = 0; byte < 10; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            CommandWord word = kEmptyCommandWord;
            // XOR flips this one bit of the empty word, so each bit is seen both changed from the
            // empty word's pattern and set alone on zeros.
            word[byte] = static_cast<std::uint8_t>(word[byte] ^ 1U << bit);
            program.push_back(Entry(word));
            CommandWord alone{};
            alone[byte] = static_cast<std::uint8_t>(1U << bit);
            program.push_back(Entry(alone));
        }
    }
    // A fixed seed keeps the random words the same on every run; 3 fixed words and 160 single-bit
    // words leave 1,837 random words to reach 2,000.
    std::mt19937 random(80);
    while (program.size() < 2000) {
        CommandWord word;
        // The cast keeps only the low 8 bits of each 32-bit draw.
        for (auto& byte : word) byte = static_cast<std::uint8_t>(random());
        program.push_back(Entry(word));
    }
    // Each entry is compared, so a single bit lost or gained by writing and reading back fails the
    // round trip.
    EXPECT_EQ(RoundTrip(program), program);
}

TEST(SourceTextTest, CommentsComeBackWithTheirTextAndColour)
{
    std::string everyByte;
    // Bytes 1 to 255 but CR and LF; NUL, CR and LF can not stand in a comment, as the error table
    // shows, so every other byte must survive the writer's escaping.
    for (int c = 1; c < 256; ++c) {
        if (c != '\r' && c != '\n') everyByte += static_cast<char>(c);
    }
    // Plain text and every byte; coloured lines, one with empty text, one past 24 bits and one
    // with braces as text; blanks at both ends; text that looks like escapes; hand-made 0x7F marks
    // with colours after them, two marks and a lone mark; and a line of the greatest length made
    // of high bytes.
    const std::vector<std::string> comments{
        "",
        "plain",
        everyByte,
        MakeCommentLine("red", 0x0000FF),
        MakeCommentLine("", 0x123456),
        MakeCommentLine("{braces} first", 0),
        MakeCommentLine("beyond 24 bits", 0x01000000),
        " leading and trailing blanks ",
        "back\\slash \\x41 and \"quotes\" ; # {",
        "made by hand\x7F$0000ff",
        "decimal colour\x7F 255",
        "two marks\x7F$000000FF\x7F$000000FF",
        "\x7F",
        std::string(kMaxCommentLineLength, '\xC0'),
    };
    Microprogram program;
    for (const std::string& comment : comments) program.push_back(Entry(kEmptyCommandWord, comment));
    EXPECT_EQ(RoundTrip(program), program);
    // Text in code page 1251 is written back as UTF-8, and the colour 0x0000FF is written by its
    // name, red.
    EXPECT_EQ(WriteSourceComment(MakeCommentLine(Utf8ToCp1251("Загрузка"), 0x0000FF)), "; {red} Загрузка");
    // 0x563412 is written #123456: the stored colour holds its bytes in the reverse of #RRGGBB
    // order, and a colour without a name is written in that form.
    EXPECT_EQ(WriteSourceComment(MakeCommentLine("x", 0x563412)), "; {#123456} x");
    EXPECT_EQ(WriteSourceComment(MakeCommentLine("", 0x0000FF)), "; {red}");
    // With no colour a leading "{" would read as one, so it is escaped as \x7B; its closing brace
    // needs no escape.
    EXPECT_EQ(WriteSourceComment("{x}"), "; \\x7Bx}");
    // After a colour, braces at the start of the text are plain and are written as they are.
    EXPECT_EQ(WriteSourceComment(MakeCommentLine("{x}", 0x0000FF)), "; {red} {x}");
    // The tab and the trailing blank are escaped, so neither stands bare in the written line.
    EXPECT_EQ(WriteSourceComment("tab\there "), "; tab\\x09here\\x20");
    // Empty braces, as sources written before said "no colour", still do.
    EXPECT_EQ(ReadProgramSource("nop ; {} {x}\n").program.at(0).comment, "{x}");
}

// A comment file as text: each line as the source writes it after "; ", an empty one empty.
TEST(SourceTextTest, CommentFileTextIsOneLinePerCommentAsTheSourceWritesIt)
{
    // Expected: the coloured line in UTF-8, an empty line for the empty comment, the escaped tab
    // line, and a bare {navy} for 0x800000 with no text; every line ends in LF, the last one too.
    const std::vector<SharedString> lines{SharedString(MakeCommentLine(Utf8ToCp1251("Загрузка"), 0x0000FF)), SharedString(),
                                          SharedString("tab\there "), SharedString(MakeCommentLine("", 0x800000))};
    EXPECT_EQ(CommentFileText(lines), "{red} Загрузка\n\ntab\\x09here\\x20\n{navy}\n");
    // No comments give empty text, not a lone line end.
    EXPECT_EQ(CommentFileText({}), "");
}

// A comment longer than a line holds is cut with a warning, its colour kept: a line with a
// colour keeps 4,085 bytes of text, one without 4,095.
TEST(SourceTextTest, ACommentTooLongIsCutWithAWarningItsColourKept)
{
    struct Case {
        std::string comment;  // after "nop ;"
        std::string line;
        bool warned;
    };
    // kMaxCommentTextLength is the text a coloured line keeps, 4,085 bytes by the comment above; a
    // line without a colour holds ten bytes more.
    const std::string a(kMaxCommentTextLength, 'a');
    // Traced: {red} with 4,085 a's fits, and one byte more is cut back with a warning. A $ colour
    // past 24 bits takes the same ten bytes. Without a colour 4,095 bytes fit and the 4,096th is
    // cut, so 5,000 a's keep 4,095. The last case has 4,090 a's and an escaped colour mark; read
    // as bytes it becomes the colour red, so its text is cut to 4,085.
    const Case cases[] = {
        {" {red} " + a, MakeCommentLine(a, 0x0000FF), false},
        {" {red} " + a + "b", MakeCommentLine(a, 0x0000FF), true},
        {" {$01000000} " + a + std::string(5, 'b'), MakeCommentLine(a, 0x01000000), true},
        {" " + a + "0123456789", a + "0123456789", false},
        {" " + a + "0123456789x", a + "0123456789", true},
        {" " + std::string(5000, 'a'), a + std::string(10, 'a'), true},
        {" " + std::string(4090, 'a') + "\\x7F$000000FF", MakeCommentLine(a, 0x0000FF), true},  // a colour written as bytes
    };
    for (const Case& c : cases) {
        const SourceReadResult read = ReadProgramSource("nop ;" + c.comment + "\n");
        ASSERT_TRUE(read.ok()) << c.comment.size();
        EXPECT_EQ(read.program.at(0).comment, c.line) << c.comment.size();
        ASSERT_EQ(read.messages.size(), c.warned ? 1U : 0U) << c.comment.size();
        if (!c.warned) continue;
        EXPECT_TRUE(read.messages[0].warning);
        // Column 6 is the first character after "nop ;", where the comment starts, not where the
        // cut falls.
        EXPECT_EQ(read.messages[0].column, 6);
        // The size told is what GetCommentText finds in the kept line: 4,085 for the coloured
        // cases and 4,095 for the others.
        EXPECT_EQ(read.messages[0].text.text(), "the comment is longer than the 4095 bytes a comment line holds, a colour's 10 included: its text is cut to " +
                                                    std::to_string(GetCommentText(c.line).size()) + " bytes");
    }
}

TEST(SourceTextTest, TheWriterNamesJumpTargetsAndTheReaderTakesAnyName)
{
    // Three empty commands; the first two get a jump below.
    Microprogram program(3, Entry(kEmptyCommandWord));
    CommandFields f = DecodeCommand(kEmptyCommandWord);
    // JumpType 1 is written jump and takes its address from the constant; 2 is the last command's
    // address, so the writer names it.
    f.JumpType = 1;
    f.Constant = 2;
    program[0].word = EncodeCommand(f);
    f.Constant = 200;  // past the end: a number
    program[1].word = EncodeCommand(f);
    // The writer labels only the command jumped to, as L and its address, writes the empty word as
    // nop, and leaves an out-of-range constant as its number.
    EXPECT_EQ(WriteProgramSource(program), "    Constant=L2 JumpType=jump\n    Constant=200 JumpType=jump\nL2: nop\n");
    EXPECT_EQ(RoundTrip(program), program);
    // The label fills in the constant alone: the unused bits given beside it stay.
    program[0].word[6] = static_cast<std::uint8_t>(program[0].word[6] | 0x80);
    EXPECT_EQ(RoundTrip(program), program);

    // A label may be used before it is defined and may stand on a line of its own, where it names
    // the next command; that line makes no command, so three commands result and far is address 2.
    const SourceReadResult read = ReadProgramSource("  JumpType=call Constant=far\n  nop\nfar:\n  nop ; here\n");
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.program.size(), 3U);
    EXPECT_EQ(DecodeCommand(read.program[0].word).Constant, 2);
    EXPECT_EQ(read.program[2].comment, "here");
}

TEST(SourceTextTest, PresetsSizeNotesAndAliasesMakeTheWordsTheyName)
{
    // A UTF-8 byte order mark and # notes are skipped, presets combine on one line, a field after
    // a preset replaces the preset's value, unused= sets bits by byte.bit, and .size pads to five
    // commands.
    const SourceReadResult read = ReadProgramSource(
        "\xEF\xBB\xBF# Reads a word from RAM into R1.\n"
        ".define load RamOp=read RamStart=Yes   # a note\n"
        ".define keep RegWriteLow=Yes\n"
        "\n"
        "load keep RegAddrB=1 ; {green} read\n"
        "load RamOp=hold\n"
        "AluFunc=\"A xor B\" Shifter=left Trig1=set unused=6.7,2.3\n"
        ".size 5\n");
    ASSERT_TRUE(read.ok()) << DescribeSourceMessage("s", read.messages.at(0)).text();
    ASSERT_EQ(read.program.size(), 5U);
    const CommandFields first = DecodeCommand(read.program[0].word);
    EXPECT_TRUE(first.RamStart && first.RegWriteLow);
    EXPECT_EQ(first.RamOp, 0);
    EXPECT_EQ(first.RegAddrB, 1);
    EXPECT_EQ(read.program[0].comment, MakeCommentLine("read", 0x008000));
    // RamOp read is 0 and hold is 1, so the second command shows RamOp=hold replacing the read
    // that the preset load gives.
    EXPECT_EQ(DecodeCommand(read.program[1].word).RamOp, 1);
    const CommandWord third = read.program[2].word;
    // The quoted "A xor B" is AluFunc 4, and Trig1=set reads as TriggerState::Checked.
    EXPECT_EQ(DecodeCommand(third).AluFunc, 4);
    EXPECT_EQ(DecodeCommand(third).Trig1, TriggerState::Checked);
    // unused=6.7,2.3 sets bit 7 of byte 6 and bit 3 of byte 2.
    EXPECT_EQ(third[6] & 0x80, 0x80);
    EXPECT_EQ(third[2] & 0x08, 0x08);
    // Commands 3 and 4 come from .size alone and equal a fresh empty entry.
    EXPECT_EQ(read.program[4], MakeEmptyEntry());
}

TEST(SourceTextTest, EveryErrorIsToldWithItsLineAndColumn)
{
    const struct {
        const char* source;
        int line;
        int column;
        const char* message;
    } cases[] = {
        {"RamOpp=read\n", 1, 1, "unknown field \"RamOpp\""},
        {"nop\nRegAddrA=16\n", 2, 10, "\"16\" is no value of RegAddrA: give one of its texts, an alias or 0 to 15"},
        {"JumpType=jump Constant=nowhere\n", 1, 24, "unknown label \"nowhere\""},
        {"a: nop\na: nop\nJumpType=jump Constant=a\n", 2, 1, "the label \"a\" is defined twice; first on line 1"},
        {"nop ; Ñ\n", 1, 7, "code page 1251 has no such character"},
        {"a: nop\nConstant=a\n", 2, 10, "Constant names the label \"a\", but JumpType 0 takes no address from the constant"},
        {"load RamOp=read\n", 1, 1, "unknown preset \"load\""},
        {"nop\nnop\n.size 1\n", 3, 1, ".size 1 is less than the 2 commands of the source"},
        {"AluFunc=\"A xor B\n", 1, 9, "the quoted value has no closing quote"},
        {"unused=6.8\n", 1, 8, "\"6.8\" is no bit of the word: give byte.bit, such as 6.7"},
        {"unused=0.0\n", 1, 8, "bit 0.0 belongs to a field of this command; set the field instead"},
        {"RamOp=read RamOp=hold\n", 1, 12, "RamOp is given twice"},
        {"; alone\n", 1, 1, "a comment needs a command before it: write nop for the empty command word"},
        {".frob 5\n", 1, 1, "unknown directive \".frob\": the directives are .align, .define, .equ, .include, .org and .size"},
        {"nop\nend:\n", 2, 1, "the label \"end\" labels no command"},
        {"nop ; {pink} x\n", 1, 8, "unknown colour \"pink\": give a colour's name, #RRGGBB or $ and eight digits"},
        {"nop ; a\\q\n", 1, 8, "a backslash in a comment starts \"\\\\\" or \"\\x\" and two hexadecimal digits"},
        {"nop read\n", 1, 5, "expected name=value, found \"read\"; presets or nop come first"},
        {"RamOp read\n", 1, 1, "the field RamOp needs \"=\" and a value"},
        {".define RamOp RamStart=Yes\n", 1, 9, "\"RamOp\" names a field or a keyword and can not name a preset"},
        {"nop ; \\x0D\n", 1, 7, "a comment can not hold CR, LF or NUL"},
        {"unused=6.7,7.0\n", 1, 12, "bit 7.0 belongs to a field of this command; set the field instead"},
        {"Constant=L0\n", 1, 10, "unknown label \"L0\""},
        {"x: y: JumpType=jump Constant=x\n", 1, 4, "a command has one label; write \"y:\" on a line of its own"},
        {"RamOp=\"\x1B[2J\xFF\" nop\n", 1, 7, "\"\\x1B[2J\\xFF\" is no value of RamOp: give one of its texts, an alias or 0 to 3"},
    };
    // Columns count from 1 at the token at fault: for a bad value the column is at the value, so
    // RegAddrA=16 puts it at 10, and for an unknown name at the name.
    for (const auto& c : cases) {
        const SourceReadResult read = ReadProgramSource(c.source);
        EXPECT_FALSE(read.ok()) << c.source;
        // A source with an error gives no program at all, not the commands read before the error.
        EXPECT_TRUE(read.program.empty()) << c.source;
        ASSERT_FALSE(read.messages.empty()) << c.source;
        // Warnings may come before the error, so the first message that is not a warning is the
        // one checked.
        const auto first = *std::find_if(read.messages.begin(), read.messages.end(), [](const SourceMessage& m) { return !m.warning; });
        EXPECT_EQ(first.text.text(), c.message) << c.source;
        EXPECT_EQ(first.line, c.line) << c.source;
        EXPECT_EQ(first.column, c.column) << c.source;
    }
}

TEST(SourceTextTest, AllErrorsAreToldAndWarningsDoNotStopTheRead)
{
    const SourceReadResult read = ReadProgramSource("Foo=1 RamOp=nothing Bar=2\nnop\nRamOp=nothing\nJumpType=jump Constant=x\n");
    ASSERT_EQ(read.messages.size(), 5U);
    EXPECT_EQ(DescribeSourceMessage("p.kms", read.messages[0]).text(), "p.kms:1:1: error: unknown field \"Foo\"");
    // Each "Foo=1 " is six characters, so RamOp's value starts at column 13 and Bar at column 21.
    EXPECT_EQ(read.messages[1].column, 13);
    EXPECT_EQ(read.messages[2].column, 21);
    EXPECT_EQ(read.messages[3].line, 3);
    EXPECT_EQ(read.messages[4].line, 4);

    // A jump to its own line uses its label, even on a line with another error.
    const SourceReadResult ownLine = ReadProgramSource("x: y: JumpType=jump Constant=x\n");
    // Only the two-labels error is told; x still labels the command, so Constant=x is no unknown
    // label.
    EXPECT_EQ(ownLine.messages.size(), 1U);

    const SourceReadResult warned = ReadProgramSource("spare: nop\n");
    // An unused label is only a warning: ok() stays true and the command is kept.
    EXPECT_TRUE(warned.ok());
    EXPECT_TRUE(warned.hasWarnings());
    EXPECT_EQ(warned.program.size(), 1U);
    EXPECT_EQ(DescribeSourceMessage("p.kms", warned.messages.at(0)).text(), "p.kms:1:1: warning: the label \"spare\" is never used");
}

TEST(SourceTextTest, PresetsBuiltOnPresetsHandOnTheirFieldsLabelsAndUnusedBits)
{
    // a sets a jump to far and bit 6.7, b builds on a, and c builds on b but gives Constant and
    // RamOp again, which replace the inherited values; far is address 2.
    const SourceReadResult read = ReadProgramSource(
        ".define a JumpType=jump Constant=far unused=6.7\n"
        ".define b a RamOp=hold\n"
        ".define c b Constant=3 RamOp=write\n"
        "b\n"
        "c\n"
        "far: b Constant=1\n");
    ASSERT_TRUE(read.ok()) << DescribeSourceMessage("s", read.messages.at(0)).text();
    const CommandFields first = DecodeCommand(read.program.at(0).word);
    EXPECT_EQ(first.JumpType, 1);
    // b alone inherits a's Constant=far, and far labels the third command, address 2.
    EXPECT_EQ(first.Constant, 2);
    EXPECT_EQ(first.RamOp, 1);
    EXPECT_EQ(read.program[0].word[6] & 0x80, 0x80);
    const CommandFields second = DecodeCommand(read.program[1].word);
    EXPECT_EQ(second.Constant, 3);
    EXPECT_EQ(second.RamOp, 2);
    // A field on the line itself beats the preset's, so far's own command has Constant 1.
    EXPECT_EQ(DecodeCommand(read.program[2].word).Constant, 1);
}

TEST(SourceTextTest, MessagesAreBoundedInNumberAndLength)
{
    // One line of 20,000 unknown fields and 20,000 lines of unknown directives both pass the limit
    // on errors.
    std::string oneLine;
    for (int i = 0; i < 20000; ++i) oneLine += "Foo=1 ";
    std::string manyLines;
    for (int i = 0; i < 20000; ++i) manyLines += ".x\n";
    for (const std::string& source : {oneLine, manyLines}) {
        const SourceReadResult read = ReadProgramSource(source);
        // Reading stops after kMaxSourceErrors errors and adds one last error that says so.
        ASSERT_EQ(read.messages.size(), kMaxSourceErrors + 1);
        EXPECT_EQ(read.messages.back().text.text(), "too many errors, stopping");
        EXPECT_FALSE(read.messages.back().warning);
    }
    EXPECT_EQ(ReadProgramSource(oneLine).messages.back().column, 601);
    EXPECT_EQ(ReadProgramSource(manyLines).messages.back().line, 101);

    // A long word is shown cut, a comment's every bad character is told.
    const SourceReadResult longWord = ReadProgramSource("RamOp=" + std::string(10000, 'x') + "\n");
    ASSERT_EQ(longWord.messages.size(), 1U);
    // The bad token is kept in the message's first argument, cut to kMaxExcerptCharacters
    // characters and an ellipsis rather than 10,000 x's.
    EXPECT_EQ(longWord.messages[0].text.args.at(0), std::string(kMaxExcerptCharacters, 'x') + "...");
    const SourceReadResult comment = ReadProgramSource("nop ; Ñ a\\q Ñ {pink}\n");
    // Each of the two Ñ and the bad escape is its own message; {pink} after text is plain text,
    // not a colour, so it gives no message.
    ASSERT_EQ(comment.messages.size(), 3U);
    EXPECT_EQ(comment.messages[0].column, 7);
    EXPECT_EQ(comment.messages[1].column, 10);
    EXPECT_EQ(comment.messages[2].column, 13);
}

// The value that a source gives the field of its first command, or the first error.
std::string FirstValue(const std::string& source, Column column)
{
    const SourceReadResult read = ReadProgramSource(source);
    for (const SourceMessage& m : read.messages) {
        // The first error, as "line:column: text", wins over any value, so error cases compare as
        // one string.
        if (!m.warning) return std::to_string(m.line) + ":" + std::to_string(m.column) + ": " + m.text.text();
    }
    // A read that succeeds with no command gives "no command".
    if (read.program.empty()) return "no command";
    const CommandFields f = DecodeCommand(read.program[0].word);
    // The field is found by its Column, so each case names which field's value to show.
    for (const SourceField& field : SourceFields()) {
        if (field.column == column) return std::to_string(field.get(f));
    }
    return "no field";
}

TEST(SourceExpressionTest, ExpressionsOverNumbersEquatesAndLabelsGiveFieldsTheirValues)
{
    const struct {
        const char* source;
        Column column;
        const char* value;
    } cases[] = {
        {"Constant=1+2*3\n", Column::Constant, "7"},
        {"Constant=(1+2)*3\n", Column::Constant, "9"},
        {"Constant=( 1 + 2 )*3\n", Column::Constant, "9"},
        {"Constant=0x10|0b11\n", Column::Constant, "19"},
        {"Constant=1<<7\n", Column::Constant, "128"},
        {"Constant=255>>4\n", Column::Constant, "15"},
        {"Constant=~0&0xF0\n", Column::Constant, "240"},
        {"Constant=0xFF^0x0F\n", Column::Constant, "240"},
        {"Constant=17%5\n", Column::Constant, "2"},
        {"Constant=-3+10\n", Column::Constant, "7"},
        {"Constant=10-3-2\n", Column::Constant, "5"},
        {"Constant=100/10/5\n", Column::Constant, "2"},
        {"Constant=1|2^3&4\n", Column::Constant, "3"},
        {"Constant=--+5\n", Column::Constant, "5"},
        {".equ N 10\nConstant=N-1 JumpType=loadcnt\n", Column::Constant, "9"},
        {".equ N 2*M # a note\n.equ M 3\nConstant=N\n", Column::Constant, "6"},
        {".equ Base 0x40\n.equ Reg Base>>4\nRegAddrB=Reg+1\n", Column::RegAddrB, "5"},
        {"loop: JumpType=jump Constant=loop+1\n", Column::Constant, "1"},
        {"JumpType=jump Constant=end-1\nnop\nend: nop\n", Column::Constant, "1"},
        {".equ Last end\nJumpType=jump Constant=Last\nend: nop\n", Column::Constant, "1"},
        {".define far Constant=N*2\n.equ N 21\nfar\n", Column::Constant, "42"},
        {".equ One 1\nRamStart=One\n", Column::RamStart, "1"},
        // A bare number is the value's number; a field's own words come before an equate's.
        {".equ read 3\nRamOp=read\n", Column::RamOp, "0"},
        {"CarryFlagSel=1\n", Column::CarryFlagSel, "1"},
        {"Constant=0b101\n", Column::Constant, "5"},
    };
    // Precedence as in C: 1|2^3&4 is 1|(2^(3&4)) = 1|2 = 3; subtraction and division go left to
    // right, 10-3-2 = 5 and 100/10/5 = 2. An equate may use one defined after it, as N is 2*M, and
    // labels give addresses, as loop+1 = 1 and end-1 = 1 with end at 2.
    for (const auto& c : cases) EXPECT_EQ(FirstValue(c.source, c.column), c.value) << c.source;
}

TEST(SourceExpressionTest, ExpressionErrorsAreToldAtTheirColumn)
{
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"Constant=256\n", "1:10: \"256\" is no value of Constant: give 0 to 255 or a label"},
        {"Constant=255+1\n", "1:10: Constant takes 0 to 255; the expression gives 256"},
        {"Constant=1-2\n", "1:10: Constant takes 0 to 255; the expression gives -1"},
        {"RegAddrB=(8 * 2)\n", "1:10: RegAddrB takes 0 to 15; the expression gives 16"},
        {"Constant=1/0\n", "1:11: division by zero"},
        {"Constant=(4 % (2-2))\n", "1:13: the remainder of a division by zero"},
        {"Constant=1<<64\n", "1:11: a shift is by 0 to 63 bits, not 64"},
        {"Constant=0x7FFFFFFFFFFFFFFF+1\n", "1:28: the value does not fit in the 64 bits an expression holds"},
        {"Constant=99999999999999999999\n", "1:10: \"99999999999999999999\" is no value of Constant: give 0 to 255 or a label"},
        {"Constant=1+99999999999999999999\n", "1:12: the number 99999999999999999999 does not fit in the 64 bits an expression holds"},
        {"Constant=(1+2\n", "1:10: the \"(\" has no closing \")\""},
        {"Constant=1+\n", "1:12: the expression ends where a number, a name or \"(\" is missing"},
        {"Constant=1)\n", "1:11: unexpected \")\" in the expression: an operator or its end comes here"},
        {"Constant=12ab+1\n", "1:10: \"12ab\" is no number: give decimal digits, 0x and hexadecimal digits or 0b and binary digits"},
        {"Constant=N+1\n", "1:10: unknown name \"N\": no parameter, label or equate has it"},
        {"RamOp=nothing\n", "1:7: \"nothing\" is no value of RamOp: give one of its texts, an alias, 0 to 3 or an equate"},
        {".equ a b\n.equ b a\nConstant=a\n", "1:6: the equate \"a\" is defined through itself"},
        {".equ a 1\n.equ a 2\n", "2:6: the equate \"a\" is defined twice; first on line 1"},
        {".equ RamOp 1\n", "1:6: \"RamOp\" names a field or a keyword and can not name an equate"},
        {".equ 1x 1\n", "1:6: .equ needs a name for the equate: a letter or \"_\", then letters, digits or \"_\""},
        {".equ N\n", "1:7: .equ needs a value after the name: a number or an expression"},
        {".equ N 1/0\n", "1:9: division by zero"},
        {"x: nop\n.equ x 1\nJumpType=jump Constant=x\n", "2:6: \"x\" names both a label and an equate; the label is on line 1"},
        {".equ x 1\nx: JumpType=jump Constant=x\n", "2:1: \"x\" names both a label and an equate; the equate is on line 1"},
        {".define big Constant=N\n.equ N 300\nbig\n", "1:22: Constant takes 0 to 255; the expression gives 300"},
    };
    // A bare number too large is refused as no value of the field, while an expression's result
    // out of range gets the range message. Operator errors point at the operator: / at column 11
    // in 1/0, and + at column 28 after the 18 characters of the hex number. An expression inside a
    // preset is told at the preset's text, column 22 of the .define.
    for (const auto& c : cases) EXPECT_EQ(FirstValue(c.source, Column::Constant), c.error) << c.source;

    // Parentheses nest only so deep; a long chain of operators or equates is no deep call.
    EXPECT_EQ(FirstValue("Constant=" + std::string(65, '(') + "1" + std::string(65, ')') + "\n", Column::Constant),
              "1:74: the expression nests parentheses more than 64 deep");
    std::string longSum = "Constant=0";
    // 100,000 additions, then 100,000 unary minuses: an even number of them leaves 1, so 1+1 = 2.
    for (int i = 0; i < 100000; ++i) longSum += "+0";
    EXPECT_EQ(FirstValue(longSum + "\n", Column::Constant), "0");
    EXPECT_EQ(FirstValue("Constant=" + std::string(100000, '-') + "1+1\n", Column::Constant), "2");
    std::string chain;
    // Each equate ei is e(i+1)+1 and e100000 is 0, so e99900 lies 100 steps above it and is 100.
    for (int i = 0; i < 100000; ++i) chain += ".equ e" + std::to_string(i) + " e" + std::to_string(i + 1) + "+1\n";
    chain += ".equ e100000 0\nConstant=e99900\n";
    EXPECT_EQ(FirstValue(chain, Column::Constant), "100");
}

TEST(SourcePresetTest, PresetsWithParametersTakeTheirArgumentsNestedAndChecked)
{
    const struct {
        const char* source;
        Column column;
        const char* value;
    } cases[] = {
        {".define load(r) RegAddrB=r RamOp=read RamStart=Yes\nload(3)\n", Column::RegAddrB, "3"},
        {".define load(r) RegAddrB=r RamOp=read RamStart=Yes\nload(3)\n", Column::RamStart, "1"},
        {".define pair(a, b) RegAddrA=a RegAddrB=b\npair(1, 2+3)\n", Column::RegAddrB, "5"},
        {".define pair(a, b) RegAddrA=a RegAddrB=b\npair( (1+1)*2 , 7 )\n", Column::RegAddrA, "4"},
        {".define load(r) RegAddrB=r\n.define load2(s) load(s*2) RamEnd=Yes\nload2(4)\n", Column::RegAddrB, "8"},
        {".define load(r) RegAddrB=r\n.define three load(3)\nthree\n", Column::RegAddrB, "3"},
        {".define load(r) RegAddrB=r\n.define load2(r) load(r+1)\n.define load3(r) load2(r+1)\nload3(1)\n", Column::RegAddrB, "3"},
        {".define go(t) JumpType=jump Constant=t\ngo(end)\nend: nop\n", Column::Constant, "1"},
        {".equ N 5\n.define n(x) Constant=x+N\nn(N)\n", Column::Constant, "10"},
        {".define none() RamEnd=Yes\nnone()\n", Column::RamEnd, "1"},
        {".define load(r) RegAddrB=r\nload(1) RegAddrB=9\n", Column::RegAddrB, "9"},
        // A parameter hides an equate of its name; an argument's names are the caller's.
        {".equ r 7\n.define load(r) RegAddrB=r\n.define load2(x) load(r)\nload2(1)\n", Column::RegAddrB, "7"},
        {".equ r 7\n.define load(r) RegAddrB=r\nload(r-1)\n", Column::RegAddrB, "6"},
    };
    // pair(1, 2+3) gives 5; load2(4) calls load(8); load3(1) passes 2, then 3; n(N) is 5+5; a
    // field after the call, as RegAddrB=9, replaces the preset's. In load2, r is no parameter, so
    // load(r) passes the equate 7, and in load(r-1) the caller's r is the equate, giving 6.
    for (const auto& c : cases) EXPECT_EQ(FirstValue(c.source, c.column), c.value) << c.source;

    const struct {
        const char* source;
        const char* error;
    } errors[] = {
        {".define load(r) RegAddrB=r\nload\n", "2:1: the preset \"load\" takes 1 arguments, not 0"},
        {".define load(r) RegAddrB=r\nload(1, 2)\n", "2:1: the preset \"load\" takes 1 arguments, not 2"},
        {".define load(r) RegAddrB=r\n.define two(x) load(x, x)\n", "2:16: the preset \"load\" takes 1 arguments, not 2"},
        {".define load(r) RegAddrB=r\nload(99)\n", "2:1: RegAddrB takes 0 to 15; the expression gives 99"},
        {".define load(r) RegAddrB=r\nnop\nload(1/0)\n", "3:7: division by zero"},
        {".define load(r) RegAddrB=r\nload(1\n", "2:5: the \"(\" has no closing \")\""},
        {".define load(r) RegAddrB=r\nload(1)x\n", "2:8: a blank must follow a preset's arguments"},
        {".define load(r) RegAddrB=q+r\nload(1)\n", "1:26: unknown name \"q\": no parameter, label or equate has it"},
        {".define load(r, r) RegAddrB=r\n", "1:17: the parameter \"r\" is given twice"},
        {".define load(r,) RegAddrB=r\n", "1:16: a preset's parameters are names in parentheses, parted by commas: .define NAME(a, b)"},
        {".define load(r RegAddrB=r\n", "1:16: a preset's parameters are names in parentheses, parted by commas: .define NAME(a, b)"},
        {".define load(r)RegAddrB=r\n", "1:16: a blank must follow a preset's parameters"},
        {"nope(1) RamOp=read\nnop\n", "1:1: unknown preset \"nope\""},
    };
    // Errors of a call are told at the call, as load(99) at 2:1, or at the argument, as 1/0 at
    // 3:7; an error in a definition's own text, as the unknown q or a wrong count of arguments, is
    // told where the definition has it. Each case fails before any value is shown.
    for (const auto& c : errors) EXPECT_EQ(FirstValue(c.source, Column::Constant), c.error) << c.source;

    // Arguments pass through at most 16 presets; a long chain of presets without parameters
    // stays linear.
    std::string deep = ".define p0(r) RegAddrB=r\n";
    // p0 to p15 make 16 presets with parameters, each passing r to the one below, so p15(4)
    // reaches the limit and still works.
    for (int i = 1; i <= 15; ++i) deep += ".define p" + std::to_string(i) + "(r) p" + std::to_string(i - 1) + "(r)\n";
    EXPECT_EQ(FirstValue(deep + "p15(4)\n", Column::RegAddrB), "4");
    EXPECT_EQ(FirstValue(deep + ".define p16(r) p15(r)\n", Column::RegAddrB), "17:16: arguments pass through more than 16 presets with parameters");
    // five has no parameters, so it does not count toward the 16.
    EXPECT_EQ(FirstValue(deep + ".define five p15(5)\nfive\n", Column::RegAddrB), "5");
    // An argument named twice at every level is worked out once.
    std::string doubled = ".define q0(r) Constant=r-r\n";
    for (int i = 1; i <= 15; ++i) doubled += ".define q" + std::to_string(i) + "(r) q" + std::to_string(i - 1) + "(r+r)\n";
    // Spelled out, each level doubles the argument, so q0 would see r 2^15 times over; r-r still
    // gives 0.
    EXPECT_EQ(FirstValue(doubled + "q15(1)\n", Column::Constant), "0");
    std::string chain = ".define c0(r) RegAddrB=r RamOp=hold\n.define d0 c0(2)\n";
    // 20,000 presets each built on the one before must resolve, and the register still comes from
    // c0(2) at the bottom.
    for (int i = 1; i < 20000; ++i) chain += ".define d" + std::to_string(i) + " d" + std::to_string(i - 1) + " RamEnd=Yes\n";
    EXPECT_EQ(FirstValue(chain + "d19999\n", Column::RegAddrB), "2");
}

TEST(SourceAddressTest, OrgAndAlignPlaceTheCommandsThatFollowAtTheirAddress)
{
    // Traced: start is 0, and here labels the command after .org Table, address 8; 8 and 9 hold
    // the two table jumps; .align 4 moves from 10 to 12, where add is; .org add+1 puts the nop at
    // 13. Addresses 1 to 7, 10 and 11 are empty fill, fourteen commands in all.
    const SourceReadResult read = ReadProgramSource(
        ".equ Table 8\n"
        "start: JumpType=jumpop\n"
        "here:\n"
        ".org Table   # the dispatch table\n"
        "       JumpType=jump Constant=add ; {green} opcode 0\n"
        "       JumpType=jump Constant=start\n"
        ".align 4\n"
        "add:   JumpType=jump Constant=here\n"
        ".org add+1\n"
        "       nop\n");
    ASSERT_TRUE(read.ok()) << DescribeSourceMessage("s", read.messages.at(0)).text();
    ASSERT_EQ(read.program.size(), 14U);
    for (const std::size_t empty : {1U, 2U, 7U, 10U, 11U}) EXPECT_EQ(read.program[empty], MakeEmptyEntry()) << empty;
    // Command 8 jumps to add, address 12.
    EXPECT_EQ(DecodeCommand(read.program[8].word).Constant, 12);
    EXPECT_EQ(read.program[8].comment, MakeCommentLine("opcode 0", 0x008000));
    EXPECT_EQ(DecodeCommand(read.program[9].word).Constant, 0);
    // The label before .org names the address after it.
    EXPECT_EQ(DecodeCommand(read.program[12].word).Constant, 8);
    EXPECT_EQ(read.program[13].word, kEmptyCommandWord);

    // nop fills 0, .align 1 stays put, .align 3 moves to 3, .org 3 at the same address is no step
    // back, and a final .org 4 pads to four commands, which the nop at 3 already made.
    EXPECT_EQ(ReadProgramSource("nop\n.align 1\n.align 3\n.org 3\nnop\n.org 4\n").program.size(), 4U);
    // A lone .org pads with empty commands up to its address: 6,553, the most a program file
    // holds.
    EXPECT_EQ(ReadProgramSource(".org 6553\n").program.size(), 6553U);

    const struct {
        const char* source;
        const char* error;
    } errors[] = {
        {"nop\nnop\n.org 1\n", "3:1: .org 1 goes back: line 2 already holds address 1"},
        {".org 4\nnop\n.org 2\n", "3:1: .org 2 goes back: line 1 already holds address 2"},
        {".org 6554\n", "1:6: .org needs an address from 0 to 6553, not 6554"},
        {".org -1\n", "1:6: .org needs an address from 0 to 6553, not -1"},
        {".org\n", "1:5: .org needs an address from 0 to 6553"},
        {".org later\nlater: nop\n", "1:6: .org needs a value that the lines before it give: a name in it is defined later or not at all"},
        {".align 0\n", "1:8: .align needs a number of commands from 1 to 6553, not 0"},
        {".org 6552\nnop\n.align 2\n", "3:1: a program file holds at most 6553 commands"},
        {".org 6553\nnop\n", "2:1: a program file holds at most 6553 commands"},
        {".org 1/0\n", "1:7: division by zero"},
    };
    // A .org may not go below an address already holding a command, must lie from 0 to 6553 and
    // may use only names defined before it; .align 2 after the command at 6,552 would need 6,554
    // commands.
    for (const auto& c : errors) EXPECT_EQ(FirstValue(c.source, Column::Constant), c.error) << c.source;
}

// Files held in memory, as .include finds them.
SourceLoader MemoryFiles(std::map<std::string, std::string> files)
{
    // The map is moved into the closure, so the loader owns its files. Paths are looked up exactly
    // as the reader hands them over, already joined to the including file's folder, as the include
    // tests show.
    return [files = std::move(files)](const std::string& path) {
        SourceFileText read;
        if (const auto found = files.find(path); found != files.end()) {
            read.text = found->second;
        } else {
            // A missing path gives this error text, which the reader puts after the file's name.
            read.error = Phrase("No such file or directory.");
        }
        return read;
    };
}

std::string Described(const SourceReadResult& read)
{
    std::string text;
    // main.kms names only messages with no file of their own; messages from included files keep
    // their own names, as the include tests show.
    for (const SourceMessage& m : read.messages) text += DescribeSourceMessage("main.kms", m).text() + "\n";
    return text;
}

TEST(SourceIncludeTest, IncludedFilesAreReadInPlaceRelativeToTheFileThatIncludesThem)
{
    // defs.kms includes regs.kms by a name relative to src/lib, not to main.kms's folder, and
    // body.kms uses both the equate R1 and the preset defined in defs.kms.
    const SourceLoader files = MemoryFiles({
        {"src/lib/defs.kms", ".equ Base 4\n.include \"regs.kms\"\n.define load(r) RegAddrB=r RamOp=read\n"},
        {"src/lib/regs.kms", ".equ R1 Base+1\n"},
        {"src/body.kms", "loop: load(R1) ; {green} from body\n       JumpType=jump Constant=loop\n"},
    });
    const SourceReadResult read = ReadProgramSource("\xEF\xBB\xBF.include \"lib/defs.kms\"  # the definitions\nnop\n.include \"body.kms\"\nnop\n",
                                                    "src/main.kms", files);
    ASSERT_TRUE(read.ok()) << Described(read);
    // Four commands: the nop at 0, the two of body.kms at 1 and 2, and the last nop at 3; the
    // .include lines make none.
    ASSERT_EQ(read.program.size(), 4U);
    EXPECT_EQ(DecodeCommand(read.program[1].word).RegAddrB, 5);
    EXPECT_EQ(read.program[1].comment, MakeCommentLine("from body", 0x008000));
    // The jump to loop has address 1, the label's place in the whole program, not in body.kms.
    EXPECT_EQ(DecodeCommand(read.program[2].word).Constant, 1);
    EXPECT_EQ(read.program[3].word, kEmptyCommandWord);

    // One file may be included twice, one after the other.
    const SourceReadResult twice = ReadProgramSource(".include \"n.kms\"\n.include \"n.kms\"\n", "main.kms", MemoryFiles({{"n.kms", "nop\n"}}));
    EXPECT_TRUE(twice.ok());
    EXPECT_EQ(twice.program.size(), 2U);
}

TEST(SourceIncludeTest, ErrorsNameTheFileTheyAreInAndWhereItIsIncluded)
{
    const SourceLoader files = MemoryFiles({
        {"a.kms", "nop\n.include \"b.kms\"\n"},
        {"b.kms", "\nRamOp=nothing\n"},
        {"self.kms", ".include \"loop.kms\"\n"},
        {"loop.kms", "  .include \"self.kms\"\n"},
        {"twice.kms", "x: nop\n"},
    });
    // The error is told in the file it is in, then one note per include, innermost first, each at
    // the .include line's own column.
    EXPECT_EQ(Described(ReadProgramSource("nop\n  .include \"a.kms\"\nnop\n", "main.kms", files)),
              "b.kms:2:7: error: \"nothing\" is no value of RamOp: give one of its texts, an alias, 0 to 3 or an equate\n"
              "a.kms:2:1: note: \"b.kms\" is included here\n"
              "main.kms:2:3: note: \"a.kms\" is included here\n");
    // A cycle is told at the include that closes it, with the whole chain from main.kms.
    EXPECT_EQ(Described(ReadProgramSource(".include \"self.kms\"\n", "main.kms", files)),
              "loop.kms:1:12: error: \"self.kms\" includes itself: main.kms -> self.kms -> loop.kms -> self.kms\n"
              "self.kms:1:1: note: \"loop.kms\" is included here\n"
              "main.kms:1:1: note: \"self.kms\" is included here\n");
    EXPECT_EQ(Described(ReadProgramSource(".include \"main.kms\"\n", "main.kms", files)),
              "main.kms:1:10: error: \"main.kms\" includes itself: main.kms -> main.kms\n");
    EXPECT_EQ(Described(ReadProgramSource(".include \"none.kms\"\n", "main.kms", files)),
              "main.kms:1:10: error: can not include \"none.kms\": No such file or directory.\n");
    // A label defined twice across files names the file of the first definition.
    EXPECT_EQ(Described(ReadProgramSource(".include \"twice.kms\"\nx: JumpType=jump Constant=x\n", "main.kms", files)),
              "main.kms:2:1: error: the label \"x\" is defined twice; first on line 1 of twice.kms\n");
    EXPECT_EQ(Described(ReadProgramSource(".include none.kms\n", "main.kms", files)),
              "main.kms:1:10: error: .include needs a file name in quotes: .include \"FILE\"\n");
    EXPECT_EQ(Described(ReadProgramSource(".include \"a.kms\"\n")),
              "main.kms:1:1: error: this source can not include files: it is not read from a file\n");

    // Includes nest only so deep.
    std::map<std::string, std::string> deep;
    // 40 files each include the next; reading stops in d31.kms, 32 includes deep, and its error
    // carries one includedFrom entry per including file: main.kms and d0 to d30.
    for (int i = 0; i < 40; ++i) deep["d" + std::to_string(i) + ".kms"] = ".include \"d" + std::to_string(i + 1) + ".kms\"\n";
    const SourceReadResult tooDeep = ReadProgramSource(".include \"d0.kms\"\n", "main.kms", MemoryFiles(deep));
    ASSERT_FALSE(tooDeep.ok());
    EXPECT_EQ(tooDeep.messages[0].text.text(), "includes nest more than 32 deep");
    EXPECT_EQ(tooDeep.messages[0].file, "d31.kms");
    EXPECT_EQ(tooDeep.messages[0].includedFrom.size(), 32U);
}

TEST(SourceListingTest, AListingGivesEachCommandItsWordAndLineThenTheNames)
{
    // N is -2+4 = 2 though the sum passes through a negative value; the included file labels go,
    // calls at(N), then .org 3 and at(go).
    const SourceReadResult read = ReadProgramSource(".equ N -2+4\n.define at(x) Constant=x\n.define stop JumpType=jump\n.include \"inc.kms\"\n",
                                                    "m.kms", MemoryFiles({{"inc.kms", "go: at(N) stop ; {red} in\n.org 3\n  at(go)  stop\n"}}));
    ASSERT_TRUE(read.ok()) << Described(read);
    ASSERT_EQ(read.origins.size(), 4U);
    EXPECT_EQ(read.origins[0].file, "inc.kms");
    EXPECT_EQ(read.origins[0].line, 1);
    EXPECT_EQ(read.origins[1].line, 0);
    // Each row gives the address, the word's bytes in hex and the file and line of its source;
    // then come the labels with their addresses, the equates in decimal and hex, and the presets
    // with their parameters and text.
    EXPECT_EQ(SourceListing(read, "m.kms"),
              "; Listing of m.kms: 4 commands\n"
              "; addr  word                           line: source\n"
              "     0  00 0C 00 00 00 00 00 48 01 02  inc.kms:1: go: at(N) stop ; {red} in\n"
              "     1  00 0C 00 00 00 00 00 48 00 00  -\n"
              "     2  00 0C 00 00 00 00 00 48 00 00  -\n"
              "     3  00 0C 00 00 00 00 00 48 01 00  inc.kms:3: at(go)  stop\n"
              "\n; Labels: 1\ngo  0\n"
              "\n; Equates: 1\nN  2  0x2\n"
              "\n; Presets: 2\nat(x)  Constant=x\nstop   JumpType=jump\n");

    // From a program: the lines that disasm writes, and the labels it makes.
    Microprogram program(2, Entry(kEmptyCommandWord));
    CommandFields f = DecodeCommand(kEmptyCommandWord);
    f.JumpType = 1;
    program[1].word = EncodeCommand(f);
    // A program with no source is listed through the writer, so the rows show its written lines,
    // and L0 is the label it makes for the jump.
    EXPECT_EQ(ProgramListing(program, "p.mem"),
              "; Listing of p.mem: 2 commands\n"
              "; addr  word                           line: source\n"
              "     0  00 0C 00 00 00 00 00 48 00 00  1: L0: nop\n"
              "     1  00 0C 00 00 00 00 00 48 01 00  2: Constant=L0 JumpType=jump\n"
              "\n; Labels: 1\nL0  0\n\n; Equates: 0\n\n; Presets: 0\n");
}

TEST(SourceTextTest, TheLargestSourceTheWriterMakesMayBeRead)
{
    // Each field at its longest text, every unused bit, and the longest label.
    std::size_t command = JumpLabel(static_cast<int>(kMaxProgramFileCommands) - 1).size() + 2;
    for (const SourceField& field : SourceFields()) {
        std::size_t longest = 0;
        for (int value = 0; value < field.valueCount; ++value) {
            longest = std::max(longest, SourceValueText(field, static_cast<std::uint8_t>(value)).size());
        }
        // Each field adds its name, its longest text and two characters for the = and the blank.
        command += field.name.size() + longest + 2;
    }
    // unused= and every bit of the word as byte.bit with a comma, four characters each.
    command += kUnusedName.size() + 1 + kCommandWordSize * 8 * 4;
    EXPECT_LE(command, kMaxWrittenCommandLength);
    // Each \x01 byte is escaped to four characters and "; " adds two, so n bytes are written as 4n
    // + 2 characters.
    EXPECT_EQ(WriteSourceComment(std::string(kMaxCommentLineLength, '\x01')).size() + 1, 4 * kMaxCommentLineLength + 3);
    EXPECT_LE(4 * kMaxCommentLineLength + 3, kMaxWrittenCommentLength);
}

}  // namespace
}  // namespace korvel
