#include "ui/shell/form_storage.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <climits>

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kActiveControl = QStringLiteral("ActiveControl");

// A stored place that lies off every screen comes back to the middle of the primary one.
QPoint OnSomeScreen(QPoint position, QSize size)
{
    const QRect wanted(position, size);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(wanted)) return position;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return position;
    const QRect area = primary->availableGeometry();
    return area.center() - QPoint(size.width() / 2, size.height() / 2);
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

void FormStorage::restorePlacement()
{
    const int left = readInteger(QStringLiteral("Left"), INT_MIN);
    const int top = readInteger(QStringLiteral("Top"), INT_MIN);
    if (m_placement == Placement::PositionAndSize) {
        const int width = readInteger(QStringLiteral("Width"), 0);
        const int height = readInteger(QStringLiteral("Height"), 0);
        if (width > 0 && height > 0) m_window.resize(width, height);
    }
    if (left != INT_MIN && top != INT_MIN) {
        m_window.move(OnSomeScreen(QPoint(left, top), m_window.size()));
    } else if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        // First run: the window starts in the middle of the screen.
        const QRect frame = m_window.frameGeometry();
        m_window.move(primary->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

void FormStorage::savePlacement()
{
    // The normal placement is kept also while the window is maximised or minimised.
    const QRect normal = m_window.isMaximized() || m_window.isMinimized() ? m_window.normalGeometry() : m_window.geometry();
    const QPoint position = m_window.isMaximized() || m_window.isMinimized() ? normal.topLeft() : m_window.pos();
    writeInteger(QStringLiteral("Left"), position.x());
    writeInteger(QStringLiteral("Top"), position.y());
    if (m_placement == Placement::PositionAndSize) {
        writeInteger(QStringLiteral("Width"), normal.width());
        writeInteger(QStringLiteral("Height"), normal.height());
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
