#include "ui/main/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "app/user_prompts.h"
#include "document/recent_files.h"
#include "ui/accessory/calculator_window.h"
#include "ui/custom/custom_editor_window.h"
#include "ui/fullview/full_view_window.h"
#include "ui/main/command_list.h"
#include "ui/main/field_controls.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/drag_scroller.h"
#include "ui/widgets/form_font.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/wheel_guard.h"

namespace {

// The content at its design size; the window never grows beyond it and scrolls when smaller.
constexpr QSize kContentSize(740, 380);
constexpr QSize kDesignSize(747, 463);
constexpr QSize kSmallestSize(320, 200);

}  // namespace

TForm1::TForm1(UserPrompts& prompts, QSettings& settings, QWidget* parent)
    : QMainWindow(parent),
      m_prompts(prompts),
      m_storage(*this, settings, QStringLiteral("1.5"), FormStorage::Placement::PositionAndSize),
      m_files(prompts, *this,
              {QStringLiteral("Open program"), QStringLiteral("Save program"),
               QStringLiteral("Tessar MEM files (*.mem);;Any files (*.*)"), QStringLiteral("mem")},
              [this] { return m_document.IsModified(); }, [this](const QString& path) { return LoadProgramFile(path); },
              [this](const QString& path) { return SaveProgramFile(path); }),
      m_titleParts{QStringLiteral("Korvel"), QStringLiteral(" by Vantor Inc."), QString()}
{
    setObjectName(QStringLiteral("Form1"));
    setMinimumSize(kSmallestSize);
    setMaximumSize(kDesignSize);
    resize(kDesignSize);

    CreateContent();
    CreateMenus();
    CreateStorage();

    SetFileNamePart(QString());
    ShowCommand(korvel::kEmptyCommandWord);
    m_document.SetModified(false);
    ListBox1->setFocus();
}

TForm1::~TForm1()
{
    FormStorage1SavePlacement();
    // The list reads the program until it is gone; the program, a member, goes before the children.
    delete m_scrollArea;
    delete m_listModel;
}

void TForm1::CreateContent()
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

    Bevel2 = new QFrame(m_content);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameShape(QFrame::HLine);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Bevel2->setGeometry(0, 0, kContentSize.width(), 2);

    m_listModel = new CommandListModel(m_document, this);
    ListBox1 = new CommandListView(m_content);
    ListBox1->setModel(m_listModel);
    ListBox1->setGeometry(3, 8, 180, 341);
    ListBox1->setStatusTip(QStringLiteral("Список команд с комментариями"));
    ListBox1->setAccessibleName(QStringLiteral("Список команд"));
    connect(ListBox1, &CommandListView::entryChosen, this, &TForm1::ListBox1Click);

    m_controls = std::make_unique<FieldControls>(*m_content);
    ConnectFieldControls();
    CreateEditButtons();

    Edit2 = new QLineEdit(m_content);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(3, 354, 662, 22);
    const QFont bold = FormFont(13, true);
    Edit2->setFont(bold);
    Edit2->setStatusTip(QStringLiteral("Текст комментария"));
    Edit2->setAccessibleName(QStringLiteral("Комментарий"));
    connect(Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2Change);

    ColorComboBox1 = new ColourComboBox(m_content);
    ColorComboBox1->setObjectName(QStringLiteral("ColorComboBox1"));
    ColorComboBox1->setGeometry(668, 354, 69, 22);
    ColorComboBox1->setStatusTip(QStringLiteral("Цвет текста комментария"));
    ColorComboBox1->setAccessibleName(QStringLiteral("Цвет комментария"));
    connect(ColorComboBox1, &ColourComboBox::colourChanged, this, &TForm1::Edit2Change);
    m_wheelGuard->Guard(*ColorComboBox1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFont(bold);
    StatusBar->setSizeGripEnabled(false);
    setStatusBar(StatusBar);

    m_dragScroller = new DragScroller(*m_scrollArea, this);
    const FieldControls& c = *m_controls;
    for (QWidget* source : std::initializer_list<QWidget*>{
             m_content,     StatusBar,     c.MaskEdit1,  c.GroupBox1,  c.GroupBox2, c.GroupBox3, c.GroupBox4, c.GroupBox5,
             c.GroupBox6,   c.GroupBox7,   c.GroupBox8,  c.GroupBox10, c.GroupBox11, c.Label1,   c.Label3,   c.Label4,
             c.Label5,      c.Label6,      c.Label8,     c.Label9,     c.Label10,   c.Label12}) {
        m_dragScroller->AddSource(*source);
    }
}

void TForm1::CreateEditButtons()
{
    struct Button {
        QToolButton*& control;
        const char* name;
        int left;
        pictures::ButtonPicture picture;
        const char* hint;
        void (TForm1::*handler)();
    };
    const Button buttons[] = {
        {SpeedButton16, "SpeedButton16", 188, pictures::ButtonPicture::MoveUp, "Перемещение команды вверх",
         &TForm1::SpinButton1UpClick},
        {SpeedButton15, "SpeedButton15", 216, pictures::ButtonPicture::MoveDown, "Перемещение команды вниз",
         &TForm1::SpinButton1DownClick},
        {SpeedButton13, "SpeedButton13", 251, pictures::ButtonPicture::Insert, "Вставка команды перед выделенной",
         &TForm1::Button1Click},
        {SpeedButton14, "SpeedButton14", 279, pictures::ButtonPicture::Delete, "Удаление выделенной команды",
         &TForm1::Button2Click},
        {SpeedButton40, "SpeedButton40", 314, pictures::ButtonPicture::Copy, "Копировать выделенные строки",
         &TForm1::Copy1Click},
        {SpeedButton41, "SpeedButton41", 343, pictures::ButtonPicture::Paste, "Вставить строки", &TForm1::Paste1Click},
    };
    for (const Button& b : buttons) {
        b.control = new QToolButton(m_content);
        b.control->setObjectName(QString::fromLatin1(b.name));
        b.control->setGeometry(b.left, 318, 28, 31);
        b.control->setIcon(pictures::EditButtonPicture(b.picture));
        b.control->setIconSize(QSize(20, 20));
        b.control->setAutoRaise(true);
        b.control->setStatusTip(QString::fromUtf8(b.hint));
        b.control->setAccessibleName(QString::fromUtf8(b.hint));
        connect(b.control, &QToolButton::clicked, this, b.handler);
    }
}

void TForm1::CreateStorage()
{
    m_storage.AddText(QStringLiteral("SaveDialog1.InitialDir"), m_files.saveFolder);
    m_storage.AddText(QStringLiteral("OpenDialog1.InitialDir"), m_files.openFolder);
    m_storage.AddText(QStringLiteral("SaveDialog2.InitialDir"), m_exportDialogFolder);
    m_storage.AddCheck(QStringLiteral("Loadlastprogonstartup1.Checked"), *Loadlastprogonstartup1);
    m_storage.AddCheck(QStringLiteral("Calculator1.Checked"), *Calculator1);
    m_storage.AddCheck(QStringLiteral("Customeditor1.Checked"), *Customeditor1);
    m_storage.AddCheck(QStringLiteral("Fulllist1.Checked"), *Fulllist1);
    m_storage.AddCheck(QStringLiteral("NewRMLstyle1.Checked"), *NewRMLstyle1);
    m_storage.KeepFocusedControl();
}

void TForm1::AttachSatellites(TForm2& fullView, TForm4& calculator, TForm5& customEditor)
{
    m_fullView = &fullView;
    m_calculator = &calculator;
    m_customEditor = &customEditor;
    connect(&fullView, &TForm2::closedByUser, this, [this] { Fulllist1->setChecked(false); });
    connect(&calculator, &TForm4::closedByUser, this, [this] { Calculator1->setChecked(false); });
    connect(&customEditor, &TForm5::closedByUser, this, [this] { Customeditor1->setChecked(false); });
    for (const auto& [item, window] : Satellites()) connect(item, &QAction::triggered, window, &QWidget::setVisible);
}

std::array<std::pair<QAction*, QWidget*>, 3> TForm1::Satellites() const
{
    return {{{Fulllist1, m_fullView}, {Calculator1, m_calculator}, {Customeditor1, m_customEditor}}};
}

void TForm1::showEvent(QShowEvent* event)
{
    if (m_storage.RestoreOnce()) FormStorage1RestorePlacement();
    QMainWindow::showEvent(event);
}

void TForm1::FormStorage1RestorePlacement()
{
    if (m_storage.ReadInteger(QStringLiteral("Maximized"), 0) == 1) setWindowState(windowState() | Qt::WindowMaximized);
    // The scroll ranges are known once the window is laid out.
    const int vertical = m_storage.ReadInteger(QStringLiteral("VScroll"), 0);
    const int horizontal = m_storage.ReadInteger(QStringLiteral("HScroll"), 0);
    QTimer::singleShot(0, this, [this, vertical, horizontal] {
        m_scrollArea->verticalScrollBar()->setValue(vertical);
        m_scrollArea->horizontalScrollBar()->setValue(horizontal);
    });
    m_files.recentFiles = korvel::SplitRecentFiles(m_storage.ReadString(QStringLiteral("MRUList")).toStdString());
    ShowSatellitesByChecks();
    if (Loadlastprogonstartup1->isChecked() && !m_files.recentFiles.empty()) {
        LoadFromMRU(QString::fromStdString(m_files.recentFiles.front()));
    }
    m_storage.RestoreFocusedControl();
}

void TForm1::FormStorage1SavePlacement()
{
    m_storage.SaveIfRestored([this] {
        m_storage.WriteInteger(QStringLiteral("Maximized"), isMaximized() ? 1 : 0);
        m_storage.WriteInteger(QStringLiteral("VScroll"), m_scrollArea->verticalScrollBar()->value());
        m_storage.WriteInteger(QStringLiteral("HScroll"), m_scrollArea->horizontalScrollBar()->value());
        m_storage.WriteString(QStringLiteral("MRUList"), QString::fromStdString(korvel::JoinRecentFiles(m_files.recentFiles)));
    });
}

void TForm1::ShowSatellitesByChecks()
{
    for (const auto& [item, window] : Satellites()) {
        if (window != nullptr) window->setVisible(item->isChecked());
    }
}

void TForm1::HideSatellites()
{
    for (const auto& [item, window] : Satellites()) {
        if (window != nullptr) window->hide();
    }
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // The satellites are separate windows: they go with the main window's minimise and
        // come back by their View checks.
        const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if (isMinimized()) {
            HideSatellites();
        } else if ((old & Qt::WindowMinimized) != 0) {
            ShowSatellitesByChecks();
            activateWindow();
        }
    }
    QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    const bool mayClose = QuerySaveProgram() && (m_customEditor == nullptr || m_customEditor->QuerySaveData());
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    HideSatellites();
}

void TForm1::SetFileNamePart(const QString& fileName)
{
    m_titleParts[2] = fileName.isEmpty() ? QString() : QStringLiteral(" - [%1]").arg(fileName);
    // A native frame shows only the plain title, so it always names the file being edited.
    setWindowTitle(m_titleParts[0] + m_titleParts[1] + m_titleParts[2]);
}

void TForm1::NewRMLstyleClick()
{
    m_document.SetModified(true);
}
