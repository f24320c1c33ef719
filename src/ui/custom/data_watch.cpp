/*
 * Watches the data file for CustomEditorWindow through FileWatch. It gives FileWatch the grid's
 * current byte, the image size and a way to make a byte current, and shows its notes in the status
 * bar for eight seconds.
 */
#include <QStatusBar>

#include "ui/custom/custom_editor_window.h"
#include "ui/shell/file_watch.h"
#include "ui/custom/dump_grid.h"

void CustomEditorWindow::showStatusNote(const QString& note)
{
    m_statusBar->showMessage(note, 8000);
}

void CustomEditorWindow::watchDataFile()
{
    FileWatch::Place cell{[this] { return m_grid->currentByte(); }, [this] { return m_document.size(); },
                          [this](int byte) { m_grid->makeCurrent(byte); }};
    m_fileWatch = new FileWatch(m_prompts, *this, m_document, *m_files, std::move(cell), QStringLiteral("Custom editor"));
    connect(m_fileWatch, &FileWatch::statusNote, this, &CustomEditorWindow::showStatusNote);
}
