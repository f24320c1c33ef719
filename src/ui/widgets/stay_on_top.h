#pragma once

class QWidget;

// Makes a window stay above other windows, or gives it the normal window order again.
void SetStayOnTop(QWidget& window, bool onTop);
