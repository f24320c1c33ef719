#pragma once

#include <QObject>
#include <QPointer>

#include "ui/document/program_findings.h"

class CheckWindow;
class CommandListPanel;
class ProgramDocument;
class ElidingLabel;
class QStatusBar;
class QWidget;

// The checks of the program in the main window: the marks in the command list, the current
// entry's finding in the status line, and the window of all findings that View > Check program
// opens. It owns the findings and the window that lists them.
class ProgramChecks : public QObject {
    Q_OBJECT

public:
    ProgramChecks(QWidget& window, ProgramDocument& document, CommandListPanel& list, QStatusBar& statusBar);
    ~ProgramChecks() override;

    void showCheckWindow();
    [[nodiscard]] const ProgramFindings& findings() const { return m_findings; }

private:
    void showCheckStatus();

    QWidget& m_window;
    ProgramDocument& m_document;
    ProgramFindings m_findings;
    ElidingLabel* m_status;
    QPointer<CheckWindow> m_checkWindow;
};
