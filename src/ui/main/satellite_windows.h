#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include <QObject>

class FormStorage;
class QAction;
class QMenu;
class QWidget;
class SatelliteBehaviour;

// The windows beside the main one (the full view, the calculator, the custom editor, the flow
// view, the trace), each shown and hidden by its menu item. A satellite is built the first time it is to be shown.
// They go with the main window's minimise and come back by their checks. Shown for the first
// time, they stand beside the main window.
class SatelliteWindows : public QObject {
    Q_OBJECT

public:
    enum class Satellite { FullView, Calculator, CustomEditor, Trace, Flow };
    static constexpr std::size_t kCount = 5;

    explicit SatelliteWindows(QWidget& mainWindow);

    // The View items and the Run menu's Trace; their checks follow the windows each time
    // their menu opens.
    void addViewItems(QMenu& view);
    void addRunItem(QMenu& run);
    // The items' checks, kept with the main window's settings.
    void keepSettings(FormStorage& storage);

    // The builder attaches the window it builds.
    void setBuilder(Satellite which, std::function<void()> build);
    void attach(Satellite which, QWidget& window, SatelliteBehaviour& behaviour);
    // Checks the satellite's View item and brings it up, as choosing the item does.
    void show(Satellite which);
    void showByChecks();
    void hideAll();

private:
    void setUpItems(QMenu& menu, std::initializer_list<Satellite> satellites);
    // The satellite, built if it is not yet; none if it has neither window nor builder.
    QWidget* window(Satellite which);
    void setVisible(Satellite which, bool visible);
    void checkVisible();

    QWidget& m_mainWindow;
    std::array<QWidget*, kCount> m_windows{};
    std::array<std::function<void()>, kCount> m_builders;
    std::array<QAction*, kCount> m_items{};
};
