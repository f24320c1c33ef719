#pragma once

#include <QIcon>

// The program's own small pictures, drawn rather than shipped.
namespace pictures {

// The menu picture of a menu item's Tag (1 to 18); an empty icon for any other Tag.
[[nodiscard]] QIcon MenuPicture(int tag);

enum class ButtonPicture { MoveUp, MoveDown, Insert, Delete, Copy, Paste };
[[nodiscard]] QIcon EditButtonPicture(ButtonPicture picture);

}  // namespace pictures
