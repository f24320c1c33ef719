/*
 * Builds the Find and Go to actions over a data image. The query handler turns the entered text
 * into a byte pattern by the chosen kind and returns either a matcher or an error message. The
 * other handlers report the grid's current byte and the image size, and mark a found run in the
 * grid. The lambdas capture the document and grid by reference, so both must outlive the returned
 * FindActions.
 */
#include "ui/custom/data_search.h"

#include <span>

#include <QWidget>

#include "program/code_page.h"
#include "program/search.h"
#include "ui/custom/dump_grid.h"
#include "ui/document/data_image_document.h"
#include "ui/shell/find_actions.h"
#include "ui/widgets/interface_text.h"

namespace {

// The kinds follow the order of the three kind names given to FindActions below.
enum Kind { kHexBytes, kText1251, kText866 };

}  // namespace

FindActions* MakeDataSearch(QWidget& window, const DataImageDocument& document, DumpGrid& grid)
{
    FindActions::Handlers handlers{
        [&document](const QString& text, int kind) {
            const std::string utf8 = text.toStdString();
            korvel::BytePattern pattern;
            if (kind == kHexBytes) {
                const std::optional<korvel::BytePattern> bytes = korvel::ParseBytePattern(utf8);
                if (!bytes) {
                    return FindActions::Query{{}, Ui("«%1» — не байты: нужны пары шестнадцатеричных цифр или ??").arg(text)};
                }
                pattern = *bytes;
            } else if (!korvel::IsCp1251Text(utf8)) {
                return FindActions::Query{{}, Ui("«%1» не найдено: в кодовой странице нет таких символов").arg(text)};
            } else {
                const std::string cp1251 = korvel::Utf8ToCp1251(utf8);
                pattern = korvel::ExactPattern(kind == kText866 ? korvel::Cp1251ToCp866(cp1251) : cp1251);
            }
            // The pattern is captured by value, but the bytes are read anew on each call. A match
            // at an offset yields the pattern's length, otherwise 0.
            return FindActions::Query{[&document, pattern](std::size_t at) {
                                          const std::span<const std::uint8_t> bytes(document.bytes());
                                          return korvel::MatchesAt(bytes, at, pattern) ? static_cast<int>(pattern.size()) : 0;
                                      },
                                      {}};
        },
        [&grid] { return grid.currentByte(); },
        [&document] { return document.size(); },
        [&grid](int first, int length) { grid.selectBytes(first, length); },
    };
    return new FindActions(window, std::move(handlers),
                             {"Поиск байтов или текста", "Байты (?? — любой байт) или текст:", "Переход по адресу",
                              "Адрес (десятичный, 1Fh или 0x1F; со знаком + или − от текущего):",
                              {Ui("Hex bytes"), Ui("Text, code page 1251"), Ui("Text, code page 866")}});
}
