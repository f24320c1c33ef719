#pragma once

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

// The platform's focus frame inside a painted control.
inline void DrawFocusFrame(QPainter& painter, const QWidget& widget, const QRect& frame)
{
    QStyleOptionFocusRect focus;
    focus.initFrom(&widget);
    focus.rect = frame;
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &widget);
}
