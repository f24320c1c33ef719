#include "ui/widgets/trigger_button.h"

#include <QPainter>
#include <qdrawutil.h>

#include "model/field_texts.h"
#include "ui/widgets/focus_frame.h"
#include "ui/widgets/picture_clip.h"

TriggerButton::TriggerButton(int trigger, QWidget* parent) : QAbstractButton(parent), m_trigger(trigger)
{
    setFocusPolicy(Qt::StrongFocus);
    setState(korvel::TriggerState::Grayed);
}

void TriggerButton::setState(korvel::TriggerState state)
{
    m_state = state;
    setAccessibleName(QStringLiteral("%1 %2").arg(m_trigger).arg(QString::fromUtf8(korvel::texts::TriggerStateText(state))));
    update();
}

void TriggerButton::advanceState()
{
    setState(static_cast<korvel::TriggerState>((static_cast<int>(m_state) + 1) % 3));
}

void TriggerButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    qDrawWinButton(&painter, rect(), palette(), isDown(), &palette().brush(QPalette::Button));
    const QPixmap cell = TriggerPictures().cell(m_trigger - 1, static_cast<int>(m_state));
    const QPoint corner = rect().center() - QPoint(cell.width() / 2, cell.height() / 2) + QPoint(isDown() ? 1 : 0, isDown() ? 1 : 0);
    painter.drawPixmap(corner, cell);
    if (hasFocus()) DrawFocusFrame(painter, *this, rect().adjusted(2, 2, -2, -2));
}
