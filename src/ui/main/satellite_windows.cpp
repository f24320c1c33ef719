/*
 * Keeps three arrays indexed by the Satellite value: each satellite's menu item, its builder and,
 * once attached, its window. Choosing an item shows or hides the window, building it first through
 * the builder, which is to call attach; attach records the window, places it beside the main
 * window and unchecks the item when the user closes it.
 */
#include "ui/main/satellite_windows.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "ui/shell/form_storage.h"
#include "ui/shell/menu_items.h"
#include "ui/shell/satellite_window.h"

namespace {

using pictures::MenuPicture;

// The enum's five values, 0 to 4, index the arrays, whose size kCount is 5.
constexpr std::size_t Slot(SatelliteWindows::Satellite which) { return static_cast<std::size_t>(which); }

}  // namespace

SatelliteWindows::SatelliteWindows(QWidget& mainWindow) : QObject(&mainWindow), m_mainWindow(mainWindow) {}

void SatelliteWindows::addViewItems(QMenu& view)
{
    // Items go into slots by enum value, not by menu order; Trace, slot 3, is filled only by
    // addRunItem, and checkVisible and showByChecks use every slot, so both add calls must come
    // first.
    m_items[Slot(Satellite::FullView)] = AddMenuItem(view, "Fulllist1", "&Full list", MenuPicture::None,
                                                     "Все команды программы, расшифрованные по полям", QKeySequence(Qt::CTRL | Qt::Key_L));
    m_items[Slot(Satellite::Calculator)] =
        AddMenuItem(view, "Calculator1", "Calculator", MenuPicture::Calculator, "Десятичный калькулятор", QKeySequence(Qt::CTRL | Qt::Key_K));
    m_items[Slot(Satellite::CustomEditor)] = AddMenuItem(view, "Customeditor1", "Custom editor", MenuPicture::CustomEditor,
                                                         "Редактор в формате запоминающего устройства", QKeySequence(Qt::CTRL | Qt::Key_E));
    m_items[Slot(Satellite::Flow)] = AddMenuItem(view, "Flow1", "Flow", MenuPicture::None,
                                                 "Граф переходов программы: её блоки и куда из каждого можно перейти",
                                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    setUpItems(view, {Satellite::FullView, Satellite::Calculator, Satellite::CustomEditor, Satellite::Flow});
}

void SatelliteWindows::addRunItem(QMenu& run)
{
    m_items[Slot(Satellite::Trace)] = AddMenuItem(run, "Trace1", "&Trace", MenuPicture::None,
                                                  "Трасса секвенсора: шаг за шагом по программе, со стеком и Сч/РгА",
                                                  QKeySequence(Qt::CTRL | Qt::Key_T));
    setUpItems(run, {Satellite::Trace});
}

void SatelliteWindows::setUpItems(QMenu& menu, std::initializer_list<Satellite> satellites)
{
    for (const Satellite which : satellites) {
        QAction* item = m_items[Slot(which)];
        item->setCheckable(true);
        // A picture would stand where the check mark is drawn.
        item->setIconVisibleInMenu(false);
        // triggered carries the new check state, so checking the item shows the window and
        // unchecking it hides the window.
        connect(item, &QAction::triggered, this, [this, which](bool checked) { setVisible(which, checked); });
    }
    connect(&menu, &QMenu::aboutToShow, this, &SatelliteWindows::checkVisible);
}

void SatelliteWindows::keepSettings(FormStorage& storage)
{
    for (QAction* item : {m_items[Slot(Satellite::Calculator)], m_items[Slot(Satellite::CustomEditor)],
                          m_items[Slot(Satellite::FullView)], m_items[Slot(Satellite::Trace)], m_items[Slot(Satellite::Flow)]}) {
        // Each check is kept under the item's object name with .Checked added, e.g.
        // Calculator1.Checked.
        storage.addCheck(item->objectName() + QStringLiteral(".Checked"), *item);
    }
}

void SatelliteWindows::setBuilder(Satellite which, std::function<void()> build)
{
    m_builders[Slot(which)] = std::move(build);
}

void SatelliteWindows::attach(Satellite which, QWidget& window, SatelliteBehaviour& behaviour)
{
    m_windows[Slot(which)] = &window;
    behaviour.storage().placeBeside(m_mainWindow);
    QAction* item = m_items[Slot(which)];
    // A close by the user unchecks the item, so the next showByChecks keeps that window hidden.
    connect(&behaviour, &SatelliteBehaviour::closedByUser, item, [item] { item->setChecked(false); });
}

QWidget* SatelliteWindows::window(Satellite which)
{
    // Only a window not yet attached is built; if the builder attaches none, the result stays null
    // and the next call runs the builder again.
    if (m_windows[Slot(which)] == nullptr && m_builders[Slot(which)]) m_builders[Slot(which)]();
    return m_windows[Slot(which)];
}

void SatelliteWindows::setVisible(Satellite which, bool visible)
{
    // A window never built is hidden already.
    if (visible) {
        if (QWidget* satellite = window(which)) satellite->show();
    } else if (QWidget* satellite = m_windows[Slot(which)]) {
        satellite->hide();
    }
}

void SatelliteWindows::show(Satellite which)
{
    // setChecked does not emit triggered, so the window is shown here directly rather than through
    // the item.
    m_items[Slot(which)]->setChecked(true);
    if (QWidget* satellite = window(which)) {
        satellite->show();
        satellite->raise();
    }
}

void SatelliteWindows::checkVisible()
{
    for (std::size_t i = 0; i < m_windows.size(); ++i) {
        m_items[i]->setChecked(m_windows[i] != nullptr && m_windows[i]->isVisible());
    }
}

void SatelliteWindows::showByChecks()
{
    // Checked satellites are shown, built if they are not yet, and unchecked ones hidden; unbuilt
    // unchecked ones stay unbuilt.
    for (std::size_t i = 0; i < m_windows.size(); ++i) setVisible(static_cast<Satellite>(i), m_items[i]->isChecked());
}

void SatelliteWindows::hideAll()
{
    // Only hides: the checks stay, so showByChecks can bring back the same windows.
    for (QWidget* satellite : m_windows) {
        if (satellite != nullptr) satellite->hide();
    }
}
