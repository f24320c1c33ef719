#include "ui/widgets/form_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString kDesignFamily = QStringLiteral("MS Sans Serif");

}  // namespace

QFont FormFont(int designPixelHeight, bool bold)
{
    // The list of families is built anew on each call; the fonts do not change while we run.
    static const QStringList families = QFontDatabase::families();
    // The stand-in is asked for by its own name: a family that is not installed sends the
    // toolkit looking for fallbacks with every face made from it.
    static const bool original = families.contains(kDesignFamily);
    static const QString family = [] {
        for (const QString& substitute : QFont::substitutes(kDesignFamily)) {
            for (const QString& installed : families) {
                if (installed.compare(substitute, Qt::CaseInsensitive) == 0) return installed;
            }
        }
        return kDesignFamily;
    }();
    QFont font(family);
    font.setPixelSize(original ? designPixelHeight : (designPixelHeight * 85 + 50) / 100);
    font.setBold(bold);
    return font;
}
