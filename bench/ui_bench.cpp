// Opening the largest images and programs and painting the first screen, against the same for
// small ones: the views compute only what they show, so the cost must not follow the size.
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QSettings>
#include <QTableView>

#include "app/application_setup.h"
#include "app/korvel_windows.h"
#include "document/comment_line.h"
#include "document/data_file.h"
#include "document/program_file.h"
#include "ratio_reporter.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/shell/user_prompts.h"
#include "ui/widgets/dump_grid.h"

namespace {

// Answers the open dialog with the file to open and nothing else.
class BenchPrompts : public UserPrompts {
public:
    QString fileToOpen;

    Answer askYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::No; }
    void showMessage(QWidget*, const QString& text, const QString&) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void showError(QWidget*, const QString& text, const QString&) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    std::optional<QString> chooseFileToOpen(QWidget*, const FileDialogRequest&) override { return fileToOpen; }
    std::optional<QString> chooseFileToSave(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
    std::optional<int> askMemorySize(QWidget*, std::optional<int>) override { return std::nullopt; }
    void showAbout(QWidget*) override {}
    QString askText(QWidget*, const QString&, const QString&, const QString& text) override { return text; }
};

struct Fixture {
    Fixture()
    {
        folder = std::filesystem::temp_directory_path() / ("korvel-ui-bench-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(folder);
        settings = std::make_unique<QSettings>(QString::fromStdString((folder / "settings.ini").string()), QSettings::IniFormat);
        windows = std::make_unique<KorvelWindows>(prompts, *settings);
        windows->mainWindow.show();
        windows->fullView().show();
        windows->customEditor().show();
        for (const int size : {255, 65535}) {
            (void)korvel::SaveDataFile(DataPath(size), {std::vector<std::uint8_t>(static_cast<std::size_t>(size), 0x5A), 1});
        }
        for (const int count : {256, 6553}) {
            korvel::Microprogram program;
            for (int i = 0; i < count; ++i) {
                program.push_back({korvel::SharedString(korvel::MakeCommentLine(std::string(60, 'c'), 0xFF)),
                                   korvel::TMKObj{korvel::kEmptyCommandWord}});
            }
            (void)korvel::SaveProgramFile(ProgramPath(count), program, korvel::CommentStyle::Old);
        }
    }
    ~Fixture()
    {
        windows.reset();
        settings.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path DataPath(int size) const { return folder / ("DATA" + std::to_string(size) + ".MEM"); }
    std::filesystem::path ProgramPath(int count) const { return folder / ("PROG" + std::to_string(count) + ".MEM"); }

    void OpenData(int size) { Open(windows->customEditor(), DataPath(size)); }
    void OpenProgram(int count) { Open(windows->mainWindow, ProgramPath(count)); }

    // Chooses Open in the window's File menu and the file in the dialog.
    void Open(QWidget& window, const std::filesystem::path& path)
    {
        prompts.fileToOpen = QString::fromStdString(path.string());
        window.findChild<QAction*>(QStringLiteral("Open1"))->trigger();
    }

    std::filesystem::path folder;
    BenchPrompts prompts;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<KorvelWindows> windows;
};

Fixture* g_fixture = nullptr;

void BM_OpenDataImageAndPaint(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        g_fixture->OpenData(size);
        benchmark::DoNotOptimize(g_fixture->windows->customEditor().grid().view().grab());
    }
}
BENCHMARK(BM_OpenDataImageAndPaint)->Arg(255)->Arg(65535)->Unit(benchmark::kMicrosecond);

void BM_OpenProgramAndPaintList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        g_fixture->OpenProgram(count);
        benchmark::DoNotOptimize(g_fixture->windows->mainWindow.listPanel().ListBox1->grab());
    }
}
BENCHMARK(BM_OpenProgramAndPaintList)->Arg(256)->Arg(6553)->Unit(benchmark::kMicrosecond);

void BM_OpenProgramAndPaintFullView(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        g_fixture->OpenProgram(count);
        benchmark::DoNotOptimize(g_fixture->windows->fullView().grid().grab());
    }
}
BENCHMARK(BM_OpenProgramAndPaintFullView)->Arg(256)->Arg(6553)->Unit(benchmark::kMicrosecond);

std::size_t HeapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// The heap held after opening and painting, beyond what the contents themselves take.
bool CheckMemory(const char* what, const std::function<void(int)>& open, int small, int large, std::size_t contentPerUnit)
{
    open(small);
    const std::size_t smallHeap = HeapInUse();
    open(large);
    const std::size_t largeHeap = HeapInUse();
    open(small);
    const long long growth = static_cast<long long>(largeHeap) - static_cast<long long>(smallHeap);
    const long long content = static_cast<long long>(contentPerUnit) * (large - small);
    const long long beyond = growth - content;
    constexpr long long kSlack = 64 * 1024;
    const bool ok = beyond <= kSlack;
    std::printf("memory %s: %lld bytes more for %d than for %d, of which %lld beyond the contents (limit %lld): %s\n", what,
                growth, large, small, beyond, kSlack, ok ? "ok" : "OVER");
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpApplication(application);
    Fixture fixture;
    g_fixture = &fixture;

    const int status = RunBenchmarksWithRatios(
        argc, argv,
        {{"BM_OpenDataImageAndPaint/65535", "BM_OpenDataImageAndPaint/255", 5.0},
         {"BM_OpenProgramAndPaintList/6553", "BM_OpenProgramAndPaintList/256", 5.0},
         {"BM_OpenProgramAndPaintFullView/6553", "BM_OpenProgramAndPaintFullView/256", 5.0}});

    const auto paintData = [](int size) {
        g_fixture->OpenData(size);
        (void)g_fixture->windows->customEditor().grid().view().grab();
    };
    const auto paintProgram = [](int count) {
        g_fixture->OpenProgram(count);
        (void)g_fixture->windows->mainWindow.listPanel().ListBox1->grab();
        (void)g_fixture->windows->fullView().grid().grab();
    };
    const bool memoryOk = CheckMemory("data image", paintData, 255, 65535, 1) &
                          CheckMemory("program", paintProgram, 256, 6553, sizeof(korvel::ProgramEntry));
    g_fixture = nullptr;
    return status == 0 && memoryOk ? 0 : 1;
}
