#pragma once

#include <QCoreApplication>
#include <QString>

#include <string_view>

// A text of the interface in the chosen language: its translation where the language has one,
// else the text as the original shows it. One context holds every text.
inline QString Ui(const char* text)
{
    return QCoreApplication::translate("Korvel", text);
}

// A text that stands for two things: the "group" caption "ОЗУ" of the RAM's controls is one
// text, the field value "ОЗУ" another, which stays as it is.
inline QString Ui(const char* text, const char* meaning)
{
    return QCoreApplication::translate("Korvel", text, meaning);
}

inline QString Ui(const QString& text)
{
    return QCoreApplication::translate("Korvel", text.toUtf8().constData());
}


// A text of the core, which speaks UTF-8.
[[nodiscard]] inline QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
