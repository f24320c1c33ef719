#include "ui/custom/custom_editor_window.h"

#include <QCloseEvent>
#include <QStatusBar>

TForm5::TForm5(UserPrompts& prompts, QSettings& settings)
    : m_prompts(prompts),
      m_storage(*this, settings, QStringLiteral("1.0/CustomEditor"), FormStorage::Placement::PositionAndSize)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Custom editor"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(460, 320);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
}

TForm5::~TForm5()
{
    m_storage.SaveIfRestored();
}

bool TForm5::QuerySaveData()
{
    return true;
}

void TForm5::showEvent(QShowEvent* event)
{
    m_storage.RestoreOnce();
    QMainWindow::showEvent(event);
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
