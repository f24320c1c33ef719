/*
 * Ties the main window to the program's files. It makes a new program of a size the user picks,
 * and loads and saves the program with its comments in the style chosen on the menu. It also
 * watches the file and its comment file for outside changes, exports a text table and resizes
 * memory. Loading or making a program replaces the whole document.
 */
#include <QAction>
#include <QFileInfo>

#include "program/comment_line.h"
#include "files/file_system.h"
#include "files/safe_write.h"
#include "formats/text_export.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/main_window.h"
#include "ui/shell/export_output.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/file_watch.h"
#include "ui/shell/user_prompts.h"

namespace {

const QString kOpenDataAdvice = QStringLiteral("Open it in the custom editor (View > Custom editor, Ctrl+E).");

}  // namespace

korvel::CommentStyle MainWindow::commentStyle() const
{
    // The style comes from the checked state of the item named NewRMLstyle1, so loading and saving
    // follow the user's latest choice.
    const bool newStyle = findChild<QAction*>(QStringLiteral("NewRMLstyle1"))->isChecked();
    return newStyle ? korvel::CommentStyle::New : korvel::CommentStyle::Old;
}

bool MainWindow::makeNewProgram()
{
    // No current size is passed for a new program; cancelling leaves the document untouched and
    // returns false.
    const std::optional<int> size = m_prompts.askMemorySize(this, std::nullopt);
    if (!size) return false;
    m_document.reset(korvel::MakeEmptyProgram(static_cast<std::size_t>(*size)), false);
    return true;
}

std::optional<QString> MainWindow::loadProgram(const QString& path)
{
    korvel::ProgramLoadResult loaded = korvel::LoadProgramFile(ToPath(path), commentStyle());
    // A failure returns the reason as text, with the advice to open the file in the custom editor;
    // nullopt means the load succeeded.
    if (!loaded.ok()) return LoadFailureReason(loaded.error, korvel::MemFileKind::Program, loaded.systemError, kOpenDataAdvice);
    m_document.reset(std::move(loaded.program), loaded.modified);
    return std::nullopt;
}

void MainWindow::watchProgramFile()
{
    // Place gives the watcher the current entry, the size and a way to make an entry current,
    // without a reference to the list panel.
    FileWatch::Place entry{[this] { return m_listPanel->currentIndex(); }, [this] { return m_document.size(); },
                           [this](int index) { m_listPanel->makeCurrent(index); }};
    m_fileWatch = new FileWatch(m_prompts, *this, m_document, *m_files, std::move(entry), QStringLiteral("Korvel"));
    // The comments may live in the .RML file beside the program.
    m_fileWatch->setCompanions([](const QString& path) {
        // Each program file has one companion: the comment file path derived from it.
        return QStringList{FromPath(korvel::CommentFilePath(ToPath(path)))};
    });
    connect(m_fileWatch, &FileWatch::statusNote, this, &MainWindow::showStatusNote);
}

SaveOutcome MainWindow::saveProgram(const QString& path)
{
    const korvel::SaveResult saved = korvel::SaveProgramFile(ToPath(path), m_document.program(), commentStyle());
    const QString reason = QString::fromStdString(korvel::DescribeSaveError(saved));
    switch (saved.error) {
    // Trouble with the program file gives Failed; trouble creating or writing the comment file
    // gives Abandoned, each with its own message and the described reason.
    case korvel::SaveError::None: return SaveOutcome::Saved;
    case korvel::SaveError::ProgramFile: m_prompts.showMessage(this, CannotSaveMessage(path), reason); return SaveOutcome::Failed;
    case korvel::SaveError::CommentFileCreate:
        m_prompts.showError(this, QStringLiteral("Cannot create file %1.")
                                      .arg(FromPath(saved.commentFile)), reason);
        return SaveOutcome::Abandoned;
    case korvel::SaveError::CommentFileWrite:
        m_prompts.showError(this, QStringLiteral("Stream write error."), reason);
        return SaveOutcome::Abandoned;
    }
    // Reached only for an error value outside the cases above.
    return SaveOutcome::Failed;
}

void MainWindow::exportText()
{
    const FileDialogRequest request{QStringLiteral("Export"), QStringLiteral("Text files (*.txt);;Any files (*.*)"),
                                    QStringLiteral("txt"), m_exportFolder, m_exportFileName, true};
    const std::optional<QString> path = m_prompts.chooseFileToSave(this, request);
    if (!path) return;
    m_exportFolder = QFileInfo(*path).absolutePath();
    m_exportFileName = *path;
    (void)WriteExport(m_prompts, this, *path, korvel::ExportProgramText(m_document.program()), ProgramFiles(m_document.fileName()));
}

void MainWindow::changeSize()
{
    const std::optional<int> size = m_prompts.askMemorySize(this, m_document.size());
    // The present size is passed to the prompt; cancelling changes nothing.
    if (size) m_document.changeSize(*size, m_listPanel->currentIndex());
}
