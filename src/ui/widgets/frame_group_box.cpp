#include "ui/widgets/frame_group_box.h"

#include <QPainter>
#include <QtMath>
#include <QStyle>

namespace {

constexpr int kFrameTop = 6;         // the top line runs through the caption
constexpr int kCaptionLeft = 7;
constexpr int kCaptionPadding = 2;   // clear of the line on either side
constexpr int kCaptionSlack = 3;     // the text sits in the middle of this much more room
constexpr qreal kRadius = 2;

// A one-pixel frame with rounded corners along the inside of `frame`: straight runs between
// the corners, and each corner a quarter circle, smoothed, drawn as the two eighths that end
// the runs either side of it. The eighths go bottom, right, left, top: where two meet, the
// second one drawn decides the shade.
void DrawRoundedFrame(QPainter& painter, const QRect& frame, const QColor& colour)
{
    const qreal left = frame.left();
    const qreal top = frame.top();
    const qreal right = left + frame.width();
    const qreal bottom = top + frame.height();
    const qreal run = 2 * kRadius;
    painter.fillRect(QRectF(left + kRadius, top, frame.width() - run, 1), colour);
    painter.fillRect(QRectF(left + kRadius, bottom - 1, frame.width() - run, 1), colour);
    painter.fillRect(QRectF(left, top + kRadius, 1, frame.height() - run), colour);
    painter.fillRect(QRectF(right - 1, top + kRadius, 1, frame.height() - run), colour);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF topLeft(left, top);
    const QPointF topRight(right - run, top);
    const QPointF bottomLeft(left, bottom - run);
    const QPointF bottomRight(right - run, bottom - run);
    struct Eighth {
        QPointF circle;  // the top left of the corner's circle
        int from;        // degrees, counter-clockwise from three o'clock
    };
    const Eighth eighths[] = {{bottomLeft, 225}, {bottomRight, 270}, {topRight, 0},   {bottomRight, 315},
                              {topLeft, 135},    {bottomLeft, 180},  {topLeft, 90},   {topRight, 45}};
    for (const Eighth& eighth : eighths) {
        painter.drawArc(QRectF(eighth.circle + QPointF(0.5, 0.5), QSizeF(run - 1, run - 1)), eighth.from * 16, 45 * 16);
    }
}

}  // namespace

FrameGroupBox::FrameGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void FrameGroupBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The text's width in whole pixels, a half rounded down, as the frames of the forms have
    // always measured it.
    const int textWidth = qCeil(QFontMetricsF(font()).horizontalAdvance(title()) - 0.5);
    const QRect caption(kCaptionLeft, 0, textWidth + kCaptionSlack + 2 * kCaptionPadding, fontMetrics().height());
    painter.save();
    painter.setClipRegion(QRegion(rect()) - caption);
    DrawRoundedFrame(painter, QRect(0, kFrameTop, width(), height() - kFrameTop), palette().color(QPalette::Mid));
    painter.restore();
    style()->drawItemText(&painter, caption.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0), Qt::AlignCenter | Qt::TextShowMnemonic,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}
