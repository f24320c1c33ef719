/*
 * Reads and writes the interface-language choice under one settings key and maps it to a
 * translation code. It also builds the Options submenu whose checkable items store a new choice
 * and report that it applies at the next start.
 */
#include "ui/shell/interface_language.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "ui/shell/menu_items.h"
#include "ui/widgets/interface_text.h"

namespace {

const QString kKey = QStringLiteral("1.5/Language");

}  // namespace

InterfaceLanguage StoredLanguage(QSettings& settings)
{
    // A missing key yields an empty string, which falls through to Original.
    const QString value = settings.value(kKey).toString();
    // The comparison ignores case, so "russian" is read as Russian too.
    if (value.compare(QLatin1String("Russian"), Qt::CaseInsensitive) == 0) return InterfaceLanguage::Russian;
    if (value.compare(QLatin1String("English"), Qt::CaseInsensitive) == 0) return InterfaceLanguage::English;
    return InterfaceLanguage::Original;
}

void StoreLanguage(QSettings& settings, InterfaceLanguage language)
{
    switch (language) {
    // Each choice is written in the same spelling StoredLanguage accepts.
    case InterfaceLanguage::Original: settings.setValue(kKey, QStringLiteral("Original")); break;
    case InterfaceLanguage::Russian: settings.setValue(kKey, QStringLiteral("Russian")); break;
    case InterfaceLanguage::English: settings.setValue(kKey, QStringLiteral("English")); break;
    }
}

QString LanguageCode(InterfaceLanguage language)
{
    switch (language) {
    case InterfaceLanguage::Russian: return QStringLiteral("ru");
    case InterfaceLanguage::English: return QStringLiteral("en");
    case InterfaceLanguage::Original: break;
    }
    // Original has no translation, so its code is empty.
    return {};
}

void AddLanguageMenu(QMenu& options, QSettings& settings, const std::function<void(const QString&)>& note)
{
    QMenu* menu = AddSubmenu(options, "Language1", "&Language", "Язык интерфейса");
    // QActionGroup is exclusive by default, so checking one language unchecks the others; the
    // group belongs to the submenu.
    auto* choices = new QActionGroup(menu);
    const struct {
        const char* name;
        const char* caption;
        InterfaceLanguage language;
    } items[] = {
        {"LanguageOriginal1", "As in the original", InterfaceLanguage::Original},
        // Each language is named in itself, as the choice of a language is everywhere.
        {"LanguageRussian1", "Русский", InterfaceLanguage::Russian},
        {"LanguageEnglish1", "English", InterfaceLanguage::English},
    };
    const InterfaceLanguage stored = StoredLanguage(settings);
    for (const auto& item : items) {
        QAction* action = AddMenuItem(*menu, item.name, item.caption, pictures::MenuPicture::None, "Язык интерфейса");
        action->setCheckable(true);
        // Only the item matching the stored choice starts checked, and a missing or unknown value
        // checks Original.
        action->setChecked(item.language == stored);
        choices->addAction(action);
        // settings is captured by reference and must outlive the menu; note and the item's
        // language are copied into each handler.
        QObject::connect(action, &QAction::triggered, menu, [&settings, note, language = item.language] {
            StoreLanguage(settings, language);
            // Nothing is retranslated now; the choice is only stored for the next start.
            note(Ui("Язык интерфейса сменится при следующем запуске Korvel"));
        });
    }
}
