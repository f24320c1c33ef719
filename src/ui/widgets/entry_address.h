#pragma once

#include <QString>

// An entry's address as the command list shows it in its two columns: "%.2Xh" and "%.3d".
[[nodiscard]] QString HexAddress(int address);
[[nodiscard]] QString DecimalAddress(int address);
