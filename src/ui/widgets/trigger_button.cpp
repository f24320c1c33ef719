/*
 * Draws a trigger button from a shared table of pictures, picked by the trigger's number and its
 * current state, and tells assistive technology when the state changes.
 */
#include "ui/widgets/trigger_button.h"

#include <QAccessible>
#include <QPainter>

#include "model/field_texts.h"
#include "ui/widgets/button_accessibility.h"
#include "ui/widgets/button_frame.h"
#include "ui/widgets/focus_frame.h"
#include "ui/widgets/interface_text.h"
#include "ui/widgets/picture_clip.h"

TriggerButton::TriggerButton(int trigger, QWidget* parent) : QAbstractButton(parent), m_trigger(trigger)
{
    InstallButtonAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Named by its number; its state is its accessible value.
    setAccessibleName(QString::number(trigger));
}

void TriggerButton::setState(korvel::TriggerState state)
{
    // Setting the same state again neither repaints nor sends an accessibility event.
    if (state == m_state) return;
    m_state = state;
    update();
    QAccessibleValueChangeEvent changed(this, Ui(korvel::texts::TriggerStateText(state).data()));
    QAccessible::updateAccessibility(&changed);
}

void TriggerButton::advanceState()
{
    // Steps through the first three state values and wraps from the third back to the first.
    setState(static_cast<korvel::TriggerState>((static_cast<int>(m_state) + 1) % 3));
}

void TriggerButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    DrawButtonFrame(painter, rect(), palette(), isDown());
    const QPixmap cell = TriggerPictures().cell(m_trigger - 1, static_cast<int>(m_state));
    // Centres the cell, shifted one pixel down and right while pressed: a 20 by 20 cell in a 32 by
    // 32 button starts at (5, 5), or at (6, 6).
    const QPoint corner = rect().center() - QPoint(cell.width() / 2, cell.height() / 2) + QPoint(isDown() ? 1 : 0, isDown() ? 1 : 0);
    painter.drawPixmap(corner, cell);
    if (hasFocus()) DrawFocusFrame(painter, *this, rect().adjusted(2, 2, -2, -2));
}
