#include "ui/accessory/about_box.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "ui/widgets/form_font.h"
#include "ui/widgets/interface_text.h"

QPixmap AboutPicture()
{
    QPixmap picture(209, 133);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Ten bytes of a command word, each a cell of bits.
    painter.setFont(FormFont(10, true));
    for (int i = 0; i < 10; ++i) {
        // Cells 18 wide start every 19.7 pixels from x 6. The tenth cell starts at 183.3 and ends
        // at 201.3, inside the 209-pixel width.
        const QRectF cell(6 + i * 19.7, 8, 18, 18);
        painter.setPen(QColor(0, 0, 128));
        painter.setBrush(i % 2 == 0 ? QColor(210, 225, 255) : QColor(255, 235, 205));
        painter.drawRect(cell);
        painter.drawText(cell, Qt::AlignCenter, QString::number(i));
    }
    // The units the word drives, joined to it.
    const char* units[] = {"РЗУ", "АЛУ", "ОЗУ", "СА"};
    for (int i = 0; i < 4; ++i) {
        // Boxes 42 wide start every 50 pixels from x 8, so the fourth ends at 200. Each connector
        // runs from y 27, just below the cells, down to the box top at 60.
        const QRectF box(8 + i * 50, 60, 42, 30);
        painter.setPen(QPen(QColor(0, 96, 0), 1.5));
        painter.drawLine(QPointF(box.center().x(), 27), QPointF(box.center().x(), box.top()));
        painter.setBrush(QColor(225, 245, 225));
        painter.drawRoundedRect(box, 4, 4);
        painter.setPen(QColor(0, 64, 0));
        painter.drawText(box, Qt::AlignCenter, QString::fromUtf8(units[i]));
    }
    QFont title = FormFont(13, true);
    title.setItalic(true);
    painter.setFont(title);
    painter.setPen(QColor(128, 0, 0));
    // The title spans the full width in the band from y 100 to y 128, under the boxes.
    painter.drawText(QRectF(0, 100, 209, 28), Qt::AlignCenter, QStringLiteral("Tessar"));
    return picture;
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(Ui("About Korvel"));
    // The panel ends at x 223, and the text labels start at 232.
    setFixedSize(499, 157);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // With a 2-pixel frame, the inside of a 213 by 137 panel is exactly the 209 by 133 picture
    // placed at 2,2.
    panel->setGeometry(10, 10, 213, 137);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    // Without automatic fill, the white Window colour set below would not be painted.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto* image = new QLabel(panel);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(2, 2, 209, 133);
    image->setPixmap(AboutPicture());
    image->setAlignment(Qt::AlignCenter);
    // The label shows only a pixmap, so it gets an accessible name of its own.
    image->setAccessibleName(QStringLiteral("Tessar"));

    const QFont bold = FormFont(13, true);
    auto* productName = new QLabel(QStringLiteral("Korvel "), this);
    productName->setFont(bold);
    productName->move(324, 8);
    // The label is only moved, so adjustSize gives it the size of its text.
    productName->adjustSize();

    auto* comments = new QLabel(Ui("Memory dump editor for the Tessar\nteaching processor, with a friendly\nuser interface"), this);
    comments->setFont(bold);
    comments->setGeometry(232, 32, 261, 69);
    comments->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    comments->setAlignment(Qt::AlignCenter);

    auto* copyright = new QLabel(Ui("Copyright \u00A9 Vantor Inc."), this);
    copyright->setFont(bold);
    copyright->move(232, 108);
    copyright->adjustSize();
    auto* company = new QLabel(Ui("All rights reserved."), this);
    company->setFont(bold);
    company->move(232, 132);
    company->adjustSize();
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // Only Esc closes the box; Enter and every other key leave it open.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Accepting the key stops it from reaching QDialog's handler, which would act on Enter.
    event->accept();
}
