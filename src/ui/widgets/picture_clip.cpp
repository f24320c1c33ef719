#include "ui/widgets/picture_clip.h"

#include <QPainter>

#include "ui/widgets/form_font.h"

namespace {

const QColor kRowColours[PictureClip::kRows] = {QColor(220, 0, 0), QColor(240, 210, 0), QColor(0, 170, 0)};

}  // namespace

PictureClip::PictureClip() : m_picture(kColumns * kCellSize, kRows * kCellSize)
{
    m_picture.fill(Qt::transparent);
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(FormFont(13, true));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QRectF cell(column * kCellSize + 1.5, row * kCellSize + 1.5, kCellSize - 3, kCellSize - 3);
            painter.setPen(QPen(kRowColours[row].darker(160), 1));
            painter.setBrush(kRowColours[row]);
            painter.drawEllipse(cell);
            painter.setPen(row == 1 ? Qt::black : Qt::white);
            painter.drawText(cell, Qt::AlignCenter, QString::number(column + 1));
        }
    }
}

QPixmap PictureClip::cell(int column, int row) const
{
    return m_picture.copy(column * kCellSize, row * kCellSize, kCellSize, kCellSize);
}

const PictureClip& TriggerPictures()
{
    static const PictureClip clip;
    return clip;
}
