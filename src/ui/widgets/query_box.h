#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;

// A small box that asks for one line, a text to find or a place to go to, and goes away once
// it is given. It is not modal: the editor stays free while it is up.
class QueryBox : public QDialog {
    Q_OBJECT

public:
    // With kinds, a list beside the line says how the line is to be read.
    QueryBox(QWidget& window, const QString& name, const QString& caption, const QString& prompt, const QStringList& kinds = {});

    // Brings the box up with the last line selected, ready to be typed over.
    void ask();

    [[nodiscard]] QLineEdit& line() const { return *m_line; }

    // Going away, the box gives the keyboard back to the window that opened it: the window
    // system would pick any window, the main one as likely as the one asking.
    void done(int result) override;
    [[nodiscard]] QComboBox* kinds() const { return m_kinds; }

signals:
    void submitted(const QString& text, int kind);

private:
    QLineEdit* m_line;
    QComboBox* m_kinds = nullptr;
};
