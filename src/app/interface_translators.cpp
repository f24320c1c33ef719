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
    RegisterTranslations();
    // The original ran on a Russian system, whose dialogs and buttons spoke Russian ("Отмена"
    // beside "OK" in its own dialog too), and the texts it did not have are Russian in it: Qt's
    // texts are Russian there as in Russian.
    const bool english = language == InterfaceLanguage::English;
    const QString korvel = language == InterfaceLanguage::Original ? QStringLiteral("korvel_original")
                                                                    : QStringLiteral("korvel_") + LanguageCode(language);
    // Qt's file dialog names file types from the locale's data, not from the translations.
    QLocale::setDefault(QLocale(english ? QLocale::English : QLocale::Russian));
    m_korvel = Install(korvel, QStringLiteral(":/i18n"));
    m_qt = Install(english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

InterfaceTranslators::~InterfaceTranslators()
{
    for (const auto* translator : {m_korvel.get(), m_qt.get()}) {
        if (translator != nullptr) QCoreApplication::removeTranslator(const_cast<QTranslator*>(translator));
    }
    QLocale::setDefault(m_previousLocale);
}
