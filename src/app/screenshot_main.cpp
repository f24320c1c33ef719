// Draws the main window with a program open, in English, into a PNG: the screenshot that the
// AppStream metadata shows. It runs at build time on the offscreen platform, with settings of
// its own, so that the user's are never read or written.
// Usage: korvel_screenshot PROGRAM PNG
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>

#include "app/application_setup.h"
#include "app/korvel_windows.h"
#include "ui/bridge/file_names.h"
#include "ui/shell/interface_language.h"
#include "ui/shell/user_prompts.h"

namespace {

// No one is there to answer: any box means the picture would not show the program, so the
// run ends with what the box said.
class NoOneThere : public UserPrompts {
public:
    Answer askYesNoCancel(QWidget*, const QString& text, Answer) override { Stop(text); }
    void showMessage(QWidget*, const QString& text, const QString& detail) override { Stop(text + ' ' + detail); }
    void showError(QWidget*, const QString& text, const QString& detail) override { Stop(text + ' ' + detail); }
    std::optional<QString> chooseFileToOpen(QWidget*, const FileDialogRequest& request) override { Stop(request.title); }
    std::optional<QString> chooseFileToSave(QWidget*, const FileDialogRequest& request) override { Stop(request.title); }
    std::optional<int> askMemorySize(QWidget*, std::optional<int>, int) override { Stop(QStringLiteral("memory size")); }
    void showAbout(QWidget*) override { Stop(QStringLiteral("about")); }
    QString askText(QWidget*, const QString& prompt, const QString&) override { Stop(prompt); }
    std::optional<int> askChoice(QWidget*, const QString& question, const QStringList&) override { Stop(question); }
    std::optional<int> askNumber(QWidget*, const QString& prompt, int, int) override { Stop(prompt); }
    std::optional<std::vector<korvel::Column>> askListingColumns(QWidget*, const QString& title, const std::vector<korvel::Column>&) override
    {
        Stop(title);
    }
    bool setUpPrinter(QWidget*, QPrinter&) override { Stop(QStringLiteral("print")); }
    void showPrintPreview(QWidget*, QPrinter&, const std::function<void(QPrinter&)>&) override { Stop(QStringLiteral("print preview")); }

private:
    [[noreturn]] static void Stop(const QString& text)
    {
        std::fprintf(stderr, "korvel_screenshot: the editor asked: %s\n", text.toLocal8Bit().constData());
        std::exit(1);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("Usage: korvel_screenshot PROGRAM PNG\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpApplication(application);
    const QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    StoreLanguage(settings, InterfaceLanguage::English);

    NoOneThere prompts;
    KorvelWindows windows(prompts, settings);
    windows.router.openAtStartup({FileNameFromBytes(argv[1])});
    // The layouts and the checks of the program settle in posted events.
    QApplication::processEvents();
    if (!windows.mainWindow.grab().save(FileNameFromBytes(argv[2]), "PNG")) {
        std::fprintf(stderr, "korvel_screenshot: can not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
