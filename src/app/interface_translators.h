#pragma once

#include <memory>

#include <QLocale>
#include <QTranslator>

#include "ui/shell/interface_language.h"

// The translations of the chosen interface language, installed for as long as this lives:
// Korvel's own texts, Qt's (the standard buttons and dialogs) where the system has them, and
// the locale, in which the file dialog names file types. "As in the original" has a
// translation too: the texts the original did not have are Russian in it, and so are Qt's.
class InterfaceTranslators {
public:
    explicit InterfaceTranslators(InterfaceLanguage language);
    ~InterfaceTranslators();
    InterfaceTranslators(const InterfaceTranslators&) = delete;
    InterfaceTranslators& operator=(const InterfaceTranslators&) = delete;

    [[nodiscard]] InterfaceLanguage language() const { return m_language; }

private:
    InterfaceLanguage m_language;
    QLocale m_previousLocale;
    std::unique_ptr<QTranslator> m_korvel;
    std::unique_ptr<QTranslator> m_qt;
};
