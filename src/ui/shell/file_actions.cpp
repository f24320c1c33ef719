/*
 * Wires an editor's File menu and related items to its document and its dialogs. Each command that
 * replaces the contents (New, Open, Reopen, load on start-up) first runs querySave, then calls the
 * document's makeNew, load or save. On success it updates the file name, the window title and the
 * recent-files list, and emits syncedWithFile. The enabled state of Save and Save As is recomputed
 * from the document's signals; m_save, m_saveAs and m_loadLast stay null until their menus are
 * built, so every use checks them first.
 */
#include "ui/shell/file_actions.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "files/recent_files.h"
#include "ui/document/editor_document.h"
#include "ui/shell/form_storage.h"
#include "ui/shell/menu_items.h"
#include "ui/shell/user_prompts.h"
#include "ui/widgets/interface_text.h"

namespace {

using pictures::MenuPicture;

// Settings keys for the recent-files list and the load-last check state; changing either means
// that values stored under the old key are no longer read.
const QString kRecentFiles = QStringLiteral("MRUList");
const QString kLoadLastCheck = QStringLiteral("Loadlastprogonstartup1.Checked");

}  // namespace

FileActions::FileActions(UserPrompts& prompts, QWidget& window, EditorDocument& document, Texts texts, QString title)
    : QObject(&window),
      m_prompts(prompts),
      m_window(window),
      m_document(document),
      m_texts(std::move(texts)),
      m_title(std::move(title))
{
    // Gives the window its plain title before any file is open.
    showFileName(QString());
    // Qt shows a "*" in place of the "[*]" placeholder that showFileName puts in the title while
    // the window is marked modified.
    connect(&document, &EditorDocument::modifiedChanged, &window, &QWidget::setWindowModified);
    // Save and Save As follow the document at once, so that their keys act on what is there now.
    connect(&document, &EditorDocument::modifiedChanged, this, &FileActions::updateActions);
    connect(&document, &EditorDocument::sizeChanged, this, &FileActions::updateActions);
    connect(&document, &EditorDocument::rewriteDueChecked, this, &FileActions::updateActions);
}

QMenu* FileActions::createFileMenu(QMenuBar& bar, const std::function<void(QMenu&)>& addExchangeItems)
{
    QMenu* file = AddMenu(bar, "File1", "&File", "Работа с файлами");
    QAction* makeNew = AddMenuItem(*file, "New1", "&New", MenuPicture::New, "Создать новый файл");
    QAction* openItem = AddMenuItem(*file, "Open1", "&Open...", MenuPicture::Open, m_texts.openHint);
    m_save = AddMenuItem(*file, "Save1", "&Save", MenuPicture::Save, "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAs = AddMenuItem(*file, "SaveAs1", "Save &As...", MenuPicture::None, "Сохранить как ...");
    AddReopenMenu(*file, *this);
    AddSeparator(*file, m_texts.exchangeSeparator);
    addExchangeItems(*file);
    AddSeparator(*file, "N1");
    QAction* exit = AddMenuItem(*file, "Exit1", "E&xit", MenuPicture::Exit, "Выход");

    connect(makeNew, &QAction::triggered, this, &FileActions::makeNew);
    connect(openItem, &QAction::triggered, this, &FileActions::open);
    connect(m_save, &QAction::triggered, this, &FileActions::save);
    connect(m_saveAs, &QAction::triggered, this, &FileActions::saveAs);
    connect(exit, &QAction::triggered, &m_window, &QWidget::close);
    // Sets the enabled state now, because the document's signals fire only on a later change and
    // m_save and m_saveAs were null until this point.
    updateActions();
    return file;
}

QAction* FileActions::createLoadLastItem(QMenu& options)
{
    m_loadLast = AddMenuItem(options, "Loadlastprogonstartup1", m_texts.loadLastCaption, MenuPicture::None, m_texts.loadLastHint);
    m_loadLast->setCheckable(true);
    return m_loadLast;
}

QAction* FileActions::createChangeSizeItem(QMenu& edit, const char* name, const char* caption, const char* hint)
{
    QAction* item = AddMenuItem(edit, name, caption, MenuPicture::ChangeSize, hint, QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(item, &QAction::triggered, this, &FileActions::changeSize);
    return item;
}

void FileActions::updateActions()
{
    const bool hasContents = m_document.hasContents();
    // Example: a document with contents that is unmodified but due a rewrite still enables Save; a
    // document without contents disables both items, whatever its modified state.
    if (m_save != nullptr) m_save->setEnabled(hasContents && (m_document.isModified() || m_document.isRewriteDue()));
    if (m_saveAs != nullptr) m_saveAs->setEnabled(hasContents);
}

bool FileActions::querySave()
{
    // An unmodified document never brings the question, even when it has no file name.
    if (!m_document.isModified()) return true;
    const QString question = Ui("Save changes to %1?").arg(NameWithoutFolder(m_document.fileName()));
    switch (m_prompts.askYesNoCancel(&m_window, question)) {
    // Save may fall through to Save As; a cancelled dialog, a failure or an abandoned save all
    // stop the calling command.
    case UserPrompts::Answer::Yes: return save() == SaveOutcome::Saved;
    case UserPrompts::Answer::No: return true;
    case UserPrompts::Answer::Cancel: break;
    }
    return false;
}

void FileActions::makeNew()
{
    if (!querySave()) return;
    // Unlike changeSize, no current size is passed in.
    const std::optional<int> size = m_prompts.askMemorySize(&m_window, std::nullopt, m_document.largestSize());
    if (!size) return;
    m_document.makeNew(*size);
    // A later Save asks for a name.
    m_document.setFileName(QString());
    showFileName(QString());
}

void FileActions::changeSize()
{
    const std::optional<int> size = m_prompts.askMemorySize(&m_window, m_document.size(), m_document.largestSize());
    // Unlike New, no unsaved-changes question is asked; a cancelled prompt changes nothing.
    if (size) m_document.changeSize(*size);
}

void FileActions::open()
{
    // The dialog starts in openFolder with openFileName preset; both are updated after each
    // successful choice or save.
    const FileDialogRequest request{m_texts.openTitle, m_texts.filter, m_texts.defaultSuffix, openFolder, openFileName, false};
    const std::optional<QString> path = m_prompts.chooseFileToOpen(&m_window, request);
    if (!path) return;
    // The dialog keeps the chosen file, also when the question that follows stops the command.
    openFileName = *path;
    // The choice is stored before the question, so a Cancel there keeps the file name for the next
    // dialog but not its folder, because rememberFolder is not reached.
    if (!querySave()) return;
    rememberFolder(*path);
    openChosenFile(*path);
}

void FileActions::reopen(int position)
{
    // Positions come from the Reopen menu and are checked again here, so an index outside the
    // current list does nothing.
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

void FileActions::loadLastFileIfAsked()
{
    // All four must hold: the option item exists, it is checked, no file given at start-up or
    // dropped on the window asked to skip, and the list is not empty.
    if (m_loadLast != nullptr && m_loadLast->isChecked() && !m_skipLastFile && !m_recentFiles.empty()) {
        loadFromRecentFiles(FileNameFromBytes(m_recentFiles.front()));
    }
}

std::optional<QString> FileActions::readAgain(const QString& path)
{
    // Unlike openChosenFile, success changes only the contents; the caller reports the failure
    // text itself.
    return m_document.load(path);
}

void FileActions::openChosenFile(const QString& path)
{
    // The file is loaded first, and the name, title and recent list change only after it succeeds,
    // so a failed open keeps the previous file's name.
    if (const std::optional<QString> failure = m_document.load(path)) {
        // A file that fails stays in the recent-files list.
        m_prompts.showMessage(&m_window, CannotOpenMessage(path), *failure);
        return;
    }
    m_document.setFileName(path);
    showFileName(path);
    korvel::AddToRecentFiles(m_recentFiles, FileNameToBytes(path));
    // Emitted last, so that listeners already see the new name and title.
    emit syncedWithFile(path);
}

void FileActions::rememberFolder(const QString& path)
{
    openFolder = QFileInfo(path).absolutePath();
    // The open and save dialogs both move to the folder of the file used last.
    saveFolder = openFolder;
}

SaveOutcome FileActions::save()
{
    // Save As sets a name and calls save again, so this branch runs at most once per command.
    if (m_document.fileName().isEmpty()) return saveAs();
    // The overwrite check, when set, can refuse to write over the file; that refusal returns
    // Cancelled, not Failed.
    if (m_mayOverwrite && !m_mayOverwrite(m_document.fileName())) return SaveOutcome::Cancelled;
    if (const std::optional<SaveFailure> failure = m_document.save(m_document.fileName())) {
        // On either failure path, markSaved and syncedWithFile are never reached.
        if (failure->abandons) {
            m_prompts.showError(&m_window, failure->heading, failure->reason);
            return SaveOutcome::Abandoned;
        }
        m_prompts.showMessage(&m_window, failure->heading, failure->reason);
        return SaveOutcome::Failed;
    }
    // The document is marked saved before the signal, so listeners of syncedWithFile see it
    // already saved.
    m_document.markSaved();
    showFileName(m_document.fileName());
    emit syncedWithFile(m_document.fileName());
    return SaveOutcome::Saved;
}

SaveOutcome FileActions::saveAs()
{
    const FileDialogRequest request{m_texts.saveTitle, m_texts.filter, m_texts.defaultSuffix, saveFolder, m_document.fileName(), true};
    const std::optional<QString> path = m_prompts.chooseFileToSave(&m_window, request);
    if (!path) return SaveOutcome::Cancelled;
    // The chosen name stays the document's, even when the save fails.
    m_document.setFileName(*path);
    // The chosen file also becomes the starting name and folder of the Open dialog.
    openFileName = *path;
    rememberFolder(*path);
    const SaveOutcome outcome = save();
    // Only Save As adds to the recent list; a plain save never touches it.
    if (outcome == SaveOutcome::Saved) korvel::AddToRecentFiles(m_recentFiles, FileNameToBytes(*path));
    return outcome;
}

void FileActions::keepSettings(FormStorage& storage)
{
    // Hands the check item to the storage, which keeps its state with the window's settings; this
    // does nothing before createLoadLastItem has run.
    if (m_loadLast != nullptr) storage.addCheck(kLoadLastCheck, *m_loadLast);
}

void FileActions::restoreRecentFiles(const FormStorage& storage)
{
    // The stored string is turned into bytes and split into entries; saveRecentFiles joins them
    // and writes them back under the same key.
    m_recentFiles = korvel::SplitRecentFiles(FileNameToBytes(storage.readString(kRecentFiles)));
}

void FileActions::saveRecentFiles(FormStorage& storage) const
{
    storage.writeString(kRecentFiles, FileNameFromBytes(korvel::JoinRecentFiles(m_recentFiles)));
}

void FileActions::showFileName(const QString& path)
{
    // Example: a path whose name without folder is prog.bin gives " - [prog.bin]", and an empty
    // path gives no file part.
    m_fileNamePart = path.isEmpty() ? QString() : QStringLiteral(" - [%1]").arg(NameWithoutFolder(path));
    // A native frame shows only the plain title, so it always names the file being edited.
    m_window.setWindowTitle(m_title + m_fileNamePart + QStringLiteral("[*]"));
}

QMenu* AddReopenMenu(QMenu& file, FileActions& files)
{
    QMenu* reopen = AddSubmenu(file, "Reopen1", "&Reopen", "Открыть повторно");
    // The submenu is rebuilt when the File menu opens, not when the submenu opens, so the Reopen
    // item's enabled state is already correct before the user reaches it.
    QObject::connect(&file, &QMenu::aboutToShow, reopen, [reopen, &files] {
        reopen->clear();
        const std::vector<std::string>& recent = files.recentFiles();
        for (std::size_t i = 0; i < recent.size(); ++i) {
            // Example: the third entry gets the caption "&2 path", which makes 2 its accelerator
            // key.
            const QString caption = QStringLiteral("&%1 %2").arg(i).arg(FileNameFromBytes(recent[i]));
            QAction* item = reopen->addAction(caption);
            item->setStatusTip(caption);
            // Each item captures its index, not the path, and reopen checks that index against the
            // list again when the item is clicked.
            QObject::connect(item, &QAction::triggered, &files, [&files, i] { files.reopen(static_cast<int>(i)); });
        }
        reopen->menuAction()->setEnabled(!recent.empty());
    });
    return reopen;
}
