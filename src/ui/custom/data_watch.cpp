#include <algorithm>

#include <QStatusBar>

#include "ui/custom/custom_editor_window.h"
#include "ui/shell/file_watch.h"
#include "ui/widgets/dump_grid.h"

void CustomEditorWindow::showStatusNote(const QString& note)
{
    m_statusBar->showMessage(note, 8000);
}

std::optional<QString> CustomEditorWindow::reloadData(const QString& path)
{
    const int current = m_grid->currentByte();
    if (std::optional<QString> failure = loadData(path)) return failure;
    if (current >= 0 && m_document.size() > 0) m_grid->makeCurrent(std::min(current, m_document.size() - 1));
    return std::nullopt;
}

void CustomEditorWindow::watchDataFile()
{
    m_fileWatch = new FileWatch(m_prompts, *this, m_document, *m_files,
                                [this](const QString& path) { return reloadData(path); }, QStringLiteral("Custom editor"));
    connect(m_fileWatch, &FileWatch::statusNote, this, &CustomEditorWindow::showStatusNote);
}
