#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/korvel_windows.h"
#include "scripted_prompts.h"

// A failed comparison of texts shows them as text, Russian ones included.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The child of a window with the designer name; a missing one ends the test.
template <typename T>
T& Child(const QObject& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) throw std::runtime_error(std::string("no child named ") + name);
    return *child;
}

// The title as the window's frame shows it: "*" in place of "[*]" while there are unsaved changes.
inline QString ShownTitle(const QWidget& window)
{
    QString title = window.windowTitle();
    return title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

// Chooses a menu item, as a click on it does (a disabled item does nothing).
inline void Trigger(const QObject& window, const char* item)
{
    Child<QAction>(window, item).trigger();
}

// Chooses File > Import source and waits until the read it starts has ended, however long a
// large source takes: the item is greyed meanwhile.
inline bool ImportSourceAndWait(const QObject& window)
{
    QAction& item = Child<QAction>(window, "ImportSource1");
    item.trigger();
    return QTest::qWaitFor([&item] { return item.isEnabled(); }, 120000);
}

// Opens a menu far enough for it to bring its items up to date.
inline void OpenMenu(const QObject& window, const char* menu)
{
    emit Child<QMenu>(window, menu).aboutToShow();
}

// The application's windows with scripted prompts and a settings file of their own. A test
// can end a run and start the next one on the same settings.
class KorvelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        StartRun();
    }
    void TearDown() override { EndRun(); }

    void StartRun()
    {
        settings = std::make_unique<QSettings>(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        windows = std::make_unique<KorvelWindows>(prompts, *settings);
        CheckModel(Child<QAbstractItemView>(mainWindow(), "ListBox1").model());
        CheckModel(Child<QComboBox>(mainWindow(), "ComboBox14").model());  // the constant's byte values
        gridChecked = false;
    }
    void EndRun()
    {
        modelTesters.clear();
        windows.reset();
        settings.reset();
    }
    void ShowMainWindow()
    {
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
        QCoreApplication::processEvents();
    }

    // Every signal of the model is checked against what the model holds, to the end of the
    // run; a fault ends the test program with the fault's description.
    void CheckModel(QAbstractItemModel* model)
    {
        modelTesters.push_back(std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    // The custom editor up and active, as Ctrl+E leaves it.
    void ShowCustomEditor()
    {
        customEditor().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&customEditor()));
        QApplication::setActiveWindow(&customEditor());
    }

    // The window of that designer name, if it exists: the windows beside the main one are
    // built when first needed.
    static QWidget* BuiltWindow(const char* name)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.begin(), windows.end(), [name](const QWidget* w) { return w->objectName() == QLatin1String(name); });
        return found != windows.end() ? *found : nullptr;
    }

    MainWindow& mainWindow() { return windows->mainWindow; }
    // A control of the main window by its designer name.
    template <typename T>
    T* Control(const char* name)
    {
        return &Child<T>(mainWindow(), name);
    }
    CustomEditorWindow& customEditor()
    {
        if (!gridChecked) {
            gridChecked = true;
            CheckModel(Child<QAbstractItemView>(windows->customEditor(), "StringGrid1").model());
        }
        return windows->customEditor();
    }
    QString Path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<KorvelWindows> windows;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> modelTesters;
    bool gridChecked = false;  // the custom editor's grid has its model checked
};
