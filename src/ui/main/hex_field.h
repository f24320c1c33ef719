#pragma once

#include <QLineEdit>

#include "model/command_word.h"

// The command word as ten hexadecimal groups below the field panel (MaskEdit1). While the
// user types, the field keeps what was typed, a place emptied showing the 0 it reads as; once
// the user leaves it or presses Enter it shows the word as stored. A paste that is not
// hexadecimal is refused whole.
class HexField : public QLineEdit {
    Q_OBJECT

public:
    explicit HexField(QWidget& form);

    // Shows the word, unless the field already shows it.
    void showWord(const korvel::CommandWord& word);
    [[nodiscard]] korvel::CommandWord typedWord() const;

signals:
    // The user changed the field: by typing, pasting, or through the accessibility interface.
    void typed();
    // The user left the field or pressed Enter: the stored word is to be shown.
    void done();
    // A note for the status line.
    void statusNote(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void fillEmptiedPlaces();
    // False, with a note, for text that is not hexadecimal digits and separators.
    bool takes(const QString& pasted);
    void pasteHex();
};
