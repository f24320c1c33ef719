#include "ui/main/hex_field.h"

#include <algorithm>
#include <cctype>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "ui/main/form_names.h"
#include "ui/widgets/form_font.h"
#include "ui/widgets/interface_text.h"

HexField::HexField(QWidget& form) : QLineEdit(&form)
{
    setObjectName(QString::fromLatin1(form_names::kHexField));
    setGeometry(188, 286, 184, 25);
    setStatusTip(Ui("Шестнадцатеричное представление команды"));
    setAccessibleDescription(statusTip());
    // In the form's own face, as the command list beside it, not in the panel's.
    setFont(FormFont(13));
    // Ten groups of two hexadecimal digits, upper case, between fixed "-": any other character
    // is refused as it is typed. The mask's blank is a space (a digit would vanish from the
    // field's text, which screen readers read); a place the user empties shows the 0 it reads as.
    setInputMask(QStringLiteral(">hh-hh-hh-hh-hh-hh-hh-hh-hh-hh; "));
    setAccessibleName(Ui("Команда"));
    // Every change the field did not make itself is the user's, whether typed, pasted or set
    // through the accessibility interface, as test robots and some screen readers do.
    connect(this, &QLineEdit::textChanged, this, [this] {
        fillEmptiedPlaces();
        emit typed();
    });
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
    return korvel::ParseCommandHex(displayText().toStdString());
}

void HexField::fillEmptiedPlaces()
{
    if (!displayText().contains(QLatin1Char(' '))) return;
    const int caret = cursorPosition();
    const QSignalBlocker block(this);
    setText(displayText().replace(QLatin1Char(' '), QLatin1Char('0')));
    setCursorPosition(caret);
}

void HexField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit done();
}

bool HexField::takes(const QString& pasted)
{
    const auto digit = [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()) != 0; };
    const bool hex = std::any_of(pasted.begin(), pasted.end(), digit) && std::all_of(pasted.begin(), pasted.end(), [&](QChar c) {
                         return digit(c) || c == QLatin1Char('-') || c.isSpace();
                     });
    if (!hex) {
        const QString shown = pasted.size() > 24 ? pasted.left(24) + QChar(0x2026) : pasted;
        emit statusNote(Ui("«%1» не вставлено: команда пишется шестнадцатеричными цифрами").arg(shown.simplified()));
    }
    return hex;
}

void HexField::pasteHex()
{
    if (takes(QGuiApplication::clipboard()->text())) paste();
}

void HexField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, nullptr, this, nullptr);
        connect(paste, &QAction::triggered, this, &HexField::pasteHex);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void HexField::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the system has one.
    const QClipboard& clipboard = *QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard.supportsSelection() && !takes(clipboard.text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void HexField::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasText() && !takes(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void HexField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteHex();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QLineEdit::keyPressEvent(event);
    if (enter) emit done();
}
