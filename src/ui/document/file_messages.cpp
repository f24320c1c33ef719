/*
 * Builds the editor's texts about files. The cannot-open, cannot-save and cannot-import messages
 * come from korvel's texts, with the path passed through FileNameToBytes and the result through
 * FileNameFromBytes. Load failure reasons come from korvel's description of the error.
 */
#include "ui/document/file_messages.h"

#include "files/file_messages.h"
#include "ui/document/file_names.h"

QString CannotOpenMessage(const QString& path)
{
    return FileNameFromBytes(korvel::CannotOpenText(FileNameToBytes(path)));
}

QString CannotSaveMessage(const QString& path)
{
    return FileNameFromBytes(korvel::CannotSaveText(FileNameToBytes(path)));
}

QString CannotImportMessage(const QString& path)
{
    return FileNameFromBytes(korvel::CannotImportText(FileNameToBytes(path)));
}

QString LoadFailureReason(korvel::LoadError error, korvel::MemFileKind wanted, const std::error_code& systemError,
                          const QString& otherKindAdvice)
{
    const QString reason = QString::fromStdString(korvel::DescribeLoadError(error, wanted, systemError));
    // Only a file of the wrong kind gets the advice about the other editor, appended after a
    // space.
    return error == korvel::LoadError::WrongKind ? reason + QLatin1Char(' ') + otherKindAdvice : reason;
}

QString NameWithoutFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Only a forward slash counts as a separator. For example, "a/b.rml" gives "b.rml", and a path
    // without a slash comes back whole.
    return slash < 0 ? path : path.mid(slash + 1);
}
