#include "ui/main/check_status.h"

#include <QScreen>
#include <QStatusBar>

#include "ui/document/program_document.h"
#include "ui/main/check_window.h"
#include "ui/main/command_list_panel.h"
#include "ui/shell/form_storage.h"
#include "ui/shell/status_line.h"
#include "ui/widgets/eliding_label.h"
#include "ui/widgets/interface_text.h"

ProgramChecks::ProgramChecks(QWidget& window, ProgramDocument& document, CommandListPanel& list, QStatusBar& statusBar)
    : QObject(&window), m_window(window), m_document(document), m_findings(document)
{
    list.showFindings(m_findings);
    // A widget of the status line gives way to the hints while they are shown.
    m_status = new ElidingLabel(&statusBar);
    m_status->setObjectName(QStringLiteral("CheckStatus"));
    m_status->setAccessibleName(Ui("Замечания к команде"));
    m_status->setMessageMargin(kStatusMessageMargin);
    statusBar.addWidget(m_status, 1);
    // The current entry's findings differ only when the list does, or the entry is another.
    connect(&m_findings, &ProgramFindings::listChanged, this, &ProgramChecks::showCheckStatus);
    connect(&document, &ProgramDocument::currentEntryChanged, this, &ProgramChecks::showCheckStatus);
    showCheckStatus();
}

ProgramChecks::~ProgramChecks()
{
    // The window lists the findings, so it goes before them.
    delete m_checkWindow;
}

void ProgramChecks::showCheckStatus()
{
    const auto findings = m_findings.of(m_document.currentEntry());
    m_status->setText(FindingsStatusText(findings), MoreFindingsText(findings));
}

void ProgramChecks::showCheckWindow()
{
    if (m_checkWindow == nullptr) {
        m_checkWindow = new CheckWindow(m_findings, &m_window);
        connect(m_checkWindow, &CheckWindow::entryChosen, &m_document, &ProgramDocument::setCurrentEntry);
        // First shown beside the main window on its screen; later where the user left it.
        const QSize frame = m_checkWindow->size() + (m_window.frameGeometry().size() - m_window.size());
        m_checkWindow->move(PlaceBeside(m_window.frameGeometry(), frame, m_window.screen()->availableGeometry()));
    }
    m_checkWindow->show();
    m_checkWindow->raise();
    m_checkWindow->activateWindow();
}
