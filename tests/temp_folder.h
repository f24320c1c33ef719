/*
 * Gives each test a scratch folder under the system temporary directory, plus helpers that write
 * and read raw bytes. The constructor picks a random name and creates the folder. The destructor
 * removes it with all its contents. Copying is deleted, so only one object ever removes a given
 * folder.
 */
#pragma once

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// A folder of its own for one test, removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() / ("korvel-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // The error_code overload keeps remove_all from throwing out of a destructor, which would
        // end the program.
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

    // The names of the files in the folder, sorted.
    [[nodiscard]] std::vector<std::string> FileNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in no set order, so sorting makes the list comparable
        // with an expected vector.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_path;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    // Binary mode with trunc writes exactly the given bytes, with no newline translation, and
    // replaces any earlier content.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, because the iterators meet at once.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
