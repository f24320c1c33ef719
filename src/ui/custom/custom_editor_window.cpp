#include "program/data_image.h"
#include "ui/custom/custom_editor_window.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

#include "files/data_file.h"
#include "ui/custom/image_exchange.h"
#include "ui/custom/dump_grid.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/find_actions.h"
#include "ui/widgets/form_font.h"
#include "ui/shell/history_actions.h"
#include "ui/shell/menu_items.h"
#include "ui/shell/satellite_window.h"
#include "ui/shell/user_prompts.h"
#include "ui/shell/window_keys.h"

namespace {

constexpr int kPresetWidths[] = {1, 2, 4, 8, 16};

}  // namespace

CustomEditorWindow::CustomEditorWindow(UserPrompts& prompts, QSettings& settings)
    : QMainWindow(nullptr), m_prompts(prompts)
{
    setObjectName(QStringLiteral("Form5"));
    m_satellite = new SatelliteBehaviour(*this, settings, QStringLiteral("1.0/CustomEditor"),
                                         FormStorage::Placement::PositionAndSize);
    m_files = new FileActions(
        prompts, *this, m_document,
        {QStringLiteral("Open data"), QStringLiteral("Save data"), QStringLiteral("Tessar MEM files (*.mem);;Any files (*.*)"),
         QStringLiteral("mem")},
        {[this](const QString& path) { return loadData(path); }, [this](const QString& path) { return saveData(path); },
         [this] { return makeNewData(); }},
        QStringLiteral("Custom editor"), QStringLiteral("Custom editor"));
    m_satellite->setCloseQuery([this] { return m_files->querySave(); });

    m_grid = new DumpGrid(m_document, this);
    setCentralWidget(m_grid);
    m_exchange = new ImageExchange(prompts, *this, m_document, *m_grid);
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setFont(FormFont(13, true));
    setStatusBar(m_statusBar);

    createFindActions();
    createMenus();
    watchDataFile();
    keepSettings();
    resize(318, 239 + menuBar()->sizeHint().height() + m_statusBar->sizeHint().height());
    m_document.reset(korvel::MakeEmptyDataImage(0));
}

CustomEditorWindow::~CustomEditorWindow()
{
    m_satellite->saveSettings();
    // The grid reads the image until it is gone; the image, a member, goes before the children.
    delete m_grid;
}

void CustomEditorWindow::keepSettings()
{
    FormStorage& storage = m_satellite->storage();
    storage.addText(QStringLiteral("OpenDialog1.FileName"), m_files->openFileName);
    storage.addText(QStringLiteral("OpenDialog1.InitialDir"), m_files->openFolder);
    storage.addCheck(QStringLiteral("Loadlastprogonstartup1.Checked"),
                     *findChild<QAction*>(QStringLiteral("Loadlastprogonstartup1")));
    m_satellite->setRestoreHandler([this] { restoreSettings(); });
    m_satellite->setSaveHandler([this] { m_files->saveRecentFiles(m_satellite->storage()); });
}

void CustomEditorWindow::restoreSettings()
{
    m_files->restoreRecentFiles(m_satellite->storage());
    if (findChild<QAction*>(QStringLiteral("Loadlastprogonstartup1"))->isChecked()) m_files->loadLastFile();
}

void CustomEditorWindow::createMenus()
{
    QMenu* file = AddMenu(*menuBar(), "File1", "&File", 15, "Работа с файлами");
    QAction* makeNew = AddMenuItem(*file, "New1", "&New", 3, "Создать новый файл");
    QAction* open = AddMenuItem(*file, "Open1", "&Open...", 2, "Открыть файл");
    QAction* save = AddMenuItem(*file, "Save1", "&Save", 1, "Сохранить");
    QAction* saveAs = AddMenuItem(*file, "SaveAs1", "Save &As...", 0, "Сохранить как ...");
    AddReopenMenu(*file, *m_files);
    AddSeparator(*file, "N4");
    m_exchange->addFileItems(*file);
    AddSeparator(*file, "N1");
    QAction* exit = AddMenuItem(*file, "Exit1", "E&xit", 14, "Выход");

    QMenu* edit = AddMenu(*menuBar(), "Edit1", "&Edit", 17, "Редактирование");
    AddHistoryActions(*edit, m_document, *this);
    QAction* copy = AddMenuItem(*edit, "Copy1", "&Copy", 4, "", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    QAction* paste = AddMenuItem(*edit, "Paste1", "&Paste", 5, "", QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    m_exchange->addEditItems(*edit, *copy, *paste);
    AddSeparator(*edit, "N2");
    QAction* changeSize = AddMenuItem(*edit, "ChangeSize1", "Change Size", 18, "Изменить размер памяти",
                                      QKeySequence(Qt::CTRL | Qt::Key_C));
    // Two digits in a cell are nothing worth copying: Ctrl+C changes the size there too.
    GiveKeysToWindow(m_grid->cellEditor(), changeSize->shortcuts());
    m_find->addMenuItems(*edit, "N4");

    QMenu* view = AddMenu(*menuBar(), "View1", "&View", 16, "Режимы просмотра");
    m_widths = new QActionGroup(this);
    for (const int width : kPresetWidths) {
        const QByteArray name = "N" + QByteArray::number(width) + "1";
        const QByteArray caption = "&" + QByteArray::number(width);
        QAction* preset = AddMenuItem(*view, name.constData(), caption.constData(), -width, QByteArray::number(width).constData());
        preset->setCheckable(true);
        m_widths->addAction(preset);
        connect(preset, &QAction::triggered, this, [this, width] { m_document.setRowWidth(width); });
    }
    AddSeparator(*view, "N3");
    QAction* custom = AddMenuItem(*view, "Custom1", "Custom []", 0, "Другое значение");
    custom->setCheckable(true);
    m_widths->addAction(custom);

    QMenu* options = AddMenu(*menuBar(), "Options1", "&Options", 9, "Настройки");
    AddMenuItem(*options, "Loadlastprogonstartup1", "&Load last data on startup", 0,
                "Автоматическая загрузка последнего файла при запуске")
        ->setCheckable(true);

    // Save follows the image at once, so that it acts on what is there now.
    connect(&m_document, &EditorDocument::modifiedChanged, this, &CustomEditorWindow::enableFileItems);
    enableFileItems();
    connect(makeNew, &QAction::triggered, m_files, &FileActions::makeNew);
    connect(open, &QAction::triggered, m_files, &FileActions::open);
    connect(save, &QAction::triggered, m_files, &FileActions::save);
    connect(saveAs, &QAction::triggered, m_files, &FileActions::saveAs);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(changeSize, &QAction::triggered, this, &CustomEditorWindow::changeSize);
    connect(view, &QMenu::aboutToShow, this, &CustomEditorWindow::checkRowWidth);
    connect(custom, &QAction::triggered, this, &CustomEditorWindow::askRowWidth);
}

void CustomEditorWindow::enableFileItems()
{
    findChild<QAction*>(QStringLiteral("Save1"))->setEnabled(m_document.isModified());
}

bool CustomEditorWindow::makeNewData()
{
    const std::optional<int> size = m_prompts.askMemorySize(this, std::nullopt);
    if (!size) return false;
    m_document.reset(korvel::MakeEmptyDataImage(*size));
    return true;
}

std::optional<QString> CustomEditorWindow::loadData(const QString& path)
{
    korvel::DataLoadResult loaded = korvel::LoadDataFile(ToPath(path));
    if (!loaded.ok()) {
        return LoadFailureReason(loaded.error, korvel::MemFileKind::Data, loaded.systemError,
                                 QStringLiteral("Open it in the main window (File > Open)."));
    }
    m_document.reset(std::move(loaded.image));
    return std::nullopt;
}

SaveOutcome CustomEditorWindow::saveData(const QString& path)
{
    std::error_code error;
    if (korvel::SaveDataFile(ToPath(path), m_document.image(), error)) return SaveOutcome::Saved;
    m_prompts.showMessage(this, CannotSaveMessage(path), QString::fromStdString(korvel::DescribeWriteError(error)));
    return SaveOutcome::Failed;
}

void CustomEditorWindow::changeSize()
{
    const std::optional<int> size = m_prompts.askMemorySize(this, m_document.size());
    if (size) m_document.changeSize(*size);
}

void CustomEditorWindow::checkRowWidth()
{
    for (QAction* preset : m_widths->actions()) {
        if (preset->property("Tag").toInt() == -m_document.rowWidth()) {
            preset->setChecked(true);
            return;
        }
    }
    QAction* custom = findChild<QAction*>(QStringLiteral("Custom1"));
    custom->setText(QStringLiteral("Custom [%1]").arg(m_document.rowWidth()));
    custom->setChecked(true);
}

void CustomEditorWindow::askRowWidth()
{
    const QString answer = m_prompts.askText(this, QStringLiteral("ChangeSize"), QStringLiteral("Введите число байт на строку:"),
                                             QString::number(m_document.rowWidth()));
    m_document.setRowWidth(korvel::RowWidthFromText(answer.toStdString(), m_document.size()));
}
