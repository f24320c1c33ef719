#pragma once

#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QString>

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

// The patterns of the core's messages (the checks' findings) in the chosen language.
inline std::string UiPhrase(std::string_view pattern)
{
    return Ui(QString::fromUtf8(pattern.data(), static_cast<qsizetype>(pattern.size()))).toStdString();
}
