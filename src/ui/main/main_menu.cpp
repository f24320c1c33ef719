#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/user_prompts.h"
#include "ui/main/main_window.h"
#include "ui/widgets/menu_items.h"

void TForm1::CreateMenus()
{
    CreateFileMenu();
    CreateEditMenu();
    CreateViewMenu();
    CreateOptionsAndHelpMenus();
}

void TForm1::CreateFileMenu()
{
    File1 = AddMenu(*menuBar(), "File1", "&File", 15, "Работа с файлами");
    New1 = AddMenuItem(*File1, "New1", "&New", 3, "Создать новый файл");
    Open1 = AddMenuItem(*File1, "Open1", "&Open...", 2, "Открыть файл программы");
    Save1 = AddMenuItem(*File1, "Save1", "&Save", 1, "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1 = AddMenuItem(*File1, "SaveAs1", "Save &As...", 0, "Сохранить как ...");
    Reopen1 = AddSubmenu(*File1, "Reopen1", "&Reopen", "Открыть повторно");
    AddSeparator(*File1, "N5");
    Export1 = AddMenuItem(*File1, "Export1", "&Export", 13, "Запись дампа памяти с комментариями в текстовый файл");
    AddSeparator(*File1, "N1");
    Exit1 = AddMenuItem(*File1, "Exit1", "E&xit", 14, "Выход");

    connect(File1, &QMenu::aboutToShow, this, &TForm1::File1Click);
    connect(New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(Save1, &QAction::triggered, this, &TForm1::Save1Click);
    connect(SaveAs1, &QAction::triggered, this, &TForm1::SaveAs1Click);
    connect(Export1, &QAction::triggered, this, &TForm1::Export1Click);
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
}

void TForm1::CreateEditMenu()
{
    Edit1 = AddMenu(*menuBar(), "Edit1", "&Edit", 17, "Редактирование списка");
    Copy1 = AddMenuItem(*Edit1, "Copy1", "Copy", 4, "Копировать выделенные строки");
    Paste1 = AddMenuItem(*Edit1, "Paste1", "Paste", 5, "Вставить строки");
    AddSeparator(*Edit1, "N7");
    Changesize1 = AddMenuItem(*Edit1, "Changesize1", "Change size", 18, "Изменить размер программы", QKeySequence(Qt::CTRL | Qt::Key_C));

    connect(Copy1, &QAction::triggered, this, &TForm1::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &TForm1::Paste1Click);
    connect(Changesize1, &QAction::triggered, this, &TForm1::Changesize1Click);
}

void TForm1::CreateViewMenu()
{
    View1 = AddMenu(*menuBar(), "View1", "&View", 16, "Режимы просмотра");
    Fulllist1 = AddMenuItem(*View1, "Fulllist1", "&Full list", 0, "", QKeySequence(Qt::CTRL | Qt::Key_L));
    Calculator1 = AddMenuItem(*View1, "Calculator1", "Calculator", 7, "Десятичный калькулятор", QKeySequence(Qt::CTRL | Qt::Key_K));
    Customeditor1 = AddMenuItem(*View1, "Customeditor1", "Custom editor", 8, "Редактор в формате запоминающего устройства",
                         QKeySequence(Qt::CTRL | Qt::Key_E));
    for (QAction* item : {Fulllist1, Calculator1, Customeditor1}) item->setCheckable(true);
    // The full view is shown by its stored check only.
    Fulllist1->setEnabled(false);

    connect(View1, &QMenu::aboutToShow, this, &TForm1::View1Click);
}

void TForm1::CreateOptionsAndHelpMenus()
{
    Options1 = AddMenu(*menuBar(), "Options1", "&Options", 9, "Настройки");
    Loadlastprogonstartup1 = AddMenuItem(*Options1, "Loadlastprogonstartup1", "&Load last prog on startup", 0,
                                  "Автоматическая загрузка последней программы при запуске");
    NewRMLstyle1 = AddMenuItem(*Options1, "NewRMLstyle1", "New RML style", 0,
                        "Позваляет помещать комментарий не в RML, а в сам MEM файл");
    Loadlastprogonstartup1->setCheckable(true);
    NewRMLstyle1->setCheckable(true);
    // The comment style follows its stored check only.
    NewRMLstyle1->setEnabled(false);
    connect(NewRMLstyle1, &QAction::triggered, this, &TForm1::NewRMLstyleClick);

    Help1 = AddMenu(*menuBar(), "Help1", "&Help", 6, "Справка");
    Contents1 = AddMenuItem(*Help1, "Contents1", "&Contents", 11, "Содержание справки", QKeySequence(Qt::Key_F1));
    SearchforHelpOn1 = AddMenuItem(*Help1, "SearchforHelpOn1", "&Search for Help On...", 10, "Справка по теме",
                            QKeySequence(Qt::SHIFT | Qt::Key_F1));
    HowtoUseHelp1 = AddMenuItem(*Help1, "HowtoUseHelp1", "&How to Use Help", 0, "Как пользоваться справкой");
    AddSeparator(*Help1, "N8");
    About1 = AddMenuItem(*Help1, "About1", "&About...", 12, "Об авторе");

    connect(Contents1, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("glav")); });
    connect(SearchforHelpOn1, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("glav")); });
    connect(HowtoUseHelp1, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("using_help")); });
    connect(About1, &QAction::triggered, this, [this] { m_prompts.ShowAbout(this); });
}

void TForm1::File1Click()
{
    const bool hasEntries = m_document.Size() > 0;
    Save1->setEnabled(hasEntries && m_document.IsModified());
    SaveAs1->setEnabled(hasEntries);
    RebuildReopenMenu(*Reopen1, m_files.recentFiles, [this](int position) { MRUItemClick(position); });
}

void TForm1::View1Click()
{
    for (const auto& [item, window] : Satellites()) {
        if (window != nullptr) item->setChecked(window->isVisible());
    }
}
