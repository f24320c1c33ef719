#pragma once

class FormStorage;
class QAction;
class QMenu;
class QPoint;
class QWidget;

// Makes a window stay above other windows, or gives it the normal window order again.
void SetStayOnTop(QWidget& window, bool onTop);

// A window's pop-up menu with its one checkable item "Stay on top", kept with the window's
// settings as "Stayontop1.Checked".
class StayOnTopMenu {
public:
    StayOnTopMenu(QWidget& window, FormStorage& storage);

    void Popup(const QPoint& globalPosition);
    // Applies the restored check once the window is up: changing a window's flags while it
    // is being shown would hide it again.
    void ApplyRestoredCheck();

    QMenu* PopupMenu1;
    QAction* Stayontop1;

private:
    QWidget& m_window;
};
