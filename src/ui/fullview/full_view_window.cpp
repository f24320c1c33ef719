#include "ui/fullview/full_view_window.h"

TForm2::TForm2(QSettings& settings)
    : SatelliteWindow(settings, QStringLiteral("1.0/FullView"), FormStorage::Placement::PositionAndSize)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Full view"));
    resize(623, 223);
}
