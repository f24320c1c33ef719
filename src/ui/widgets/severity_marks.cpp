/*
 * Gives each finding severity a colour, Error red and any other severity amber, and draws that
 * colour as a small ringed dot icon.
 */
#include "ui/widgets/severity_marks.h"

#include <QPainter>
#include <QPixmap>

QColor SeverityColour(korvel::Severity severity)
{
    return severity == korvel::Severity::Error ? QColor(220, 0, 0) : QColor(255, 170, 0);
}

QIcon SeverityMarkIcon(korvel::Severity severity)
{
    QPixmap dot(10, 10);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(SeverityColour(severity));
    // Inset by half a pixel so the one-pixel rim lies inside the 10 by 10 picture.
    painter.drawEllipse(QRectF(dot.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.end();
    QIcon icon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Active}) icon.addPixmap(dot, mode);
    return icon;
}
