/*
 * Builds and runs the main window: a fixed-size form inside a scroll area that holds the command
 * list, the comment editor and the field panel, plus the menu bar and a status line. The
 * constructor creates its helpers in dependency order: file actions and satellite windows first,
 * then the form, then exchange, printing and search, which need the list, then the menus, which
 * need all of these, then checks, file watching and the settings to keep. Settings are restored on
 * the first show and written back in the destructor. Status notes from every part go to
 * showStatusNote, and changes of window state hide and show the satellite windows along with the
 * main one.
 */
#include "ui/main/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "program/comment_line.h"
#include "ui/document/program_document.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/comment_editor.h"
#include "ui/main/field_panel.h"
#include "ui/main/check_status.h"
#include "ui/main/program_exchange.h"
#include "ui/main/program_printing.h"
#include "ui/main/program_search.h"
#include "ui/events/drag_scroller.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/file_watch.h"
#include "ui/shell/find_actions.h"
#include "ui/shell/history_actions.h"
#include "ui/shell/menu_items.h"
#include "ui/shell/interface_language.h"
#include "ui/shell/status_line.h"
#include "ui/shell/user_prompts.h"
#include "ui/events/wheel_guard.h"
#include "ui/widgets/interface_text.h"

namespace {

using pictures::MenuPicture;

// The form at its design size; the window never grows beyond it and scrolls when smaller.
constexpr QSize kFormSize(740, 380);
// Below this size the window stops shrinking; between it and the design size, the scroll area
// takes over.
constexpr QSize kSmallestSize(320, 200);

}  // namespace

MainWindow::MainWindow(UserPrompts& prompts, QSettings& settings, ProgramDocument& document, QWidget* parent)
    : QMainWindow(parent),
      m_prompts(prompts),
      m_document(document),
      m_settings(settings),
      m_storage(*this, settings, QStringLiteral("1.5"), FormStorage::Placement::PositionAndSize)
{
    setObjectName(QStringLiteral("Form1"));
    setMinimumSize(kSmallestSize);

    // The braced list gives FileActions its open and save dialog titles, the file filter and the
    // default suffix, along with further texts for the items it makes.
    m_files = new FileActions(prompts, *this, document,
                              {Ui("Open program"), Ui("Save program"),
                               Ui("Tessar MEM files (*.mem);;Any files (*.*)"), QStringLiteral("mem"),
                               "Открыть файл программы", "N5", "&Load last prog on startup",
                               "Автоматическая загрузка последней программы при запуске"},
                              QStringLiteral("Korvel by Vantor Inc."));
    // Made before the form and the menus, because createViewMenu and createRunMenu add its items.
    m_satellites = new SatelliteWindows(*this);

    // createForm must run before the next lines: it makes m_list, which exchange, search and
    // checks take, and m_statusBar, which checks take.
    createForm();
    m_exchange = new ProgramExchange(prompts, *this, document, *m_list, *m_files);
    m_printing = new ProgramPrinting(prompts, *this, document, m_exchange->exportFolder);
    m_find = MakeProgramSearch(*this, document, m_list->list());
    connect(m_find, &FindActions::statusNote, this, &MainWindow::showStatusNote);
    connect(m_exchange, &ProgramExchange::statusNote, this, &MainWindow::showStatusNote);
    // The menus come after exchange, printing, search and files exist, because each of these adds
    // its own items to them.
    createMenus();
    m_checks = new ProgramChecks(*this, document, *m_list, *m_statusBar);
    watchProgramFile();
    // Comes after the menus, because keepSettings registers the New RML style item made there.
    keepSettings();
    // The window holds the form, the menu bar and the status line, with no band between them.
    const QSize design(kFormSize.width(), kFormSize.height() + menuBar()->sizeHint().height() + m_statusBar->sizeHint().height());
    // For example, with a menu bar hint of 21 and a status hint of 20, the design size is 740 by
    // 421, which also caps the window.
    setMaximumSize(design);
    resize(design);
    // The keyboard starts in the command list.
    m_list->list().setFocus();
}

MainWindow::~MainWindow()
{
    // The writes go through saveIfRestored, the counterpart of restoreOnce in showEvent.
    saveSettings();
}

void MainWindow::createForm()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("ScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // NoFocus keeps Tab from stopping on the scroll area itself.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("Content"));
    // Fixed at the design size, so whatever the window lacks becomes scroll range: a window about
    // 200 pixels narrower gives a horizontal range of about 200.
    m_form->setFixedSize(kFormSize);
    m_scrollArea->setWidget(m_form);
    setCentralWidget(m_scrollArea);

    auto* bevel = new QFrame(m_form);
    bevel->setObjectName(QStringLiteral("Bevel2"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(0, 0, kFormSize.width(), 2);

    m_list = new CommandListPanel(*m_form, m_document);
    // The comment editor takes the list panel, so it is made after it.
    m_comment = new CommentEditor(*m_form, m_document, *m_list);
    m_fields = new FieldPanel(*m_form, m_document, m_prompts);
    connect(m_comment, &CommentEditor::statusNote, this, &MainWindow::showStatusNote);
    connect(m_list, &CommandListPanel::statusNote, this, &MainWindow::showStatusNote);
    connect(m_fields, &FieldPanel::statusNote, this, &MainWindow::showStatusNote);
    // Runs once all three panels exist, because it walks the controls of each.
    setTabOrder();

    m_wheelGuard = new WheelGuard(this);
    for (QComboBox* list : m_fields->lists()) m_wheelGuard->guard(*list);
    m_wheelGuard->guard(m_comment->colour());

    m_statusBar = new StatusLine(*this, QStringLiteral("StatusBar"));

    m_dragScroller = new DragScroller(*m_scrollArea, this);
    m_dragScroller->addSource(*m_form);
    m_dragScroller->addSource(*m_statusBar);
    for (QWidget* source : m_fields->dragSources()) m_dragScroller->addSource(*source);
}

void MainWindow::setTabOrder()
{
    // The keyboard goes from the list through the field controls to the editing buttons and
    // the comment.
    QWidget* previous = &m_list->list();
    // Each call links the previous widget to the given one and then advances. Tab therefore runs
    // from the list through the field controls in keyboardOrder and the list buttons to the
    // comment text and its colour.
    const auto next = [&previous](QWidget* widget) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    };
    for (QWidget* control : m_fields->keyboardOrder()) next(control);
    for (QWidget* button : m_list->buttons()) next(button);
    next(&m_comment->text());
    next(&m_comment->colour());
}

void MainWindow::createMenus()
{
    // FileActions builds the File menu and calls back, so the exchange, flow export and printing
    // items go inside it.
    m_files->createFileMenu(*menuBar(), [this](QMenu& file) {
        m_exchange->addFileItems(file);
        QAction* exportFlow = AddMenuItem(file, "ExportFlow1", "Export flow...", MenuPicture::Export,
                                          "Запись графа переходов программы в файл SVG или PNG");
        // Connected to a signal, so the flow export is left to whoever listens to the window.
        connect(exportFlow, &QAction::triggered, this, &MainWindow::flowExportRequested);
        AddSeparator(file, "PrintSeparator");
        m_printing->addFileItems(file);
    });
    createEditMenu();
    createViewMenu();
    createRunMenu();
    createOptionsAndHelpMenus();
}

void MainWindow::createEditMenu()
{
    QMenu* edit = AddMenu(*menuBar(), "Edit1", "&Edit", "Редактирование списка");
    AddHistoryActions(*edit, m_document, *this);
    QAction* copy = AddMenuItem(*edit, "Copy1", "Copy", MenuPicture::Copy, "Копировать выделенные строки");
    QAction* paste = AddMenuItem(*edit, "Paste1", "Paste", MenuPicture::Paste, "Вставить строки");
    m_exchange->addPasteTextItem(*edit);
    AddSeparator(*edit, "N7");
    // Change size is both made and handled by FileActions.
    m_files->createChangeSizeItem(*edit, "Changesize1", "Change size", "Изменить размер программы");
    m_find->addMenuItems(*edit, "N9");
    connect(copy, &QAction::triggered, m_list, &CommandListPanel::copy);
    connect(paste, &QAction::triggered, m_list, &CommandListPanel::paste);
}

void MainWindow::createViewMenu()
{
    QMenu* view = AddMenu(*menuBar(), "View1", "&View", "Режимы просмотра");
    m_satellites->addViewItems(*view);
    AddSeparator(*view, "N9");
    QAction* check = AddMenuItem(*view, "Checkprogram1", "Check program", MenuPicture::None,
                                 "Проверка программы: список ошибок и предупреждений", QKeySequence(Qt::Key_F7));
    connect(check, &QAction::triggered, this, [this] { m_checks->showCheckWindow(); });
}

void MainWindow::createRunMenu()
{
    QMenu* run = AddMenu(*menuBar(), "Run1", "&Run", "Трасса секвенсора и точки останова");
    m_satellites->addRunItem(*run);
    QAction* breakpoint = AddMenuItem(*run, "Togglebreakpoint1", "Toggle &breakpoint", MenuPicture::None,
                                      "Поставить или снять точку останова трассы на текущей команде", QKeySequence(Qt::Key_F9));
    // F9 toggles a breakpoint on whichever entry is current when it is pressed.
    connect(breakpoint, &QAction::triggered, this, [this] { m_document.breakpoints().toggle(m_document.currentEntry()); });
    QAction* step = AddMenuItem(*run, "Tracestep1", "&Step", MenuPicture::None, "Шаг трассы секвенсора", QKeySequence(Qt::Key_F10));
    // Step and Run only emit signals; the tracing itself is done by their listeners.
    connect(step, &QAction::triggered, this, &MainWindow::traceStepRequested);
    QAction* runOn = AddMenuItem(*run, "Tracerun1", "&Run to breakpoint", MenuPicture::None,
                                 "Выполнять трассу до следующей точки останова", QKeySequence(Qt::Key_F5));
    connect(runOn, &QAction::triggered, this, &MainWindow::traceRunRequested);
}

void MainWindow::createOptionsAndHelpMenus()
{
    QMenu* options = AddMenu(*menuBar(), "Options1", "&Options", "Настройки");
    m_files->createLoadLastItem(*options);
    m_newRmlStyle = AddMenuItem(*options, "NewRMLstyle1", "New RML style", MenuPicture::None,
                                "Позваляет помещать комментарий не в RML, а в сам MEM файл");
    m_newRmlStyle->setCheckable(true);
    // toggled fires for any change of the check, from code as well as from a click, so the
    // document's comment style follows the check however it is set.
    connect(m_newRmlStyle, &QAction::toggled, this, [this](bool newStyle) {
        m_document.setCommentStyle(newStyle ? korvel::CommentStyle::New : korvel::CommentStyle::Old);
    });
    // The next save writes the comments elsewhere, so the program counts as changed.
    connect(m_newRmlStyle, &QAction::triggered, &m_document, &EditorDocument::markModifiedWithoutChange);
    // The note is shown only when a rewrite is found due, and it names the direction from the
    // current style: New moves comments from RML into MEM, and Old the reverse.
    connect(&m_document, &EditorDocument::rewriteDueChecked, this, [this](bool due) {
        if (!due) return;
        showStatusNote(m_document.commentStyle() == korvel::CommentStyle::New
                           ? Ui("Следующее сохранение перенесёт комментарии из файла RML в сам файл MEM")
                           : Ui("Следующее сохранение перенесёт комментарии из файла MEM в файл RML"));
    });
    // Language changes are reported through the status line.
    AddLanguageMenu(*options, m_settings, [this](const QString& note) { showStatusNote(note); });

    QMenu* help = AddMenu(*menuBar(), "Help1", "&Help", "Справка");
    QAction* contents = AddMenuItem(*help, "Contents1", "&Contents", MenuPicture::Contents, "Содержание справки", QKeySequence(Qt::Key_F1));
    QAction* search = AddMenuItem(*help, "SearchforHelpOn1", "&Search for Help On...", MenuPicture::SearchHelp, "Справка по теме",
                                  QKeySequence(Qt::SHIFT | Qt::Key_F1));
    QAction* howTo = AddMenuItem(*help, "HowtoUseHelp1", "&How to Use Help", MenuPicture::None, "Как пользоваться справкой");
    AddSeparator(*help, "N8");
    QAction* about = AddMenuItem(*help, "About1", "&About...", MenuPicture::About, "Об авторе");

    connect(contents, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("glav")); });
    connect(search, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("glav")); });
    connect(howTo, &QAction::triggered, this, [this] { emit helpRequested(QStringLiteral("using_help")); });
    connect(about, &QAction::triggered, this, [this] { m_prompts.showAbout(this); });
}

void MainWindow::watchProgramFile()
{
    // The three callbacks read the current entry and the size at each call and can set the current
    // entry, so FileWatch sees the document as it is when it acts.
    FileWatch::Place entry{[this] { return m_document.currentEntry(); }, [this] { return m_document.size(); },
                           [this](int index) { m_document.setCurrentEntry(index); }};
    // The watch is then given one companion: the comment file path that CommentFilePath derives
    // from the program path, with ToPath and FromPath converting between the two path types.
    m_fileWatch = new FileWatch(m_prompts, *this, m_document, *m_files, std::move(entry));
    // The comments may live in the .RML file beside the program.
    m_fileWatch->setCompanions([](const QString& path) { return QStringList{FromPath(korvel::CommentFilePath(ToPath(path)))}; });
    connect(m_fileWatch, &FileWatch::statusNote, this, &MainWindow::showStatusNote);
}

void MainWindow::keepSettings()
{
    // The keys are the names the values are stored under, so renaming one leaves the value stored
    // earlier unread.
    m_storage.addText(QStringLiteral("SaveDialog1.InitialDir"), m_files->saveFolder);
    m_storage.addText(QStringLiteral("OpenDialog1.InitialDir"), m_files->openFolder);
    m_storage.addText(QStringLiteral("SaveDialog2.InitialDir"), m_exchange->exportFolder);
    m_storage.addText(QStringLiteral("Listing.Columns"), m_printing->columnsSetting);
    m_storage.addCheck(QStringLiteral("Listing.Flow"), m_printing->flowPageItem());
    m_files->keepSettings(m_storage);
    m_satellites->keepSettings(m_storage);
    // Requires createOptionsAndHelpMenus to have made m_newRmlStyle already.
    m_storage.addCheck(QStringLiteral("NewRMLstyle1.Checked"), *m_newRmlStyle);
    m_storage.keepFocusedControl();
}

void MainWindow::showEvent(QShowEvent* event)
{
    if (m_storage.restoreOnce()) restoreSettings();
    QMainWindow::showEvent(event);
}

void MainWindow::restoreSettings()
{
    // Only a stored 1 maximises; a missing key reads as 0 and leaves the state as it is.
    if (m_storage.readInteger(QStringLiteral("Maximized"), 0) == 1) setWindowState(windowState() | Qt::WindowMaximized);
    // The scroll ranges are known once the window is laid out.
    const int vertical = m_storage.readInteger(QStringLiteral("VScroll"), 0);
    const int horizontal = m_storage.readInteger(QStringLiteral("HScroll"), 0);
    // A zero-delay timer runs after the pending layout. QScrollBar clamps setValue to its range,
    // so a value set before layout would fall to the empty range's 0.
    QTimer::singleShot(0, this, [this, vertical, horizontal] {
        m_scrollArea->verticalScrollBar()->setValue(vertical);
        m_scrollArea->horizontalScrollBar()->setValue(horizontal);
    });
    m_files->restoreRecentFiles(m_storage);
    m_satellites->showByChecks();
    m_files->loadLastFileIfAsked();
    m_storage.restoreFocusedControl();
}

void MainWindow::saveSettings()
{
    m_storage.saveIfRestored([this] {
        // The maximised state is stored as 1 or 0, matching the read in restoreSettings.
        m_storage.writeInteger(QStringLiteral("Maximized"), isMaximized() ? 1 : 0);
        m_storage.writeInteger(QStringLiteral("VScroll"), m_scrollArea->verticalScrollBar()->value());
        m_storage.writeInteger(QStringLiteral("HScroll"), m_scrollArea->horizontalScrollBar()->value());
        m_files->saveRecentFiles(m_storage);
    });
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // The satellites are separate windows: they go with the main window's minimise and
        // come back by their View checks.
        const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        // Minimising hides all satellites, and only a change out of the minimised state shows them
        // again, so going from normal to maximised leaves them as they are.
        if (isMinimized()) {
            m_satellites->hideAll();
        } else if ((old & Qt::WindowMinimized) != 0) {
            m_satellites->showByChecks();
            // Makes the main window, rather than a satellite just shown, the active one.
            activateWindow();
        }
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // m_mayClose, when set, replaces the unsaved-changes prompt; a false answer ignores the event
    // and the window stays open.
    if (!(m_mayClose ? m_mayClose() : m_files->querySave())) {
        event->ignore();
        return;
    }
    event->accept();
    // The satellites are hidden only once the close is accepted.
    m_satellites->hideAll();
}

void MainWindow::showStatusNote(const QString& note)
{
    m_statusBar->showNote(note);
}

const ProgramFindings& MainWindow::findings() const
{
    // The findings are held by ProgramChecks, and this passes them through.
    return m_checks->findings();
}
