#include "ui/widgets/number_edit.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

NumberEdit::NumberEdit(int minimum, int maximum, QWidget* parent)
    : QLineEdit(parent), m_minimum(minimum), m_maximum(maximum), m_value(minimum)
{
    setMaxLength(10);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    setText(QString::number(m_value));
}

long long NumberEdit::Number() const
{
    return text().isEmpty() ? 0 : text().toLongLong();
}

void NumberEdit::SetValue(int value)
{
    m_value = std::clamp(value, m_minimum, m_maximum);
    setText(QString::number(m_value));
}

bool NumberEdit::CheckRange()
{
    const long long number = Number();
    if (number >= m_minimum && number <= m_maximum) {
        m_value = static_cast<int>(number);
        return true;
    }
    setFocus();
    selectAll();
    return false;
}

QString NumberEdit::RangeMessage() const
{
    return QStringLiteral("Value must be between %1 and %2.").arg(m_minimum).arg(m_maximum);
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
