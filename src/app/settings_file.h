#pragma once

#include <filesystem>
#include <memory>

#include <QString>
#include <QTemporaryDir>

class QSettings;

// The settings of one run. Qt's settings writer renames its new file over whatever the name
// leads to, a device too, and its reader waits for a named pipe to be written; so a run keeps
// its settings in a file of its own. They are read from the user's settings file only when
// that is a regular file of a sane size (nothing else is opened, and the open never waits),
// read whole and well formed; and written back only when they were so read or there was no
// file, and only where a regular file or nothing is. A file that could not be used is kept as
// it is, for the user to mend.
class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path userFile);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // The user's settings file of this program on this system.
    [[nodiscard]] static std::filesystem::path UserFile();

    [[nodiscard]] QSettings& settings() { return *m_settings; }
    // Why the user's settings were not read, in a sentence; empty when they were, or when
    // there were none yet.
    [[nodiscard]] const QString& problem() const { return m_problem; }
    // The status line's note of that problem: the defaults are used and will not be kept.
    [[nodiscard]] QString statusNote() const;

    // Writes the run's settings to the user's file, all or nothing; false when they are left
    // unwritten, as said above, or the write failed.
    bool store();

private:
    std::filesystem::path m_userFile;
    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_settings;
    QString m_problem;
    bool m_mayStore = false;
};
