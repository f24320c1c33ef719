/*
 * Sets the box's font while it is being made, with a flag that sends that one font change to
 * QWidget instead of QComboBox.
 */
#include "ui/widgets/own_font_combo_box.h"

#include <QEvent>

OwnFontComboBox::OwnFontComboBox(const QFont& font, QWidget* parent) : QComboBox(parent)
{
    m_takingOwnFont = true;
    setFont(font);
    m_takingOwnFont = false;
}

void OwnFontComboBox::changeEvent(QEvent* event)
{
    if (m_takingOwnFont && event->type() == QEvent::FontChange) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}
