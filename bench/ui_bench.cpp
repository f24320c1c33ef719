// Opening, painting and scrolling the largest images and programs against the same for small
// ones. The views compute only what they show, so neither their time nor the memory they hold
// may follow the size beyond the data itself.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include "app/application_setup.h"
#include "program/comment_line.h"
#include "files/data_file.h"
#include "files/program_file.h"
#include "pair_runner.h"
#include "ui/custom/custom_editor_window.h"
#include "ui/fullview/full_view_window.h"
#include "ui/main/command_list.h"
#include "ui/document/data_image_document.h"
#include "ui/document/program_document.h"
#include "ui/main/main_window.h"
#include "ui/shell/user_prompts.h"
#include "ui/custom/dump_grid.h"

namespace {

constexpr int kSmallImage = 255;
constexpr int kLargeImage = 65535;
constexpr int kSmallProgram = 256;
constexpr int kLargeProgram = 6553;
constexpr std::size_t kCommentLength = 60;
constexpr int kPairs = 11;

// Answers the open dialog with the file to open and nothing else.
class BenchPrompts : public UserPrompts {
public:
    QString fileToOpen;

    Answer askYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::No; }
    void showMessage(QWidget*, const QString& text, const QString&) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void showError(QWidget*, const QString& text, const QString&) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    std::optional<QString> chooseFileToOpen(QWidget*, const FileDialogRequest&) override { return fileToOpen; }
    std::optional<QString> chooseFileToSave(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
    std::optional<int> askMemorySize(QWidget*, std::optional<int>, int) override { return std::nullopt; }
    void showAbout(QWidget*) override {}
    QString askText(QWidget*, const QString&, const QString&, const QString& text) override { return text; }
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

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpApplication(application);
    PrintBenchmarkPreamble("ui_bench");

    const Files files;
    if (!files.ready()) return 1;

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
    return within ? 0 : 1;
}
