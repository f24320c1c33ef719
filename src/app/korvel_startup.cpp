#include "app/korvel_startup.h"

#include <cstdio>

#include <QApplication>
#include <QSettings>

#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/korvel_windows.h"
#include "app/qt_user_prompts.h"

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
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine early = ParseCommandLine(arguments);
    if (early.action == CommandLine::Action::Help) return Print(stdout, CommandLineUsage(), 0);
    if (early.action == CommandLine::Action::Version) return Print(stdout, VersionText(), 0);

    // The toolkit takes its own options (-platform, -style ...) out of the list.
    QApplication application(argc, argv);
    const CommandLine commandLine = ParseCommandLine(QCoreApplication::arguments().mid(1));
    if (commandLine.action == CommandLine::Action::WrongUsage) {
        return Print(stderr, commandLine.problem + QLatin1Char('\n') + CommandLineUsage(), 2);
    }
    SetUpApplication(application);

    // Per user: on Windows the registry key "Software\Vantor Inc.\Korvel".
    QSettings settings(QStringLiteral("Vantor Inc."), QStringLiteral("Korvel"));
    QtUserPrompts prompts;
    KorvelWindows windows(prompts, settings);
    if (watchMainWindow) watchMainWindow(windows.mainWindow);
    windows.router.openAtStartup(commandLine.files);
    return QApplication::exec();
}
