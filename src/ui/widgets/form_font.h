#pragma once

#include <QFont>

// The forms are laid out in pixels for "MS Sans Serif". Where that face is missing, a
// sans-serif with Cyrillic takes its place (Liberation Sans, set up at start-up); its letters
// are wider at the same cell height, so the size is scaled down to keep the texts within
// their fixed places.
[[nodiscard]] QFont FormFont(int designPixelHeight, bool bold = false);
