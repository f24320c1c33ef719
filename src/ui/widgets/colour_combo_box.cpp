/*
 * Shows the standard named colours as swatch icons in a combo box and keeps a colour value apart
 * from the current index. Each swatch is an icon engine that paints its colour only when asked.
 * The icon size is set in the style option for the closed box and set on the box before the popup
 * is built for the open list. A user's pick goes through activated, which stores the colour and
 * emits colourChosen, while setColour only stores and selects.
 */
#include "ui/widgets/colour_combo_box.h"

#include <algorithm>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QPixmap>

namespace {

const QSize kSwatchSize(36, 12);

// A swatch drawn when it is shown: sixteen pixmaps made up front cost start-up time for the one
// the closed box shows. A disabled swatch is greyed as the style greys any icon.
class SwatchEngine : public QIconEngine {
public:
    explicit SwatchEngine(korvel::Colour colour) : m_colour(colour) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        painter->fillRect(rect, ToQColor(m_colour));
        painter->setPen(Qt::black);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(), size), mode, state);
        }
        // A swatch in any mode but Disabled is returned as painted; a disabled one is greyed by
        // the application style with the application palette.
        if (mode != QIcon::Disabled) return pixmap;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }
    [[nodiscard]] QIconEngine* clone() const override { return new SwatchEngine(m_colour); }

private:
    korvel::Colour m_colour;
};

}  // namespace

QColor ToQColor(korvel::Colour colour)
{
    // Red sits in the low byte, then green, then blue; the top byte is ignored. For 0x00FF8000
    // this gives red 0, green 128, blue 255.
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF), static_cast<int>((colour >> 16) & 0xFF)};
}

ColourComboBox::ColourComboBox(QWidget* parent) : QComboBox(parent)
{
    for (std::size_t i = 0; i < korvel::kNamedColours.size(); ++i) {
        const korvel::NamedColour& named = korvel::kNamedColours[i];
        // Items carry no text; the colour's name goes in the accessible text role so a reader can
        // still name each swatch.
        addItem(QIcon(new SwatchEngine(named.colour)), QString());
        setItemData(static_cast<int>(i), QString::fromLatin1(named.name.data(), static_cast<qsizetype>(named.name.size())),
                    Qt::AccessibleTextRole);
    }
    setCurrentIndex(0);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // activated fires only for user choices, so a value set through setColour is never
        // reported as chosen.
        if (index < 0) return;
        setColour(korvel::kNamedColours[static_cast<std::size_t>(index)].colour);
        emit colourChosen(m_colour);
    });
}

void ColourComboBox::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    option->iconSize = kSwatchSize;
}

void ColourComboBox::showPopup()
{
    setIconSize(kSwatchSize);
    QComboBox::showPopup();
}

void ColourComboBox::setColour(korvel::Colour colour)
{
    const auto found = std::find_if(korvel::kNamedColours.begin(), korvel::kNamedColours.end(),
                                    [colour](const korvel::NamedColour& named) { return named.colour == colour; });
    // The first named colour equal to the value is selected; with no match the index goes to -1
    // and the box shows no swatch, while m_colour still keeps the value.
    setCurrentIndex(found == korvel::kNamedColours.end() ? -1 : static_cast<int>(found - korvel::kNamedColours.begin()));
    m_colour = colour;
}
