#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <functional>
#include <qdrawutil.h>

#include "ui/widgets/button_frame.h"

namespace {

QImage Drawn(const QSize& size, const std::function<void(QPainter&, const QRect&)>& draw)
{
    QImage image(size + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    draw(painter, QRect(QPoint(2, 2), size));
    return image;
}

// The frame is the toolkit's classic button, pixel for pixel, at the sizes the forms use and
// at the small sizes where its inner ring or its whole frame is left out.
TEST(ButtonFrameTest, DrawsTheClassicButtonPixelForPixel)
{
    QPalette palette;
    palette.setColor(QPalette::Light, QColor(250, 250, 250));
    palette.setColor(QPalette::Button, QColor(200, 200, 200));
    palette.setColor(QPalette::Dark, QColor(120, 120, 120));
    palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
    for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(2, 6), QSize(6, 2), QSize(3, 3), QSize(4, 9), QSize(5, 5), QSize(45, 21), QSize(76, 22), QSize(20, 20)}) {
        for (const bool sunken : {false, true}) {
            const QImage ours = Drawn(size, [&](QPainter& p, const QRect& r) { DrawButtonFrame(p, r, palette, sunken); });
            const QImage toolkits =
                Drawn(size, [&](QPainter& p, const QRect& r) { qDrawWinButton(&p, r, palette, sunken, &palette.brush(QPalette::Button)); });
            EXPECT_EQ(ours, toolkits) << size.width() << " x " << size.height() << (sunken ? " sunken" : " raised");
        }
    }
}

}  // namespace
