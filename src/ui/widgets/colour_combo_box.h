#pragma once

#include <QComboBox>

#include "program/named_colours.h"

// A colour value of the comment lines (red in the low byte) as a Qt colour.
[[nodiscard]] QColor ToQColor(korvel::Colour colour);

// A picker of the 16 standard colours, drawn as swatches. It holds one colour value; a value
// outside the 16 shows no swatch as chosen but is kept and given back unchanged.
class ColourComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ColourComboBox(QWidget* parent = nullptr);

    [[nodiscard]] korvel::Colour colour() const { return m_colour; }
    void setColour(korvel::Colour colour);

    // The open list is made when first opened, with swatches at their size.
    void showPopup() override;

signals:
    // The user chose a colour.
    void colourChosen(korvel::Colour colour);

protected:
    // The closed box shows its swatch at the swatch size also before the open list exists.
    void initStyleOption(QStyleOptionComboBox* option) const override;

private:
    korvel::Colour m_colour = 0;
};
