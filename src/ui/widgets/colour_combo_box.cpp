#include "ui/widgets/colour_combo_box.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>

// Red in the low byte, green in the second, blue in the third.
const std::array<korvel::Colour, 16> ColourComboBox::kColours{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

namespace {

const char* const kColourNames[16] = {"black",  "maroon", "green", "olive", "navy", "purple",  "teal", "gray",
                                      "silver", "red",    "lime",  "yellow", "blue", "fuchsia", "aqua", "white"};

QIcon Swatch(korvel::Colour colour, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(ToQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(pixmap);
}

}  // namespace

QColor ToQColor(korvel::Colour colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF), static_cast<int>((colour >> 16) & 0xFF)};
}

ColourComboBox::ColourComboBox(QWidget* parent) : QComboBox(parent)
{
    const QSize swatch(36, 12);
    setIconSize(swatch);
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        addItem(Swatch(kColours[i], swatch), QString());
        setItemData(static_cast<int>(i), QString::fromLatin1(kColourNames[i]), Qt::AccessibleTextRole);
    }
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index < 0) return;
        setColour(kColours[static_cast<std::size_t>(index)]);
        emit colourChosen(m_colour);
    });
}

void ColourComboBox::setColour(korvel::Colour colour)
{
    const auto found = std::find(kColours.begin(), kColours.end(), colour);
    setCurrentIndex(found == kColours.end() ? -1 : static_cast<int>(found - kColours.begin()));
    m_colour = colour;
}
