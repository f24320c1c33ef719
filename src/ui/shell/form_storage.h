#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QAction;
class QSettings;
class QWidget;

// A window's place and size as read from the settings; a place that was not stored is empty.
struct StoredPlacement {
    std::optional<qint64> left;
    std::optional<qint64> top;
    QSize size;
};

// The place (of the frame) and the size (of the content) a window takes from stored values,
// brought into the available geometry of a screen: the screen the stored place lies on, else
// the first area (the primary screen's). The size is made no larger than the area less the
// frame, and no smaller than the minimum while that fits; the window lies wholly on the area,
// in its middle when no place was stored. Safe for any values an int holds.
[[nodiscard]] QRect PlaceOnScreen(const StoredPlacement& stored, const QList<QRect>& areas, QSize minimum, QSize frameExtra);

// Where a window whose frame has the given size goes beside another window's frame: to its
// right, else its left, else below, else above, the first that lies wholly on the area; when
// none does, on the area as near the right side as it fits.
[[nodiscard]] QPoint PlaceBeside(const QRect& neighbour, QSize size, const QRect& area);

// The settings of one window in its own section of the settings store: its placement, its
// stored properties (values named "Control_Property", as "Calculator1_Checked") and its own
// values. Everything is stored as text: whole numbers in decimal ("0x" hexadecimal is read
// too), checks as "True" or "False". A missing or garbled value reads as its default.
//
// A window restores once, when it is first shown, and saves from its destruction only when
// it restored in this run, so that a window never shown leaves its settings as they were.
class FormStorage {
public:
    enum class Placement { PositionAndSize, PositionOnly };

    FormStorage(QWidget& window, QSettings& settings, QString section, Placement placement);

    // A stored property kept in a string of the window, such as a dialog's folder.
    void addText(const QString& name, QString& value);
    // A stored "Checked" property of a checkable action.
    void addCheck(const QString& name, QAction& action);
    // Stores the name of the window's focused control and gives it the focus again on restore.
    void keepFocusedControl() { m_keepFocus = true; }
    // Without a stored place the window goes beside the neighbour rather than in the middle
    // of the screen, where it would hide the neighbour.
    void placeBeside(const QWidget& neighbour) { m_neighbour = &neighbour; }

    // Reads the placement (a window without one is centred on the screen) and the stored
    // properties, the first time only; true when it did.
    bool restoreOnce();
    // Writes the placement, the stored properties and then calls writeOwnValues, if restored.
    void saveIfRestored(const std::function<void()>& writeOwnValues = {});
    // Gives the focus back to the control that had it when the settings were saved.
    void restoreFocusedControl();

    [[nodiscard]] QString readString(const QString& name, const QString& fallback = {}) const;
    [[nodiscard]] int readInteger(const QString& name, int fallback = 0) const;
    void writeString(const QString& name, const QString& value);
    void writeInteger(const QString& name, int value);

private:
    struct Property {
        QString valueName;
        std::function<QString()> get;
        std::function<void(const QString&)> set;
    };

    void addProperty(const QString& name, std::function<QString()> get, std::function<void(const QString&)> set);
    [[nodiscard]] QString key(const QString& name) const;
    void restorePlacement();
    void savePlacement();
    // The window whose frame tells this one's: itself, or its neighbour until it has one.
    [[nodiscard]] const QWidget& framed() const;
    [[nodiscard]] QSize frameExtra() const;
    // Where the content lies within the frame; nothing while the frame is not known.
    [[nodiscard]] QPoint frameOffset() const;

    QWidget& m_window;
    QSettings& m_settings;
    QString m_section;
    Placement m_placement;
    std::vector<Property> m_properties;
    bool m_keepFocus = false;
    const QWidget* m_neighbour = nullptr;
    bool m_restored = false;
};
