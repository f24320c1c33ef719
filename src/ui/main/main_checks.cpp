#include <QLabel>
#include <QStatusBar>

#include "ui/document/program_findings.h"
#include "ui/main/check_window.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/main_window.h"

// The checks of the program: the marks in the command list, the current entry's finding in
// the status line, and the list of all findings that View > Check program opens.
void MainWindow::createChecks()
{
    // After the list, so that the list has taken in each change before the findings follow it.
    m_findings = new ProgramFindings(m_document, this);
    m_listPanel->showFindings(*m_findings);

    // A widget of the status line gives way to the hints while they are shown.
    m_checkStatus = new QLabel(m_statusBar);
    m_checkStatus->setObjectName(QStringLiteral("CheckStatus"));
    m_checkStatus->setAccessibleName(QStringLiteral("Замечания к команде"));
    m_statusBar->addWidget(m_checkStatus, 1);
    connect(m_findings, &ProgramFindings::changed, this, &MainWindow::showCheckStatus);
    showCheckStatus();
}

void MainWindow::showCheckStatus()
{
    if (m_checkStatus != nullptr) m_checkStatus->setText(FindingsStatusText(m_findings->of(m_listPanel->currentIndex())));
}

void MainWindow::showCheckWindow()
{
    if (m_checkWindow == nullptr) {
        m_checkWindow = new CheckWindow(*m_findings, this);
        connect(m_checkWindow, &CheckWindow::entryChosen, m_listPanel, &CommandListPanel::makeCurrent);
    }
    m_checkWindow->show();
    m_checkWindow->raise();
    m_checkWindow->activateWindow();
}
