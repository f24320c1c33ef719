#include "app/korvel_startup.h"

#include <cstdio>

#include <QApplication>

#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/korvel_windows.h"
#include "app/qt_user_prompts.h"
#include "app/settings_file.h"
#include "ui/bridge/file_names.h"

namespace {

int Print(std::FILE* stream, const QString& text, int status)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}

}  // namespace

int RunKorvel(int argc, char** argv, const std::function<void(QWidget& mainWindow)>& watchMainWindow)
{
    // Help and the version are printed also where no window can be shown.
    // The arguments are read byte for byte, so that file names that are no UTF-8 stay as they are.
    const auto arguments = [&argc, argv] {
        QStringList words;
        for (int i = 1; i < argc; ++i) words.append(FileNameFromBytes(argv[i]));
        return words;
    };
    const CommandLine early = ParseCommandLine(arguments());
    if (early.action == CommandLine::Action::Help) return Print(stdout, CommandLineUsage(), 0);
    if (early.action == CommandLine::Action::Version) return Print(stdout, VersionText(), 0);

    // The toolkit takes its own options (-platform, -style ...) out of the list.
    QApplication application(argc, argv);
    const CommandLine commandLine = ParseCommandLine(arguments());
    if (commandLine.action == CommandLine::Action::WrongUsage) {
        return Print(stderr, commandLine.problem + QLatin1Char('\n') + CommandLineUsage(), 2);
    }
    SetUpApplication(application);

    // Per user: on Windows the registry key "Software\Vantor Inc.\Korvel".
    SettingsFile settings(SettingsFile::UserFile());
    int status = 0;
    {
        QtUserPrompts prompts;
        KorvelWindows windows(prompts, settings.settings());
        if (watchMainWindow) watchMainWindow(windows.mainWindow);
        windows.router.openAtStartup(commandLine.files);
        if (!settings.problem().isEmpty()) windows.mainWindow.showStatusNote(settings.statusNote());
        status = QApplication::exec();
    }
    // The windows have written their settings as they went.
    (void)settings.store();
    return status;
}
