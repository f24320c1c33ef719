#pragma once

#include <functional>

#include <QString>

class QMenu;
class QSettings;

// The language of the interface: the texts as the original program shows them (English menus
// and boxes beside Russian hints and labels, its typos included) with every text it did not
// have in Russian, or all of them Russian, or all English, the fields' value texts included.
enum class InterfaceLanguage { Original, Russian, English };

// The choice kept in the main window's settings; a missing or unknown value is Original.
[[nodiscard]] InterfaceLanguage StoredLanguage(QSettings& settings);
void StoreLanguage(QSettings& settings, InterfaceLanguage language);
// "ru" or "en": the name of the translation and of the help's folder; empty for Original.
[[nodiscard]] QString LanguageCode(InterfaceLanguage language);

// Options > Language: the three choices, the stored one checked. A choice is stored at once and
// takes effect at the next start, which the note says.
void AddLanguageMenu(QMenu& options, QSettings& settings, const std::function<void(const QString&)>& note);
