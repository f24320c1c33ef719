/*
 * Carries out the file commands of the main window: new, open, reopen from the recent list, load,
 * save, save as and text export. Querying, opening and saving through dialogs go to m_files, while
 * loading and saving themselves go through the core's file functions, which read and write in the
 * comment style the menu's check mark picks. Each command that replaces or saves the program then
 * updates the document's modified flag and the file name shown.
 */
#include <QFileInfo>

#include "app/user_prompts.h"
#include "document/text_export.h"
#include "ui/main/command_list.h"
#include "ui/main/main_window.h"
#include "ui/widgets/unsaved_changes.h"

korvel::CommentStyle TForm1::CommentStyle() const
{
    // An unchecked item means the old style, for loading and saving alike.
    return NewRMLstyle1->isChecked() ? korvel::CommentStyle::New : korvel::CommentStyle::Old;
}

bool TForm1::QuerySaveProgram()
{
    return m_files.QuerySave();
}

void TForm1::New1Click()
{
    if (!QuerySaveProgram()) return;
    // Cancelling the size prompt leaves the program as it was, even after the save query.
    const std::optional<int> size = m_prompts.AskMemorySize(this, std::nullopt);
    if (!size) return;
    // A new empty program starts unmodified.
    m_document.Replace(korvel::MakeEmptyProgram(static_cast<std::size_t>(*size)), false);
    m_files.Forget();
    SetFileNamePart(QString());
    ShowCurrentEntry();
}

void TForm1::Open1Click()
{
    m_files.Open();
}

void TForm1::MRUItemClick(int position)
{
    m_files.Reopen(position);
}

void TForm1::LoadFromMRU(const QString& path)
{
    m_files.LoadFromRecentFiles(path);
}

bool TForm1::LoadProgramFile(const QString& path)
{
    korvel::ProgramLoadResult loaded = korvel::LoadProgramFile(ToPath(path), CommentStyle());
    if (!loaded.ok()) return false;
    // The modified flag comes from the load result rather than being cleared.
    m_document.Replace(std::move(loaded.program), loaded.modified);
    SetFileNamePart(NameWithoutFolder(path));
    SelectEntry(0);
    ShowCurrentEntry();
    return true;
}

SaveOutcome TForm1::SaveProgramFile(const QString& path)
{
    const korvel::SaveResult saved = korvel::SaveProgramFile(ToPath(path), m_document.Program(), CommentStyle());
    // Only a full save clears the modified flag; a comment file error gives Abandoned with an
    // error prompt, not Failed.
    switch (saved.error) {
    case korvel::SaveError::None:
        m_document.SetModified(false);
        SetFileNamePart(NameWithoutFolder(path));
        return SaveOutcome::Saved;
    case korvel::SaveError::ProgramFile: m_prompts.ShowMessage(this, CannotSaveMessage(path)); return SaveOutcome::Failed;
    case korvel::SaveError::CommentFileCreate:
        m_prompts.ShowError(this, QStringLiteral("Cannot create file %1.")
                                      .arg(QString::fromStdU16String(saved.commentFile.u16string())));
        return SaveOutcome::Abandoned;
    case korvel::SaveError::CommentFileWrite:
        m_prompts.ShowError(this, QStringLiteral("Stream write error."));
        return SaveOutcome::Abandoned;
    }
    // Any error value outside the cases above counts as a failure.
    return SaveOutcome::Failed;
}

void TForm1::Save1Click()
{
    (void)m_files.SaveDocument();
}

void TForm1::SaveAs1Click()
{
    (void)m_files.SaveDocumentAs();
}

void TForm1::Export1Click()
{
    FileDialogRequest request{QStringLiteral("Export"), QStringLiteral("Text files (*.txt);;Any files (*.*)"),
                              QStringLiteral("txt"), m_exportDialogFolder, m_exportDialogFileName, true};
    const std::optional<QString> path = m_prompts.ChooseFileToSave(this, request);
    if (!path) return;
    // The next export dialog opens at this folder and name.
    m_exportDialogFolder = QFileInfo(*path).absolutePath();
    m_exportDialogFileName = *path;
    // Exporting changes neither the modified flag nor the file name shown.
    if (!korvel::WriteProgramText(ToPath(*path), m_document.Program())) m_prompts.ShowMessage(this, CannotSaveMessage(*path));
}
