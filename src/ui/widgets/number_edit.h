#pragma once

#include <QLineEdit>

// A field for a whole number within a range. Only digits can be typed (anything else beeps);
// CheckRange, run when the value is taken, reports a value outside the range.
class NumberEdit : public QLineEdit {
    Q_OBJECT

public:
    NumberEdit(int minimum, int maximum, QWidget* parent = nullptr);

    // The number the text holds; an empty text counts as 0.
    [[nodiscard]] long long number() const;
    [[nodiscard]] int value() const { return m_value; }
    // Shows the value brought into the range.
    void setValue(int value);
    // Takes the typed number as the value when it lies in the range; otherwise leaves the
    // value, takes the focus back with the whole text selected and returns false.
    bool checkRange();
    // "Value must be between %d and %d."
    [[nodiscard]] QString rangeMessage() const;
    // When leaving the field checks the range: never, only when the keyboard moves the focus
    // on (a click on a button runs that button's own check, or none for Cancel), or always.
    // A value outside it is reported with rangeError, and the field takes the focus back.
    enum class LeaveCheck { Never, KeyboardOnly, Always };
    void setLeaveCheck(LeaveCheck check) { m_leaveCheck = check; }

signals:
    void rangeError();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool takeValueIfInRange();

    int m_minimum;
    int m_maximum;
    int m_value;
    LeaveCheck m_leaveCheck = LeaveCheck::Never;
};
