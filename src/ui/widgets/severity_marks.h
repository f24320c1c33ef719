#pragma once

#include <QColor>
#include <QIcon>

#include "program/program_checks.h"

// The colour of a finding's mark: red for an error, amber for a warning.
[[nodiscard]] QColor SeverityColour(korvel::Severity severity);
// A finding's mark as a picture: a dot of its colour with a dark rim, the same when selected.
[[nodiscard]] QIcon SeverityMarkIcon(korvel::Severity severity);
