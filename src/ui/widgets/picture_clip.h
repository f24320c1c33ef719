#pragma once

#include <QPixmap>

// One picture cut into cells of equal size: the trigger discs, 4 columns (triggers 1 to 4)
// by 3 rows (red, yellow, green), each cell 20 x 20 pixels.
class PictureClip {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
    static constexpr int kCellSize = 20;

    PictureClip();

    [[nodiscard]] QPixmap cell(int column, int row) const;

private:
    QPixmap m_picture;
};

// The shared picture of the trigger buttons.
[[nodiscard]] const PictureClip& TriggerPictures();
