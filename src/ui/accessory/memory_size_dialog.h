#pragma once

#include <QDialog>

class NumberEdit;
class UserPrompts;

// Asks for a number of memory cells from 1 to 255.
class MemorySizeDialog : public QDialog {
    Q_OBJECT

public:
    explicit MemorySizeDialog(UserPrompts& prompts, QWidget* parent = nullptr);

    // Brought into 1 to 255.
    void setValue(int value);
    [[nodiscard]] int value() const;

private:
    // OK takes the number only when it lies in the range.
    void acceptInRange();

    UserPrompts& m_prompts;
    NumberEdit* m_number;
};
