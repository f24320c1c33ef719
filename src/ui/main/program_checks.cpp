/*
 * Keeps the checks' findings for the program on show: the command list marks them, a status line
 * label describes those of the current entry and refreshes when the findings or the current entry
 * change, and a check window listing them all is made on first request.
 */
#include "ui/main/program_checks.h"

#include <QStatusBar>

#include "ui/document/program_document.h"
#include "ui/main/check_window.h"
#include "ui/main/command_list_panel.h"
#include "ui/widgets/eliding_label.h"

ProgramChecks::ProgramChecks(QWidget& window, ProgramDocument& document, CommandListPanel& list, QStatusBar& statusBar)
    : QObject(&window), m_window(window), m_document(document), m_findings(document)
{
    list.showFindings(m_findings);
    // A widget of the status line gives way to the hints while they are shown.
    m_status = new ElidingLabel(&statusBar);
    m_status->setObjectName(QStringLiteral("CheckStatus"));
    m_status->setAccessibleName(QStringLiteral("Замечания к команде"));
    statusBar.addWidget(m_status, 1);
    connect(&m_findings, &ProgramFindings::changed, this, &ProgramChecks::showCheckStatus);
    connect(&document, &ProgramDocument::currentEntryChanged, this, &ProgramChecks::showCheckStatus);
    // Fills the label once now, since neither signal has fired yet.
    showCheckStatus();
}

ProgramChecks::~ProgramChecks()
{
    // The window lists the findings, so it goes before them.
    delete m_checkWindow;
}

void ProgramChecks::showCheckStatus()
{
    m_status->setText(FindingsStatusText(m_findings.of(m_document.currentEntry())));
}

void ProgramChecks::showCheckWindow()
{
    if (m_checkWindow == nullptr) {
        m_checkWindow = new CheckWindow(m_findings, &m_window);
        // Choosing an entry in the window makes it current, which in turn refreshes the status
        // label.
        connect(m_checkWindow, &CheckWindow::entryChosen, &m_document, &ProgramDocument::setCurrentEntry);
    }
    m_checkWindow->show();
    m_checkWindow->raise();
    m_checkWindow->activateWindow();
}
