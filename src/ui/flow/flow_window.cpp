/*
 * Builds the flow window. A layouter turns the document into a laid-out graph, and a view draws
 * that graph together with the findings. A zoom toolbar drives the view, and a state line below it
 * shows the layouter's progress or failure, or else the block count. The state line is recomputed
 * whenever the layouter finishes and whenever the document changes, reading the layouter's busy
 * flag and failure text afresh each time. Export draws its own picture from the document and
 * findings, not from the view, and remembers the chosen file to seed the next dialog.
 */
#include "ui/flow/flow_window.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/document/breakpoints.h"
#include "ui/document/program_document.h"
#include "ui/flow/flow_export.h"
#include "ui/flow/flow_layouter.h"
#include "ui/flow/flow_view.h"
#include "ui/shell/export_output.h"
#include "ui/shell/satellite_window.h"
#include "ui/shell/user_prompts.h"
#include "ui/widgets/form_font.h"
#include "ui/widgets/interface_text.h"

namespace {

// WidgetWithChildrenShortcut keeps these keys from firing in other windows: they act only while
// focus lies in a widget the action was added to, or in one of its children.
QAction* AddViewAction(QToolBar& bar, const char* objectName, const char* text, const QList<QKeySequence>& keys)
{
    QAction* action = bar.addAction(Ui(text));
    action->setObjectName(QLatin1String(objectName));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return action;
}

}  // namespace

FlowWindow::FlowWindow(UserPrompts& prompts, QSettings& settings, ProgramDocument& document, const ProgramFindings& findings)
    : m_prompts(prompts),
      m_document(document),
      m_findings(findings),
      m_satellite(new SatelliteBehaviour(*this, settings, QStringLiteral("1.0/FlowView"), FormStorage::Placement::PositionAndSize))
{
    setObjectName(QStringLiteral("FlowWindow"));
    setWindowTitle(Ui("Flow"));
    setFont(FormFont(13));

    // The font is set just before, so font() here is already the form font handed to the layouter.
    // The layouter is made before the view because the view takes it by reference.
    m_layouter = new FlowLayouter(document, font(), this);
    m_view = new FlowView(document, findings, *m_layouter, this);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("FlowToolBar"));
    bar->setAccessibleName(Ui("Zoom"));
    // Ctrl+= stands beside the standard zoom-in keys.
    QAction* zoomIn = AddViewAction(*bar, "FlowZoomIn", "Zoom in", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* zoomOut = AddViewAction(*bar, "FlowZoomOut", "Zoom out", {QKeySequence::ZoomOut});
    QAction* fit = AddViewAction(*bar, "FlowFit", "Fit to window", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // Adding the actions to the window too keeps their shortcuts live wherever focus is in the
    // window, such as in the view, and not only on the bar.
    addActions({zoomIn, zoomOut, fit});
    // F9 on a block sets or takes away the trace's breakpoint at its first entry.
    connect(m_view, &FlowView::breakpointToggleRequested, &document.breakpoints(), &Breakpoints::toggle);
    connect(zoomIn, &QAction::triggered, m_view, &FlowView::zoomIn);
    connect(zoomOut, &QAction::triggered, m_view, &FlowView::zoomOut);
    connect(fit, &QAction::triggered, m_view, &FlowView::fitToWindow);

    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("FlowState"));
    connect(m_layouter, &FlowLayouter::laidOut, this, &FlowWindow::showState);
    connect(&document, &EditorDocument::changed, this, &FlowWindow::showState);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_state);
    setFocusProxy(m_view);
    resize(520, 640);
    // Fills the line at once, so it is not empty before the first laidOut or changed signal.
    showState();
}

FlowWindow::~FlowWindow()
{
    // Runs in the destructor body, before QWidget deletes the child widgets.
    m_satellite->saveSettings();
}

void FlowWindow::showState()
{
    QString state;
    // Busy is checked first, so a failure text left over from an earlier layout is not shown while
    // a new layout runs.
    if (m_layouter->busy()) {
        state = Ui("Laying out the flow...");
    } else if (!m_layouter->failure().isEmpty()) {
        state = Ui("The flow could not be laid out: %1").arg(m_layouter->failure().trimmed());
    } else {
        state = Ui("Blocks: %1").arg(m_view->blockCount());
    }
    m_state->setText(state);
}

void FlowWindow::exportFlow()
{
    // The dialog opens in the last export's folder, or in the program file's folder before any
    // export, and offers the last export name again, with svg as the default suffix.
    FileDialogRequest request{Ui("Export flow"), Ui("SVG pictures (*.svg);;PNG pictures (*.png)"), QStringLiteral("svg"),
                              m_exportFileName.isEmpty() ? QFileInfo(m_document.fileName()).absolutePath() : QFileInfo(m_exportFileName).absolutePath(),
                              m_exportFileName, true};
    // The program's own files are gathered once and used twice: the dialog refuses them as
    // targets, and WriteExport gets the same list.
    const std::vector<std::filesystem::path> inputs = ProgramFiles(m_document.fileName());
    request.refusal = RefuseInputs(inputs);
    const std::optional<QString> path = m_prompts.chooseFileToSave(this, request);
    // Cancelling leaves the remembered export name as it was.
    if (!path) return;
    m_exportFileName = *path;
    // The format follows the chosen path's extension, and the picture is made from the document
    // and findings with the window font, without the view's zoom.
    const FlowFile file = MakeFlowFile(m_document, m_findings, font(), FlowFileFormatOf(*path));
    // With no bytes, nothing is written and the failure text goes to the user.
    if (!file.bytes) {
        m_prompts.showMessage(this, Ui("The flow could not be drawn."), file.failure);
        return;
    }
    (void)WriteExport(m_prompts, this, *path, *file.bytes, inputs);
}
