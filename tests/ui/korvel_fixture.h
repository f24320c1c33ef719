#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/korvel_windows.h"
#include "scripted_prompts.h"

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
    }
    void EndRun()
    {
        windows.reset();
        settings.reset();
    }
    void ShowMainWindow()
    {
        form1().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
        QCoreApplication::processEvents();
    }

    TForm1& form1() { return windows->form1; }
    QString Path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<KorvelWindows> windows;
};
