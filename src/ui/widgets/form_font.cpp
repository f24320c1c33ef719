#include "ui/widgets/form_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString kDesignFamily = QStringLiteral("MS Sans Serif");

}  // namespace

QFont FormFont(int designPixelHeight, bool bold)
{
    QFont font(kDesignFamily);
    // The list of families is built anew on each call; the fonts do not change while we run.
    static const bool original = QFontDatabase::families().contains(kDesignFamily);
    font.setPixelSize(original ? designPixelHeight : (designPixelHeight * 85 + 50) / 100);
    font.setBold(bold);
    return font;
}
