/*
 * Builds the three file headings as Phrases, with the path copied in as the argument for %1.
 */
#include "files/file_messages.h"

namespace korvel {

Phrase CannotOpenText(std::string_view path)
{
    return {"Can not open \"%1\".", {std::string(path)}};
}

Phrase CannotImportText(std::string_view path)
{
    return {"Can not import \"%1\".", {std::string(path)}};
}

Phrase CannotSaveText(std::string_view path)
{
    return {"Can not save \"%1\".", {std::string(path)}};
}

}  // namespace korvel
