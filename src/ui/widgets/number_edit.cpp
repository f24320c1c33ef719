#include "ui/widgets/number_edit.h"
#include "ui/widgets/interface_text.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace {

// Decimal digits only, or nothing.
class DigitsValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override
    {
        const bool digits = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digits ? Acceptable : Invalid;
    }
};

}  // namespace

NumberEdit::NumberEdit(int minimum, int maximum, QWidget* parent)
    : QLineEdit(parent), m_minimum(minimum), m_maximum(maximum), m_value(minimum)
{
    setMaxLength(10);
    setValidator(new DigitsValidator(this));
    setText(QString::number(m_value));
}

long long NumberEdit::number() const
{
    return text().isEmpty() ? 0 : text().toLongLong();
}

void NumberEdit::setValue(int value)
{
    m_value = std::clamp(value, m_minimum, m_maximum);
    setText(QString::number(m_value));
}

bool NumberEdit::takeValueIfInRange()
{
    const long long typed = number();
    if (typed < m_minimum || typed > m_maximum) return false;
    m_value = static_cast<int>(typed);
    return true;
}

bool NumberEdit::checkRange()
{
    if (takeValueIfInRange()) return true;
    setFocus();
    selectAll();
    return false;
}

QString NumberEdit::rangeMessage() const
{
    return Ui("Value must be between %1 and %2.").arg(m_minimum).arg(m_maximum);
}

void NumberEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Only the user's leaving counts, not a menu or another window taking the focus for a while.
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (m_leaveCheck == LeaveCheck::Never || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
        (m_leaveCheck == LeaveCheck::KeyboardOnly && !byKeyboard)) {
        return;
    }
    // Judged now, before whatever took the focus acts; reported once the focus change is
    // complete, so that the error box and the focus coming back do not disturb it.
    if (takeValueIfInRange()) return;
    QMetaObject::invokeMethod(
        this, [this] {
            setFocus();
            selectAll();
            emit rangeError();
        },
        Qt::QueuedConnection);
}

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    if (printable && !typed.at(0).isDigit()) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
