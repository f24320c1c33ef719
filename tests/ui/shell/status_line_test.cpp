/*
 * Checks the status lines of the main window and the custom editor. Long findings and notes are
 * cut with an ellipsis and their whole text is offered as a tool tip. Showing them must leave the
 * window's size, smallest size and status line height unchanged. A finding's text starts at the
 * same column as a note's, and a note survives hover hints. Frame captures that size triple before
 * and after, ToolTipOf sends a synthetic tool-tip event, and FirstInkedColumn scans a grabbed
 * picture of the line.
 */
#include <QAbstractScrollArea>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolTip>

#include "korvel_fixture.h"
#include "ui/main/field_panel.h"
#include "ui/widgets/eliding_label.h"
#include "ui/main/form_names.h"

namespace {

class StatusLineTest : public KorvelFixture {
protected:
    // What the window's size depends on: its size, its smallest size and its status line's height.
    struct Frame {
        QSize size;
        QSize smallest;
        int lineHeight;
        bool operator==(const Frame&) const = default;
    };
    static Frame FrameOf(QWidget& window, const char* statusBar)
    {
        // Pending layout events are processed first so the sizes read reflect the latest change.
        QCoreApplication::processEvents();
        return {window.size(), window.minimumSizeHint(), Child<QStatusBar>(window, statusBar).height()};
    }
    // No scroll bar of the window is shown.
    static void ExpectNoScrollBars(const QWidget& window)
    {
        for (const QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
            // Only areas named "ScrollArea" are checked; other scroll areas may show bars.
            if (area->objectName() != QLatin1String("ScrollArea")) continue;
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        }
    }
    // The tool tip shown where the pointer rests on the widget.
    static QString ToolTipOf(QWidget& widget)
    {
        QApplication::setActiveWindow(widget.window());
        // Any earlier tip is hidden and its disappearance awaited, so a visible tip afterwards
        // comes from this event. An empty string means the widget offered none.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // Sixty repetitions make the note far wider than either window.
    const QString longNote = QStringLiteral("Заметка ").repeated(60) + QStringLiteral("конец");
};

TEST_F(StatusLineTest, ALongFindingIsCutWithItsWholeTextInTheToolTipAndTheWindowStaysAsItWas)
{
    ShowMainWindow();
    const Frame before = FrameOf(mainWindow(), "StatusBar");
    // A word whose counter has no mode, next to other findings.
    mainWindow().document().reset({{korvel::SharedString("c"), korvel::ParseCommandHex("0A-1B-2C-3D-4E-5F-60-71-82-93")}}, false);
    auto& finding = Child<ElidingLabel>(mainWindow(), "CheckStatus");
    ASSERT_TRUE(finding.text().contains(QStringLiteral("counter-no-mode")));
    // At 360 pixels wide the finding no longer fits, so it must be elided.
    mainWindow().resize(360, mainWindow().height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(finding.isElided());
    EXPECT_EQ(ToolTipOf(finding), finding.text());
    // The finding's own words give way; the count of the others stays whole.
    const QString others = finding.text().mid(finding.text().lastIndexOf(QStringLiteral(" (")));
    ASSERT_TRUE(others.contains(QStringLiteral("F7"))) << others.toStdString();
    EXPECT_TRUE(finding.shownText().endsWith(QStringLiteral("…") + others)) << finding.shownText().toStdString();
    // Restoring the old size must give back exactly the old frame.
    mainWindow().resize(before.size);
    EXPECT_EQ(FrameOf(mainWindow(), "StatusBar"), before);
    ExpectNoScrollBars(mainWindow());
}

// The left of the first dark pixel in the picture of a status line: where its text starts.
int FirstInkedColumn(const QImage& line)
{
    // Columns are scanned left to right, so the first column holding any pixel with lightness
    // below 128 wins; -1 means no dark pixel at all.
    for (int x = 0; x < line.width(); ++x) {
        for (int y = 0; y < line.height(); ++y) {
            if (line.pixelColor(x, y).lightness() < 128) return x;
        }
    }
    return -1;
}

TEST_F(StatusLineTest, AFindingStartsWhereANoteDoes)
{
    ShowMainWindow();
    mainWindow().document().reset({{korvel::SharedString("c"), korvel::ParseCommandHex("0A-1B-2C-3D-4E-5F-60-71-82-93")}}, false);
    auto& line = Child<QStatusBar>(mainWindow(), "StatusBar");
    const QString finding = Child<ElidingLabel>(mainWindow(), "CheckStatus").text();
    ASSERT_FALSE(finding.isEmpty());
    QCoreApplication::processEvents();
    // The same text is pictured first as a finding and then as a note. The note must start at
    // least 6 pixels in and the finding at the same column.
    const int findingStart = FirstInkedColumn(line.grab().toImage());
    mainWindow().showStatusNote(finding);
    const int noteStart = FirstInkedColumn(line.grab().toImage());
    EXPECT_GE(noteStart, 6);
    EXPECT_EQ(findingStart, noteStart);
}

TEST_F(StatusLineTest, ALongNoteIsCutInEitherEditorAndTheWindowStaysAsItWas)
{
    ShowMainWindow();
    ShowCustomEditor();
    const std::vector<std::pair<QWidget*, const char*>> editors = {{&mainWindow(), "StatusBar"}, {&customEditor(), "StatusBar1"}};
    for (const auto& [window, name] : editors) {
        const Frame before = FrameOf(*window, name);
        // showStatusNote is called on each window's own type.
        if (window == &mainWindow()) mainWindow().showStatusNote(longNote);
        else customEditor().showStatusNote(longNote);
        auto& line = Child<QStatusBar>(*window, name);
        EXPECT_EQ(line.currentMessage(), longNote);
        EXPECT_EQ(FrameOf(*window, name), before) << name;
        // The status line itself offers the whole note as its tool tip, and none once the message
        // is cleared.
        EXPECT_EQ(ToolTipOf(line), longNote) << name;
        line.clearMessage();
        EXPECT_EQ(ToolTipOf(line), QString()) << name;
    }
    ExpectNoScrollBars(mainWindow());
}

TEST_F(StatusLineTest, ANoteStaysWhileThePointerCrossesControlsWithHints)
{
    ShowMainWindow();
    auto* button = Control<QWidget>(form_names::kRegisterWriteLow);
    QTest::mouseMove(button, button->rect().center());
    // Hovering the button first puts its hint on the status line.
    ASSERT_EQ(Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage(), QStringLiteral("Запись в РЗУ младшей части слова"));
    mainWindow().showStatusNote(QStringLiteral("Сохранено"));
    // Crossing another control and coming back must not replace the note with a hint.
    QTest::mouseMove(Control<QWidget>(form_names::kChannelBLabel), QPoint(2, 2));
    QTest::mouseMove(button, button->rect().center() + QPoint(1, 0));
    EXPECT_EQ(Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage(), QStringLiteral("Сохранено"));

    ShowCustomEditor();
    customEditor().showStatusNote(QStringLiteral("Загружено байтов: 16"));
    // A status-tip event sent straight to the custom editor must not replace its note either.
    QStatusTipEvent hint(QStringLiteral("Дамп памяти"));
    QApplication::sendEvent(&customEditor(), &hint);
    EXPECT_EQ(Child<QStatusBar>(customEditor(), "StatusBar1").currentMessage(), QStringLiteral("Загружено байтов: 16"));
}

}  // namespace
