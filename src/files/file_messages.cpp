#include "files/file_messages.h"

namespace korvel {
namespace {

std::string Heading(std::string_view verb, std::string_view path)
{
    return "Can not " + std::string(verb) + " \"" + std::string(path) + "\".";
}

}  // namespace

std::string CannotOpenText(std::string_view path)
{
    return Heading("open", path);
}

std::string CannotImportText(std::string_view path)
{
    return Heading("import", path);
}

std::string CannotSaveText(std::string_view path)
{
    return Heading("save", path);
}

}  // namespace korvel
