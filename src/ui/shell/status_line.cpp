/*
 * Replaces the window's status bar with one that shows timed notes, which status tips cannot
 * overwrite until a private timer of the same length runs out. It paints the current message
 * itself, elided to its margins, and offers the full text as a tool tip when it does not fit.
 */
#include "ui/shell/status_line.h"

#include <QHelpEvent>
#include <QMainWindow>
#include <QPainter>
#include <QStyleOption>

#include "ui/widgets/eliding_label.h"
#include "ui/widgets/form_font.h"

namespace {

constexpr int kNoteMilliseconds = 8000;

}  // namespace

StatusLine::StatusLine(QMainWindow& window, const QString& objectName) : QStatusBar(&window)
{
    setObjectName(objectName);
    setFont(FormFont(13, true));
    setSizeGripEnabled(false);
    window.setStatusBar(this);
    m_noteTime.setSingleShot(true);
    // Hints reach the status line as status-tip events sent to the window.
    window.installEventFilter(this);
}

void StatusLine::showNote(const QString& text)
{
    showMessage(text, kNoteMilliseconds);
    // The timer runs alongside the message's own timeout so that eventFilter can tell a note is
    // still showing. A plain showMessage does not start it, so hints stay free to replace that
    // text.
    m_noteTime.start(kNoteMilliseconds);
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event)
{
    // Consuming the event keeps the hint from reaching the status bar.
    if (event->type() == QEvent::StatusTip && m_noteTime.isActive()) return true;
    return QStatusBar::eventFilter(watched, event);
}

QRect StatusLine::messageArea() const
{
    return rect().adjusted(kStatusMessageMargin, 0, -kStatusMessageMargin, 0);
}

bool StatusLine::messageIsElided() const
{
    // Compares the full text width with the margin-reduced area. A bar 312 pixels wide gives a
    // 300-pixel area, so a 301-pixel message counts as elided.
    return fontMetrics().horizontalAdvance(currentMessage()) > messageArea().width();
}

bool StatusLine::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !currentMessage().isEmpty()) {
        ShowWholeTextTip(*static_cast<QHelpEvent*>(event), *this, currentMessage(), messageIsElided());
        return true;
    }
    return QStatusBar::event(event);
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // The message in place of the widgets, which the status bar hides meanwhile.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    const QRect area = messageArea();
    painter.setPen(palette().windowText().color());
    painter.drawText(area, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(currentMessage(), Qt::ElideRight, area.width()));
}
