#include "ui/widgets/colour_combo_box.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>

namespace {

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
    for (std::size_t i = 0; i < korvel::kNamedColours.size(); ++i) {
        const korvel::NamedColour& named = korvel::kNamedColours[i];
        addItem(Swatch(named.colour, swatch), QString());
        setItemData(static_cast<int>(i), QString::fromLatin1(named.name.data(), static_cast<qsizetype>(named.name.size())),
                    Qt::AccessibleTextRole);
    }
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index < 0) return;
        setColour(korvel::kNamedColours[static_cast<std::size_t>(index)].colour);
        emit colourChosen(m_colour);
    });
}

void ColourComboBox::setColour(korvel::Colour colour)
{
    const auto found = std::find_if(korvel::kNamedColours.begin(), korvel::kNamedColours.end(),
                                    [colour](const korvel::NamedColour& named) { return named.colour == colour; });
    setCurrentIndex(found == korvel::kNamedColours.end() ? -1 : static_cast<int>(found - korvel::kNamedColours.begin()));
    m_colour = colour;
}
