#pragma once

class QStatusBar;
class QString;

// A note in the status line, shown for as long as every note of both editors is.
void ShowStatusNote(QStatusBar& statusBar, const QString& text);
