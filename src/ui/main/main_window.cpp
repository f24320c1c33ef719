#include "ui/main/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "ui/main/check_window.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/field_controls.h"
#include "ui/main/field_panel.h"
#include "ui/main/program_exchange.h"
#include "ui/shell/file_actions.h"
#include "ui/widgets/form_font.h"
#include "ui/shell/satellite_window.h"
#include "ui/shell/user_prompts.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/number_edit.h"
#include "ui/shell/drag_scroller.h"
#include "ui/shell/wheel_guard.h"

namespace {

// The content at its design size; the window never grows beyond it and scrolls when smaller.
constexpr QSize kContentSize(740, 380);
constexpr QSize kSmallestSize(320, 200);

}  // namespace

MainWindow::MainWindow(UserPrompts& prompts, QSettings& settings, QWidget* parent)
    : QMainWindow(parent),
      m_prompts(prompts),
      m_storage(*this, settings, QStringLiteral("1.5"), FormStorage::Placement::PositionAndSize)
{
    setObjectName(QStringLiteral("Form1"));
    setMinimumSize(kSmallestSize);

    m_files = new FileActions(
        prompts, *this, m_document,
        {QStringLiteral("Open program"), QStringLiteral("Save program"), QStringLiteral("Tessar MEM files (*.mem);;Any files (*.*)"),
         QStringLiteral("mem")},
        {[this](const QString& path) { return loadProgram(path); }, [this](const QString& path) { return saveProgram(path); },
         [this] { return makeNewProgram(); }},
        QStringLiteral("Korvel by Vantor Inc."), QStringLiteral("Korvel"));

    createContent();
    m_exchange = new ProgramExchange(prompts, *this, m_document, *m_listPanel, m_exportFolder);
    createFindActions();
    createMenus();
    createChecks();
    watchProgramFile();
    keepSettings();
    // The window holds the content, the menu bar and the status line, with no band between them.
    const QSize design(kContentSize.width(),
                       kContentSize.height() + menuBar()->sizeHint().height() + m_statusBar->sizeHint().height());
    setMaximumSize(design);
    resize(design);

    connect(m_listPanel, &CommandListPanel::currentEntryShown, this, &MainWindow::showEntry);
    connect(m_listPanel, &CommandListPanel::statusNote, this, &MainWindow::showStatusNote);
    connect(m_fieldPanel, &FieldPanel::wordEdited, this, &MainWindow::storeEditedWord);
    // The File menu's items follow the program at once, so that their keys act on what is there now.
    for (const auto signal : {&ProgramDocument::replaced, &ProgramDocument::entriesInserted, &ProgramDocument::entriesRemoved}) {
        connect(&m_document, signal, this, &MainWindow::enableFileItems);
    }
    connect(&m_document, &EditorDocument::modifiedChanged, this, &MainWindow::enableFileItems);
    enableFileItems();
    showEntry(-1);
    m_listPanel->ListBox1->setFocus();
}

MainWindow::~MainWindow()
{
    saveSettings();
    // The views read the program until they are gone; the program, a member, goes before the
    // children, and the findings, an early child, before the check window that lists them.
    delete m_scrollArea;
    delete m_checkWindow;
}

void MainWindow::createContent()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("ScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("Content"));
    m_content->setFixedSize(kContentSize);
    m_scrollArea->setWidget(m_content);
    setCentralWidget(m_scrollArea);

    auto* bevel = new QFrame(m_content);
    bevel->setObjectName(QStringLiteral("Bevel2"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(0, 0, kContentSize.width(), 2);

    m_listPanel = new CommandListPanel(*m_content, m_document);
    m_fieldPanel = new FieldPanel(*m_content);
    // The keyboard goes from the list through the field controls to the editing buttons and the comment.
    const FieldControls& c = m_fieldPanel->controls();
    QWidget::setTabOrder(m_listPanel->ListBox1, c.ComboBox1);
    QWidget::setTabOrder(c.MaskEdit1, m_listPanel->SpeedButton16);

    c.RxCalcEdit1->setLeaveCheck(NumberEdit::LeaveCheck::Always);
    connect(c.RxCalcEdit1, &NumberEdit::rangeError, this, [this] { m_prompts.showError(this, m_fieldPanel->controls().RxCalcEdit1->rangeMessage()); });

    m_wheelGuard = new WheelGuard(this);
    for (QComboBox* list : m_fieldPanel->findChildren<QComboBox*>()) m_wheelGuard->guard(*list);
    m_wheelGuard->guard(*m_listPanel->ColorComboBox1);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setFont(FormFont(13, true));
    m_statusBar->setSizeGripEnabled(false);
    setStatusBar(m_statusBar);

    m_dragScroller = new DragScroller(*m_scrollArea, this);
    m_dragScroller->addSource(*m_content);
    m_dragScroller->addSource(*m_statusBar);
    m_dragScroller->addSource(*c.MaskEdit1);
    for (QGroupBox* group : m_fieldPanel->findChildren<QGroupBox*>()) m_dragScroller->addSource(*group);
    // Label2 is the one label that is no drag source.
    for (QLabel* label : m_fieldPanel->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label\\d+$")))) {
        if (label != c.Label2) m_dragScroller->addSource(*label);
    }
}

void MainWindow::keepSettings()
{
    m_storage.addText(QStringLiteral("SaveDialog1.InitialDir"), m_files->saveFolder);
    m_storage.addText(QStringLiteral("OpenDialog1.InitialDir"), m_files->openFolder);
    m_storage.addText(QStringLiteral("SaveDialog2.InitialDir"), m_exportFolder);
    for (const char* item : {"Loadlastprogonstartup1", "Calculator1", "Customeditor1", "Fulllist1", "NewRMLstyle1"}) {
        const QString name = QString::fromLatin1(item);
        m_storage.addCheck(name + QStringLiteral(".Checked"), *findChild<QAction*>(name));
    }
    m_storage.keepFocusedControl();
}

void MainWindow::showEvent(QShowEvent* event)
{
    if (m_storage.restoreOnce()) restoreSettings();
    QMainWindow::showEvent(event);
}

void MainWindow::restoreSettings()
{
    if (m_storage.readInteger(QStringLiteral("Maximized"), 0) == 1) setWindowState(windowState() | Qt::WindowMaximized);
    // The scroll ranges are known once the window is laid out.
    const int vertical = m_storage.readInteger(QStringLiteral("VScroll"), 0);
    const int horizontal = m_storage.readInteger(QStringLiteral("HScroll"), 0);
    QTimer::singleShot(0, this, [this, vertical, horizontal] {
        m_scrollArea->verticalScrollBar()->setValue(vertical);
        m_scrollArea->horizontalScrollBar()->setValue(horizontal);
    });
    m_files->restoreRecentFiles(m_storage);
    showSatellitesByChecks();
    if (findChild<QAction*>(QStringLiteral("Loadlastprogonstartup1"))->isChecked()) m_files->loadLastFile();
    m_storage.restoreFocusedControl();
}

void MainWindow::saveSettings()
{
    m_storage.saveIfRestored([this] {
        m_storage.writeInteger(QStringLiteral("Maximized"), isMaximized() ? 1 : 0);
        m_storage.writeInteger(QStringLiteral("VScroll"), m_scrollArea->verticalScrollBar()->value());
        m_storage.writeInteger(QStringLiteral("HScroll"), m_scrollArea->horizontalScrollBar()->value());
        m_files->saveRecentFiles(m_storage);
    });
}

void MainWindow::setSatelliteBuilder(Satellite which, std::function<void()> build)
{
    m_satelliteBuilders[static_cast<std::size_t>(which)] = std::move(build);
}

void MainWindow::attachSatellite(Satellite which, QWidget& window, SatelliteBehaviour& behaviour)
{
    const auto slot = static_cast<std::size_t>(which);
    m_satellites[slot] = &window;
    QAction* item = m_satelliteItems[slot];
    connect(&behaviour, &SatelliteBehaviour::closedByUser, item, [item] { item->setChecked(false); });
}

QWidget* MainWindow::satellite(Satellite which)
{
    const auto slot = static_cast<std::size_t>(which);
    if (m_satellites[slot] == nullptr && m_satelliteBuilders[slot]) m_satelliteBuilders[slot]();
    return m_satellites[slot];
}

void MainWindow::setSatelliteVisible(Satellite which, bool visible)
{
    // A window never built is hidden already.
    if (visible) {
        if (QWidget* window = satellite(which)) window->show();
    } else if (QWidget* window = m_satellites[static_cast<std::size_t>(which)]) {
        window->hide();
    }
}

void MainWindow::showSatellite(Satellite which)
{
    m_satelliteItems[static_cast<std::size_t>(which)]->setChecked(true);
    if (QWidget* window = satellite(which)) {
        window->show();
        window->raise();
    }
}

void MainWindow::checkVisibleSatellites()
{
    for (std::size_t i = 0; i < m_satellites.size(); ++i) {
        m_satelliteItems[i]->setChecked(m_satellites[i] != nullptr && m_satellites[i]->isVisible());
    }
}

void MainWindow::showSatellitesByChecks()
{
    for (std::size_t i = 0; i < m_satellites.size(); ++i) {
        setSatelliteVisible(static_cast<Satellite>(i), m_satelliteItems[i]->isChecked());
    }
}

void MainWindow::hideSatellites()
{
    for (QWidget* window : m_satellites) {
        if (window != nullptr) window->hide();
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // The satellites are separate windows: they go with the main window's minimise and
        // come back by their View checks.
        const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if (isMinimized()) {
            hideSatellites();
        } else if ((old & Qt::WindowMinimized) != 0) {
            showSatellitesByChecks();
            activateWindow();
        }
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!(m_mayClose ? m_mayClose() : m_files->querySave())) {
        event->ignore();
        return;
    }
    event->accept();
    hideSatellites();
}

void MainWindow::showStatusNote(const QString& note)
{
    m_statusBar->showMessage(note, 8000);
}

void MainWindow::showEntry(int index)
{
    m_fieldPanel->setWord(m_document.contains(index) ? m_document.entry(index).word : korvel::kEmptyCommandWord);
    showCheckStatus();
}

void MainWindow::storeEditedWord(const korvel::CommandWord& word, bool typing)
{
    const int current = m_listPanel->currentIndex();
    if (!m_document.contains(current)) {
        // With nothing to change, the change is undone at once.
        m_fieldPanel->setWord(korvel::kEmptyCommandWord);
        return;
    }
    m_document.setWord(current, word, typing ? ProgramDocument::Edit::Typing : ProgramDocument::Edit::Single);
}
