#include "ui/shell/form_storage.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kActiveControl = QStringLiteral("ActiveControl");

// The available areas of the screens, the primary one first.
QList<QRect> AvailableAreas()
{
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) areas << screen->availableGeometry();
    }
    return areas;
}

bool ParseBool(const QString& text, bool fallback)
{
    if (text.compare(kTrue, Qt::CaseInsensitive) == 0) return true;
    if (text.compare(kFalse, Qt::CaseInsensitive) == 0) return false;
    return fallback;
}

int ParseInteger(const QString& text, int fallback)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    int value = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        value = trimmed.mid(2).toInt(&ok, 16);
    } else {
        value = trimmed.toInt(&ok, 10);
    }
    return ok ? value : fallback;
}

}  // namespace

QRect PlaceOnScreen(const StoredPlacement& stored, const QList<QRect>& areas, QSize minimum, QSize frameExtra)
{
    // All sums in 64 bits: stored numbers may be anything an int holds.
    const qint64 extraWidth = std::max(0, frameExtra.width());
    const qint64 extraHeight = std::max(0, frameExtra.height());
    if (areas.isEmpty()) {
        constexpr qint64 kLimit = 16384;
        const auto fit = [](qint64 value, qint64 low, qint64 high) { return static_cast<int>(std::clamp(value, low, high)); };
        return QRect(fit(stored.left.value_or(0), -kLimit, kLimit), fit(stored.top.value_or(0), -kLimit, kLimit),
                     fit(stored.size.width(), 1, kLimit), fit(stored.size.height(), 1, kLimit));
    }
    // The screen the stored place lies on, else the primary one.
    QRect area = areas.front();
    if (stored.left && stored.top) {
        for (const QRect& candidate : areas) {
            const bool across = *stored.left < qint64{candidate.right()} + 1 && *stored.left + stored.size.width() + extraWidth > candidate.left();
            const bool down = *stored.top < qint64{candidate.bottom()} + 1 && *stored.top + stored.size.height() + extraHeight > candidate.top();
            if (across && down) {
                area = candidate;
                break;
            }
        }
    }
    // No larger than the area, frame included, and no smaller than the window allows while
    // that still fits.
    const qint64 roomWidth = std::max<qint64>(1, area.width() - extraWidth);
    const qint64 roomHeight = std::max<qint64>(1, area.height() - extraHeight);
    const qint64 width = std::clamp<qint64>(stored.size.width(), std::min<qint64>(std::max(1, minimum.width()), roomWidth), roomWidth);
    const qint64 height = std::clamp<qint64>(stored.size.height(), std::min<qint64>(std::max(1, minimum.height()), roomHeight), roomHeight);
    // Wholly on the area; without a stored place, in its middle.
    const qint64 lastLeft = area.left() + area.width() - width - extraWidth;
    const qint64 lastTop = area.top() + area.height() - height - extraHeight;
    const qint64 left = stored.left ? std::clamp<qint64>(*stored.left, area.left(), lastLeft) : (area.left() + lastLeft) / 2;
    const qint64 top = stored.top ? std::clamp<qint64>(*stored.top, area.top(), lastTop) : (area.top() + lastTop) / 2;
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
}

QPoint PlaceBeside(const QRect& neighbour, QSize size, const QRect& area)
{
    const auto fit = [](int value, int low, int length, int room) { return std::max(low, std::min(value, low + room - length)); };
    const int acrossTop = fit(neighbour.top(), area.top(), size.height(), area.height());
    const int downLeft = fit(neighbour.left(), area.left(), size.width(), area.width());
    const QPoint candidates[] = {{neighbour.right() + 1, acrossTop},
                                 {neighbour.left() - size.width(), acrossTop},
                                 {downLeft, neighbour.bottom() + 1},
                                 {downLeft, neighbour.top() - size.height()}};
    for (const QPoint& place : candidates) {
        if (area.contains(QRect(place, size))) return place;
    }
    return {fit(neighbour.right() + 1, area.left(), size.width(), area.width()), acrossTop};
}

FormStorage::FormStorage(QWidget& window, QSettings& settings, QString section, Placement placement)
    : m_window(window), m_settings(settings), m_section(std::move(section)), m_placement(placement)
{
}

void FormStorage::addProperty(const QString& name, std::function<QString()> get, std::function<void(const QString&)> set)
{
    QString valueName = name;
    valueName.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_properties.push_back({valueName, std::move(get), std::move(set)});
}

void FormStorage::addText(const QString& name, QString& value)
{
    addProperty(name, [&value] { return value; }, [&value](const QString& text) { value = text; });
}

void FormStorage::addCheck(const QString& name, QAction& action)
{
    addProperty(
        name, [&action] { return action.isChecked() ? kTrue : kFalse; },
        [&action](const QString& text) { action.setChecked(ParseBool(text, action.isChecked())); });
}

bool FormStorage::restoreOnce()
{
    if (m_restored) return false;
    m_restored = true;
    restorePlacement();
    for (const Property& property : m_properties) {
        const QVariant value = m_settings.value(key(property.valueName));
        if (value.isValid()) property.set(value.toString());
    }
    return true;
}

void FormStorage::saveIfRestored(const std::function<void()>& writeOwnValues)
{
    if (!m_restored) return;
    savePlacement();
    for (const Property& property : m_properties) m_settings.setValue(key(property.valueName), property.get());
    if (m_keepFocus) {
        const QWidget* focused = m_window.focusWidget();
        writeString(kActiveControl, focused != nullptr ? focused->objectName() : QString());
    }
    if (writeOwnValues) writeOwnValues();
    m_settings.sync();
}

void FormStorage::restoreFocusedControl()
{
    if (!m_keepFocus) return;
    const QString name = readString(kActiveControl);
    if (name.isEmpty()) return;
    if (auto* control = m_window.findChild<QWidget*>(name)) control->setFocus();
}

const QWidget& FormStorage::framed() const
{
    // A window the window manager has not framed yet will get the frame its neighbour has;
    // without it, a window placed beside another would hide its title bar behind it.
    const bool framed = m_window.frameGeometry() != m_window.geometry();
    return !framed && m_neighbour != nullptr && m_neighbour->isVisible() ? *m_neighbour : m_window;
}

QSize FormStorage::frameExtra() const
{
    const QWidget& window = framed();
    const QSize extra = window.frameGeometry().size() - window.geometry().size();
    return QSize(std::max(0, extra.width()), std::max(0, extra.height()));
}

QPoint FormStorage::frameOffset() const
{
    const QWidget& window = framed();
    return window.geometry().topLeft() - window.frameGeometry().topLeft();
}

// The stored place is the content's (client geometry), read and written alike, so that a
// window comes back where it was whatever its frame; the screen checks place the frame.
void FormStorage::restorePlacement()
{
    StoredPlacement stored;
    stored.size = m_window.size();
    if (m_placement == Placement::PositionAndSize) {
        const int width = readInteger(QStringLiteral("Width"), 0);
        const int height = readInteger(QStringLiteral("Height"), 0);
        if (width > 0 && height > 0) stored.size = QSize(width, height);
    }
    const int left = readInteger(QStringLiteral("Left"), INT_MIN);
    const int top = readInteger(QStringLiteral("Top"), INT_MIN);
    const QPoint offset = frameOffset();
    if (left != INT_MIN && top != INT_MIN) {
        stored.left = qint64{left} - offset.x();
        stored.top = qint64{top} - offset.y();
    } else if (m_neighbour != nullptr && m_neighbour->isVisible()) {
        const QPoint beside = PlaceBeside(m_neighbour->frameGeometry(), stored.size + frameExtra(),
                                          m_neighbour->screen()->availableGeometry());
        stored.left = beside.x();
        stored.top = beside.y();
    }
    // Brought into the available screen geometry before use: a stored place or size near the
    // integer limits, or larger than any screen, never reaches the window.
    const QRect placed = PlaceOnScreen(stored, AvailableAreas(), m_window.minimumSize(), frameExtra());
    if (m_placement == Placement::PositionAndSize) m_window.resize(placed.size());
    // A fixed size may differ from the stored one; the place follows the size the window took.
    stored.size = m_window.size();
    const QPoint frame = PlaceOnScreen(stored, AvailableAreas(), m_window.minimumSize(), frameExtra()).topLeft();
    m_window.setGeometry(QRect(frame + offset, m_window.size()));
}

void FormStorage::savePlacement()
{
    // The normal placement is kept also while the window is maximised or minimised.
    const bool normal = !m_window.isMaximized() && !m_window.isMinimized();
    const QRect geometry = normal ? m_window.geometry() : m_window.normalGeometry();
    const QPoint offset = frameOffset();
    StoredPlacement current;
    current.left = geometry.x() - offset.x();
    current.top = geometry.y() - offset.y();
    current.size = geometry.size();
    // What is written is what a restore would use: nothing off the screens or larger than them.
    const QRect placed = PlaceOnScreen(current, AvailableAreas(), m_window.minimumSize(), frameExtra());
    writeInteger(QStringLiteral("Left"), placed.x() + offset.x());
    writeInteger(QStringLiteral("Top"), placed.y() + offset.y());
    if (m_placement == Placement::PositionAndSize) {
        writeInteger(QStringLiteral("Width"), placed.width());
        writeInteger(QStringLiteral("Height"), placed.height());
    }
}

QString FormStorage::key(const QString& name) const
{
    return m_section + QLatin1Char('/') + name;
}

QString FormStorage::readString(const QString& name, const QString& fallback) const
{
    const QVariant value = m_settings.value(key(name));
    return value.isValid() ? value.toString() : fallback;
}

int FormStorage::readInteger(const QString& name, int fallback) const
{
    return ParseInteger(readString(name), fallback);
}

void FormStorage::writeString(const QString& name, const QString& value)
{
    m_settings.setValue(key(name), value);
}

void FormStorage::writeInteger(const QString& name, int value)
{
    writeString(name, QString::number(value));
}
