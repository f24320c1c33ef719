#include "ui/shell/file_actions.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include "files/recent_files.h"
#include "ui/document/editor_document.h"
#include "ui/shell/form_storage.h"
#include "ui/shell/menu_items.h"
#include "ui/shell/user_prompts.h"

namespace {

const QString kRecentFiles = QStringLiteral("MRUList");

}  // namespace

QString CannotOpenMessage(const QString& path)
{
    return QStringLiteral("Can not open \"%1\".").arg(path);
}

QString CannotSaveMessage(const QString& path)
{
    return QStringLiteral("Can not save \"%1\".").arg(path);
}

QString CannotImportMessage(const QString& path)
{
    return QStringLiteral("Can not import \"%1\".").arg(path);
}

QString LoadFailureReason(korvel::LoadError error, korvel::MemFileKind wanted, const std::error_code& systemError,
                          const QString& otherKindAdvice)
{
    const QString reason = QString::fromStdString(korvel::DescribeLoadError(error, wanted, systemError));
    return error == korvel::LoadError::WrongKind ? reason + QLatin1Char(' ') + otherKindAdvice : reason;
}

QString NameWithoutFolder(const QString& path)
{
    return QFileInfo(path).fileName();
}

FileActions::FileActions(UserPrompts& prompts, QWidget& window, EditorDocument& document, Dialogs dialogs,
                         Handlers handlers, QString title, QString editorName)
    : QObject(&window),
      m_prompts(prompts),
      m_window(window),
      m_document(document),
      m_dialogs(std::move(dialogs)),
      m_handlers(std::move(handlers)),
      m_title(std::move(title)),
      m_editorName(std::move(editorName))
{
    showFileName(QString());
}

bool FileActions::querySave()
{
    if (!m_document.isModified()) return true;
    const QString question = QStringLiteral("Save changes to %1?").arg(NameWithoutFolder(m_document.fileName()));
    switch (m_prompts.askYesNoCancel(&m_window, m_editorName, question)) {
    case UserPrompts::Answer::Yes: return save() == SaveOutcome::Saved;
    case UserPrompts::Answer::No: return true;
    case UserPrompts::Answer::Cancel: break;
    }
    return false;
}

void FileActions::makeNew()
{
    if (!querySave() || !m_handlers.makeNew()) return;
    // A later Save asks for a name.
    m_document.setFileName(QString());
    showFileName(QString());
}

void FileActions::open()
{
    const FileDialogRequest request{m_dialogs.openTitle, m_dialogs.filter, m_dialogs.defaultSuffix, openFolder,
                                    openFileName, false};
    const std::optional<QString> path = m_prompts.chooseFileToOpen(&m_window, request);
    if (!path) return;
    // The dialog keeps the chosen file, also when the question that follows stops the command.
    openFileName = *path;
    if (!querySave()) return;
    rememberFolder(*path);
    openChosenFile(*path);
}

void FileActions::reopen(int position)
{
    if (position < 0 || position >= static_cast<int>(m_recentFiles.size())) return;
    loadFromRecentFiles(FileNameFromBytes(m_recentFiles[static_cast<std::size_t>(position)]));
}

void FileActions::loadFromRecentFiles(const QString& path)
{
    if (!querySave()) return;
    openFileName = path;
    rememberFolder(path);
    openChosenFile(path);
}

void FileActions::loadLastFile()
{
    if (!m_skipLastFile && !m_recentFiles.empty()) loadFromRecentFiles(FileNameFromBytes(m_recentFiles.front()));
}

void FileActions::openChosenFile(const QString& path)
{
    if (const std::optional<QString> failure = m_handlers.load(path)) {
        // A file that fails stays in the recent-files list.
        m_prompts.showMessage(&m_window, CannotOpenMessage(path), *failure);
        return;
    }
    m_document.setFileName(path);
    showFileName(path);
    korvel::AddToRecentFiles(m_recentFiles, FileNameToBytes(path));
    emit syncedWithFile(path);
}

void FileActions::rememberFolder(const QString& path)
{
    openFolder = QFileInfo(path).absolutePath();
    saveFolder = openFolder;
}

SaveOutcome FileActions::save()
{
    if (m_document.fileName().isEmpty()) return saveAs();
    if (m_mayOverwrite && !m_mayOverwrite(m_document.fileName())) return SaveOutcome::Cancelled;
    const SaveOutcome outcome = m_handlers.save(m_document.fileName());
    if (outcome == SaveOutcome::Saved) {
        m_document.markSaved();
        showFileName(m_document.fileName());
        emit syncedWithFile(m_document.fileName());
    }
    return outcome;
}

SaveOutcome FileActions::saveAs()
{
    const FileDialogRequest request{m_dialogs.saveTitle, m_dialogs.filter, m_dialogs.defaultSuffix, saveFolder,
                                    m_document.fileName(), true};
    const std::optional<QString> path = m_prompts.chooseFileToSave(&m_window, request);
    if (!path) return SaveOutcome::Cancelled;
    // The chosen name stays the document's, even when the save fails.
    m_document.setFileName(*path);
    openFileName = *path;
    rememberFolder(*path);
    const SaveOutcome outcome = save();
    if (outcome == SaveOutcome::Saved) korvel::AddToRecentFiles(m_recentFiles, FileNameToBytes(*path));
    return outcome;
}

void FileActions::restoreRecentFiles(const FormStorage& storage)
{
    m_recentFiles = korvel::SplitRecentFiles(FileNameToBytes(storage.readString(kRecentFiles)));
}

void FileActions::saveRecentFiles(FormStorage& storage) const
{
    storage.writeString(kRecentFiles, FileNameFromBytes(korvel::JoinRecentFiles(m_recentFiles)));
}

void FileActions::showFileName(const QString& path)
{
    m_fileNamePart = path.isEmpty() ? QString() : QStringLiteral(" - [%1]").arg(NameWithoutFolder(path));
    // A native frame shows only the plain title, so it always names the file being edited.
    m_window.setWindowTitle(m_title + m_fileNamePart);
}

QMenu* AddReopenMenu(QMenu& file, FileActions& files)
{
    QMenu* reopen = AddSubmenu(file, "Reopen1", "&Reopen", "Открыть повторно");
    QObject::connect(&file, &QMenu::aboutToShow, reopen, [reopen, &files] {
        reopen->clear();
        const std::vector<std::string>& recent = files.recentFiles();
        for (std::size_t i = 0; i < recent.size(); ++i) {
            const QString caption = QStringLiteral("&%1 %2").arg(i).arg(FileNameFromBytes(recent[i]));
            QAction* item = reopen->addAction(caption);
            item->setStatusTip(caption);
            QObject::connect(item, &QAction::triggered, &files, [&files, i] { files.reopen(static_cast<int>(i)); });
        }
        reopen->menuAction()->setEnabled(!recent.empty());
    });
    return reopen;
}
