/*
 * Turns the editor's arguments into an action, a file list and a problem text, and supplies the
 * help and version texts printed for those actions. Arguments are scanned left to right; until
 * "--" appears, help and version end the scan at once, while an unknown option marks wrong usage
 * and the scan goes on collecting files.
 */
#include "app/command_line.h"
#include "ui/widgets/interface_text.h"

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine parsed;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QStringLiteral("--")) {
            options = false;
        } else if (options && (argument == QStringLiteral("--help") || argument == QStringLiteral("-h"))) {
            // Returns without the files or an earlier problem, so "-x --help" gives Help rather
            // than WrongUsage.
            return {CommandLine::Action::Help, {}, {}};
        } else if (options && argument == QStringLiteral("--version")) {
            return {CommandLine::Action::Version, {}, {}};
        } else if (options && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            parsed.action = CommandLine::Action::WrongUsage;
            // Only the first unknown option is named; later ones keep the action but leave the
            // problem text alone.
            if (parsed.problem.isEmpty()) parsed.problem = Ui("korvel: unknown option %1").arg(argument);
        } else {
            parsed.files.append(argument);
        }
    }
    return parsed;
}

QString CommandLineUsage()
{
    return QStringLiteral(
        "Usage: korvel [FILE...]\n"
        "Edits the memory images of Tessar, the teaching microprogrammed processor.\n"
        "Each FILE opens in the editor its header names: a program in the main window,\n"
        "a data image in the custom editor. Of several files, the first program and the\n"
        "first data image open.\n"
        "\n"
        "  -h, --help   print this text and exit\n"
        "  --version    print the version and exit\n"
        "  --           end of options: the names that follow are files\n"
        "\n"
        "korvel-tool exports, decodes and converts programs from the command line.\n");
}

QString VersionText()
{
    // KORVEL_VERSION must be a string literal, since it is joined to the others at compile time.
    return QStringLiteral("korvel " KORVEL_VERSION "\n");
}
