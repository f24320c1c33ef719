#include "ui/custom/custom_editor_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "document/recent_files.h"
#include "ui/custom/dump_grid.h"
#include "ui/widgets/form_font.h"

TForm5::TForm5(UserPrompts& prompts, QSettings& settings)
    : QMainWindow(nullptr, Qt::Tool),
      m_prompts(prompts),
      m_storage(*this, settings, QStringLiteral("1.0/CustomEditor"), FormStorage::Placement::PositionAndSize),
      m_popupMenu(*this, m_storage),
      m_files(prompts, *this,
              {QStringLiteral("Open data"), QStringLiteral("Save data"),
               QStringLiteral("Tessar MEM files (*.mem);;Any files (*.*)"), QStringLiteral("mem")},
              [this] { return m_image.IsModified(); }, [this](const QString& path) { return LoadDataFile(path); },
              [this](const QString& path) { return SaveReportingFailure(path); })
{
    setObjectName(QStringLiteral("Form5"));
    // Only the main window ends the application.
    setAttribute(Qt::WA_QuitOnClose, false);

    Panel1 = new DumpGrid(m_image, this);
    setCentralWidget(Panel1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFont(FormFont(13, true));
    setStatusBar(StatusBar1);

    CreateMenus();
    CreateStorage();
    SetFileNamePart(QString());
    resize(318, 239 + menuBar()->sizeHint().height() + StatusBar1->sizeHint().height());
    m_image.ApplyRowWidth(1);
    m_image.SetModified(false);
}

TForm5::~TForm5()
{
    m_storage.SaveIfRestored([this] {
        m_storage.WriteString(QStringLiteral("MRUList"), QString::fromStdString(korvel::JoinRecentFiles(m_files.recentFiles)));
    });
    // The grid reads the image until it is gone; the image, a member, goes before the children.
    delete Panel1;
}

void TForm5::CreateStorage()
{
    m_storage.AddText(QStringLiteral("OpenDialog1.FileName"), m_files.openFileName);
    m_storage.AddText(QStringLiteral("OpenDialog1.InitialDir"), m_files.openFolder);
    m_storage.AddCheck(QStringLiteral("Loadlastprogonstartup1.Checked"), *Loadlastprogonstartup1);
}

void TForm5::showEvent(QShowEvent* event)
{
    if (m_storage.RestoreOnce()) FormStorage1RestorePlacement();
    QMainWindow::showEvent(event);
}

void TForm5::FormStorage1RestorePlacement()
{
    m_files.recentFiles = korvel::SplitRecentFiles(m_storage.ReadString(QStringLiteral("MRUList")).toStdString());
    if (Loadlastprogonstartup1->isChecked() && !m_files.recentFiles.empty()) {
        m_files.LoadFromRecentFiles(QString::fromStdString(m_files.recentFiles.front()));
    }
    m_popupMenu.ApplyRestoredCheck();
}

void TForm5::closeEvent(QCloseEvent* event)
{
    if (!QuerySaveData()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closedByUser();
}

void TForm5::contextMenuEvent(QContextMenuEvent* event)
{
    // The window's own menu: the native title bar takes no items of ours.
    m_popupMenu.Popup(event->globalPos());
}

void TForm5::SetFileNamePart(const QString& fileName)
{
    setWindowTitle(QStringLiteral("Custom editor") + (fileName.isEmpty() ? QString() : QStringLiteral(" - [%1]").arg(fileName)));
}
