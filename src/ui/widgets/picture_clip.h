#pragma once

#include <array>

#include <QPixmap>

// One picture cut into cells of equal size: the trigger discs, 4 columns (triggers 1 to 4)
// by 3 rows (red, yellow, green), each cell 20 x 20 pixels. A cell is drawn when it is first
// asked for: a start shows one row.
class PictureClip {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
    static constexpr int kCellSize = 20;

    [[nodiscard]] QPixmap cell(int column, int row) const;

private:
    mutable std::array<QPixmap, kColumns * kRows> m_cells;
};

// The shared picture of the trigger buttons.
[[nodiscard]] const PictureClip& TriggerPictures();
