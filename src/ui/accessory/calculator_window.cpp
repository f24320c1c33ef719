/*
 * Hosts a CalculatorPanel that fills a fixed 292 by 180 window, with its position kept by
 * SatelliteBehaviour under 1.0/Calculator and saved when the window is destroyed.
 */
#include "ui/accessory/calculator_window.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/accessory/calculator_panel.h"
#include "ui/shell/satellite_window.h"
#include "ui/widgets/interface_text.h"

CalculatorWindow::CalculatorWindow(QSettings& settings)
    : m_satellite(new SatelliteBehaviour(*this, settings, QStringLiteral("1.0/Calculator"), FormStorage::Placement::PositionOnly))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(Ui("Calculator"));
    setFixedSize(292, 180);

    m_panel = new CalculatorPanel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    // Focus given to the window passes on to the panel.
    setFocusProxy(m_panel);
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys the panel declines get Qt's default handling.
    if (!m_panel->pressKey(*event)) QWidget::keyPressEvent(event);
}

CalculatorWindow::~CalculatorWindow()
{
    m_satellite->saveSettings();
}
