#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>
#include <QUndoStack>

#include "korvel_fixture.h"
#include "ui/main/check_window.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/form_names.h"

namespace {

korvel::CommandWord Jump(int type, int constant)
{
    korvel::CommandWord word = korvel::kEmptyCommandWord;
    word[8] = static_cast<std::uint8_t>(type);
    word[9] = static_cast<std::uint8_t>(constant);
    return word;
}

class CheckWindowTest : public KorvelFixture {
protected:
    void SetUp() override
    {
        KorvelFixture::SetUp();
        ShowMainWindow();
        // 0 jumps to 2, which jumps to itself; 1 jumps past the end and is not reached; 3 is
        // not reached and continues into nothing.
        korvel::Microprogram program;
        for (const auto& word : {Jump(1, 2), Jump(1, 9), Jump(1, 2), Jump(0, 0)}) program.push_back({{}, word});
        document().reset(std::move(program), false);
    }

    ProgramDocument& document() { return mainWindow().document(); }
    CommandListPanel& panel() { return mainWindow().listPanel(); }
    QVariant Mark(int row) { return Control<CommandListView>(form_names::kCommandList)->model()->index(row, 0).data(CommandListModel::FindingSeverityRole); }
    QString StatusText() { return Child<QLabel>(mainWindow(), "CheckStatus").text(); }
};

TEST_F(CheckWindowTest, RowsCarryTheWorstFindingAndTheStatusLineNamesTheCurrentOnes)
{
    const QVariant none;
    EXPECT_EQ(Mark(0), none);
    EXPECT_EQ(Mark(1), QVariant(static_cast<int>(korvel::Severity::Error)));
    EXPECT_EQ(Mark(2), none);
    EXPECT_EQ(Mark(3), QVariant(static_cast<int>(korvel::Severity::Warning)));

    // The mark is a dot in the finding's colour in a gutter of its own, between the separator,
    // which stays whole, and the comment; on a marked row it keeps its colour inside a ring of
    // the row's text colour.
    const auto markArea = [this](int row) {
        QCoreApplication::processEvents();
        auto* list = Control<CommandListView>(form_names::kCommandList);
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        return list->viewport()->grab().toImage().copy(rect.left() + 50, rect.top(), 12, rect.height());
    };
    const QColor warning = SeverityColour(korvel::Severity::Warning);
    const QImage unmarked = markArea(3);
    EXPECT_EQ(unmarked.pixelColor(6, unmarked.height() / 2), warning);
    EXPECT_NE(unmarked.pixelColor(0, unmarked.height() / 2), warning);
    EXPECT_NE(unmarked.pixelColor(11, unmarked.height() / 2), warning);
    mainWindow().document().setCurrentEntry(3);
    const QImage marked = markArea(3);
    EXPECT_EQ(marked.pixelColor(6, marked.height() / 2), warning);
    EXPECT_GT(marked.pixelColor(6, marked.height() / 2 - 4).lightness(), 160);  // the ring, on a black row
    mainWindow().document().setCurrentEntry(0);

    EXPECT_EQ(StatusText(), QString());  // entry 0 is current
    mainWindow().document().setCurrentEntry(1);
    const QString entry1 = QStringLiteral("ошибка: jump-past-end: команда 1: тип перехода 1 ведёт по адресу из константы, 9, "
                                          "за последнюю команду (3) (ещё 1, список — F7)");
    EXPECT_EQ(StatusText(), entry1);
    // Screen readers hear the same of the row.
    EXPECT_EQ(Control<CommandListView>(form_names::kCommandList)->model()->index(1, 0).data(Qt::AccessibleDescriptionRole).toString(), entry1);
    mainWindow().document().setCurrentEntry(2);
    EXPECT_EQ(StatusText(), QString());

    // The checks follow every change: once entry 0 may continue to entry 1, entry 1 is reached.
    document().setWord(0, Jump(8, 2));
    EXPECT_EQ(StatusText(), QString());  // the changed entry is current
    mainWindow().document().setCurrentEntry(1);
    EXPECT_EQ(StatusText(), QStringLiteral("ошибка: jump-past-end: команда 1: тип перехода 1 ведёт по адресу из константы, 9, "
                                           "за последнюю команду (3)"));
    document().setWord(1, Jump(1, 1));
    EXPECT_EQ(Mark(1), none);
    EXPECT_EQ(StatusText(), QString());
    document().undoStack().undo();
    EXPECT_EQ(Mark(1), QVariant(static_cast<int>(korvel::Severity::Error)));
    EXPECT_TRUE(StatusText().startsWith(QStringLiteral("ошибка: jump-past-end: команда 1:")));
}

TEST_F(CheckWindowTest, F7ListsAllFindingsAndADoubleClickMakesTheEntryCurrent)
{
    // A small main window in a corner leaves room beside it.
    mainWindow().setGeometry(20, 20, 320, 200);
    mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    QTest::keyClick(Control<CommandListView>(form_names::kCommandList), Qt::Key_F7);
    auto& window = Child<CheckWindow>(mainWindow(), "CheckWindow");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CheckModel(window.list().model());
    EXPECT_TRUE(mainWindow().screen()->availableGeometry().contains(window.frameGeometry()));
    EXPECT_FALSE(window.frameGeometry().intersects(mainWindow().frameGeometry()));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Проверка программы: ошибок 1, предупреждений 3"));

    const QAbstractItemModel& model = *window.list().model();
    const auto cell = [&model](int row, int column) { return model.index(row, column).data().toString(); };
    ASSERT_EQ(model.rowCount(), 4);
    const QStringList expected[] = {{"1", "ошибка", "jump-past-end"},
                                    {"1", "предупреждение", "unreachable"},
                                    {"3", "предупреждение", "falls-off-end"},
                                    {"3", "предупреждение", "unreachable"}};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ((QStringList{cell(row, 0), cell(row, 1), cell(row, 2)}), expected[row]) << row;
        EXPECT_TRUE(cell(row, 3).startsWith(QStringLiteral("команда ") + expected[row][0])) << row;
    }

    const QRect third = window.list().visualRect(model.index(2, FindingListModel::MessageColumn));
    // A double click as the window system delivers it: press and release, then the second press
    // as a double click, and its release.
    QTest::mouseClick(window.list().viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    QTest::mouseDClick(window.list().viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    QTest::mouseRelease(window.list().viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    EXPECT_EQ(mainWindow().document().currentEntry(), 3);
    EXPECT_EQ(panel().markedRows(), std::vector<int>{3});
    EXPECT_TRUE(StatusText().startsWith(QStringLiteral("предупреждение: falls-off-end: команда 3")));
    // The chosen row's severity keeps its colour (under no more than the focus's light veil).
    QCoreApplication::processEvents();
    const QRect severity = window.list().visualRect(model.index(2, FindingListModel::SeverityColumn));
    const QImage shown = window.list().viewport()->grab().toImage().copy(severity);
    const QColor warning = SeverityColour(korvel::Severity::Warning);
    const auto near = [&warning](QColor c) {
        return std::abs(c.red() - warning.red()) < 32 && std::abs(c.green() - warning.green()) < 32 && std::abs(c.blue() - warning.blue()) < 32;
    };
    bool coloured = false;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) coloured = coloured || near(shown.pixelColor(x, y));
    }
    EXPECT_TRUE(window.list().selectionModel()->isRowSelected(2, {}));
    EXPECT_TRUE(coloured);

    // The list follows the program.
    document().setWord(3, Jump(1, 0));
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Проверка программы: ошибок 1, предупреждений 2"));
}

TEST_F(CheckWindowTest, TheListKeepsItsCurrentRowAndItsPlaceAcrossEdits)
{
    // Every entry jumps past the end and all but the first are not reached: two findings each.
    korvel::Microprogram program;
    for (int i = 0; i < 200; ++i) program.push_back({{}, Jump(1, 250)});
    document().reset(std::move(program), false);
    Trigger(mainWindow(), "Checkprogram1");
    auto& window = Child<CheckWindow>(mainWindow(), "CheckWindow");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CheckModel(window.list().model());
    QTreeView& list = window.list();
    list.setCurrentIndex(list.model()->index(300, FindingListModel::MessageColumn));
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->value() - 3);
    QCoreApplication::processEvents();
    const int place = list.verticalScrollBar()->value();
    ASSERT_GT(place, 0);

    const auto expectKept = [&](const char* edit) {
        QCoreApplication::processEvents();
        EXPECT_EQ(list.currentIndex().row(), 300) << edit;
        EXPECT_EQ(list.currentIndex().column(), FindingListModel::MessageColumn) << edit;
        EXPECT_EQ(list.verticalScrollBar()->value(), place) << edit;
    };
    // One entry's findings change, then their number, then every entry moves down one place.
    document().setWord(10, Jump(1, 20));
    expectKept("a jump");
    document().setWord(10, Jump(0, 0));
    expectKept("one finding fewer");
    document().setCurrentEntry(0);
    document().insertCommand();
    expectKept("an insert");
    document().undoStack().undo();
    expectKept("an undone insert");
    // Entry 10 lost a finding, so the rows from there on show the findings one further on.
    EXPECT_EQ(list.model()->index(300, FindingListModel::EntryColumn).data().toInt(), 151);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Проверка программы: ошибок 199, предупреждений 199"));
}

}  // namespace

