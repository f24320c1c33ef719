/*
 * Builds the menus of TForm5 and handles their commands over the data image m_image and the file
 * helper m_files. File and View are refreshed each time they open: File1Click enables Save by the
 * modified flag and rebuilds Reopen, and Changewidth1Click ticks the row-width item that matches
 * the image. Row widths come from five presets and a Custom item, all in one exclusive action
 * group.
 */
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/user_prompts.h"
#include "document/data_file.h"
#include "ui/custom/custom_editor_window.h"
#include "ui/widgets/menu_items.h"

void TForm5::CreateMenus()
{
    File1 = AddMenu(*menuBar(), "File1", "&File", 15, "Работа с файлами");
    New1 = AddMenuItem(*File1, "New1", "&New", 3, "Создать новый файл");
    Open1 = AddMenuItem(*File1, "Open1", "&Open...", 2, "Открыть файл");
    Save1 = AddMenuItem(*File1, "Save1", "&Save", 1, "Сохранить");
    SaveAs1 = AddMenuItem(*File1, "SaveAs1", "Save &As...", 0, "Сохранить как ...");
    Reopen1 = AddSubmenu(*File1, "Reopen1", "&Reopen", "Открыть повторно");
    AddSeparator(*File1, "N1");
    Exit1 = AddMenuItem(*File1, "Exit1", "E&xit", 14, "Выход");

    Edit1 = AddMenu(*menuBar(), "Edit1", "&Edit", 17, "Редактирование");
    Copy1 = AddMenuItem(*Edit1, "Copy1", "&Copy", 4, "", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Paste1 = AddMenuItem(*Edit1, "Paste1", "&Paste", 5, "", QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    Copy1->setEnabled(false);
    Paste1->setEnabled(false);
    AddSeparator(*Edit1, "N2");
    // Change Size takes Ctrl+C, because copying uses Ctrl+Insert instead.
    ChangeSize1 = AddMenuItem(*Edit1, "ChangeSize1", "Change Size", 18, "Изменить размер памяти",
                              QKeySequence(Qt::CTRL | Qt::Key_C));

    View1 = AddMenu(*menuBar(), "View1", "&View", 16, "Режимы просмотра");
    m_widths = new QActionGroup(this);
    // The three arrays run in step: the preset at i goes into the member named names[i] with width
    // widths[i] and gets the negated width as its number; Changewidth1Click and N11Click treat its
    // Tag property as that negated width.
    QAction** presets[] = {&N11, &N21, &N41, &N81, &N161};
    const char* names[] = {"N11", "N21", "N41", "N81", "N161"};
    const int widths[] = {1, 2, 4, 8, 16};
    for (std::size_t i = 0; i < std::size(presets); ++i) {
        const QByteArray caption = "&" + QByteArray::number(widths[i]);
        const QByteArray hint = QByteArray::number(widths[i]);
        *presets[i] = AddMenuItem(*View1, names[i], caption.constData(), -widths[i], hint.constData());
        (*presets[i])->setCheckable(true);
        m_widths->addAction(*presets[i]);
        // The preset pointer is captured by value after it is stored, so each handler knows its
        // own item.
        connect(*presets[i], &QAction::triggered, this, [this, preset = *presets[i]] { N11Click(preset); });
    }
    AddSeparator(*View1, "N3");
    Custom1 = AddMenuItem(*View1, "Custom1", "Custom []", 0, "Другое значение");
    Custom1->setCheckable(true);
    // Custom joins the same exclusive group, so ticking it unticks every preset.
    m_widths->addAction(Custom1);

    Options1 = AddMenu(*menuBar(), "Options1", "&Options", 9, "Настройки");
    Loadlastprogonstartup1 = AddMenuItem(*Options1, "Loadlastprogonstartup1", "&Load last data on startup", 0,
                                         "Автоматическая загрузка последнего файла при запуске");
    Loadlastprogonstartup1->setCheckable(true);

    // File and View are filled in as they open, not on every change to the image.
    connect(File1, &QMenu::aboutToShow, this, &TForm5::File1Click);
    connect(New1, &QAction::triggered, this, &TForm5::New1Click);
    connect(Open1, &QAction::triggered, this, &TForm5::Open1Click);
    connect(Save1, &QAction::triggered, this, &TForm5::Save1Click);
    connect(SaveAs1, &QAction::triggered, this, &TForm5::SaveAs1Click);
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
    connect(ChangeSize1, &QAction::triggered, this, &TForm5::ChangeSize1Click);
    connect(View1, &QMenu::aboutToShow, this, &TForm5::Changewidth1Click);
    connect(Custom1, &QAction::triggered, this, &TForm5::Custom1Click);
}

bool TForm5::QuerySaveData()
{
    return m_files.QuerySave();
}

bool TForm5::LoadDataFile(const QString& path)
{
    korvel::DataLoadResult loaded = korvel::LoadDataFile(ToPath(path));
    // A failed load leaves the image and the name as they were.
    if (!loaded.ok()) return false;
    m_image.Replace(std::move(loaded.bytes), loaded.rowWidth);
    SetFileNamePart(NameWithoutFolder(path));
    return true;
}

bool TForm5::SaveDataFile(const QString& path)
{
    if (!korvel::SaveDataFile(ToPath(path), m_image.Bytes(), m_image.RowWidth())) return false;
    // The modified flag is cleared only after a successful write, so a failed save keeps Save
    // enabled.
    m_image.SetModified(false);
    SetFileNamePart(NameWithoutFolder(path));
    return true;
}

void TForm5::File1Click()
{
    Save1->setEnabled(m_image.IsModified());
    // The Reopen submenu is rebuilt from the recent-file list each time the menu opens, and each
    // item calls MRUItemClick with its position.
    RebuildReopenMenu(*Reopen1, m_files.recentFiles, [this](int position) { MRUItemClick(position); });
}

void TForm5::New1Click()
{
    // Unsaved changes are offered for saving first; cancelling either that question or the size
    // prompt leaves the image untouched.
    if (!QuerySaveData()) return;
    const std::optional<int> size = m_prompts.AskMemorySize(this, std::nullopt);
    if (!size) return;
    m_image.New(*size);
    m_files.Forget();
    SetFileNamePart(QString());
}

void TForm5::Open1Click()
{
    m_files.Open();
}

void TForm5::MRUItemClick(int position)
{
    m_files.Reopen(position);
}

SaveOutcome TForm5::SaveReportingFailure(const QString& path)
{
    if (SaveDataFile(path)) return SaveOutcome::Saved;
    // The failure is reported here, with the path, so callers only see the outcome.
    m_prompts.ShowMessage(this, CannotSaveMessage(path));
    return SaveOutcome::Failed;
}

void TForm5::Save1Click()
{
    (void)m_files.SaveDocument();
}

void TForm5::SaveAs1Click()
{
    (void)m_files.SaveDocumentAs();
}

void TForm5::ChangeSize1Click()
{
    // The prompt starts at the current size; cancelling it changes nothing.
    const std::optional<int> size = m_prompts.AskMemorySize(this, m_image.Size());
    if (size) m_image.ChangeSize(*size);
}

void TForm5::Changewidth1Click()
{
    for (QAction* preset : {N11, N21, N41, N81, N161}) {
        // Example: a row width of 8 matches the preset whose Tag is -8.
        if (preset->property("Tag").toInt() == -m_image.RowWidth()) {
            preset->setChecked(true);
            return;
        }
    }
    // Example: a width of 3 fits no preset, so Custom reads "Custom [3]" and is ticked.
    Custom1->setText(QStringLiteral("Custom [%1]").arg(m_image.RowWidth()));
    Custom1->setChecked(true);
}

void TForm5::N11Click(QAction* preset)
{
    m_image.ApplyRowWidth(-preset->property("Tag").toInt());
}

void TForm5::Custom1Click()
{
    const QString answer = m_prompts.AskText(this, QStringLiteral("ChangeSize"), QStringLiteral("Введите число байт на строку:"),
                                             QString::number(m_image.RowWidth()));
    bool number = false;
    // Spaces around the number are allowed: " 12 " gives 12.
    const int width = answer.trimmed().toInt(&number);
    // Text that is not a number gives 1; a width below 1 becomes 1.
    m_image.ApplyRowWidth(number ? width : 1);
}
