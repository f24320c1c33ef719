#include "ui/main/hex_field.h"

#include <QKeyEvent>

#include "ui/widgets/form_font.h"
#include "ui/widgets/interface_text.h"

HexField::HexField(QWidget& form) : QLineEdit(&form)
{
    setObjectName(QStringLiteral("MaskEdit1"));
    setGeometry(188, 286, 184, 25);
    setStatusTip(Ui("Шестнадцатеричное представление команды"));
    setAccessibleDescription(statusTip());
    // In the form's own face, as the command list beside it, not in the panel's.
    setFont(FormFont(13));
    // Ten groups of two hexadecimal digits, upper case, between fixed "-": any other character
    // is refused as it is typed. An empty place shows as a blank (a digit would vanish from the
    // field's text, which screen readers read) and reads as 0.
    setInputMask(QStringLiteral(">hh-hh-hh-hh-hh-hh-hh-hh-hh-hh; "));
    setAccessibleName(Ui("Команда"));
    // Every change the field did not make itself is the user's, whether typed, pasted or set
    // through the accessibility interface, as test robots and some screen readers do.
    connect(this, &QLineEdit::textChanged, this, &HexField::typed);
}

void HexField::showWord(const korvel::CommandWord& word)
{
    const QString hex = QString::fromStdString(korvel::FormatCommandHex(word));
    if (displayText() == hex) return;
    const QSignalBlocker block(this);
    setText(hex);
}

korvel::CommandWord HexField::typedWord() const
{
    QString digits = displayText();
    digits.replace(QLatin1Char(' '), QLatin1Char('0'));
    return korvel::ParseCommandHex(digits.toStdString());
}

void HexField::keepTyped(const QString& typed, int caret)
{
    if (displayText() == typed) return;
    const QSignalBlocker block(this);
    setText(typed);
    setCursorPosition(caret);
}

void HexField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit done();
}

void HexField::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QLineEdit::keyPressEvent(event);
    if (enter) emit done();
}
