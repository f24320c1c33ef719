#include "ui/widgets/eliding_label.h"

#include <algorithm>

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
    QRect area = contentsRect().adjusted(inset, margin(), -inset, -margin());
    area.setLeft(std::max(area.left(), m_messageMargin - x()));
    return area;
}

bool ElidingLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > textArea().width();
}

void ElidingLabel::setText(const QString& text, const QString& uncutEnd)
{
    m_uncutEnd = uncutEnd;
    QLabel::setText(text);
}

void ElidingLabel::setMessageMargin(int margin)
{
    m_messageMargin = margin;
    update();
}

QString ElidingLabel::shownText() const
{
    const int width = textArea().width();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(text()) <= width) return text();
    // A text set without its end, or a line too short for the end alone, is cut at its own end.
    const int endWidth = metrics.horizontalAdvance(m_uncutEnd);
    if (m_uncutEnd.isEmpty() || !text().endsWith(m_uncutEnd) || endWidth >= width) {
        return metrics.elidedText(text(), Qt::ElideRight, width);
    }
    return metrics.elidedText(text().chopped(m_uncutEnd.size()), Qt::ElideRight, width - endWidth) + m_uncutEnd;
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
    const QString shown = shownText();
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()).toInt()) | Qt::TextSingleLine;
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shown, foregroundRole());
}
