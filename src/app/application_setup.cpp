/*
 * Sets process-wide state once at start-up: the names Qt uses for default settings locations,
 * substitute faces for the forms' font, a size-13 form font, an application-wide hint event
 * filter, and the window roles announced to assistive tools.
 */
#include "app/application_setup.h"

#include <QApplication>
#include <QFont>

#include "app/window_accessibility.h"
#include "ui/events/hint_router.h"
#include "ui/widgets/form_font.h"

void SetUpApplication(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("Korvel"));
    QApplication::setOrganizationName(QStringLiteral("Vantor Inc."));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    application.setFont(FormFont(13));
    // Installed on the application itself, the filter sees the events of every object and is
    // deleted with the application.
    application.installEventFilter(new HintRouter(&application));
    AnnounceOwnWindowsAsWindows();
}
