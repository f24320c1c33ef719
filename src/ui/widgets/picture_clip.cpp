/*
 * Draws the trigger discs one cell at a time on first request and keeps each in the clip's array;
 * the shared clip is made once.
 */
#include "ui/widgets/picture_clip.h"

#include <QPainter>

#include "ui/widgets/form_font.h"

namespace {

const QColor kRowColours[PictureClip::kRows] = {QColor(220, 0, 0), QColor(240, 210, 0), QColor(0, 170, 0)};

QPixmap DrawCell(int column, int row)
{
    QPixmap cell(PictureClip::kCellSize, PictureClip::kCellSize);
    cell.fill(Qt::transparent);
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(FormFont(13, true));
    const QRectF disc(1.5, 1.5, PictureClip::kCellSize - 3, PictureClip::kCellSize - 3);
    painter.setPen(QPen(kRowColours[row].darker(160), 1));
    painter.setBrush(kRowColours[row]);
    painter.drawEllipse(disc);
    // Black text on the yellow row, white on the red and green ones.
    painter.setPen(row == 1 ? Qt::black : Qt::white);
    painter.drawText(disc, Qt::AlignCenter, QString::number(column + 1));
    return cell;
}

}  // namespace

QPixmap PictureClip::cell(int column, int row) const
{
    // Cells are stored row by row: column 2 of row 1 is slot 1 * 4 + 2 = 6.
    QPixmap& cell = m_cells[static_cast<std::size_t>(row * kColumns + column)];
    if (cell.isNull()) cell = DrawCell(column, row);
    return cell;
}

const PictureClip& TriggerPictures()
{
    static const PictureClip clip;
    return clip;
}
