#include "app/settings_file.h"

#include <QSettings>
#include <QStandardPaths>

#include "files/file_system.h"
#include "files/memory_image.h"
#include "files/safe_write.h"
#include "ui/document/file_names.h"
#include "ui/widgets/interface_text.h"
#include "ui/document/file_messages.h"

namespace {

// Far more than any settings of this program hold, even with long paths.
constexpr std::uint64_t kLargestSettings = std::uint64_t{16} << 20;

std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::string bytes;
    korvel::InputFile file(path);
    file.readInto(bytes, static_cast<std::size_t>(std::min(file.size(), kLargestSettings)));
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
    } else {
        korvel::InputFile file(m_userFile);
        if (!file.ok()) {
            m_problem = QString::fromStdString(korvel::DescribeLoadError(file.error(), korvel::MemFileKind::Program, file.systemError(), InterfacePhrase));
        } else if (file.size() > kLargestSettings) {
            m_problem = Ui("The file is larger than any settings are.");
        } else {
            std::string bytes;
            file.readInto(bytes, static_cast<std::size_t>(file.size()));
            if (!file.ok() || !korvel::WriteFileSafely(runFile, bytes)) {
                m_problem = Ui("The file cannot be read.");
            } else {
                m_mayStore = true;
            }
        }
    }
    m_settings = std::make_unique<QSettings>(FromPath(runFile), QSettings::NativeFormat);
}

SettingsFile::~SettingsFile() = default;

bool SettingsFile::store()
{
    m_settings->sync();
    if (!m_mayStore || m_settings->status() != QSettings::NoError) return false;
    korvel::FileInfo info;
    if (korvel::StatFile(m_userFile, info) || (info.exists && !info.isRegular())) return false;
    std::error_code ignored;
    std::filesystem::create_directories(m_userFile.parent_path(), ignored);
    return korvel::WriteFileSafely(m_userFile, ReadFileBytes(ToPath(m_settings->fileName())));
}
