#pragma once

#include <QIcon>

// The program's own small pictures, drawn rather than shipped.
namespace pictures {

// The pictures of the menu items; None has no picture.
enum class MenuPicture {
    None,
    Save,
    Open,
    New,
    Copy,
    Paste,
    Help,
    Calculator,
    CustomEditor,
    Options,
    SearchHelp,
    Contents,
    About,
    Export,
    Exit,
    File,
    View,
    Edit,
    ChangeSize,
};
[[nodiscard]] QIcon MenuPictureIcon(MenuPicture picture);

enum class ButtonPicture { MoveUp, MoveDown, Insert, Delete, Copy, Paste };
[[nodiscard]] QIcon EditButtonPicture(ButtonPicture picture);

}  // namespace pictures
