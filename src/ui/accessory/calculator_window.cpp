#include "ui/accessory/calculator_window.h"

#include <QVBoxLayout>

#include "ui/accessory/calculator_panel.h"

TForm4::TForm4(QSettings& settings)
    : SatelliteWindow(settings, QStringLiteral("1.0/Calculator"), FormStorage::Placement::PositionOnly)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Calculator"));
    setFixedSize(292, 180);

    EsCalculator1 = new CalculatorPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(EsCalculator1);
    setFocusProxy(EsCalculator1);
}
