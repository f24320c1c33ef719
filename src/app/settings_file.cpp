#include "app/settings_file.h"

#include <limits>
#include <optional>

#include <QSettings>
#include <QStandardPaths>

#include "files/file_system.h"
#include "files/memory_image.h"
#include "files/safe_write.h"
#include "ui/bridge/file_names.h"
#include "ui/widgets/interface_text.h"
#include "ui/bridge/interface_messages.h"

namespace {

// Far more than any settings of this program hold, even with long paths.
constexpr std::uint64_t kLargestSettings = std::uint64_t{16} << 20;

// The whole of a regular file of at most largest bytes, or nothing and the reason: a file
// that changed its length while read is not taken for whole.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uint64_t largest, QString& problem)
{
    korvel::InputFile file(path);
    if (!file.ok()) {
        problem = InterfaceText(korvel::DescribeLoadError(file.error(), korvel::MemFileKind::Program, file.systemError()));
        return std::nullopt;
    }
    if (file.size() > largest) {
        problem = Ui("The file is larger than any settings are.");
        return std::nullopt;
    }
    std::string bytes;
    file.readInto(bytes, static_cast<std::size_t>(file.size()));
    std::string beyondEnd;
    file.readInto(beyondEnd, 1);
    if (!file.ok() || bytes.size() != file.size() || !beyondEnd.empty()) {
        problem = Ui("The file cannot be read.");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::filesystem::path SettingsFile::UserFile()
{
    // Where Qt keeps the settings of "Vantor Inc." "Korvel" on this system.
    return ToPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) / "Vantor Inc." / "Korvel.conf";
}

SettingsFile::SettingsFile(std::filesystem::path userFile) : m_userFile(std::move(userFile))
{
    const std::filesystem::path runFile = ToPath(m_folder.path()) / "Korvel.conf";
    korvel::FileInfo info;
    if (korvel::StatFile(m_userFile, info) || !info.exists) {
        // No settings yet: the first run's are written.
        m_mayStore = true;
    } else if (const auto bytes = ReadWholeFile(m_userFile, kLargestSettings, m_problem)) {
        if (korvel::WriteFileSafely(runFile, *bytes)) {
            m_mayStore = true;
        } else {
            m_problem = Ui("The file cannot be read.");
        }
    }
    m_settings = std::make_unique<QSettings>(FromPath(runFile), QSettings::NativeFormat);
    if (m_settings->status() == QSettings::FormatError) {
        // Part of a broken file would be read as if it were all of it: the run starts afresh.
        m_settings->clear();
        m_mayStore = false;
        m_problem = Ui("The file has a syntax error.");
    }
}

SettingsFile::~SettingsFile() = default;

QString SettingsFile::statusNote() const
{
    if (m_problem.isEmpty()) return {};
    return Ui("Настройки не прочитаны, взяты исходные и не будут сохранены: %1 %2").arg(FromPath(m_userFile), m_problem);
}

bool SettingsFile::store()
{
    m_settings->sync();
    if (!m_mayStore || m_settings->status() != QSettings::NoError) return false;
    korvel::FileInfo info;
    if (korvel::StatFile(m_userFile, info) || (info.exists && !info.isRegular())) return false;
    QString unreadReason;
    const auto bytes = ReadWholeFile(ToPath(m_settings->fileName()), std::numeric_limits<std::uint64_t>::max(), unreadReason);
    if (!bytes) return false;
    std::error_code ignored;
    std::filesystem::create_directories(m_userFile.parent_path(), ignored);
    return korvel::WriteFileSafely(m_userFile, *bytes);
}
