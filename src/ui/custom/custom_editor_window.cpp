/*
 * Assembles the custom editor around a DataImageDocument. A DumpGrid shows the document;
 * ImageExchange, FindActions and FileWatch work on the document and the grid; and FileActions runs
 * the file commands and the recent files. SatelliteBehaviour keeps the position, the size and the
 * settings under 1.0/CustomEditor, and it asks FileActions before the window closes. Status notes
 * from exchange, search and file watch all reach the status line through showStatusNote. The View
 * menu's width items are brought in step with the document's row width each time the menu opens.
 */
#include "ui/custom/custom_editor_window.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "program/data_image.h"
#include "ui/custom/data_search.h"
#include "ui/custom/dump_grid.h"
#include "ui/custom/image_exchange.h"
#include "ui/document/data_image_document.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/file_watch.h"
#include "ui/shell/find_actions.h"
#include "ui/shell/history_actions.h"
#include "ui/shell/menu_items.h"
#include "ui/shell/satellite_window.h"
#include "ui/shell/status_line.h"
#include "ui/shell/user_prompts.h"
#include "ui/events/window_keys.h"
#include "ui/widgets/interface_text.h"

namespace {

using pictures::MenuPicture;

// The widths of the View presets, in menu order; each width also names its item, so 16 gives N161.
constexpr int kPresetWidths[] = {1, 2, 4, 8, 16};

}  // namespace

CustomEditorWindow::CustomEditorWindow(UserPrompts& prompts, QSettings& settings, DataImageDocument& document)
    : QMainWindow(nullptr), m_prompts(prompts), m_document(document)
{
    setObjectName(QStringLiteral("Form5"));
    m_satellite = new SatelliteBehaviour(*this, settings, QStringLiteral("1.0/CustomEditor"), FormStorage::Placement::PositionAndSize);
    m_files = new FileActions(prompts, *this, document,
                              {Ui("Open data"), Ui("Save data"),
                               Ui("Tessar MEM files (*.mem);;Any files (*.*)"), QStringLiteral("mem"), "Открыть файл",
                               "N4", "&Load last data on startup", "Автоматическая загрузка последнего файла при запуске"},
                              Ui("Custom editor"));
    // Closing goes ahead only when querySave agrees, so unsaved data can stop the window from
    // closing.
    m_satellite->setCloseQuery([this] { return m_files->querySave(); });

    // The grid must exist before ImageExchange and the search, which both take it.
    m_grid = new DumpGrid(document, this);
    setCentralWidget(m_grid);
    m_exchange = new ImageExchange(prompts, *this, document, *m_grid, *m_files);
    m_statusBar = new StatusLine(*this, QStringLiteral("StatusBar1"));
    connect(m_exchange, &ImageExchange::statusNote, this, &CustomEditorWindow::showStatusNote);

    m_find = MakeDataSearch(*this, document, *m_grid);
    connect(m_find, &FindActions::statusNote, this, &CustomEditorWindow::showStatusNote);
    createMenus();
    watchDataFile();
    keepSettings();
    // 239 pixels of height are left for the grid once the menu bar and the status bar are added.
    resize(318, 239 + menuBar()->sizeHint().height() + m_statusBar->sizeHint().height());
    // The document starts from korvel::MakeEmptyDataImage(0) only after the grid, the menus and
    // the file watch are built.
    document.reset(korvel::MakeEmptyDataImage(0));
}

CustomEditorWindow::~CustomEditorWindow()
{
    m_satellite->saveSettings();
}

void CustomEditorWindow::keepSettings()
{
    FormStorage& storage = m_satellite->storage();
    // The open dialog's last file and folder are kept in the form's settings, alongside those of
    // FileActions.
    storage.addText(QStringLiteral("OpenDialog1.FileName"), m_files->openFileName);
    storage.addText(QStringLiteral("OpenDialog1.InitialDir"), m_files->openFolder);
    m_files->keepSettings(storage);
    // The recent files are restored before loadLastFileIfAsked runs.
    m_satellite->setRestoreHandler([this] {
        m_files->restoreRecentFiles(m_satellite->storage());
        m_files->loadLastFileIfAsked();
    });
    m_satellite->setSaveHandler([this] { m_files->saveRecentFiles(m_satellite->storage()); });
}

void CustomEditorWindow::createMenus()
{
    // ImageExchange adds its items to the File menu while FileActions builds it.
    m_files->createFileMenu(*menuBar(), [this](QMenu& file) { m_exchange->addFileItems(file); });

    QMenu* edit = AddMenu(*menuBar(), "Edit1", "&Edit", "Редактирование");
    AddHistoryActions(*edit, m_document, *this);
    QAction* copy = AddMenuItem(*edit, "Copy1", "&Copy", MenuPicture::Copy, "", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    QAction* paste = AddMenuItem(*edit, "Paste1", "&Paste", MenuPicture::Paste, "", QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    m_exchange->addEditItems(*edit, *copy, *paste);
    AddSeparator(*edit, "N2");
    QAction* changeSize = m_files->createChangeSizeItem(*edit, "ChangeSize1", "Change Size", "Изменить размер памяти");
    // Two digits in a cell are nothing worth copying: Ctrl+C changes the size there too.
    GiveKeysToWindow(m_grid->cellEditor(), changeSize->shortcuts());
    m_find->addMenuItems(*edit, "N4");

    createViewMenu();
    m_files->createLoadLastItem(*AddMenu(*menuBar(), "Options1", "&Options", "Настройки"));
}

void CustomEditorWindow::createViewMenu()
{
    QMenu* view = AddMenu(*menuBar(), "View1", "&View", "Режимы просмотра");
    auto* widths = new QActionGroup(this);
    for (const int width : kPresetWidths) {
        // Example: width 4 gives the object name "N41" and the caption "&4".
        const QByteArray name = "N" + QByteArray::number(width) + "1";
        const QByteArray caption = "&" + QByteArray::number(width);
        QAction* preset = AddMenuItem(*view, name.constData(), caption.constData(), MenuPicture::None, QByteArray::number(width).constData());
        preset->setCheckable(true);
        widths->addAction(preset);
        // Kept for checkRowWidth, which ticks the preset of the current width.
        m_presetWidths.emplace_back(preset, width);
        // A preset sets the document's width directly, with the width captured by value.
        connect(preset, &QAction::triggered, this, [this, width] { m_document.setRowWidth(width); });
    }
    AddSeparator(*view, "N3");
    m_customWidth = AddMenuItem(*view, "Custom1", "&Custom...", MenuPicture::None, "Другое значение");
    m_customWidth->setCheckable(true);
    // Custom shares the exclusive group with the presets, so at most one of them is ticked.
    widths->addAction(m_customWidth);
    connect(view, &QMenu::aboutToShow, this, &CustomEditorWindow::checkRowWidth);
    connect(m_customWidth, &QAction::triggered, this, &CustomEditorWindow::askRowWidth);
}

void CustomEditorWindow::watchDataFile()
{
    // These three callbacks let FileWatch read the grid's current byte and the document size, and
    // make a byte current, without depending on DumpGrid.
    FileWatch::Place cell{[this] { return m_grid->currentByte(); }, [this] { return m_document.size(); },
                          [this](int byte) { m_grid->makeCurrent(byte); }};
    m_fileWatch = new FileWatch(m_prompts, *this, m_document, *m_files, std::move(cell));
    connect(m_fileWatch, &FileWatch::statusNote, this, &CustomEditorWindow::showStatusNote);
}

void CustomEditorWindow::checkRowWidth()
{
    for (const auto& [preset, width] : m_presetWidths) {
        if (width == m_document.rowWidth()) {
            preset->setChecked(true);
            // A matching preset restores Custom's plain caption, so an earlier "Custom [n]" does
            // not linger.
            m_customWidth->setText(Ui("&Custom..."));
            return;
        }
    }
    // Custom names the width in force when no preset gives it.
    m_customWidth->setText(Ui("Custom [%1]").arg(m_document.rowWidth()));
    m_customWidth->setChecked(true);
}

void CustomEditorWindow::askRowWidth()
{
    // The prompt starts with the current width; the answer and the document size go to
    // korvel::RowWidthFromText, which gives the width to set.
    const QString answer = m_prompts.askText(this, Ui("Введите число байт на строку:"), QString::number(m_document.rowWidth()));
    m_document.setRowWidth(korvel::RowWidthFromText(answer.toStdString(), m_document.size()));
}

void CustomEditorWindow::showStatusNote(const QString& note)
{
    m_statusBar->showNote(note);
}
