/*
 * Runs an editor window's file commands through callbacks the window supplies for the modified
 * check, loading and saving, with dialogs and messages going through UserPrompts. Open and Reopen
 * both ask about unsaved changes before loading, and each chosen path also resets the folders both
 * dialogs start in. fileName changes only when a load succeeds or a Save As name is picked. The
 * recent-files list gains a path only after a successful load or save.
 */
#include "ui/widgets/document_files.h"

#include <QFileInfo>

#include "app/user_prompts.h"
#include "document/recent_files.h"

QString CannotOpenMessage(const QString& path)
{
    return QStringLiteral("Can not open \"%1\".").arg(path);
}

QString CannotSaveMessage(const QString& path)
{
    return QStringLiteral("Can not save \"%1\".").arg(path);
}

std::filesystem::path ToPath(const QString& path)
{
    // Going through UTF-16 keeps names outside Latin-1 intact in the path.
    return std::filesystem::path(path.toStdU16String());
}

DocumentFiles::DocumentFiles(UserPrompts& prompts, QWidget& window, Dialogs dialogs, IsModified isModified, Load load,
                             Save save)
    : m_prompts(prompts),
      m_window(window),
      m_dialogs(std::move(dialogs)),
      m_isModified(std::move(isModified)),
      m_load(std::move(load)),
      m_save(std::move(save))
{
}

bool DocumentFiles::QuerySave()
{
    // The save callback goes through SaveDocument, so an untitled document is asked for a name
    // first.
    return QuerySaveChanges(m_prompts, &m_window, m_isModified(), fileName, [this] { return SaveDocument(); });
}

void DocumentFiles::Open()
{
    const FileDialogRequest request{m_dialogs.openTitle, m_dialogs.filter, m_dialogs.defaultSuffix, openFolder,
                                    openFileName, false};
    const std::optional<QString> path = m_prompts.ChooseFileToOpen(&m_window, request);
    if (!path) return;
    // The dialog keeps the chosen file, also when the question that follows stops the command.
    openFileName = *path;
    if (!QuerySave()) return;
    RememberFolder(*path);
    OpenChosenFile(*path);
}

void DocumentFiles::Reopen(int position)
{
    // An out-of-range position, such as 3 in a list of three entries, does nothing.
    if (position < 0 || position >= static_cast<int>(recentFiles.size())) return;
    // Recent entries are kept as UTF-8 strings and turned back into a QString here.
    LoadFromRecentFiles(QString::fromStdString(recentFiles[static_cast<std::size_t>(position)]));
}

void DocumentFiles::LoadFromRecentFiles(const QString& path)
{
    if (!QuerySave()) return;
    openFileName = path;
    RememberFolder(path);
    OpenChosenFile(path);
}

void DocumentFiles::OpenChosenFile(const QString& path)
{
    // On failure fileName keeps naming the document that was already open.
    if (!m_load(path)) {
        // A file that fails stays in the recent-files list.
        m_prompts.ShowMessage(&m_window, CannotOpenMessage(path));
        return;
    }
    fileName = path;
    korvel::AddToRecentFiles(recentFiles, path.toStdString());
}

void DocumentFiles::RememberFolder(const QString& path)
{
    openFolder = QFileInfo(path).absolutePath();
    saveFolder = openFolder;
}

SaveOutcome DocumentFiles::SaveDocument()
{
    return fileName.isEmpty() ? SaveDocumentAs() : m_save(fileName);
}

SaveOutcome DocumentFiles::SaveDocumentAs()
{
    const FileDialogRequest request{m_dialogs.saveTitle, m_dialogs.filter, m_dialogs.defaultSuffix, saveFolder, fileName,
                                    true};
    const std::optional<QString> path = m_prompts.ChooseFileToSave(&m_window, request);
    // Cancelling the dialog leaves fileName and the folders untouched.
    if (!path) return SaveOutcome::Cancelled;
    // The chosen name stays the document's, even when the save fails.
    fileName = *path;
    openFileName = *path;
    RememberFolder(*path);
    const SaveOutcome outcome = m_save(*path);
    if (outcome == SaveOutcome::Saved) korvel::AddToRecentFiles(recentFiles, path->toStdString());
    return outcome;
}
