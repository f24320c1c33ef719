#include "files/file_messages.h"

namespace korvel {

std::string CannotOpenText(std::string_view path, const PhraseTranslator& translate)
{
    return Fill(translate, "Can not open \"%1\".", {std::string(path)});
}

std::string CannotImportText(std::string_view path, const PhraseTranslator& translate)
{
    return Fill(translate, "Can not import \"%1\".", {std::string(path)});
}

std::string CannotSaveText(std::string_view path, const PhraseTranslator& translate)
{
    return Fill(translate, "Can not save \"%1\".", {std::string(path)});
}

}  // namespace korvel
