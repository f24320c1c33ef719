#pragma once

#include <QList>
#include <QKeySequence>

class QWidget;

// Keys that stay with the window's menu even while the field has the focus, which would
// otherwise take them for itself (a text field's own undo or copy).
void GiveKeysToWindow(QWidget& field, const QList<QKeySequence>& keys);
