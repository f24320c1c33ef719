/*
 * Gives a font in the family the forms were designed with, at the designed pixel height, bold if
 * asked. A substitute family is used at a reduced size.
 */
#include "ui/shell/form_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString kDesignFamily = QStringLiteral("MS Sans Serif");

}  // namespace

QFont FormFont(int designPixelHeight, bool bold)
{
    QFont font(kDesignFamily);
    const bool original = QFontDatabase::families().contains(kDesignFamily);
    // With a substitute family the height is scaled by 85/100, rounded to nearest. For example, 13
    // becomes (1105 + 50) / 100 = 11.
    font.setPixelSize(original ? designPixelHeight : (designPixelHeight * 85 + 50) / 100);
    font.setBold(bold);
    return font;
}
