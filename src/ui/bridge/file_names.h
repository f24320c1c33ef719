#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QString>

// File names are bytes to the system, and need not be UTF-8. In the editor they are QStrings
// that keep every name byte for byte: valid UTF-8 reads as its characters, and each byte that
// is no part of valid UTF-8 as a lone surrogate U+DC80 to U+DCFF, which turns back into the
// byte. Qt's own decoding would put U+FFFD in its place and lose the name.
[[nodiscard]] QString FileNameFromBytes(std::string_view bytes);
[[nodiscard]] std::string FileNameToBytes(const QString& name);

// A path as the files of the core take it, and back.
[[nodiscard]] std::filesystem::path ToPath(const QString& name);
[[nodiscard]] QString FromPath(const std::filesystem::path& path);
