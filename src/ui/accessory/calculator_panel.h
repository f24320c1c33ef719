#pragma once

#include <QWidget>

#include "calculator/desk_calculator.h"

class QLineEdit;
class QPushButton;

// The calculator control: a display above the number, operator, function, edit and memory
// buttons, each group in its own colour; every button has its key as well.
class CalculatorPanel : public QWidget {
    Q_OBJECT

public:
    explicit CalculatorPanel(QWidget* parent = nullptr);

    [[nodiscard]] QString displayText() const;
    // The button with the caption, for keyboard-free use and tests.
    [[nodiscard]] QPushButton* button(const QString& caption) const;
    // Acts on a key of the calculator's; false for any other key.
    bool pressKey(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Group { Number, Operator, Function, Edit, Memory };

    QPushButton* addButton(const QString& caption, Group group, int column, int row, int span, void (korvel::DeskCalculator::*action)());
    void press(void (korvel::DeskCalculator::*action)());
    void refresh();

    korvel::DeskCalculator m_calculator;
    QLineEdit* m_display;
    QPushButton* m_memoryRecall = nullptr;
    QPushButton* m_memoryClear = nullptr;
};
