#include <QAction>
#include <QSignalSpy>
#include <QTableView>

#include "korvel_fixture.h"

namespace {

class FullViewTest : public KorvelFixture {
protected:
    QAbstractItemModel& model() { return *windows->fullView().grid().model(); }
    QString Cell(int address, int column) { return model().index(address, column - 1).data().toString(); }
};

TEST_F(FullViewTest, EmptyAndZeroWordsDecodeFieldByField)
{
    mainWindow().document().reset(korvel::MakeEmptyProgram(1), false);
    EXPECT_EQ(model().rowCount(), 14);
    EXPECT_EQ(model().columnCount(), 41);
    EXPECT_EQ(model().headerData(0, Qt::Vertical).toString(), QStringLiteral("0"));
    EXPECT_EQ(model().headerData(5, Qt::Horizontal).toString(), QString());  // the heading row stays blank

    const QStringList empty{"0", "0", "No", "No", "No", "No", "No", "0", "No", "0", "Ничего", "0", "0", "No", "С8",
                            "Из младшего байта", "Grayed", "Grayed", "Grayed", "Grayed", "0", "Продолжить", "No", "No",
                            "No", "Чтение слова (чет.)", "No", "No", "No", "No", "Dec", "No", "No", "No", "No", "No",
                            "No", "No", "No", "No", "C (перенос)"};
    for (int column = 1; column <= 41; ++column) EXPECT_EQ(Cell(0, column), empty[column - 1]) << column;
    // Address 1 lies past the end: a word of ten zero bytes.
    for (int column = 1; column <= 41; ++column) {
        const bool inverted = column == 5 || column == 6 || column == 28 || column == 30;
        EXPECT_EQ(Cell(1, column), inverted ? QStringLiteral("Yes") : empty[column - 1]) << column;
    }
}

TEST_F(FullViewTest, ShowsOnlyTheFirstFourteenCommandsAndFollowsChanges)
{
    korvel::Microprogram program = korvel::MakeEmptyProgram(20);
    for (std::size_t i = 0; i < program.size(); ++i) program[i].word[9] = static_cast<std::uint8_t>(i);
    mainWindow().document().reset(std::move(program), false);
    EXPECT_EQ(model().rowCount(), 14);
    EXPECT_EQ(model().headerData(13, Qt::Vertical).toString(), QStringLiteral("13"));
    EXPECT_EQ(Cell(13, 21), QStringLiteral("13"));

    QSignalSpy repaints(&model(), &QAbstractItemModel::dataChanged);
    mainWindow().document().setWord(2, korvel::CommandWord{0, 0, 0, 0, 0, 0, 0, 0, 0, 99});
    EXPECT_EQ(repaints.count(), 1);
    EXPECT_EQ(Cell(2, 21), QStringLiteral("99"));
    mainWindow().document().changeSize(0);
    EXPECT_EQ(Cell(2, 21), QStringLiteral("0"));
}

TEST_F(FullViewTest, ClosingUnchecksFullList)
{
    ShowMainWindow();
    Child<QAction>(mainWindow(), "Fulllist1").setChecked(true);
    windows->fullView().show();
    windows->fullView().close();
    EXPECT_FALSE(windows->fullView().isVisible());
    EXPECT_FALSE(Child<QAction>(mainWindow(), "Fulllist1").isChecked());
}

}  // namespace
