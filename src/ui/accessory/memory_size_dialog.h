#pragma once

#include <QDialog>

class NumberEdit;
class UserPrompts;

// Asks for a number of memory cells from 1 to the maximum: 256 commands of a program, 65535
// bytes of a data image.
class MemorySizeDialog : public QDialog {
    Q_OBJECT

public:
    MemorySizeDialog(UserPrompts& prompts, int maximum, QWidget* parent = nullptr);

    // Brought into 1 to the maximum.
    void setValue(int value);
    [[nodiscard]] int value() const;

private:
    // OK takes the number only when it lies in the range.
    void acceptInRange();

    UserPrompts& m_prompts;
    NumberEdit* m_number;
};
