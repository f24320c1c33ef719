#pragma once

class QPainter;
class QPalette;
class QRect;

// The frame of a classic push button, raised or sunken, two pixels deep, its inside filled
// with the button colour: the pixels the toolkit's qDrawWinButton gives, drawn as a few filled
// rectangles, which cost a fraction of its lines when a form shows dozens of buttons.
void DrawButtonFrame(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken);
