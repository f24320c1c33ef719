/*
 * Keeps the document's flow laid out by Graphviz without blocking the window. Each document change
 * rebuilds the flow in follow: an equal flow only asks for a repaint, while a new one goes to
 * request. request either refuses the flow as too large or builds its DOT text and hands it to
 * start. start runs LayOutGraph on a worker that sees only its copy of that text. finish runs back
 * on this object's thread and either starts the one waiting job or turns the result into a picture
 * or a failure.
 */
#include "ui/flow/flow_layouter.h"

#include <QtConcurrent/QtConcurrentRun>

#include "ui/bridge/interface_messages.h"
#include "ui/document/program_document.h"
#include "ui/widgets/interface_text.h"

FlowLayouter::FlowLayouter(const ProgramDocument& document, QFont font, QObject* parent)
    : QObject(parent), m_document(document), m_font(std::move(font))
{
    connect(&document, &EditorDocument::changed, this, &FlowLayouter::follow);
    m_flow = korvel::BuildProgramFlow(document.program());
    // The first layout is asked for at once, so a picture comes without waiting for an edit.
    request();
}

FlowLayouter::~FlowLayouter()
{
    // The worker holds only its own copy of the text: waiting keeps Graphviz's lock from
    // outliving the application.
    if (m_running != nullptr) m_running->waitForFinished();
}

void FlowLayouter::follow(const Change& /*change*/)
{
    korvel::ProgramFlow flow = korvel::BuildProgramFlow(m_document.program());
    // The picture reads its texts from the program when it paints, so an equal flow needs only a
    // repaint.
    if (flow == m_flow) {
        emit repaintNeeded();
        return;
    }
    m_flow = std::move(flow);
    request();
}

QString FlowLayouter::TooLargeToLayOut(std::size_t blocks)
{
    return Ui("it has %1 blocks, more than the %2 that are laid out in good time; korvel-tool flow writes its graph for Graphviz")
        .arg(blocks)
        .arg(kMostBlocksLaidOut);
}

std::string FlowLayouter::DotOf(const korvel::Microprogram& program, const korvel::ProgramFlow& flow, const QFont& font)
{
    korvel::FlowDotOptions options;
    options.translate = InterfacePhrase;
    FlowPicture::SetNodeSizes(options, font, flow);
    return korvel::WriteFlowDot(program, flow, options);
}

void FlowLayouter::request()
{
    // The reason is reported through laidOut as if a layout had ended. A layout still running
    // later reaches finish, which drops it because its flow is no longer m_flow.
    if (m_flow.blocks.size() > kMostBlocksLaidOut) {
        m_waiting.reset();
        m_picture = FlowPicture();
        m_failure = TooLargeToLayOut(m_flow.blocks.size());
        emit laidOut();
        return;
    }
    // The DOT text is built here, with the font's node sizes, so the worker needs nothing else
    // from this object.
    Job job{m_flow, DotOf(m_document.program(), m_flow, m_font)};
    // Only one layout runs at a time. A newer job replaces any waiting one, so the flows in
    // between are never laid out.
    if (m_running != nullptr) {
        m_waiting = std::move(job);
    } else {
        start(std::move(job));
    }
}

void FlowLayouter::start(Job job)
{
    ++m_layoutsStarted;
    m_runningFlow = std::move(job.flow);
    // The watcher is a child of this object and is freed with deleteLater in finish.
    m_running = new QFutureWatcher<korvel::GraphLayoutResult>(this);
    connect(m_running, &QFutureWatcherBase::finished, this, &FlowLayouter::finish);
    m_running->setFuture(QtConcurrent::run([dot = std::move(job.dot)] { return korvel::LayOutGraph(dot); }));
}

void FlowLayouter::finish()
{
    const korvel::GraphLayoutResult result = m_running->result();
    m_running->deleteLater();
    m_running = nullptr;
    // A newer flow makes this layout old news.
    if (m_waiting) {
        // The finished result is thrown away whenever a job waits.
        start(*std::exchange(m_waiting, std::nullopt));
        return;
    }
    if (m_runningFlow != m_flow) return;  // the flow grew too large to lay out meanwhile
    if (result.layout) {
        m_picture = FlowPicture(std::move(m_runningFlow), *result.layout, m_font);
        m_failure.clear();
    } else {
        // On failure the previous picture stays and only the reason changes.
        m_failure = QString::fromStdString(result.error);
    }
    emit laidOut();
}
