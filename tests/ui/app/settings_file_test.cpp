// The settings of a run: read only from a regular file, written back only where a regular
// file or nothing is, and a recent-files list never longer than it grows.
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>

#include "app/settings_file.h"
#include "korvel_fixture.h"
#include "ui/shell/file_actions.h"
#include "temp_folder.h"

namespace {

TEST(SettingsFileTest, ARegularFileIsReadAndWrittenBackOrMadeWhereNoneIs)
{
    TempFolder folder;
    const auto user = folder / "config" / "Korvel.conf";
    {
        SettingsFile first(user);
        EXPECT_TRUE(first.problem().isEmpty());
        first.settings().setValue(QStringLiteral("1.5/Key"), QStringLiteral("value"));
        EXPECT_TRUE(first.store());
    }
    ASSERT_TRUE(std::filesystem::is_regular_file(user));
    SettingsFile second(user);
    EXPECT_TRUE(second.problem().isEmpty());
    EXPECT_EQ(second.settings().value(QStringLiteral("1.5/Key")).toString(), QStringLiteral("value"));
}

// A pipe would stop the start-up, and a write through a link to a device would replace the
// device: neither is read or written, and the run starts with the defaults and says why.
TEST(SettingsFileTest, APipeOrADeviceIsNeitherReadNorWritten)
{
    ::alarm(30);  // a read that waited for a writer would hang here
    TempFolder folder;
    const auto pipe = folder / "pipe.conf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto device = folder / "device.conf";
    std::filesystem::create_symlink("/dev/zero", device);
    for (const auto& [user, reason] : {std::pair(pipe, "named pipe"), std::pair(device, "device")}) {
        SettingsFile settings(user);
        EXPECT_TRUE(settings.problem().contains(QString::fromLatin1(reason))) << settings.problem().toStdString();
        EXPECT_TRUE(settings.settings().allKeys().isEmpty());
        settings.settings().setValue(QStringLiteral("1.5/Key"), QStringLiteral("value"));
        EXPECT_FALSE(settings.store());
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(device));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/zero"));
    ::alarm(0);
}

class StoredSettingsTest : public KorvelFixture {};

// Ten thousand stored recent files are read as the four the list holds, and written back so.
TEST_F(StoredSettingsTest, ALongRecentFilesListIsCutBackAsItIsRead)
{
    QString list;
    for (int i = 0; i < 10000; ++i) list += Path(QStringLiteral("file%1.mem").arg(i)) + QStringLiteral("\r\n");
    settings->setValue(QStringLiteral("1.5/MRUList"), list);
    ShowMainWindow();
    const auto& recent = mainWindow().fileActions().recentFiles();
    ASSERT_EQ(recent.size(), 4U);
    EXPECT_EQ(recent.back(), Path(QStringLiteral("file3.mem")).toStdString());
    EndRun();
    QSettings stored(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("1.5/MRUList")).toString().count(QStringLiteral("\r\n")), 4);
    StartRun();
}

}  // namespace
