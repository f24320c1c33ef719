/*
 * Draws the menu and button icons with QPainter onto transparent square pixmaps. Each icon is a
 * QIcon backed by DrawnWhenShown, which keeps a drawing function and runs it through Draw only on
 * the first request for the picture. Every later paint, size or pixmap query is answered from the
 * stored icon. DrawMenuPicture holds the 16-pixel menu drawings, built from small helpers in pixel
 * coordinates, and the 20-pixel button pictures reuse two of them scaled by 1.25.
 */
#include "ui/widgets/pictures.h"

#include <functional>

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace pictures {
namespace {

const QColor kInk(32, 32, 96);
const QColor kPaper(255, 255, 240);
const QColor kFolder(224, 176, 64);
const QColor kAccent(0, 128, 0);
const QColor kWarn(176, 0, 0);

QIcon Draw(int size, const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The drawings place one-pixel lines on half-pixel coordinates so that, with antialiasing,
    // they land on pixel centres.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 1));
    // A drawing may leave the pen, brush or font changed; the painter ends with this call.
    draw(painter);
    return QIcon(pixmap);
}

// A picture drawn the first time it is shown: most menu pictures are never looked at in a
// run, and each letter in one loads a font of its own size.
class DrawnWhenShown : public QIconEngine {
public:
    DrawnWhenShown(int size, std::function<void(QPainter&)> draw) : m_size(size), m_draw(std::move(draw)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Each query goes through drawn(), so whichever query comes first draws the picture.
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return drawn().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return drawn().availableSizes(mode, state); }
    // A clone copies the drawing function and any icon already drawn; a clone made before the
    // first drawing draws for itself.
    QIconEngine* clone() const override { return new DrawnWhenShown(*this); }
    // Reported as non-null even before drawing, so a QIcon holding the engine is not taken as
    // empty and drawn() is reached.
    bool isNull() override { return false; }

private:
    const QIcon& drawn()
    {
        // A null m_icon means not drawn yet; for a positive size Draw returns an icon made from a
        // real pixmap, so this draws once.
        if (m_icon.isNull()) m_icon = Draw(m_size, m_draw);
        return m_icon;
    }

    int m_size;
    std::function<void(QPainter&)> m_draw;
    QIcon m_icon;
};

QIcon DrawWhenShown(int size, std::function<void(QPainter&)> draw)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnWhenShown(size, std::move(draw)));
}

// A page outline whose top-right corner is cut off 3 pixels diagonally, filled with the paper
// colour; the brush is left set to paper.
void Page(QPainter& p, QRectF r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
}

// count lines, 2.5 pixels apart, starting 3 below the top and inset 2 on each side. Three lines in
// a rect at top 4.5 fall at 7.5, 10 and 12.5.
void Lines(QPainter& p, QRectF r, int count)
{
    for (int i = 0; i < count; ++i) {
        const double y = r.top() + 3 + i * 2.5;
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

// The pixel size is the rect's height truncated, so a rect 12 high gets 12-pixel letters. The bold
// font and a pen of this colour stay set afterwards.
void Letter(QPainter& p, QRectF r, const QString& text, QColor colour)
{
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(r.height()));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// The head is two strokes 4 back along the unit direction d, spread 3 to either side along the
// normal n. The length is floored at 1 so a zero-length arrow does not divide by zero. From (8,8)
// to (14,8), d is (1,0) and n is (0,1), so the strokes end at (10,11) and (10,5).
void Arrow(QPainter& p, QPointF from, QPointF to, QColor colour)
{
    // A 2-wide pen that stays set after the arrow.
    p.setPen(QPen(colour, 2));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - d * 4 + n * 3);
    p.drawLine(to, to - d * 4 - n * 3);
}

void Folder(QPainter& p)
{
    p.setBrush(kFolder);
    // The folder's body, then its tab above the body's left end.
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.drawRect(QRectF(1.5, 2.5, 5, 2));
}

void TwoPages(QPainter& p)
{
    // The back page is drawn first so that the front page covers it; only the front page gets
    // lines.
    Page(p, QRectF(1.5, 1.5, 8, 10));
    Page(p, QRectF(6.5, 4.5, 8, 10));
    Lines(p, QRectF(6.5, 4.5, 8, 10), 3);
}

// Draws within a 16 by 16 area; None draws nothing.
void DrawMenuPicture(MenuPicture picture, QPainter& p)
{
    switch (picture) {
    case MenuPicture::Save:
        p.setBrush(QColor(64, 96, 176));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    case MenuPicture::Open:
        Folder(p);
        Arrow(p, {8, 12}, {12, 5}, kAccent);
        break;
    case MenuPicture::New:
        Page(p, QRectF(3.5, 1.5, 9, 13));
        break;
    case MenuPicture::Copy: TwoPages(p); break;
    case MenuPicture::Paste:
        p.setBrush(kFolder);
        p.drawRect(QRectF(2.5, 2.5, 10, 12));
        Page(p, QRectF(6.5, 5.5, 8, 9));
        break;
    case MenuPicture::Help: Letter(p, QRectF(0, 0, 16, 16), QStringLiteral("?"), QColor(0, 0, 160)); break;
    case MenuPicture::Calculator:
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setBrush(QColor(160, 208, 160));
        p.drawRect(QRectF(4.5, 3.5, 7, 3));
        for (int i = 0; i < 3; ++i) {
            // Six keys, three across and two down, 2.5 pixels apart; fillRect ignores the pen.
            for (int j = 0; j < 2; ++j) p.fillRect(QRectF(4.5 + i * 2.5, 8.5 + j * 2.5, 1.5, 1.5), kInk);
        }
        break;
    case MenuPicture::CustomEditor:
        Page(p, QRectF(1.5, 1.5, 13, 13));
        Letter(p, QRectF(2, 3, 12, 10), QStringLiteral("0F"), kInk);
        break;
    case MenuPicture::Options:
        p.setBrush(QColor(160, 160, 176));
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 2, 2);
        break;
    case MenuPicture::SearchHelp:
        p.setPen(QPen(kInk, 2));
        p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
        break;
    case MenuPicture::Contents:
        p.setBrush(QColor(0, 96, 160));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 3.5, 7, 3));
        break;
    case MenuPicture::About:
        p.setBrush(QColor(0, 96, 192));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        Letter(p, QRectF(1, 2, 14, 12), QStringLiteral("i"), Qt::white);
        break;
    case MenuPicture::Export:
        Page(p, QRectF(1.5, 1.5, 9, 13));
        Lines(p, QRectF(1.5, 1.5, 9, 13), 4);
        Arrow(p, {7, 10}, {15, 10}, kAccent);
        break;
    case MenuPicture::Exit:
        p.setBrush(QColor(160, 112, 64));
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        Arrow(p, {7, 8}, {15, 8}, kWarn);
        break;
    case MenuPicture::File: Folder(p); break;
    case MenuPicture::View:
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(1.5, 4.5, 13, 7));
        p.setBrush(kInk);
        p.drawEllipse(QPointF(8, 8), 2, 2);
        break;
    case MenuPicture::Edit:
        // The pencil's body in a 3-wide pen, then its tip in the one-pixel ink pen.
        p.setPen(QPen(QColor(208, 160, 32), 3));
        p.drawLine(QPointF(3, 13), QPointF(12, 4));
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(2, 14), QPointF(4, 12));
        break;
    case MenuPicture::ChangeSize:
        // Two arrows from the middle, one out to each side.
        Arrow(p, {8, 8}, {2, 8}, kInk);
        Arrow(p, {8, 8}, {14, 8}, kInk);
        break;
    case MenuPicture::None: break;
    }
}

}  // namespace

QIcon MenuPictureIcon(MenuPicture picture)
{
    // None gives a null QIcon rather than an engine-backed one, which would report itself as
    // non-null.
    if (picture == MenuPicture::None) return {};
    // The lambda keeps the picture by value, so the icon knows what to draw whenever it is first
    // shown.
    return DrawWhenShown(16, [picture](QPainter& p) { DrawMenuPicture(picture, p); });
}

QIcon EditButtonPicture(ButtonPicture picture)
{
    // Button pictures are 20 pixels square.
    return DrawWhenShown(20, [picture](QPainter& p) {
        switch (picture) {
        // A vertical arrow down the middle, its head at the top.
        case ButtonPicture::MoveUp: Arrow(p, {10, 17}, {10, 3}, QColor(0, 0, 160)); break;
        case ButtonPicture::MoveDown: Arrow(p, {10, 3}, {10, 17}, QColor(0, 0, 160)); break;
        case ButtonPicture::Insert:
            p.setPen(QPen(kAccent, 3));
            p.drawLine(QPointF(10, 3), QPointF(10, 17));
            p.drawLine(QPointF(3, 10), QPointF(17, 10));
            break;
        case ButtonPicture::Delete:
            p.setPen(QPen(kWarn, 3));
            p.drawLine(QPointF(4, 4), QPointF(16, 16));
            p.drawLine(QPointF(16, 4), QPointF(4, 16));
            break;
        case ButtonPicture::Copy:
            // Scaling by 1.25 stretches the 16-pixel menu drawing to the 20-pixel button: (16,16)
            // becomes (20,20).
            p.scale(1.25, 1.25);
            DrawMenuPicture(MenuPicture::Copy, p);
            break;
        case ButtonPicture::Paste:
            p.scale(1.25, 1.25);
            DrawMenuPicture(MenuPicture::Paste, p);
            break;
        }
    });
}

}  // namespace pictures
