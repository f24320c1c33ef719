/*
 * Turns the core's message phrases into interface text by translating their patterns in the Korvel
 * context. The file-failure messages pass the path to the core as its raw bytes and decode the
 * finished text with FileNameFromBytes, so name bytes that are not valid UTF-8 come back as their
 * escapes.
 */
#include "ui/bridge/interface_messages.h"

#include <QCoreApplication>
#include <QStringList>

#include "files/file_messages.h"
#include "ui/bridge/file_names.h"

std::string InterfacePhrase(std::string_view pattern)
{
    return QCoreApplication::translate("Korvel", std::string(pattern).c_str()).toStdString();
}

QString InterfaceText(const korvel::Phrase& phrase)
{
    return QString::fromStdString(phrase.text(InterfacePhrase));
}

// The path within the heading is the file's own name, whatever bytes it is made of.
QString CannotOpenMessage(const QString& path)
{
    return FileNameFromBytes(korvel::CannotOpenText(FileNameToBytes(path)).text(InterfacePhrase));
}

QString CannotSaveMessage(const QString& path)
{
    return FileNameFromBytes(korvel::CannotSaveText(FileNameToBytes(path)).text(InterfacePhrase));
}

QString CannotImportMessage(const QString& path)
{
    return FileNameFromBytes(korvel::CannotImportText(FileNameToBytes(path)).text(InterfacePhrase));
}

QString LoadFailureReason(korvel::LoadError error, korvel::MemFileKind wanted, const std::error_code& systemError,
                          const QString& otherKindAdvice)
{
    const QString reason = InterfaceText(korvel::DescribeLoadError(error, wanted, systemError));
    // The advice follows only a WrongKind error, after one space.
    return error == korvel::LoadError::WrongKind ? reason + QLatin1Char(' ') + otherKindAdvice : reason;
}

QString MenuPath(std::initializer_list<const char*> captions)
{
    QStringList names;
    for (const char* caption : captions) {
        QString name = QCoreApplication::translate("Korvel", caption);
        // Drops the mnemonic markers and a trailing ellipsis: "&Open..." gives "Open".
        name.remove(QLatin1Char('&'));
        if (name.endsWith(QLatin1String("..."))) name.chop(3);
        names << name;
    }
    return names.join(QLatin1String(" > "));
}

QString NameWithoutFolder(const QString& path)
{
    // Only '/' counts as a separator: "a/b/c.mem" gives "c.mem", and a path ending in '/' gives an
    // empty name.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}
