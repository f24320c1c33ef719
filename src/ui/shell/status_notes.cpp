/*
 * Shows a status-bar message that the bar clears by itself after 8000 milliseconds.
 */
#include "ui/shell/status_notes.h"

#include <QStatusBar>

namespace {

constexpr int kNoteMilliseconds = 8000;

}  // namespace

void ShowStatusNote(QStatusBar& statusBar, const QString& text)
{
    statusBar.showMessage(text, kNoteMilliseconds);
}
