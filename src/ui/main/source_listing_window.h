#pragma once

#include <QDialog>

class QPlainTextEdit;

// The listing of the last imported source: each command's address, word and source line, then
// the names the source defines. Read-only, in a fixed-pitch font, beside the main window.
class SourceListingWindow : public QDialog {
    Q_OBJECT

public:
    explicit SourceListingWindow(QWidget* parent = nullptr);

    void showListing(const QString& title, const QString& listing);
    [[nodiscard]] QPlainTextEdit& text() const { return *m_text; }

private:
    QPlainTextEdit* m_text;
};
