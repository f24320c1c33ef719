#include "ui/accessory/calculator_window.h"

TForm4::TForm4(QSettings& settings)
    : SatelliteWindow(settings, QStringLiteral("1.0/Calculator"), FormStorage::Placement::PositionOnly)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Calculator"));
    setFixedSize(292, 180);
}
