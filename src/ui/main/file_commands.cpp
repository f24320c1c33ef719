#include <QFileInfo>

#include "app/user_prompts.h"
#include "document/recent_files.h"
#include "document/text_export.h"
#include "ui/main/command_list.h"
#include "ui/main/main_window.h"
#include "ui/widgets/unsaved_changes.h"

namespace {

const QString kProgramFilter = QStringLiteral("Tessar MEM files (*.mem);;Any files (*.*)");

std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString CannotOpen(const QString& path) { return QStringLiteral("Can not open \"%1\".").arg(path); }
QString CannotSave(const QString& path) { return QStringLiteral("Can not save \"%1\".").arg(path); }

}  // namespace

korvel::CommentStyle TForm1::CommentStyle() const
{
    return NewRMLstyle1->isChecked() ? korvel::CommentStyle::New : korvel::CommentStyle::Old;
}

bool TForm1::QuerySaveProgram()
{
    return QuerySaveChanges(m_prompts, this, m_document.IsModified(), m_programFileName, [this] { return SaveProgram(); });
}

void TForm1::New1Click()
{
    if (!QuerySaveProgram()) return;
    const std::optional<int> size = m_prompts.AskMemorySize(this, std::nullopt);
    if (!size) return;
    m_document.Replace(korvel::MakeEmptyProgram(static_cast<std::size_t>(*size)), false);
    m_programFileName.clear();
    SetFileNamePart(QString());
    ShowCurrentEntry();
}

void TForm1::Open1Click()
{
    FileDialogRequest request{QStringLiteral("Open program"), kProgramFilter, QStringLiteral("mem"), m_openDialogFolder,
                              m_openDialogFileName, false};
    const std::optional<QString> path = m_prompts.ChooseFileToOpen(this, request);
    if (!path) return;
    if (!QuerySaveProgram()) return;
    m_openDialogFileName = *path;
    RememberDialogFolder(*path);
    OpenChosenFile(*path);
}

void TForm1::MRUItemClick(int position)
{
    if (position < 0 || position >= static_cast<int>(m_recentFiles.size())) return;
    LoadFromMRU(QString::fromStdString(m_recentFiles[static_cast<std::size_t>(position)]));
}

void TForm1::LoadFromMRU(const QString& path)
{
    if (!QuerySaveProgram()) return;
    m_openDialogFileName = path;
    RememberDialogFolder(path);
    OpenChosenFile(path);
}

void TForm1::OpenChosenFile(const QString& path)
{
    if (!LoadProgramFile(path)) {
        m_prompts.ShowMessage(this, CannotOpen(path));
        return;
    }
    m_programFileName = path;
    AddToRecentFiles(path);
}

void TForm1::RememberDialogFolder(const QString& path)
{
    m_openDialogFolder = QFileInfo(path).absolutePath();
    m_saveDialogFolder = m_openDialogFolder;
}

void TForm1::AddToRecentFiles(const QString& path)
{
    korvel::AddToRecentFiles(m_recentFiles, path.toStdString());
}

bool TForm1::LoadProgramFile(const QString& path)
{
    korvel::ProgramLoadResult loaded = korvel::LoadProgramFile(ToPath(path), CommentStyle());
    if (!loaded.ok()) return false;
    m_document.Replace(std::move(loaded.program), loaded.modified);
    SetFileNamePart(NameWithoutFolder(path));
    SelectEntry(0);
    ShowCurrentEntry();
    return true;
}

SaveOutcome TForm1::SaveProgramFile(const QString& path)
{
    const korvel::SaveResult saved = korvel::SaveProgramFile(ToPath(path), m_document.Program(), CommentStyle());
    switch (saved.error) {
    case korvel::SaveError::None:
        m_document.SetModified(false);
        SetFileNamePart(NameWithoutFolder(path));
        return SaveOutcome::Saved;
    case korvel::SaveError::ProgramFile: m_prompts.ShowMessage(this, CannotSave(path)); return SaveOutcome::Failed;
    case korvel::SaveError::CommentFileCreate:
        m_prompts.ShowError(this, QStringLiteral("Cannot create file %1.")
                                      .arg(QString::fromStdU16String(saved.commentFile.u16string())));
        return SaveOutcome::Abandoned;
    case korvel::SaveError::CommentFileWrite:
        m_prompts.ShowError(this, QStringLiteral("Stream write error."));
        return SaveOutcome::Abandoned;
    }
    return SaveOutcome::Failed;
}

SaveOutcome TForm1::SaveProgram()
{
    if (m_programFileName.isEmpty()) return SaveProgramAs();
    return SaveProgramFile(m_programFileName);
}

SaveOutcome TForm1::SaveProgramAs()
{
    FileDialogRequest request{QStringLiteral("Save program"), kProgramFilter, QStringLiteral("mem"), m_saveDialogFolder,
                              m_programFileName, true};
    const std::optional<QString> path = m_prompts.ChooseFileToSave(this, request);
    if (!path) return SaveOutcome::Cancelled;
    m_programFileName = *path;
    m_openDialogFileName = *path;
    RememberDialogFolder(*path);
    const SaveOutcome outcome = SaveProgramFile(*path);
    if (outcome == SaveOutcome::Saved) AddToRecentFiles(*path);
    return outcome;
}

void TForm1::Save1Click()
{
    (void)SaveProgram();
}

void TForm1::SaveAs1Click()
{
    (void)SaveProgramAs();
}

void TForm1::Export1Click()
{
    FileDialogRequest request{QStringLiteral("Export"), QStringLiteral("Text files (*.txt);;Any files (*.*)"),
                              QStringLiteral("txt"), m_exportDialogFolder, m_exportDialogFileName, true};
    const std::optional<QString> path = m_prompts.ChooseFileToSave(this, request);
    if (!path) return;
    m_exportDialogFolder = QFileInfo(*path).absolutePath();
    m_exportDialogFileName = *path;
    if (!korvel::WriteProgramText(ToPath(*path), m_document.Program())) m_prompts.ShowMessage(this, CannotSave(*path));
}
