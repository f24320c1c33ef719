/*
 * Paints a two-pixel bevel as four outer and four inner one-pixel strips plus a fill, swapping the
 * light and dark pairs when sunken; rectangles too small for that go to qDrawWinButton instead.
 */
#include "ui/widgets/button_frame.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

void DrawButtonFrame(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken)
{
    // Outer top-left, outer bottom-right, inner top-left, inner bottom-right:
    //   1 1 1 1 1 2
    //   1 3 3 3 4 2
    //   1 3 F F 4 2
    //   1 4 4 4 4 2
    //   2 2 2 2 2 2
    const QColor outerLight = sunken ? palette.shadow().color() : palette.light().color();
    const QColor outerDark = sunken ? palette.light().color() : palette.shadow().color();
    const QColor innerLight = sunken ? palette.dark().color() : palette.button().color();
    const QColor innerDark = sunken ? palette.button().color() : palette.dark().color();
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    if (w <= 2 || h <= 2) {
        // Lines of a pixel or two follow rules of their own there.
        qDrawWinButton(&painter, rect, palette, sunken, &palette.button());
        return;
    }
    // The light strips stop one pixel short so the dark strips, drawn after them, own the
    // bottom-left and top-right corners: for the pictured w 6, h 5 the top row is five light
    // pixels and one dark.
    painter.fillRect(x, y, w - 1, 1, outerLight);
    painter.fillRect(x, y, 1, h - 1, outerLight);
    painter.fillRect(x, y + h - 1, w, 1, outerDark);
    painter.fillRect(x + w - 1, y, 1, h, outerDark);
    // Below five pixels in either direction there is no room for the inner ring and the fill, so
    // only the outer ring is drawn.
    if (w <= 4 || h <= 4) return;
    painter.fillRect(x + 1, y + 1, w - 3, 1, innerLight);
    painter.fillRect(x + 1, y + 1, 1, h - 3, innerLight);
    painter.fillRect(x + 1, y + h - 2, w - 2, 1, innerDark);
    painter.fillRect(x + w - 2, y + 1, 1, h - 2, innerDark);
    painter.fillRect(x + 2, y + 2, w - 4, h - 4, palette.button());
}
