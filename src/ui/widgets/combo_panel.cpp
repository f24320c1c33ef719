/*
 * Overlays a combo box with a label that repeats its current text and reports left presses through
 * clicked. An event filter on the list repaints the panel whenever the list gains or loses focus,
 * so the focus frame follows the list's focus.
 */
#include "ui/widgets/combo_panel.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/focus_frame.h"
#include "ui/widgets/form_font.h"

ComboPanel::ComboPanel(QComboBox& list, QWidget* parent) : QLabel(parent), m_list(list)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setFont(FormFont(13, true));
    setAutoFillBackground(true);
    // The list's geometry is taken once here; a later move or resize of the list is not followed.
    setGeometry(list.geometry());
    list.installEventFilter(this);
    refresh();
}

void ComboPanel::refresh()
{
    // Nothing here watches the list's changes, so the owner calls this after each one.
    setText(m_list.currentText());
}

void ComboPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ComboPanel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_list.hasFocus()) return;
    QPainter painter(this);
    // The frame is inset two pixels to stay inside the one-pixel sunken border.
    DrawFocusFrame(painter, *this, rect().adjusted(2, 2, -2, -2));
}

bool ComboPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_list && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) update();
    return QLabel::eventFilter(watched, event);
}
