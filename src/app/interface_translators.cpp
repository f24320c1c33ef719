#include "app/interface_translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// The translation loaded and installed, or nothing where it cannot be loaded.
std::unique_ptr<QTranslator> Install(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get())) return nullptr;
    return translator;
}

}  // namespace

// The translations are compiled into the editor's library, whose resources are registered by hand.
static void RegisterTranslations()
{
    Q_INIT_RESOURCE(translations);
}

InterfaceTranslators::InterfaceTranslators(InterfaceLanguage language) : m_language(language)
{
    const QString code = LanguageCode(language);
    if (code.isEmpty()) return;
    RegisterTranslations();
    // Qt's file dialog names file types from the locale's data, not from the translations.
    QLocale::setDefault(QLocale(language == InterfaceLanguage::Russian ? QLocale::Russian : QLocale::English));
    m_korvel = Install(QStringLiteral("korvel_") + code, QStringLiteral(":/i18n"));
    m_qt = Install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

InterfaceTranslators::~InterfaceTranslators()
{
    for (const auto* translator : {m_korvel.get(), m_qt.get()}) {
        if (translator != nullptr) QCoreApplication::removeTranslator(const_cast<QTranslator*>(translator));
    }
    QLocale::setDefault(m_previousLocale);
}
