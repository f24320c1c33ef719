#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include <QString>

#include "files/memory_image.h"

// The messages of a file that could not be read or written, with its full path: the same
// headings as korvel-tool's.
// A pattern of the core's messages in the interface's language, for the core to fill.
[[nodiscard]] std::string InterfacePhrase(std::string_view pattern);
// A message of the core, said in the interface's language.
[[nodiscard]] QString InterfaceText(const korvel::Phrase& phrase);

[[nodiscard]] QString CannotOpenMessage(const QString& path);
[[nodiscard]] QString CannotSaveMessage(const QString& path);
// The file was read, but what it holds cannot be imported.
[[nodiscard]] QString CannotImportMessage(const QString& path);

// Why a memory image of the wanted kind could not be loaded, for the detail line of "Can not
// open"; an image of the other kind also gets the advice where to open it instead.
[[nodiscard]] QString LoadFailureReason(korvel::LoadError error, korvel::MemFileKind wanted, const std::error_code& systemError,
                                        const QString& otherKindAdvice);

// The way to a menu item as the menus show it in the interface's language, for a text that
// names it: {"&View", "Custom editor"} gives "View > Custom editor", and "Вид > Редактор
// дампа" in Russian. The original's English menus keep their names in "As in the original".
[[nodiscard]] QString MenuPath(std::initializer_list<const char*> captions);

// The name of a file without its folder.
[[nodiscard]] QString NameWithoutFolder(const QString& path);
