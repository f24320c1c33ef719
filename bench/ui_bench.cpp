// Opening, painting and scrolling the largest images and programs against the same for small
// ones, and the longest stall of the event loop that each editing action causes. The views
// compute only what they show, so neither their time nor the memory they hold may follow the
// size beyond the data itself, and an edit costs what is in view, not what is in the program.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPaintEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUndoStack>

#include "app/application_setup.h"
#include "program/comment_line.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "clock_reading.h"
#include "pair_runner.h"
#include "ui/custom/custom_editor_window.h"
#include "ui/fullview/full_view_window.h"
#include "ui/main/check_window.h"
#include "ui/main/command_list.h"
#include "ui/document/data_image_document.h"
#include "ui/document/program_document.h"
#include "ui/main/main_window.h"
#include "ui/shell/user_prompts.h"
#include "ui/custom/dump_grid.h"
#include "ui/document/program_findings.h"
#include "ui/flow/flow_layouter.h"
#include "ui/flow/flow_view.h"
#include "ui/flow/flow_window.h"
#include "typical_program.h"

namespace {

constexpr int kSmallImage = 255;
constexpr int kLargeImage = 65535;
constexpr int kSmallProgram = 256;
constexpr int kLargeProgram = 6553;
constexpr std::size_t kCommentLength = 60;
constexpr int kPairs = 11;
constexpr int kEditRepeats = 5;

// Answers the open dialog with the file to open and nothing else.
class BenchPrompts : public UserPrompts {
public:
    QString fileToOpen;

    Answer askYesNoCancel(QWidget*, const QString&, Answer) override { return Answer::No; }
    void showMessage(QWidget*, const QString& text, const QString&) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void showError(QWidget*, const QString& text, const QString&) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    std::optional<QString> chooseFileToOpen(QWidget*, const FileDialogRequest&) override { return fileToOpen; }
    std::optional<QString> chooseFileToSave(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
    std::optional<int> askMemorySize(QWidget*, std::optional<int>, int) override { return std::nullopt; }
    void showAbout(QWidget*) override {}
    QString askText(QWidget*, const QString&, const QString& text) override { return text; }
    std::optional<int> askChoice(QWidget*, const QString&, const QStringList&) override { return std::nullopt; }
    std::optional<int> askNumber(QWidget*, const QString&, int, int) override { return std::nullopt; }
    std::optional<std::vector<korvel::Column>> askListingColumns(QWidget*, const QString&, const std::vector<korvel::Column>&) override
    {
        return std::nullopt;
    }
    bool setUpPrinter(QWidget*, QPrinter&) override { return false; }
    void showPrintPreview(QWidget*, QPrinter&, const std::function<void(QPrinter&)>&) override {}
};

[[nodiscard]] std::string CommentLine()
{
    return korvel::MakeCommentLine(std::string(kCommentLength, 'c'), 0xFF);
}

// The files the windows open, in a folder of their own.
class Files {
public:
    Files()
    {
        for (const int size : {kSmallImage, kLargeImage}) {
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
            (void)korvel::SaveDataFile(dataPath(size).toStdString(), {std::move(bytes), 1});
        }
        std::mt19937 random(1);
        for (const int count : {kSmallProgram, kLargeProgram}) {
            korvel::Microprogram program;
            for (int i = 0; i < count; ++i) {
                korvel::CommandWord word{};
                for (auto& byte : word) byte = static_cast<std::uint8_t>(random());
                program.push_back({korvel::SharedString(CommentLine()), word});
            }
            (void)korvel::SaveProgramFile(programPath(count).toStdString(), program, korvel::CommentStyle::Old);
        }
    }

    [[nodiscard]] bool ready() const { return m_folder.isValid(); }
    [[nodiscard]] QString path(const QString& name) const { return m_folder.filePath(name); }
    [[nodiscard]] QString dataPath(int size) const { return path(QStringLiteral("DATA%1.MEM").arg(size)); }
    [[nodiscard]] QString programPath(int count) const { return path(QStringLiteral("PROG%1.MEM").arg(count)); }

private:
    QTemporaryDir m_folder;
};

// The main window, the full view and the custom editor, shown, on a settings file of their own.
class Windows {
public:
    explicit Windows(const Files& files)
        : m_files(files),
          m_settings(files.path(QStringLiteral("settings.ini")), QSettings::IniFormat),
          m_mainWindow(m_prompts, m_settings, m_program),
          m_fullView(m_settings, m_program, m_mainWindow.findings()),
          m_customEditor(m_prompts, m_settings, m_image)
    {
        for (QWidget* window : {static_cast<QWidget*>(&m_mainWindow), static_cast<QWidget*>(&m_fullView),
                                static_cast<QWidget*>(&m_customEditor)}) {
            window->show();
        }
        QCoreApplication::processEvents();
    }

    void openData(int size) { open(m_customEditor, m_files.dataPath(size)); }
    void openProgram(int count) { open(m_mainWindow, m_files.programPath(count)); }

    [[nodiscard]] int imageSize() { return m_customEditor.document().size(); }
    [[nodiscard]] int programSize() { return m_mainWindow.document().size(); }
    [[nodiscard]] DumpGrid& grid() const { return m_customEditor.grid(); }
    [[nodiscard]] QAbstractItemView& list() const
    {
        return *m_mainWindow.findChild<QAbstractItemView*>(QStringLiteral("ListBox1"));
    }
    [[nodiscard]] QAbstractItemView& fullView() const { return m_fullView.grid(); }
    [[nodiscard]] MainWindow& mainWindow() { return m_mainWindow; }
    [[nodiscard]] ProgramDocument& program() { return m_program; }
    // The check window, shown as F7 shows it.
    [[nodiscard]] CheckWindow& checkWindow()
    {
        m_mainWindow.findChild<QAction*>(QStringLiteral("Checkprogram1"))->trigger();
        return *m_mainWindow.findChild<CheckWindow*>(QStringLiteral("CheckWindow"));
    }

    // Ctrl+End on the grid, as the keyboard gives it.
    void goToEnd() const
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(&grid().view(), &press);
    }

    void showImage(int size)
    {
        openData(size);
        (void)grid().view().grab();
        goToEnd();
        (void)grid().view().grab();
    }
    void showProgram(int count)
    {
        openProgram(count);
        (void)list().grab();
        (void)fullView().grab();
    }

private:
    // Chooses Open in the window's File menu and the file in the dialog.
    void open(QWidget& window, const QString& path)
    {
        m_prompts.fileToOpen = path;
        window.findChild<QAction*>(QStringLiteral("Open1"))->trigger();
    }

    const Files& m_files;
    BenchPrompts m_prompts;
    QSettings m_settings;
    ProgramDocument m_program;
    DataImageDocument m_image;
    MainWindow m_mainWindow;
    FullViewWindow m_fullView;
    CustomEditorWindow m_customEditor;
};

// What the process holds once everything pending is done and the heap's free pages are given back.
std::size_t SettledResidentBytes()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return ResidentBytes();
}

// How much more resident memory the large contents hold than the small ones, in windows that
// never held the large ones before (a list keeps its capacity when it shrinks): the median of
// three rounds, each in new windows that first show the small contents twice.
long long ResidentGrowth(const Files& files, void (Windows::*show)(int), int small, int large)
{
    std::vector<long long> growths;
    for (int round = 0; round < 3; ++round) {
        Windows windows(files);
        (windows.*show)(small);
        (windows.*show)(small);
        const std::size_t before = SettledResidentBytes();
        (windows.*show)(large);
        const std::size_t after = SettledResidentBytes();
        growths.push_back(static_cast<long long>(after) - static_cast<long long>(before));
    }
    std::sort(growths.begin(), growths.end());
    return growths[1];
}

// A side whose contents are opened before each run, outside the time taken.
std::function<RunTimes()> WithOpen(std::function<void()> open, std::function<void()> work)
{
    return [open = std::move(open), timed = InProcess(std::move(work))]() mutable {
        open();
        return timed();
    };
}


// Counts the paint events a view's viewport gets and the area they cover.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& viewport) { viewport.installEventFilter(this); }

    long long paints = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) pixels += qint64{rect.width()} * rect.height();
        }
        return false;
    }
};

// The longest time the event loop is kept from waiting by an action: the action itself, as
// the one event that brings it, then each pass over what it posted (layouts, repaints).
RunTimes LongestStall(const std::function<void()>& action)
{
    RunTimes longest;
    const auto time = [&longest](const std::function<void()>& work) {
        const long long wall = ClockNanoseconds(CLOCK_MONOTONIC);
        const long long cpu = ClockNanoseconds(CLOCK_THREAD_CPUTIME_ID);
        work();
        longest.wallSeconds = std::max(longest.wallSeconds, static_cast<double>(ClockNanoseconds(CLOCK_MONOTONIC) - wall) * 1e-9);
        longest.cpuSeconds = std::max(longest.cpuSeconds, static_cast<double>(ClockNanoseconds(CLOCK_THREAD_CPUTIME_ID) - cpu) * 1e-9);
    };
    time(action);
    for (int pass = 0; pass < 3; ++pass) time([] { QCoreApplication::processEvents(); });
    return longest;
}

// An editing action: what sets the stage for it and what puts things back, neither timed.
struct EditAction {
    std::string name;
    std::function<void()> prepare;
    std::function<void()> act;
    std::function<void()> restore;
};

// The main window over a program of the given size with the full view and the check window
// open, each action done as the user does it.
class EditingBench {
public:
    explicit EditingBench(Windows& windows)
        : m_windows(windows),
          m_listPaints(*windows.list().viewport()),
          m_fullViewPaints(*windows.fullView().viewport()),
          m_checkPaints(*windows.checkWindow().list().viewport())
    {
    }

    [[nodiscard]] std::vector<EditAction> actions()
    {
        ProgramDocument& program = m_windows.program();
        const auto atFirst = [&program] { program.setCurrentEntry(0); };
        const auto none = [] {};
        return {
            {"a field press", none, [this] { press("SpeedButton23"); }, none},
            {"typing a comment", none, [this] { type(Qt::Key_X, QStringLiteral("x")); },
             [this] { type(Qt::Key_Backspace, QString()); }},
            // The programs are full, as Insert leaves them: an entry comes back at 0 as Undo
            // gives back the one Delete took.
            {"insert at entry 0", [&program] {
                 program.setCurrentEntry(0);
                 program.deleteCommand();
             }, [this] { trigger("Undo1"); }, none},
            {"delete at entry 0", atFirst, [this] { press("SpeedButton14"); }, [this] { trigger("Undo1"); }},
            {"paste of 100 rows", [&program] {
                 std::vector<int> rows(100);
                 for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = 100 + static_cast<int>(i);
                 program.copy(rows);
                 program.setCurrentEntry(0);
             }, [this] { press("SpeedButton41"); }, [&program] { program.undoStack().undo(); }},
            {"undo", [this] { press("SpeedButton23"); }, [this] { trigger("Undo1"); }, none},
            {"redo", [this] {
                 press("SpeedButton23");
                 trigger("Undo1");
             }, [this] { trigger("Redo1"); }, [this] { trigger("Undo1"); }},
            {"find", none, [this] { trigger("FindNext1"); }, none},
        };
    }

    // The program of count commands open, shown, its first entry current, and Find set to look
    // for the comments' text.
    void open(int count)
    {
        if (m_windows.programSize() == count) return;
        m_windows.openProgram(count);
        trigger("Find1");
        auto* box = m_windows.mainWindow().findChild<QDialog*>(QStringLiteral("FindDialog1"));
        box->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("ccc"));
        box->accept();
        m_windows.program().setCurrentEntry(0);
        settle();
    }

    // One run of the action: the median of the longest stalls of some repetitions.
    [[nodiscard]] RunTimes run(const EditAction& action)
    {
        std::vector<double> walls, cpus;
        for (int i = 0; i < kEditRepeats; ++i) {
            action.prepare();
            settle();
            const RunTimes stall = LongestStall(action.act);
            walls.push_back(stall.wallSeconds);
            cpus.push_back(stall.cpuSeconds);
            action.restore();
            settle();
        }
        std::sort(walls.begin(), walls.end());
        std::sort(cpus.begin(), cpus.end());
        return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
    }

    // Prints what one doing of the action repaints in the list, the full view and the check window.
    void printRepaints(const EditAction& action)
    {
        action.prepare();
        settle();
        const int count = m_windows.programSize();
        std::vector<PaintCounter*> counters{&m_listPaints, &m_fullViewPaints, &m_checkPaints};
        std::vector<std::pair<long long, long long>> before;
        for (PaintCounter* counter : counters) before.emplace_back(counter->paints, counter->pixels);
        action.act();
        settle();
        std::printf("%s on %d commands repaints: list %lld (%lld px), full view %lld (%lld px), check window %lld (%lld px)\n",
                    action.name.c_str(), count, m_listPaints.paints - before[0].first,
                    m_listPaints.pixels - before[0].second, m_fullViewPaints.paints - before[1].first,
                    m_fullViewPaints.pixels - before[1].second, m_checkPaints.paints - before[2].first,
                    m_checkPaints.pixels - before[2].second);
        std::fflush(stdout);
        action.restore();
        settle();
    }

private:
    static void settle()
    {
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    }
    void press(const char* button)
    {
        m_windows.mainWindow().findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    }
    void trigger(const char* item) { m_windows.mainWindow().findChild<QAction*>(QString::fromLatin1(item))->trigger(); }
    void type(Qt::Key key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_windows.mainWindow().findChild<QLineEdit*>(QStringLiteral("Edit2")), &press);
    }

    Windows& m_windows;
    PaintCounter m_listPaints;
    PaintCounter m_fullViewPaints;
    PaintCounter m_checkPaints;
};

// Each editing action on the largest program against the same on a small one; only those
// whose names hold the filter, when one is given.
bool CheckEditingStalls(Windows& windows, const std::string& filter)
{
    EditingBench bench(windows);
    std::vector<EditAction> actions = bench.actions();
    std::erase_if(actions, [&filter](const EditAction& action) { return action.name.find(filter) == std::string::npos; });
    std::vector<PairCheck> checks;
    for (const EditAction& action : actions) {
        const auto side = [&bench, action](int count) {
            return [&bench, action, count] {
                bench.open(count);
                return bench.run(action);
            };
        };
        checks.push_back({"longest stall of " + action.name + " " + std::to_string(kLargeProgram) + " commands",
                          std::to_string(kSmallProgram) + " commands", side(kLargeProgram), side(kSmallProgram),
                          {Clock::Cpu, Clock::Wall}, 1.5, kPairs});
    }
    const bool within = RunPairChecks(checks);
    for (const int count : {kSmallProgram, kLargeProgram}) {
        bench.open(count);
        for (const EditAction& action : actions) bench.printRepaints(action);
    }
    return within;
}

// The flow view over a typical program of 256 commands: an edit that changes no jump only
// repaints, and 100 edits that each change a jump never keep the event loop from waiting for
// long, the layouts running on a worker thread. (Graphviz takes minutes over the blocks of
// 6553 typical commands.)
bool CheckFlowView(const Files& files)
{
    constexpr double kLongestStall = 0.020;
    BenchPrompts prompts;
    QSettings settings(files.path(QStringLiteral("flow.ini")), QSettings::IniFormat);
    ProgramDocument document;
    const ProgramFindings findings(document);
    bool within = true;
    for (const int count : {kSmallProgram}) {
        document.reset(TypicalProgram(count), false);
        FlowWindow window(prompts, settings, document, findings);
        window.show();
        const auto settle = [&window] {
            while (window.layouter().busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
        };
        settle();
        PaintCounter paints(*window.view().viewport());
        const int started = window.layouter().layoutsStarted();
        document.setComment(0, korvel::SharedString(korvel::MakeCommentLine("changed", 0xFF)));
        korvel::CommandWord alu = document.entry(1).word;
        alu[2] ^= 0x0F;
        document.setWord(1, alu);
        settle();
        const bool repaintOnly = window.layouter().layoutsStarted() == started && paints.paints > 0;
        std::printf("flow view, %d commands, a comment and an ALU edit: %d layouts started, %lld repaints: %s\n", count,
                    window.layouter().layoutsStarted() - started, paints.paints, repaintOnly ? "ok" : "OVER");
        within = repaintOnly && within;

        double longest = 0;
        for (int edit = 0; edit < 100; ++edit) {
            const int entry = (edit * 37) % count;
            korvel::CommandWord word = document.entry(entry).word;
            word[8] = static_cast<std::uint8_t>((word[8] & 0xF0) | (word[8] & 0x0F ? 0 : 8));
            longest = std::max(longest, LongestStall([&] { document.setWord(entry, word); }).wallSeconds);
        }
        settle();
        std::printf("flow view, %d commands, longest stall during 100 edits that change a jump: %.1f ms (limit %.0f ms, "
                    "%d layouts started): %s\n",
                    count, longest * 1e3, kLongestStall * 1e3, window.layouter().layoutsStarted() - started,
                    longest <= kLongestStall ? "ok" : "OVER");
        std::fflush(stdout);
        within = longest <= kLongestStall && within;
    }
    return within;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpApplication(application);
    PrintBenchmarkPreamble("ui_bench");

    const Files files;
    if (!files.ready()) return 1;
    // "ui_bench edits [NAME]" measures the editing actions alone, or those whose names hold NAME.
    // "ui_bench flow" measures the flow view alone.
    if (argc > 1 && std::string(argv[1]) == "flow") return CheckFlowView(files) ? 0 : 1;
    if (argc > 1 && std::string(argv[1]) == "edits") {
        Windows windows(files);
        return CheckEditingStalls(windows, argc > 2 ? argv[2] : "") ? 0 : 1;
    }

    const long long entryBytes = static_cast<long long>(sizeof(korvel::ProgramEntry) + CommentLine().size());
    bool within = CheckMemoryGrowth("data image at width 1, 65535 bytes / 255 bytes",
                                    ResidentGrowth(files, &Windows::showImage, kSmallImage, kLargeImage), 2LL * kLargeImage);
    within = CheckMemoryGrowth("program, 6553 commands / 256 commands",
                               ResidentGrowth(files, &Windows::showProgram, kSmallProgram, kLargeProgram),
                               2 * entryBytes * (kLargeProgram - kSmallProgram)) &&
             within;

    Windows windows(files);
    // Each side must do what it is named for, or its time says nothing.
    windows.openData(kLargeImage);
    windows.goToEnd();
    const bool opened = windows.imageSize() == kLargeImage && windows.grid().currentByte() == kLargeImage - 1;
    windows.openProgram(kLargeProgram);
    if (!opened || windows.programSize() != kLargeProgram) {
        std::fprintf(stderr, "ui_bench: the files did not open as made\n");
        return 1;
    }

    const auto openImage = [&](int size) {
        return InProcess([&windows, size] {
            windows.openData(size);
            (void)windows.grid().view().grab();
        });
    };
    const auto scrollImage = [&](int size) {
        return WithOpen(
            [&windows, size] {
                if (windows.imageSize() != size) windows.openData(size);
            },
            [&windows] {
                windows.grid().makeCurrent(0);
                windows.goToEnd();
                (void)windows.grid().view().grab();
            });
    };
    const auto openList = [&](int count) {
        return InProcess([&windows, count] {
            windows.openProgram(count);
            (void)windows.list().grab();
        });
    };
    const auto openFullView = [&](int count) {
        return InProcess([&windows, count] {
            windows.openProgram(count);
            (void)windows.fullView().grab();
        });
    };
    // Opening a program still reads, checks and watches every command, which the list and the
    // full view pairs carry; the views' own work is the same for both sizes.
    const std::vector<Clock> clocks{Clock::Cpu, Clock::Wall};
    within = RunPairChecks({
                 {"open + paint data image 65535 bytes", "255 bytes", openImage(kLargeImage), openImage(kSmallImage), clocks,
                  1.5, kPairs},
                 {"scroll data image to the end 65535 bytes", "255 bytes", scrollImage(kLargeImage),
                  scrollImage(kSmallImage), clocks, 1.5, kPairs},
                 {"open + paint command list 6553 commands", "256 commands", openList(kLargeProgram),
                  openList(kSmallProgram), clocks, 1.5, kPairs},
                 {"open + paint full view 6553 commands", "256 commands", openFullView(kLargeProgram),
                  openFullView(kSmallProgram), clocks, 2.5, kPairs},
             }) &&
             within;
    within = CheckEditingStalls(windows, "") && within;
    within = CheckFlowView(files) && within;
    return within ? 0 : 1;
}
