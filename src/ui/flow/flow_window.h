#pragma once

#include <QWidget>

class FlowLayouter;
class FlowView;
class ProgramDocument;
class ProgramFindings;
class QLabel;
class QSettings;
class SatelliteBehaviour;
class UserPrompts;

// The flow view: the program's blocks and where each goes, laid out by Graphviz and drawn by
// Korvel, always the current program. Zoom in, zoom out and fit stand above the graph; a line
// below says what the graph waits for or why it could not be laid out.
class FlowWindow : public QWidget {
    Q_OBJECT

public:
    FlowWindow(UserPrompts& prompts, QSettings& settings, ProgramDocument& document, const ProgramFindings& findings);
    ~FlowWindow() override;

    [[nodiscard]] SatelliteBehaviour& satellite() const { return *m_satellite; }
    [[nodiscard]] FlowView& view() const { return *m_view; }
    [[nodiscard]] FlowLayouter& layouter() const { return *m_layouter; }

    // File > Export flow...: asks where, then writes SVG or PNG by the name's extension, all
    // or nothing, never over the program's own files.
    void exportFlow();

private:
    void showState();

    UserPrompts& m_prompts;
    ProgramDocument& m_document;
    const ProgramFindings& m_findings;
    SatelliteBehaviour* m_satellite;
    FlowLayouter* m_layouter;
    FlowView* m_view;
    QLabel* m_state;
    QString m_exportFileName;
};
