/*
 * Builds the main window's menu bar from four parts: File, Edit, View, and Options with Help.
 * AddMenu makes each menu, and AddMenuItem fills it, taking an object name, a caption, a number, a
 * status text and an optional shortcut. The items are wired to FileActions, CommandListPanel and
 * the window's own slots, while the exchange, search and history helpers add their own items into
 * the same menus. enableFileItems later looks the Save items up by the object names given here.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/main/command_list_panel.h"
#include "ui/main/main_window.h"
#include "ui/main/program_exchange.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/find_actions.h"
#include "ui/shell/history_actions.h"
#include "ui/shell/menu_items.h"
#include "ui/shell/user_prompts.h"

// The calls run in the order in which the menus are added to the bar.
void MainWindow::createMenus()
{
    createFileMenu();
    createEditMenu();
    createViewMenu();
    createOptionsAndHelpMenus();
}

void MainWindow::createFileMenu()
{
    QMenu* file = AddMenu(*menuBar(), "File1", "&File", 15, "Работа с файлами");
    QAction* makeNew = AddMenuItem(*file, "New1", "&New", 3, "Создать новый файл");
    QAction* open = AddMenuItem(*file, "Open1", "&Open...", 2, "Открыть файл программы");
    QAction* save = AddMenuItem(*file, "Save1", "&Save", 1, "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* saveAs = AddMenuItem(*file, "SaveAs1", "Save &As...", 0, "Сохранить как ...");
    AddReopenMenu(*file, *m_files);
    AddSeparator(*file, "N5");
    QAction* exportText =
        AddMenuItem(*file, "Export1", "&Export", 13, "Запись дампа памяти с комментариями в текстовый файл");
    m_exchange->addExportCsvItem(*file);
    AddSeparator(*file, "N1");
    QAction* exit = AddMenuItem(*file, "Exit1", "E&xit", 14, "Выход");

    // File items go to FileActions, which opens and saves the program; Export and Exit stay with
    // the window.
    connect(makeNew, &QAction::triggered, m_files, &FileActions::makeNew);
    connect(open, &QAction::triggered, m_files, &FileActions::open);
    connect(save, &QAction::triggered, m_files, &FileActions::save);
    connect(saveAs, &QAction::triggered, m_files, &FileActions::saveAs);
    connect(exportText, &QAction::triggered, this, &MainWindow::exportText);
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::createEditMenu()
{
    QMenu* edit = AddMenu(*menuBar(), "Edit1", "&Edit", 17, "Редактирование списка");
    AddHistoryActions(*edit, m_document, *this);
    QAction* copy = AddMenuItem(*edit, "Copy1", "Copy", 4, "Копировать выделенные строки");
    QAction* paste = AddMenuItem(*edit, "Paste1", "Paste", 5, "Вставить строки");
    m_exchange->addPasteTextItem(*edit);
    AddSeparator(*edit, "N7");
    QAction* changeSize =
        AddMenuItem(*edit, "Changesize1", "Change size", 18, "Изменить размер программы", QKeySequence(Qt::CTRL | Qt::Key_C));
    m_find->addMenuItems(*edit, "N9");

    // Copy and Paste act on the command list's selection through the list panel.
    connect(copy, &QAction::triggered, m_listPanel, &CommandListPanel::copy);
    connect(paste, &QAction::triggered, m_listPanel, &CommandListPanel::paste);
    connect(changeSize, &QAction::triggered, this, &MainWindow::changeSize);
}

void MainWindow::createViewMenu()
{
    QMenu* view = AddMenu(*menuBar(), "View1", "&View", 16, "Режимы просмотра");
    m_satelliteItems = {
        AddMenuItem(*view, "Fulllist1", "&Full list", 0, "", QKeySequence(Qt::CTRL | Qt::Key_L)),
        AddMenuItem(*view, "Calculator1", "Calculator", 7, "Десятичный калькулятор", QKeySequence(Qt::CTRL | Qt::Key_K)),
        AddMenuItem(*view, "Customeditor1", "Custom editor", 8, "Редактор в формате запоминающего устройства",
                    QKeySequence(Qt::CTRL | Qt::Key_E)),
    };
    // Item i stands for Satellite value i, so the list above must keep the enum's order; the
    // lambda captures the converted value rather than the loop index.
    for (std::size_t i = 0; i < m_satelliteItems.size(); ++i) {
        QAction* item = m_satelliteItems[i];
        item->setCheckable(true);
        // A picture would stand where the check mark is drawn.
        item->setIconVisibleInMenu(false);
        const auto which = static_cast<Satellite>(i);
        // triggered carries the item's new check state, which becomes the satellite's visibility.
        connect(item, &QAction::triggered, this, [this, which](bool checked) { setSatelliteVisible(which, checked); });
    }
    AddSeparator(*view, "N9");
    QAction* check = AddMenuItem(*view, "Checkprogram1", "Check program", 0, "Проверка программы: список ошибок и предупреждений",
                                 QKeySequence(Qt::Key_F7));
    connect(check, &QAction::triggered, this, &MainWindow::showCheckWindow);
    // The full view is shown by its stored check only.
    m_satelliteItems[static_cast<std::size_t>(Satellite::FullView)]->setEnabled(false);

    // checkVisibleSatellites runs each time the menu is about to open, so the checks are set at
    // that moment.
    connect(view, &QMenu::aboutToShow, this, &MainWindow::checkVisibleSatellites);
}

void MainWindow::createOptionsAndHelpMenus()
{
    QMenu* options = AddMenu(*menuBar(), "Options1", "&Options", 9, "Настройки");
    QAction* loadLast = AddMenuItem(*options, "Loadlastprogonstartup1", "&Load last prog on startup", 0,
                                    "Автоматическая загрузка последней программы при запуске");
    QAction* newStyle = AddMenuItem(*options, "NewRMLstyle1", "New RML style", 0,
                                    "Позваляет помещать комментарий не в RML, а в сам MEM файл");
    loadLast->setCheckable(true);
    // Only triggered is connected below, and it fires on a user's choice but not on setChecked, so
    // setting the check from code does not mark the program modified.
    newStyle->setCheckable(true);
    // The comment style follows its stored check only.
    newStyle->setEnabled(false);
    // The next save writes the comments elsewhere, so the program counts as changed.
    connect(newStyle, &QAction::triggered, &m_document, &EditorDocument::markModifiedWithoutChange);

    QMenu* help = AddMenu(*menuBar(), "Help1", "&Help", 6, "Справка");
    QAction* contents = AddMenuItem(*help, "Contents1", "&Contents", 11, "Содержание справки", QKeySequence(Qt::Key_F1));
    QAction* search = AddMenuItem(*help, "SearchforHelpOn1", "&Search for Help On...", 10, "Справка по теме",
                                  QKeySequence(Qt::SHIFT | Qt::Key_F1));
    QAction* howTo = AddMenuItem(*help, "HowtoUseHelp1", "&How to Use Help", 0, "Как пользоваться справкой");
    AddSeparator(*help, "N8");
    QAction* about = AddMenuItem(*help, "About1", "&About...", 12, "Об авторе");

    // Contents and Search both open the topic glav, while How to Use Help opens using_help.
    connect(contents, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("glav")); });
    connect(search, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("glav")); });
    connect(howTo, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("using_help")); });
    connect(about, &QAction::triggered, this, [this] { m_prompts.showAbout(this); });
}

// Save is enabled only for a non-empty program with unsaved changes, and Save As for any non-empty
// one, so an empty program disables both. The items are found by the object names createFileMenu
// gave them, so this must run after that function has made them.
void MainWindow::enableFileItems()
{
    const bool hasEntries = m_document.size() > 0;
    findChild<QAction*>(QStringLiteral("Save1"))->setEnabled(hasEntries && m_document.isModified());
    findChild<QAction*>(QStringLiteral("SaveAs1"))->setEnabled(hasEntries);
}
