#pragma once

#include <QString>
#include <QStringList>

// What the editor is asked for on its command line: korvel [--help] [--version] [FILE...].
struct CommandLine {
    enum class Action { Run, Help, Version, WrongUsage };
    Action action = Action::Run;
    QStringList files;
    QString problem;  // why the usage is wrong
};

// The arguments without the program's name. "--" ends the options, so that a file's name may
// start with "-".
[[nodiscard]] CommandLine ParseCommandLine(const QStringList& arguments);
[[nodiscard]] QString CommandLineUsage();
[[nodiscard]] QString VersionText();
