/*
 * Drives the main window and its satellite windows through the fixture to check what the user sees
 * and what survives between runs: the window's first-run size and limits, menu captions, icons and
 * shortcuts, status-line hints, drag panning, when satellite windows get built, how minimising
 * hides and restoring reshows them, and how stored places and sizes are read back and written out.
 * Most tests end a run and start another, editing the settings file by hand in between, so both
 * the reading and the writing of settings are covered. Two plain tests call PlaceOnScreen and
 * PlaceBeside directly with screen areas made up for the test.
 */
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QScreen>
#include <QWheelEvent>

#include <climits>

#include "files/program_file.h"
#include "korvel_fixture.h"
#include "ui/main/field_panel.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/form_storage.h"
#include "ui/widgets/speed_button.h"
#include "ui/main/form_names.h"

namespace {

// Fixture helpers shared by the window tests; the scroll bar and status line are found each time
// by object name, so each call reaches the current run's window.
class WindowShellTest : public KorvelFixture {
protected:
    // The vertical bar of the main window's scroll area, read and set by the pan and
    // scroll-restore tests.
    QScrollBar& VerticalScroll() { return *Child<QScrollArea>(mainWindow(), "ScrollArea").verticalScrollBar(); }
    // The message now shown on the status bar; the hint tests read it right after moving the
    // mouse.
    QString StatusLine() { return Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage(); }

    // Runs three passes of the event loop, so that events posted while earlier ones are handled,
    // such as moves, resizes and shows, arrive before the test looks at geometry or visibility.
    void Settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

TEST_F(WindowShellTest, FirstRunShowsTheEmptyEditorAlone)
{
    ShowMainWindow();
    // The content's design size with the menu bar and the status line, nothing between them.
    const int chrome = mainWindow().menuBar()->height() + Child<QStatusBar>(mainWindow(), "StatusBar").height();
    // The window opens at the 740 by 380 design size of its content plus the menu bar and status
    // bar heights.
    EXPECT_EQ(mainWindow().size(), QSize(740, 380 + chrome));
    // Its maximum size equals its opening size, so it can't grow past the design size.
    EXPECT_EQ(mainWindow().maximumSize(), mainWindow().size());
    EXPECT_EQ(mainWindow().minimumSize(), QSize(320, 200));
    // No satellite window or help window is built on a first run; BuiltWindow returns null for
    // each.
    for (const char* satellite : {"Form2", "Form4", "Form5", "HelpWindow"}) EXPECT_EQ(BuiltWindow(satellite), nullptr) << satellite;
    EXPECT_TRUE(mainWindow().fileActions().recentFiles().empty());
    EXPECT_EQ(mainWindow().document().size(), 0);
    EXPECT_FALSE(mainWindow().document().isModified());
    // A fresh empty document shows this fixed default text in the hex field.
    EXPECT_EQ(Control<QLineEdit>(form_names::kHexField)->displayText(),
              QStringLiteral("00-0C-00-00-00-00-00-48-00-00"));
    EXPECT_EQ(ShownTitle(mainWindow()), QStringLiteral("Korvel by Vantor Inc."));
}

TEST_F(WindowShellTest, MenusCarryCaptionsShortcutsPicturesAndEnabling)
{
    // One row per menu item: its object name, the caption with its ampersand mnemonic, whether it
    // has an icon, and the shortcut it should carry, where an empty sequence means none.
    struct Item {
        const char* name;
        const char* caption;
        bool picture;
        QKeySequence shortcut;
    };
    // Full list is the one row with no picture, so it checks that an icon is null, not merely
    // absent from the menu.
    const Item items[] = {
        {"Save1", "&Save", true, QKeySequence(QStringLiteral("Ctrl+S"))},
        {"Export1", "&Export", true, {}},
        {"Changesize1", "Change size", true, QKeySequence(QStringLiteral("Ctrl+C"))},
        {"Fulllist1", "&Full list", false, QKeySequence(QStringLiteral("Ctrl+L"))},
        {"Calculator1", "Calculator", true, QKeySequence(QStringLiteral("Ctrl+K"))},
        {"Customeditor1", "Custom editor", true, QKeySequence(QStringLiteral("Ctrl+E"))},
        {"SearchforHelpOn1", "&Search for Help On...", true, QKeySequence(QStringLiteral("Shift+F1"))},
    };
    for (const Item& item : items) {
        const QAction* action = &Child<QAction>(mainWindow(), item.name);
        EXPECT_EQ(action->text(), QString::fromLatin1(item.caption));
        // Each icon's null state must match the row: an item without a picture must have no icon
        // at all.
        EXPECT_EQ(action->icon().isNull(), !item.picture) << item.caption;
        if (item.picture) {
            EXPECT_FALSE(action->icon().pixmap(16, 16).toImage().allGray()) << item.caption;  // drawn when asked for
        }
        EXPECT_EQ(action->shortcut(), item.shortcut) << item.caption;
    }
    // Both items are enabled with an empty document, before any file is opened.
    EXPECT_TRUE(Child<QAction>(mainWindow(), "Fulllist1").isEnabled());
    EXPECT_TRUE(Child<QAction>(mainWindow(), "NewRMLstyle1").isEnabled());
    EXPECT_EQ(Child<QAction>(mainWindow(), "Export1").statusTip(),
              QStringLiteral("Запись дампа памяти с комментариями в текстовый файл"));
    QStringList titles;
    // Top-level menu titles in the menu bar's order, with their mnemonic ampersands.
    for (QAction* menu : mainWindow().menuBar()->actions()) titles << menu->text();
    // The Run menu is not the original's: it speaks Russian.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Выполнение", "&Options", "&Help"}));
}

TEST_F(WindowShellTest, StatusLineShowsTheHintOfTheControlOrItsGroup)
{
    ShowMainWindow();
    // Hovering a control that has its own hint puts that hint on the status line.
    QTest::mouseMove(Control<SpeedButton>(form_names::kRegisterWriteLow), Control<SpeedButton>(form_names::kRegisterWriteLow)->rect().center());
    EXPECT_EQ(StatusLine(), QStringLiteral("Запись в РЗУ младшей части слова"));
    QTest::mouseMove(Control<QLabel>(form_names::kChannelBLabel), Control<QLabel>(form_names::kChannelBLabel)->rect().center());  // a label without a hint of its own
    EXPECT_EQ(StatusLine(), QStringLiteral("Управление внутренним РЗУ"));
    // A point 3 by 4 pixels in from the ALU group's lower right corner lies on the group itself,
    // so its own hint shows.
    QTest::mouseMove(Control<QGroupBox>(form_names::kAluGroup), QPoint(Control<QGroupBox>(form_names::kAluGroup)->width() - 3, Control<QGroupBox>(form_names::kAluGroup)->height() - 4));
    EXPECT_EQ(StatusLine(), QStringLiteral("Управление работой АЛУ"));
}

TEST_F(WindowShellTest, SettingsComeBackInTheNextRun)
{
    // A three-word program file is saved first so the next run has a real file to load at
    // start-up.
    const QString program = Path(QStringLiteral("P.MEM"));
    ASSERT_TRUE(korvel::SaveProgramFile(program.toStdString(), korvel::MakeEmptyProgram(3), korvel::CommentStyle::New).ok());
    ShowMainWindow();
    // The fixture's prompt stub hands this path to the Open action in place of a file dialog.
    prompts.openFiles.push_back(program);
    Trigger(mainWindow(), "Open1");
    // Turning on loading the last program at start-up is what makes the next run open the file by
    // itself.
    Trigger(mainWindow(), "Loadlastprogonstartup1");
    Trigger(mainWindow(), "Calculator1");
    mainWindow().move(40, 30);
    mainWindow().resize(600, 300);
    Settle();
    // Scroll position 25 is set after the resize and Settle, so the smaller window already has
    // room to scroll.
    VerticalScroll().setValue(25);
    EXPECT_TRUE(windows->calculator().isVisible());
    // Ending the run is what writes the settings that the next StartRun reads back.
    EndRun();

    StartRun();
    ShowMainWindow();
    Settle();
    EXPECT_TRUE(windows->calculator().isVisible());
    EXPECT_TRUE(Child<QAction>(mainWindow(), "Calculator1").isChecked());
    // The calculator was restored without the custom editor being built; its check was never set.
    EXPECT_EQ(BuiltWindow("Form5"), nullptr);
    // The opened file is now the only entry in the recent-files list.
    EXPECT_EQ(mainWindow().fileActions().recentFiles(), std::vector<std::string>{program.toStdString()});
    EXPECT_EQ(mainWindow().document().size(), 3);  // loaded at start-up
    EXPECT_EQ(mainWindow().document().fileName(), program);
    EXPECT_EQ(mainWindow().size(), QSize(600, 300));
    // The scroll position is restored along with the size.
    EXPECT_EQ(VerticalScroll().value(), 25);
}

TEST_F(WindowShellTest, GarbledOrForeignSettingsReadAsDefaults)
{
    // The fixture starts a run before each test, so it is ended first to let the settings file be
    // edited by hand.
    EndRun();
    {
        // The settings object is scoped so it writes and closes the file before the next run opens
        // it.
        QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
        // The stored maximized flag is "2" and the calculator check is "perhaps"; the checks below
        // expect neither to read as true, while the literal "True" for the custom editor does.
        stored.setValue(QStringLiteral("1.5/Maximized"), QStringLiteral("2"));
        stored.setValue(QStringLiteral("1.5/Calculator1_Checked"), QStringLiteral("perhaps"));
        stored.setValue(QStringLiteral("1.5/Customeditor1_Checked"), QStringLiteral("True"));
        // A recent-files list stored as one string is split on both newline and CR-LF, and the
        // trailing line break adds no empty entry.
        stored.setValue(QStringLiteral("1.5/MRUList"), QStringLiteral("/a.mem\n/b.mem\r\n"));
        stored.setValue(QStringLiteral("1.5/Left"), QStringLiteral("0x40"));
        stored.setValue(QStringLiteral("1.5/Top"), QStringLiteral("-90000"));
    }
    StartRun();
    ShowMainWindow();
    EXPECT_FALSE(mainWindow().isMaximized());
    EXPECT_EQ(BuiltWindow("Form4"), nullptr);
    EXPECT_TRUE(windows->customEditor().isVisible());
    EXPECT_EQ(mainWindow().fileActions().recentFiles(), (std::vector<std::string>{"/a.mem", "/b.mem"}));
    // A top of -90000 far above any screen is pulled back; the loose bound of -1000 allows for any
    // screen layout.
    EXPECT_GT(mainWindow().y(), -1000);  // brought back onto a screen
}

TEST_F(WindowShellTest, WindowNeverShownLeavesItsSettingsAlone)
{
    // Sections of the three satellite windows, which stay unbuilt because only the main window is
    // shown.
    const char* sections[] = {"1.0/FullView", "1.0/Calculator", "1.0/CustomEditor"};
    EndRun();
    {
        QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
        // A lone Left value in each section marks what was stored before the run.
        for (const char* section : sections) stored.setValue(QString::fromLatin1(section) + QStringLiteral("/Left"), QStringLiteral("123"));
    }
    StartRun();
    ShowMainWindow();
    // Only the main window is shown, so only its section may be written when the run ends.
    EndRun();
    QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
    for (const char* section : sections) {
        const QString prefix = QString::fromLatin1(section) + QLatin1Char('/');
        EXPECT_EQ(stored.value(prefix + QStringLiteral("Left")).toString(), QStringLiteral("123")) << section;
        // No Top was written, proof the section was left untouched rather than rewritten with the
        // same Left.
        EXPECT_FALSE(stored.contains(prefix + QStringLiteral("Top"))) << section;
    }
    // The main window, which was shown, did write its place under the 1.5 section.
    EXPECT_TRUE(stored.contains(QStringLiteral("1.5/Left")));
    // Every test here begins inside a run, as the leading EndRun calls show, so this one ends
    // inside one too.
    StartRun();
}

TEST_F(WindowShellTest, WindowsBesideTheMainOneAreBuiltWhenFirstAskedFor)
{
    ShowMainWindow();
    // Shown and hidden again: the View menu shows none of them up.
    Trigger(mainWindow(), "Calculator1");
    Trigger(mainWindow(), "Calculator1");
    // The calculator has now been built by the first trigger and stays built, though hidden, after
    // the second.
    QWidget* calculator = BuiltWindow("Form4");
    ASSERT_NE(calculator, nullptr);
    EXPECT_FALSE(calculator->isVisible());
    OpenMenu(mainWindow(), "View1");
    for (const char* item : {"Fulllist1", "Calculator1", "Customeditor1"}) EXPECT_FALSE(Child<QAction>(mainWindow(), item).isChecked()) << item;

    struct Case {
        const char* item;
        const char* window;
    };
    // The calculator is last because, having been built above, it is the only case already present
    // before its trigger; the check inside the loop depends on that order.
    const Case cases[] = {{"Customeditor1", "Form5"}, {"Contents1", "HelpWindow"}, {"Calculator1", "Form4"}};
    for (const Case& c : cases) {
        // Each window except Form4 must still be unbuilt until its own item is triggered.
        EXPECT_EQ(BuiltWindow(c.window) != nullptr, c.window == std::string("Form4")) << c.window;
        Trigger(mainWindow(), c.item);
        QWidget* window = BuiltWindow(c.window);
        ASSERT_NE(window, nullptr) << c.window;
        EXPECT_TRUE(window->isVisible()) << c.window;
    }
    OpenMenu(mainWindow(), "View1");
    EXPECT_TRUE(Child<QAction>(mainWindow(), "Customeditor1").isChecked());
    EXPECT_TRUE(Child<QAction>(mainWindow(), "Calculator1").isChecked());
    EXPECT_FALSE(Child<QAction>(mainWindow(), "Fulllist1").isChecked());
    // Full list was never triggered, so its window was never built.
    EXPECT_EQ(BuiltWindow("Form2"), nullptr);
}

TEST_F(WindowShellTest, MinimiseHidesSatellitesAndRestoreShowsThemByTheirChecks)
{
    ShowMainWindow();
    Trigger(mainWindow(), "Calculator1");
    Trigger(mainWindow(), "Customeditor1");
    windows->customEditor().close();  // closing unchecks its View item
    EXPECT_FALSE(Child<QAction>(mainWindow(), "Customeditor1").isChecked());

    // Minimising the main window hides its visible satellites.
    mainWindow().setWindowState(Qt::WindowMinimized);
    Settle();
    EXPECT_FALSE(windows->calculator().isVisible());
    // Restoring shows each satellite whose View check is set: the calculator is checked, the
    // custom editor was unchecked by its close.
    mainWindow().setWindowState(Qt::WindowNoState);
    Settle();
    EXPECT_TRUE(windows->calculator().isVisible());
    EXPECT_FALSE(windows->customEditor().isVisible());

    windows->calculator().hide();  // hidden some other way: the View menu shows the truth when opened
    OpenMenu(mainWindow(), "View1");
    EXPECT_FALSE(Child<QAction>(mainWindow(), "Calculator1").isChecked());
}

TEST_F(WindowShellTest, LeftButtonDragOnTheBackgroundPansTheContent)
{
    ShowMainWindow();
    mainWindow().resize(400, 250);
    Settle();
    // Scroll 40 leaves room to move both up and down inside the 400 by 250 window.
    VerticalScroll().setValue(40);
    QWidget* content = mainWindow().findChild<QWidget*>(QStringLiteral("Content"));
    ASSERT_NE(content, nullptr);
    const QPoint start(380, 200);
    // A right-button drag must not pan: the value stays at 40.
    QTest::mousePress(content, Qt::RightButton, {}, start);
    QTest::mouseMove(content, start + QPoint(0, 10));
    EXPECT_EQ(VerticalScroll().value(), 40);
    QTest::mouseRelease(content, Qt::RightButton, {}, start + QPoint(0, 10));

    QTest::mousePress(content, Qt::LeftButton, {}, start);
    // The move event is built by hand so that it carries the left button as held, which a plain
    // mouse move would not.
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(0, 10)), content->mapToGlobal(QPointF(start + QPoint(0, 10))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(content, &move);
    // The content follows the cursor: dragging down 10 pixels scrolls up by 10, from 40 to 30.
    EXPECT_EQ(VerticalScroll().value(), 30);
    QTest::mouseRelease(content, Qt::LeftButton, {}, start + QPoint(0, 10));

    // A label passes the press on to its group box and the content: one drag all the same.
    QLabel* label = Control<QLabel>(form_names::kAluFunctionLabel);
    const QPoint onLabel = label->rect().center();
    QTest::mousePress(label, Qt::LeftButton, {}, onLabel);
    QMouseEvent down(QEvent::MouseMove, QPointF(onLabel + QPoint(0, 7)), label->mapToGlobal(QPointF(onLabel + QPoint(0, 7))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &down);
    // The drag that begins on the label scrolls as if it began on the content: 7 pixels down moves
    // 30 to 23.
    EXPECT_EQ(VerticalScroll().value(), 23);
    QTest::mouseRelease(label, Qt::LeftButton, {}, onLabel);

    // Label2 is the one label that starts no drag.
    QLabel* label2 = Control<QLabel>(form_names::kChannelBLabel);
    // The value before the press is kept, because this drag must leave it unchanged.
    const int before = VerticalScroll().value();
    QTest::mousePress(label2, Qt::LeftButton, {}, label2->rect().center());
    QMouseEvent still(QEvent::MouseMove, QPointF(label2->rect().center() + QPoint(0, 7)),
                      label2->mapToGlobal(QPointF(label2->rect().center() + QPoint(0, 7))), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label2, &still);
    EXPECT_EQ(VerticalScroll().value(), before);
    QTest::mouseRelease(label2, Qt::LeftButton, {}, label2->rect().center());
}

TEST(PlaceOnScreenTest, AnyStoredNumbersGiveAPlaceOnAScreen)
{
    // A primary screen 1920 by 1050 at the origin and a second 1280 by 1024 screen to its right,
    // 200 pixels higher.
    const QList<QRect> areas{QRect(0, 0, 1920, 1050), QRect(1920, -200, 1280, 1024)};
    const QSize minimum(320, 200);
    struct Case {
        std::optional<qint64> left, top;
        QSize size;
        QRect placed;
    };
    // Each row gives stored left, top and size and the expected place; traced for the row at
    // 1900,1040 with 600 by 300, the right edge is pulled to 1920 giving x = 1920 - 600 = 1320 and
    // the bottom to 1050 giving y = 1050 - 300 = 750, while with nothing stored the window is
    // centred at (1920 - 600) / 2 = 660 and (1050 - 300) / 2 = 375.
    const Case cases[] = {
        {100, 50, QSize(600, 300), QRect(100, 50, 600, 300)},                          // fits: kept
        {2000, -100, QSize(600, 300), QRect(2000, -100, 600, 300)},                    // on the second screen
        {INT_MAX, INT_MAX, QSize(INT_MAX, INT_MAX), QRect(0, 0, 1920, 1050)},          // the primary screen, filled
        {INT_MIN, INT_MIN, QSize(600, 300), QRect(0, 0, 600, 300)},
        {INT_MAX - 10, 40, QSize(100000, 100000), QRect(0, 0, 1920, 1050)},
        {1900, 1040, QSize(600, 300), QRect(1320, 750, 600, 300)},                    // pulled wholly onto the screen
        {-90000, 10, QSize(600, 300), QRect(0, 10, 600, 300)},
        {std::nullopt, std::nullopt, QSize(600, 300), QRect(660, 375, 600, 300)},     // none stored: in the middle
        {10, 10, QSize(5, 5), QRect(10, 10, 320, 200)},                               // no smaller than allowed
    };
    for (const Case& c : cases) {
        // The last argument is the frame size, empty here so the window alone must fit.
        const QRect placed = PlaceOnScreen({c.left, c.top, c.size}, areas, minimum, QSize());
        EXPECT_EQ(placed, c.placed) << c.left.value_or(-1) << ',' << c.top.value_or(-1) << ' ' << c.size.width();
    }
    // The frame counts: the window with its frame lies on the screen.
    EXPECT_EQ(PlaceOnScreen({INT_MAX, INT_MAX, QSize(INT_MAX, INT_MAX)}, areas, minimum, QSize(10, 30)), QRect(0, 0, 1910, 1020));
    // Without screens the numbers are still brought into a sane range.
    const QRect alone = PlaceOnScreen({INT_MAX, INT_MIN, QSize(INT_MAX, 0)}, {}, minimum, QSize());
    // With no screen areas the exact place is unspecified; only the bounds of 40000 and the
    // minimum height of one are checked.
    EXPECT_LE(alone.right(), 40000);
    EXPECT_GE(alone.top(), -40000);
    EXPECT_GE(alone.height(), 1);
}

TEST(PlaceBesideTest, ToTheRightElseLeftElseBelowElseAboveElseAsNearAsFits)
{
    // A 1280 by 1000 area with a 400 by 300 window to place beside a neighbour rectangle.
    const QRect area(0, 0, 1280, 1000);
    const QSize size(400, 300);
    struct Case {
        QRect neighbour;
        QPoint placed;
    };
    // Sides are tried in order, right, left, below, above: a 500-wide neighbour at x 100 ends at
    // 600, so the window goes right at 600; a neighbour from 800 puts it left at 800 - 400 = 400;
    // a full-width one gives below at 100 + 400 = 500 or above at 600 - 300 = 300; the last row
    // goes right at 600 but 900 + 300 passes 1000, so it is lifted to 1000 - 300 = 700.
    const Case cases[] = {
        {QRect(100, 100, 500, 400), QPoint(600, 100)},   // right
        {QRect(800, 100, 400, 400), QPoint(400, 100)},   // left
        {QRect(100, 100, 1100, 400), QPoint(100, 500)},  // below
        {QRect(100, 600, 1100, 400), QPoint(100, 300)},  // above
        {QRect(0, 0, 1280, 1000), QPoint(880, 0)},       // nowhere: on the area, at its right
        {QRect(100, 900, 500, 90), QPoint(600, 700)},    // right, lifted onto the area
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceBeside(c.neighbour, size, area), c.placed) << c.neighbour.x() << ',' << c.neighbour.y();
}

// Shown for the first time, with no place of their own yet, the full view and the calculator
// stand beside the main window rather than over its field panel.
TEST_F(WindowShellTest, SatellitesFirstShownStandBesideTheMainWindow)
{
    ShowMainWindow();
    // The available area excludes task bars, so frames are checked against it rather than the full
    // screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The main window is put small in the top left corner, leaving room beside it on the right.
    mainWindow().setGeometry(QRect(area.topLeft(), QSize(400, 250)));
    Settle();
    for (const char* item : {"Calculator1", "Fulllist1"}) {
        Trigger(mainWindow(), item);
        Settle();
        QWidget& satellite = std::string_view(item) == "Calculator1" ? static_cast<QWidget&>(windows->calculator())
                                                                     : static_cast<QWidget&>(windows->fullView());
        ASSERT_TRUE(satellite.isVisible()) << item;
        // Frames are compared, so title bars and borders must not overlap either.
        EXPECT_FALSE(satellite.frameGeometry().intersects(mainWindow().frameGeometry())) << item;
        EXPECT_TRUE(area.contains(satellite.frameGeometry())) << item;
    }
}

// Every window comes back where it was however many runs it is shown and closed in: its place
// is kept as its content's, not its frame's, and read the same way.
TEST_F(WindowShellTest, EveryWindowComesBackWhereItWasRunAfterRun)
{
    // Object names paired with the settings section each window writes; the main window uses 1.5
    // and the satellites use subsections of 1.0.
    const std::vector<std::pair<const char*, const char*>> sections = {
        {"Form1", "1.5"}, {"Form2", "1.0/FullView"}, {"Form4", "1.0/Calculator"}, {"Form5", "1.0/CustomEditor"}};
    const auto shown = [this] {
        ShowMainWindow();
        windows->fullView().show();
        windows->calculator().show();
        windows->customEditor().show();
        Settle();
        return std::vector<QWidget*>{&mainWindow(), &windows->fullView(), &windows->calculator(), &windows->customEditor()};
    };
    std::vector<QWidget*> placed = shown();
    // Each window gets its own distinct place, so a value read from the wrong section would show.
    for (std::size_t i = 0; i < placed.size(); ++i) placed[i]->move(40 + 60 * static_cast<int>(i), 50 + 70 * static_cast<int>(i));
    Settle();
    std::vector<QRect> expected;
    for (QWidget* window : placed) {
        // Without a frame the content and frame corners coincide, and the test could not tell
        // which one is stored.
        ASSERT_NE(window->frameGeometry().topLeft(), window->geometry().topLeft()) << "the window has no frame";
        expected.push_back(window->geometry());
    }
    // Three runs catch a place that drifts by the frame's size each time it is written and read.
    for (int run = 1; run <= 3; ++run) {
        EndRun();
        {
            QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
            for (std::size_t i = 0; i < sections.size(); ++i) {
                const QString prefix = QString::fromLatin1(sections[i].second) + QLatin1Char('/');
                // The stored Left and Top equal the content's corner, not the frame's.
                EXPECT_EQ(QPoint(stored.value(prefix + QStringLiteral("Left")).toInt(), stored.value(prefix + QStringLiteral("Top")).toInt()),
                          expected[i].topLeft())
                    << sections[i].first;
            }
        }
        StartRun();
        const std::vector<QWidget*> again = shown();
        for (std::size_t i = 0; i < again.size(); ++i) {
            EXPECT_EQ(again[i]->geometry(), expected[i]) << sections[i].first << " in run " << run;
            // Closed and shown again within the run, it stays too.
            again[i]->close();
            // Closing and showing again within the run must not move the window either.
            again[i]->show();
            Settle();
            EXPECT_EQ(again[i]->geometry(), expected[i]) << sections[i].first << " shown again in run " << run;
        }
    }
}

// Stored places and sizes near the integer limits, or larger than any screen: every window
// comes up on the screen at a size the screen holds, and what is written back is as sane.
TEST_F(WindowShellTest, StoredPlacesAndSizesAreBroughtOntoTheScreen)
{
    // Rows of stored Left, Top, Width and Height strings, some at the 32-bit limits and one in
    // hexadecimal.
    const QString absurd[][4] = {
        {"2147483647", "2147483647", "2147483647", "2147483647"},
        {"-2147483648", "-2147483647", "100000", "100000"},
        {"2147483000", "-2147483000", "32767", "32767"},
        {"0x7FFFFFFF", "-90000", "0x7FFFFFFF", "1"},
    };
    const char* sections[] = {"1.5", "1.0/FullView", "1.0/Calculator", "1.0/CustomEditor"};
    for (const auto& values : absurd) {
        EndRun();
        {
            QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
            // Clearing first leaves only this row's values, so nothing from the last row carries
            // over.
            stored.clear();
            for (const char* section : sections) {
                const QString prefix = QString::fromLatin1(section) + QLatin1Char('/');
                stored.setValue(prefix + QStringLiteral("Left"), values[0]);
                stored.setValue(prefix + QStringLiteral("Top"), values[1]);
                // The calculator keeps only its place.
                if (QString::fromLatin1(section).endsWith(QStringLiteral("Calculator"))) continue;
                stored.setValue(prefix + QStringLiteral("Width"), values[2]);
                stored.setValue(prefix + QStringLiteral("Height"), values[3]);
            }
            // All three View checks are set so every satellite is shown and placed.
            for (const char* check : {"Fulllist1_Checked", "Calculator1_Checked", "Customeditor1_Checked"}) {
                stored.setValue(QStringLiteral("1.5/") + QString::fromLatin1(check), QStringLiteral("True"));
            }
        }
        StartRun();
        ShowMainWindow();
        Settle();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        for (QWidget* window : {static_cast<QWidget*>(&mainWindow()), static_cast<QWidget*>(&windows->fullView()),
                                static_cast<QWidget*>(&windows->calculator()), static_cast<QWidget*>(&windows->customEditor())}) {
            ASSERT_TRUE(window->isVisible()) << window->objectName().toStdString();
            // Each window's frame lies wholly inside the primary screen's available area, and its
            // size fits that area.
            EXPECT_TRUE(area.contains(window->frameGeometry())) << window->objectName().toStdString() << ' ' << values[0].toStdString();
            EXPECT_LE(window->width(), area.width());
            EXPECT_LE(window->height(), area.height());
        }
        EndRun();
        QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
        for (const char* section : sections) {
            const QString prefix = QString::fromLatin1(section) + QLatin1Char('/');
            const int left = stored.value(prefix + QStringLiteral("Left")).toInt();
            const int top = stored.value(prefix + QStringLiteral("Top")).toInt();
            // Values written back at the run's end are as sane: each stored corner lies on the
            // screen.
            EXPECT_TRUE(area.contains(QPoint(left, top))) << section << ' ' << left << ',' << top;
            // Sections without a stored width, like the calculator's, are checked for place only.
            if (stored.contains(prefix + QStringLiteral("Width"))) {
                EXPECT_LE(stored.value(prefix + QStringLiteral("Width")).toInt(), area.width()) << section;
                EXPECT_LE(stored.value(prefix + QStringLiteral("Height")).toInt(), area.height()) << section;
                EXPECT_GE(stored.value(prefix + QStringLiteral("Width")).toInt(), 1) << section;
            }
        }
        // A new run is started so the next row, or the fixture's teardown, begins inside a run.
        StartRun();
    }
}

}  // namespace
