#include <map>
#include <random>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QWheelEvent>

#include "korvel_fixture.h"
#include "model/field_texts.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/field_panel.h"
#include "ui/widgets/form_font.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/combo_panel.h"
#include "ui/widgets/constant_combo_box.h"
#include "ui/widgets/number_edit.h"
#include "ui/widgets/speed_button.h"
#include "ui/widgets/trigger_button.h"
#include "ui/main/form_names.h"

namespace {

using korvel::CommandWord;

CommandWord Word(std::initializer_list<int> bytes)
{
    CommandWord word{};
    std::size_t i = 0;
    for (const int b : bytes) word[i++] = static_cast<std::uint8_t>(b);
    return word;
}

class ControlPanelTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
    }

    // A program of one entry holding the word, current and shown.
    void Hold(const CommandWord& word)
    {
        document().reset({{korvel::SharedString("c"), word}}, false);
        ASSERT_EQ(mainWindow().document().currentEntry(), 0);
    }

    ProgramDocument& document() { return mainWindow().document(); }
    CommandWord Stored() { return document().entry(0).word; }
    bool Modified() { return document().isModified(); }

    // One edit of the whole field, as a paste over it is.
    void PasteHex(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        Control<QLineEdit>(form_names::kHexField)->setFocus();
        Control<QLineEdit>(form_names::kHexField)->selectAll();
        QTest::keyClick(Control<QLineEdit>(form_names::kHexField), Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(ControlPanelTest, WithoutACurrentEntryEveryChangeIsUndone)
{
    QTest::mouseClick(Control<SpeedButton>(form_names::kRegisterWriteLow), Qt::LeftButton);
    Control<QComboBox>(form_names::kAluFunction)->setCurrentIndex(5);
    QTest::mouseClick(Control<TriggerButton>(form_names::kTrigger1), Qt::LeftButton);
    EXPECT_EQ(mainWindow().fieldPanel().word(), korvel::kEmptyCommandWord);
    EXPECT_FALSE(Control<SpeedButton>(form_names::kRegisterWriteLow)->isChecked());
    EXPECT_EQ(Control<QComboBox>(form_names::kAluFunction)->currentIndex(), 0);
    EXPECT_FALSE(Modified());
}

TEST_F(ControlPanelTest, ShowingChangesNothingAndTheFirstChangeClearsUnusedBits)
{
    const CommandWord word = Word({0x00, 0x0C, 0x08, 0, 0x10, 0, 0, 0x48, 0, 0});
    Hold(word);
    EXPECT_EQ(Stored(), word);
    EXPECT_FALSE(Modified());
    QTest::mouseClick(Control<SpeedButton>(form_names::kSignExtend), Qt::LeftButton);  // sign extension on
    EXPECT_EQ(Stored(), Word({0x00, 0x8C, 0x00, 0, 0x00, 0, 0, 0x48, 0, 0}));
    EXPECT_TRUE(Modified());
}

// The typed word goes through the controls: unused bits are dropped, and a word without a
// counter mode keeps its counter bits whichever mode the group showed before.
TEST_F(ControlPanelTest, HexFieldStoresThePanelFormOfTheTypedWord)
{
    const CommandWord panelForm = Word({0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF, 0x33, 0xDF, 0x7F, 0xFF});
    for (const char* shownBefore : {form_names::kCounterHold, form_names::kCounterLoad}) {
        Hold(korvel::kEmptyCommandWord);
        QTest::mouseClick(Control<SpeedButton>(shownBefore), Qt::LeftButton);
        PasteHex(QStringLiteral("FFFFFFFFFFFFFFFFFFFF"));
        EXPECT_EQ(Stored(), panelForm) << shownBefore;
        QTest::keyClick(Control<QLineEdit>(form_names::kHexField), Qt::Key_Return);  // the stored form shows once the typing is done
        EXPECT_EQ(Control<QLineEdit>(form_names::kHexField)->displayText(), QString::fromStdString(korvel::FormatCommandHex(panelForm)));
        EXPECT_TRUE(Modified());
    }
}

// The hex field takes only hexadecimal digits, so what it shows is what is stored (an empty
// place reads as 0), however the text arrives: typed, pasted, or set through the accessibility
// interface as test robots and some screen readers do.
TEST_F(ControlPanelTest, HexFieldTakesOnlyHexadecimalDigitsHoweverTheTextArrives)
{
    Hold(korvel::kEmptyCommandWord);
    QLineEdit& field = *Control<QLineEdit>(form_names::kHexField);
    const auto shownWord = [&field] { return korvel::ParseCommandHex(field.displayText().replace(QLatin1Char(' '), QLatin1Char('0')).toStdString()); };
    PasteHex(QStringLiteral("11G1FF"));
    EXPECT_FALSE(field.displayText().contains(QLatin1Char('G'))) << field.displayText().toStdString();
    EXPECT_EQ(Stored(), shownWord());

    // Each key is one edit; a letter that is no digit is refused, and the field keeps the
    // caret where the key left it.
    field.setCursorPosition(3);
    QTest::keyClick(&field, Qt::Key_G);
    EXPECT_EQ(field.cursorPosition(), 3);
    QTest::keyClick(&field, Qt::Key_0);
    EXPECT_EQ(field.cursorPosition(), 4);
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_EQ(Stored()[1], 0x0A);
    EXPECT_EQ(Stored(), shownWord());

    // Leaving the field, or Enter, shows the word as stored.
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.displayText(), QString::fromStdString(korvel::FormatCommandHex(Stored())));

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(accessible, nullptr);
    // Text set through the accessibility interface stores what pasting it stores.
    const QString text = QStringLiteral("0A-1B-2C-3D-4E-5F-60-71-82-93");
    accessible->setText(QAccessible::Value, text);
    const CommandWord setThroughAccessibility = Stored();
    EXPECT_EQ(setThroughAccessibility[0], 0x0A);
    PasteHex(QString(text).remove(QLatin1Char('-')));
    EXPECT_EQ(Stored(), setThroughAccessibility);
    ASSERT_NE(accessible->editableTextInterface(), nullptr);
    accessible->editableTextInterface()->replaceText(0, 2, QStringLiteral("FE"));
    EXPECT_EQ(Stored()[0], 0xFE);
}

// The field shows the stored word or the typing that is being stored, never the word the
// controls would encode: leaving it untouched keeps unused bits in view, an emptied place
// shows the 0 it stores, and a paste that is not hexadecimal is refused with a note.
TEST_F(ControlPanelTest, HexFieldShowsTheStoredWordOrTheTyping)
{
    const CommandWord unusedBits = Word({0x51, 0x24, 0x47, 0xE3, 0x40, 0, 0, 0x48, 0, 0});
    QLineEdit& field = *Control<QLineEdit>(form_names::kHexField);
    const auto shown = [&field] { return field.displayText().toStdString(); };
    const std::string stored = korvel::FormatCommandHex(unusedBits);

    Hold(unusedBits);
    ASSERT_NE(mainWindow().fieldPanel().word(), unusedBits);  // the controls cannot hold it
    QApplication::setActiveWindow(&mainWindow());
    QTest::mouseClick(&field, Qt::LeftButton);
    QTest::keyClick(&field, Qt::Key_Tab);
    EXPECT_EQ(shown(), stored);
    EXPECT_EQ(Stored(), unusedBits);
    EXPECT_FALSE(Modified());

    prompts.messages.clear();
    for (const QString& refused : {QStringLiteral("hello world"), QStringLiteral("11G1FF")}) {
        PasteHex(refused);
        EXPECT_EQ(shown(), stored) << refused.toStdString();
        EXPECT_EQ(Stored(), unusedBits);
        EXPECT_TRUE(Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage().contains(refused.left(5)));
    }
    EXPECT_FALSE(Modified());

    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.displayText(), QStringLiteral("00-00-00-00-00-00-00-00-00-00"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(shown(), korvel::FormatCommandHex(Stored()));
}

// Typing a byte digit by digit stores the word that pasting the whole text stores.
TEST_F(ControlPanelTest, EveryValueOfByteFourTypedDigitByDigitIsStoredAsPasted)
{
    Hold(korvel::kEmptyCommandWord);
    for (int value = 0; value < 256; ++value) {
        const QString digits = QString::asprintf("%02X", value);
        const QString text = QStringLiteral("00-0C-00-00-%1-00-00-48-00-00").arg(digits);
        PasteHex(QString(text).remove(QLatin1Char('-')));
        const CommandWord pasted = Stored();
        PasteHex(QStringLiteral("000C0000000000480000"));
        Control<QLineEdit>(form_names::kHexField)->setCursorPosition(12);
        QTest::keyClicks(Control<QLineEdit>(form_names::kHexField), digits);
        ASSERT_EQ(Stored(), pasted) << digits.toStdString();
        EXPECT_EQ(Control<QLineEdit>(form_names::kHexField)->displayText(), text);
    }
}

TEST_F(ControlPanelTest, CounterHoldWithDirectionBitIsStoredWithoutIt)
{
    Hold(Word({0x00, 0x0C, 0, 0, 0, 0, 0, 0xC8, 0, 0}));
    EXPECT_TRUE(Control<SpeedButton>(form_names::kCounterHold)->isChecked());
    QTest::mouseClick(Control<SpeedButton>(form_names::kInvertCondition), Qt::LeftButton);
    EXPECT_EQ(Stored()[7], 0x48);
}

// Load and hold both set is no mode: no counter button is down, the group says why, and an
// edit of another field leaves the counter bits as they are until a mode is chosen.
TEST_F(ControlPanelTest, AWordWithoutCounterModeShowsNoneAndKeepsItsCounterBits)
{
    const CommandWord noMode = Word({0x00, 0x0C, 0, 0, 0, 0, 0x20, 0xC8, 0, 0});
    const QString modeHint = Control<QGroupBox>(form_names::kCounterGroup)->statusTip();
    Hold(korvel::kEmptyCommandWord);
    QTest::mouseClick(Control<SpeedButton>(form_names::kCounterIncrement), Qt::LeftButton);  // "increment" shown before
    Hold(noMode);
    for (const char* mode : {form_names::kCounterDecrement, form_names::kCounterIncrement, form_names::kCounterHold, form_names::kCounterLoad}) {
        EXPECT_FALSE(Control<SpeedButton>(mode)->isChecked()) << mode;
    }
    EXPECT_NE(Control<QGroupBox>(form_names::kCounterGroup)->statusTip(), modeHint);
    EXPECT_EQ(Control<QGroupBox>(form_names::kCounterGroup)->accessibleDescription(), Control<QGroupBox>(form_names::kCounterGroup)->statusTip());

    QTest::mouseClick(Control<SpeedButton>(form_names::kInvertCondition), Qt::LeftButton);  // another field
    korvel::CommandFields inverted = korvel::DecodeCommand(noMode);
    inverted.CondInvert = true;
    EXPECT_EQ(Stored(), korvel::EncodeCommand(inverted));
    EXPECT_EQ(korvel::GetCounterMode(korvel::DecodeCommand(Stored())), korvel::CounterMode::NoMode);
    QTest::mouseClick(Control<SpeedButton>(form_names::kCounterHold), Qt::LeftButton);  // a mode at last
    EXPECT_EQ(korvel::GetCounterMode(korvel::DecodeCommand(Stored())), korvel::CounterMode::Hold);
    EXPECT_EQ(Control<QGroupBox>(form_names::kCounterGroup)->statusTip(), modeHint);
}

TEST_F(ControlPanelTest, AddressFromRegisterSelectsAddressEightShownByInitialConditions)
{
    Hold(korvel::kEmptyCommandWord);
    QTest::mouseClick(Control<SpeedButton>(form_names::kRegisterAFromWord), Qt::LeftButton);
    QTest::mouseClick(Control<SpeedButton>(form_names::kRegisterAFromCounter), Qt::LeftButton);
    EXPECT_EQ(korvel::DecodeCommand(Stored()).RegAddrA, 8);
    EXPECT_EQ(Control<ComboPanel>(form_names::kRegisterAPanel)->text(), QStringLiteral("08h"));
    QTest::mouseClick(Control<SpeedButton>(form_names::kInitialConditions), Qt::LeftButton);
    EXPECT_EQ(Control<ComboPanel>(form_names::kRegisterAPanel)->text(), QStringLiteral("18h"));
    EXPECT_EQ(Control<QComboBox>(form_names::kRegisterB)->itemText(0), QStringLiteral("00h"));

    QTest::mouseClick(Control<SpeedButton>(form_names::kRegisterBFromCounter), Qt::LeftButton);
    EXPECT_EQ(korvel::DecodeCommand(Stored()).RegAddrB, 8);
    EXPECT_EQ(Control<ComboPanel>(form_names::kRegisterBPanel)->text(), QStringLiteral("18h"));
}

TEST_F(ControlPanelTest, ShiftInListsMoveTogether)
{
    Hold(korvel::kEmptyCommandWord);
    Control<QComboBox>(form_names::kShiftInLeft)->setCurrentIndex(5);
    EXPECT_EQ(Control<QComboBox>(form_names::kShiftInRight)->currentIndex(), 5);
    EXPECT_EQ(korvel::DecodeCommand(Stored()).ShiftIn, 5);
    Control<QComboBox>(form_names::kShiftInRight)->setCurrentIndex(2);
    EXPECT_EQ(Control<QComboBox>(form_names::kShiftInLeft)->currentIndex(), 2);
}

TEST_F(ControlPanelTest, TriggerPressesCycleAndEachOneIsStored)
{
    Hold(korvel::kEmptyCommandWord);
    const korvel::TriggerState seen[] = {korvel::TriggerState::Checked, korvel::TriggerState::Unchecked,
                                         korvel::TriggerState::Grayed};
    for (const korvel::TriggerState state : seen) {
        document().markSaved();
        QTest::mouseClick(Control<TriggerButton>(form_names::kTrigger2), Qt::LeftButton);
        EXPECT_EQ(Control<TriggerButton>(form_names::kTrigger2)->state(), state);
        EXPECT_EQ(korvel::DecodeCommand(Stored()).Trig2, state);
        EXPECT_TRUE(Modified());
    }
}

// Every group of the panel and the hex field as the window shows them on its screen now (what
// was last painted, so a control that missed a repaint shows its old value), by designer name.
std::map<QString, QImage> PanelPictures(QWidget& window)
{
    QCoreApplication::processEvents();
    const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
    std::map<QString, QImage> pictures;
    for (QWidget* part : window.findChildren<QWidget*>()) {
        const QString name = part->objectName();
        if (part->isVisible() && (name.startsWith(QLatin1String("GroupBox")) || name == QLatin1String("MaskEdit1")))
            pictures[name] = screen.copy(QRect(part->mapTo(&window, QPoint(0, 0)), part->size()));
    }
    return pictures;
}

TEST_F(ControlPanelTest, KeysInTheListShowEachEntryAsAFreshPanelShowsIt)
{
    // Each word has a counter mode: for a word with none the panel keeps the mode it showed.
    const korvel::Microprogram program = {
        {korvel::SharedString("a"), korvel::ParseCommandHex("0A-1B-2C-3D-4E-5F-60-31-82-93")},
        {korvel::SharedString("b"), korvel::ParseCommandHex("1B-2C-3D-4E-5F-60-71-82-93-A4")},
        {korvel::SharedString("c"), korvel::ParseCommandHex("FF-FF-FF-FF-FF-FF-FF-BF-FF-FF")},
        {korvel::SharedString("d"), korvel::ParseCommandHex("5A-A5-5A-A5-5A-A5-5A-A5-5A-A5")},
    };
    const std::vector<std::pair<Qt::Key, int>> steps = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
                                                        {Qt::Key_End, 3},  {Qt::Key_Home, 0}, {Qt::Key_PageDown, 3}};
    document().reset(program, false);
    auto* list = Control<QAbstractItemView>(form_names::kCommandList);
    list->setFocus();
    std::vector<std::map<QString, QImage>> byKeys;
    for (const auto& [key, entry] : steps) {
        QTest::keyClick(list, key);
        ASSERT_EQ(document().currentEntry(), entry);
        byKeys.push_back(PanelPictures(mainWindow()));
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EndRun();
        StartRun();
        document().reset(program, false);
        document().setCurrentEntry(steps[i].second);
        ShowMainWindow();
        Control<QAbstractItemView>(form_names::kCommandList)->setFocus();
        const std::map<QString, QImage> fresh = PanelPictures(mainWindow());
        ASSERT_EQ(fresh.size(), byKeys[i].size());
        for (const auto& [name, picture] : fresh) EXPECT_TRUE(picture == byKeys[i].at(name)) << "step " << i << ": " << name.toStdString();
    }
}

TEST_F(ControlPanelTest, ConstantListAndNumberFieldAgree)
{
    Hold(korvel::kEmptyCommandWord);
    Control<ConstantComboBox>(form_names::kConstantHexadecimal)->setCurrentIndex(0x2A);
    EXPECT_EQ(Control<NumberEdit>(form_names::kConstantDecimal)->text(), QStringLiteral("42"));
    EXPECT_EQ(Stored()[9], 0x2A);

    // A number typed beyond the range stays as typed; its low eight bits are the constant.
    Control<NumberEdit>(form_names::kConstantDecimal)->setFocus();
    Control<NumberEdit>(form_names::kConstantDecimal)->selectAll();
    QTest::keyClicks(Control<NumberEdit>(form_names::kConstantDecimal), QStringLiteral("300"));
    EXPECT_EQ(Control<NumberEdit>(form_names::kConstantDecimal)->text(), QStringLiteral("300"));
    EXPECT_EQ(Stored()[9], 300 & 0xFF);
    EXPECT_EQ(Control<ConstantComboBox>(form_names::kConstantHexadecimal)->currentIndex(), 300 & 0xFF);

    Control<QLineEdit>(form_names::kHexField)->setFocus();  // leaving the field checks its range
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.messages, std::vector<QString>{QStringLiteral("Value must be between 0 and 255.")});
    EXPECT_TRUE(Control<NumberEdit>(form_names::kConstantDecimal)->hasFocus());
}

// A keystroke is stored, and the word comes back to every control but the one typed in: that
// field keeps its own text, caret and undo history, which showing the word would reset.
TEST_F(ControlPanelTest, TheFieldTypedInIsNotShownTheStoredWord)
{
    struct Case {
        const char* field;
        QString start;
        int caret;
        QString key;
        QString after;
        int byte;
        int stored;
    };
    const Case cases[] = {
        {"RxCalcEdit1", QStringLiteral("123"), 1, QStringLiteral("0"), QStringLiteral("1023"), 9, 1023 & 0xFF},
        {"RxCalcEdit1", QStringLiteral("7"), 0, QStringLiteral("0"), QStringLiteral("07"), 9, 7},
        {"MaskEdit1", QStringLiteral("00-0C-00-00-00-00-00-48-00-00"), 3, QStringLiteral("5"), QStringLiteral("00-5C-00-00-00-00-00-48-00-00"),
         1, 0x5C},
    };
    for (const Case& c : cases) {
        Hold(korvel::kEmptyCommandWord);
        auto* field = Control<QLineEdit>(c.field);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString(c.start).remove(QLatin1Char('-')));
        field->setCursorPosition(c.caret);
        QTest::keyClicks(field, c.key);
        EXPECT_EQ(field->displayText(), c.after) << c.field;
        EXPECT_EQ(field->cursorPosition(), c.caret + 1) << c.field;
        EXPECT_TRUE(field->isUndoAvailable()) << c.field;
        EXPECT_EQ(Stored()[static_cast<std::size_t>(c.byte)], c.stored) << c.field;
    }
    // Another control's change shows in the field as the stored word says.
    QTest::mouseClick(Control<SpeedButton>("SpeedButton37"), Qt::LeftButton);
    EXPECT_EQ(Control<QLineEdit>("MaskEdit1")->displayText(), QString::fromStdString(korvel::FormatCommandHex(Stored())));
}

TEST_F(ControlPanelTest, TheWheelTurnsOnlyTheListWithTheFocus)
{
    Hold(korvel::kEmptyCommandWord);
    const auto turn = [](QWidget* list) {
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    };
    Control<CommandListView>(form_names::kCommandList)->setFocus();
    turn(Control<QComboBox>(form_names::kAluFunction));
    EXPECT_EQ(Control<QComboBox>(form_names::kAluFunction)->currentIndex(), 0);
    EXPECT_FALSE(Modified());
    Control<QComboBox>(form_names::kAluFunction)->setFocus();
    turn(Control<QComboBox>(form_names::kAluFunction));
    EXPECT_EQ(Control<QComboBox>(form_names::kAluFunction)->currentIndex(), 1);
}

TEST_F(ControlPanelTest, JumpTypeHintFollowsTheChosenType)
{
    EXPECT_EQ(Control<QComboBox>(form_names::kJumpType)->statusTip(), QStringLiteral("Продолжить"));
    Hold(korvel::kEmptyCommandWord);
    Control<QComboBox>(form_names::kJumpType)->setCurrentIndex(3);
    EXPECT_EQ(Control<QComboBox>(form_names::kJumpType)->statusTip(), QString::fromUtf8(korvel::texts::kJumpType[3].data()));
}

TEST_F(ControlPanelTest, CaptionsAreGreenWhileDownAndMaroonWhileUp)
{
    Hold(korvel::kEmptyCommandWord);
    EXPECT_EQ(Control<SpeedButton>(form_names::kRegisterWriteLow)->textColour(), QColor(128, 0, 0));
    QTest::mouseClick(Control<SpeedButton>(form_names::kRegisterWriteLow), Qt::LeftButton);
    EXPECT_EQ(Control<SpeedButton>(form_names::kRegisterWriteLow)->textColour(), QColor(0, 128, 0));
    EXPECT_TRUE(korvel::DecodeCommand(Stored()).RegWriteLow);
}

// The panel's small bold face reaches every control and the open lists, also those that draw
// themselves; the jump type, the hex field and the address panels keep the faces they show.
TEST_F(ControlPanelTest, ControlsAndTheirListsTakeThePanelsFont)
{
    const QFont panel = FormFont(10, true);
    struct Case {
        QWidget* control;
        QFont font;
    };
    const Case cases[] = {
        {Control<QGroupBox>(form_names::kAluGroup), panel},          {Control<QLabel>(form_names::kAluFunctionLabel), panel},        {Control<QComboBox>(form_names::kAluFunction), panel},
        {Control<QComboBox>(form_names::kAluFunction)->view(), panel},  {Control<ConstantComboBox>(form_names::kConstantHexadecimal), panel},    {Control<ConstantComboBox>(form_names::kConstantHexadecimal)->view(), panel},
        {Control<NumberEdit>(form_names::kConstantDecimal), panel},        {Control<SpeedButton>(form_names::kRegisterWriteLow), panel}, {Control<SpeedButton>(form_names::kFlagZero), panel},
        {Control<TriggerButton>(form_names::kTrigger1), panel},      {Control<QComboBox>(form_names::kJumpType), FormFont(13)}, {Control<QComboBox>(form_names::kJumpType)->view(), FormFont(13)},
        {Control<QLineEdit>(form_names::kHexField), FormFont(13)},   {Control<ComboPanel>(form_names::kRegisterAPanel), FormFont(13, true)},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.control->font().pixelSize(), k.font.pixelSize()) << k.control->objectName().toStdString();
        EXPECT_EQ(k.control->font().bold(), k.font.bold()) << k.control->objectName().toStdString();
    }
    // The face asked for is one that is installed, not the design face it stands in for.
    EXPECT_TRUE(QFontDatabase::families().contains(panel.family())) << panel.family().toStdString();
    EXPECT_EQ(QFontInfo(panel).family(), panel.family());
}

// Start-up makes no open list and no query box; each list made when it is first opened has
// what its box gave it: the constant's own entries, the swatch size.
TEST_F(ControlPanelTest, OpenListsAreMadeWhenFirstOpened)
{
    for (const QComboBox* list : mainWindow().findChildren<QComboBox*>()) {
        EXPECT_EQ(list->findChild<QAbstractItemView*>(), nullptr) << list->objectName().toStdString();
    }
    EXPECT_EQ(mainWindow().findChild<QDialog*>(QStringLiteral("FindDialog1")), nullptr);
    EXPECT_EQ(mainWindow().findChild<QDialog*>(QStringLiteral("GotoDialog1")), nullptr);

    Hold(korvel::kEmptyCommandWord);
    auto* colour = Control<ColourComboBox>(form_names::kCommentColour);
    colour->setColour(korvel::kNamedColours[1].colour);
    const QImage closed = colour->grab().toImage();
    const QColor swatch = ToQColor(korvel::kNamedColours[1].colour);
    int swatchPixels = 0;
    for (int y = 0; y < closed.height(); ++y) {
        for (int x = 0; x < closed.width(); ++x) swatchPixels += closed.pixelColor(x, y) == swatch ? 1 : 0;
    }
    EXPECT_GE(swatchPixels, 34 * 10);  // the inside of a 36 x 12 swatch

    colour->showPopup();
    EXPECT_EQ(colour->view()->iconSize(), QSize(36, 12));
    colour->hidePopup();

    auto* constant = Control<ConstantComboBox>(form_names::kConstantHexadecimal);
    constant->showPopup();
    EXPECT_EQ(constant->view()->sizeHintForRow(0), 16);
    constant->hidePopup();
}

TEST_F(ControlPanelTest, ShowingAndCollectingGivesThePanelFormOfAnyWord)
{
    FieldPanel& panel = mainWindow().fieldPanel();
    std::mt19937 random(11);
    for (int i = 0; i < 300; ++i) {
        CommandWord word;
        for (auto& b : word) b = static_cast<std::uint8_t>(random());
        Hold(word);

        // A word without a counter mode keeps its counter bits, whatever mode was shown before.
        korvel::CommandFields expected = korvel::DecodeCommand(word);
        korvel::SetCounterMode(expected, korvel::GetCounterMode(expected));
        EXPECT_EQ(panel.word(), korvel::EncodeCommand(expected)) << korvel::FormatCommandHex(word);
    }
}

TEST_F(ControlPanelTest, TabReachesEveryFieldControl)
{
    Hold(korvel::kEmptyCommandWord);  // with an entry to comment on, the colour box takes part
    QApplication::setActiveWindow(&mainWindow());
    Control<CommandListView>(form_names::kCommandList)->setFocus();
    QStringList reached;
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QWidget* focused = QApplication::focusWidget()) reached << focused->objectName();
    }
    // From the list through the field controls, group by group, to the editing buttons and the
    // comment. A radio group is one stop, at its chosen button (for this word the counter's
    // Hold); the arrow keys move within it.
    qsizetype previous = -1;
    for (const char* name : {form_names::kRegisterA, form_names::kRegisterAFromCounter, form_names::kInitialConditions, form_names::kRegisterWriteLow, form_names::kRSourceZero, form_names::kConstantDecimal,
                             form_names::kConstantHexadecimal, form_names::kNvzSource, form_names::kJumpType, form_names::kCounterHold, form_names::kTrigger2FromAddress, form_names::kFlagOverflow,
                             form_names::kTrigger4, form_names::kHexField, form_names::kMoveUpButton, form_names::kPasteButton, form_names::kCommentText, form_names::kCommentColour,
                             form_names::kCommandList}) {
        const qsizetype at = reached.indexOf(QString::fromLatin1(name));
        EXPECT_GT(at, previous) << name;
        previous = at;
    }
    Control<SpeedButton>(form_names::kCounterHold)->setFocus();
    QTest::keyClick(Control<SpeedButton>(form_names::kCounterHold), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Control<SpeedButton>(form_names::kCounterLoad));
    EXPECT_FALSE(reached.contains(QStringLiteral("ScrollArea")));
}

// Tab and Shift+Tab each stop once in a group of buttons, at the chosen one, or at the first
// while none is chosen, so that neither way is trapped inside it.
TEST_F(ControlPanelTest, TabStopsAtTheChosenButtonOfAGroupBothWays)
{
    struct Case {
        bool counterLoad;
        bool counterHold;  // with load too, no mode is chosen
        std::uint8_t rSource;
        const char* counterStop;
        const char* rSourceStop;
    };
    const QStringList counterButtons{form_names::kCounterDecrement, form_names::kCounterIncrement, form_names::kCounterHold, form_names::kCounterLoad};
    const QStringList rSourceButtons{form_names::kRSourceZero, form_names::kRSourceRegisters, form_names::kRSourceRam, form_names::kRSourceWord};
    QApplication::setActiveWindow(&mainWindow());
    for (const Case& c : {Case{true, false, 2, form_names::kCounterLoad, form_names::kRSourceRam}, Case{false, true, 3, form_names::kCounterHold, form_names::kRSourceWord},
                          Case{true, true, 0, form_names::kCounterDecrement, form_names::kRSourceZero}}) {
        korvel::CommandFields fields = korvel::DecodeCommand(korvel::kEmptyCommandWord);
        fields.CounterLoad = c.counterLoad;
        fields.CounterHold = c.counterHold;
        fields.RSource = c.rSource;
        Hold(korvel::EncodeCommand(fields));
        for (const Qt::KeyboardModifier way : {Qt::NoModifier, Qt::ShiftModifier}) {
            Control<CommandListView>(form_names::kCommandList)->setFocus();
            QStringList reached;
            for (int i = 0; i < 80; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, way);
                reached << QApplication::focusWidget()->objectName();
            }
            for (const QString& button : counterButtons + rSourceButtons) {
                const bool stop = button == QLatin1String(c.counterStop) || button == QLatin1String(c.rSourceStop);
                EXPECT_EQ(reached.contains(button), stop) << c.counterStop << " " << button.toStdString() << " " << way;
            }
            EXPECT_TRUE(reached.contains(QStringLiteral("ColorComboBox1"))) << c.counterStop << " " << way;
        }
    }
}

}  // namespace
