// The settings of a run: read only from a regular file, written back only where a regular
// file or nothing is, and a recent-files list never longer than it grows.
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>

#include "app/settings_file.h"
#include "ui/bridge/file_names.h"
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

// A file of nearly the largest size is read and written back whole, however much it grows.
TEST(SettingsFileTest, ALargeFileIsWrittenBackWhole)
{
    TempFolder folder;
    const auto user = folder / "Korvel.conf";
    const std::string big((std::size_t{16} << 20) - 64, 'x');
    WriteBytes(user, "[1.5]\nBig=" + big + "\nZLast=kept\n");
    {
        SettingsFile settings(user);
        ASSERT_TRUE(settings.problem().isEmpty()) << settings.problem().toStdString();
        settings.settings().setValue(QStringLiteral("1.5/Added"), QString(200, QLatin1Char('y')));
        EXPECT_TRUE(settings.store());
    }
    ASSERT_GT(std::filesystem::file_size(user), std::uint64_t{16} << 20);
    const QSettings written(FromPath(user), QSettings::IniFormat);
    EXPECT_EQ(written.status(), QSettings::NoError);
    EXPECT_EQ(written.value(QStringLiteral("1.5/Big")).toString().size(), static_cast<qsizetype>(big.size()));
    EXPECT_EQ(written.value(QStringLiteral("1.5/ZLast")).toString(), QStringLiteral("kept"));
    EXPECT_EQ(written.value(QStringLiteral("1.5/Added")).toString().size(), 200);
}

// A file that cannot be used whole is left as it is, and the note says the run's settings
// will not be kept.
TEST(SettingsFileTest, AFileNotReadWholeIsNeverWrittenOver)
{
    TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"unclosed section", "[1.5\nKey=old\n"},
        {"too large", std::string((std::size_t{16} << 20) + 1, '#')},
    };
    for (const Case& c : cases) {
        const auto user = folder / "Korvel.conf";
        WriteBytes(user, c.bytes);
        SettingsFile settings(user);
        EXPECT_FALSE(settings.problem().isEmpty()) << c.name;
        EXPECT_TRUE(settings.statusNote().contains(QStringLiteral("не будут сохранены"))) << c.name;
        EXPECT_TRUE(settings.settings().allKeys().isEmpty()) << c.name;
        settings.settings().setValue(QStringLiteral("1.5/Key"), QStringLiteral("new"));
        EXPECT_FALSE(settings.store()) << c.name;
        EXPECT_TRUE(ReadBytes(user) == c.bytes) << c.name;
    }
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
