#include "ui/widgets/eliding_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

void ShowWholeTextTip(const QHelpEvent& request, QWidget& widget, const QString& text, bool cut)
{
    if (cut) {
        QToolTip::showText(request.globalPos(), text, &widget);
    } else {
        QToolTip::hideText();
    }
}

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

int ElidingLabel::lineHeight() const
{
    // The same for every text, empty or not, so that the line never moves by a pixel.
    return fontMetrics().lineSpacing() + 2 * (frameWidth() + margin());
}

QSize ElidingLabel::sizeHint() const
{
    return QSize(QLabel::sizeHint().width(), lineHeight());
}

QSize ElidingLabel::minimumSizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")), lineHeight());
}

QRect ElidingLabel::textArea() const
{
    const int inset = margin() + indent();
    return contentsRect().adjusted(inset, margin(), -inset, -margin());
}

bool ElidingLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > textArea().width();
}

bool ElidingLabel::event(QEvent* event)
{
    // The whole text is the tool tip of a cut one; a text that fits needs none.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        ShowWholeTextTip(*static_cast<QHelpEvent*>(event), *this, text(), isElided());
        return true;
    }
    return QLabel::event(event);
}

void ElidingLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textArea();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()).toInt()) | Qt::TextSingleLine;
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shown, foregroundRole());
}
