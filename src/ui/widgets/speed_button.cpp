/*
 * Paints a checkable flat button whose text colour shows its state and whose frame sinks while it
 * is checked or pressed; textColour picks the colour and paintEvent draws the frame, then the
 * text, then the focus frame.
 */
#include "ui/widgets/speed_button.h"

#include <QPainter>

#include "ui/widgets/button_accessibility.h"
#include "ui/widgets/button_frame.h"
#include "ui/widgets/focus_frame.h"

namespace {

const QColor kDownCaption(0, 128, 0);
const QColor kUpCaption(128, 0, 0);
const QColor kUpLetters(200, 0, 0);
const QColor kDownLetters(0, 150, 0);
const QColor kGreyLetters(128, 128, 128);

}  // namespace

SpeedButton::SpeedButton(const QString& text, Look look, QWidget* parent) : QAbstractButton(parent), m_look(look)
{
    InstallButtonAccessibility();
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    // Pictures show their letters; screen readers get them as the name.
    setAccessibleName(QString(text).replace(QLatin1Char('\n'), QString()));
}

QColor SpeedButton::textColour() const
{
    // A caption ignores the enabled and pressed states; only letters turn grey.
    if (m_look == Look::Caption) return isChecked() ? kDownCaption : kUpCaption;
    if (!isEnabled() || isDown()) return kGreyLetters;
    return isChecked() ? kDownLetters : kUpLetters;
}

void SpeedButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const bool sunken = isChecked() || isDown();
    DrawButtonFrame(painter, rect(), palette(), sunken);

    QFont font = this->font();
    // Letters grow two pixels over the form's font, kept between 8 and the height less 6: at
    // height 20 and pixel size 11, min(14, 13) gives 13.
    if (m_look == Look::Picture) font.setPixelSize(std::max(8, std::min(height() - 6, font.pixelSize() + 2)));
    painter.setFont(font);
    painter.setPen(textColour());
    // The text moves one pixel down and right while sunken, matching the sunken frame.
    const QRect inside = rect().adjusted(2, 2, -2, -2).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    painter.drawText(inside, Qt::AlignCenter, text());

    if (hasFocus()) DrawFocusFrame(painter, *this, rect().adjusted(3, 3, -3, -3));
}
