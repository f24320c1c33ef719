/*
 * Drives the sequencer trace for the trace window. Steps and runs read the document's current
 * program, ask the trace's questions through the prompts, and end in finish, which sets the note
 * and the document's current entry. A run is a chain of slices queued on the event loop, each
 * carrying the m_runId value from when it was queued. A step, a reset, a cancelled question or a
 * new run changes the id, so an older pending slice does nothing. A document change either resets
 * the trace or only rechecks its address.
 */
#include "ui/trace/trace_session.h"

#include <algorithm>

#include <QTimer>

#include "ui/document/program_document.h"
#include "ui/shell/user_prompts.h"
#include "ui/trace/trace_texts.h"
#include "ui/widgets/interface_text.h"

namespace {

// A slice of a run takes a few milliseconds at most, so the window answers between slices.
constexpr int kRunSlice = 2000;

using korvel::TraceOutcome;

}  // namespace

TraceSession::TraceSession(UserPrompts& prompts, QWidget& window, ProgramDocument& document)
    : QObject(&window), m_prompts(prompts), m_window(window), m_document(document)
{
    connect(&document, &EditorDocument::changed, this, [this](const Change& change) {
        // Another program altogether starts a new trace; an edit leaves the trace where it is.
        if (change.reset) {
            reset();
        } else {
            followProgram();
        }
    });
}

void TraceSession::setCondition(int jumpCond, bool value)
{
    m_conditions.set(static_cast<std::uint8_t>(jumpCond), value);
}

void TraceSession::setAskConditions(bool ask)
{
    m_conditions.ask = ask;
}

void TraceSession::setDepthLimit(int limit)
{
    m_trace.setDepthLimit(limit);
    emit changed();
}

void TraceSession::step()
{
    // Changing the id orphans any queued slice, which is how a step ends a run in progress.
    ++m_runId;
    m_running = false;
    TraceOutcome outcome = m_trace.step(m_document.program(), m_conditions);
    // One step may ask several questions in turn; each answer goes to the trace, and the same step
    // is tried again.
    while (outcome.kind == TraceOutcome::Kind::Asks) {
        if (!answer(outcome)) return;
        outcome = m_trace.step(m_document.program(), m_conditions);
    }
    finish(noteOf(outcome));
}

void TraceSession::run()
{
    m_running = true;
    m_runSteps = 0;
    m_note = Ui("Running…");
    emit changed();
    const int id = ++m_runId;
    // The first slice is queued rather than called, so the event loop can update the window with
    // the running note before the work starts.
    QTimer::singleShot(0, this, [this, id] {
        if (id == m_runId) runSlice();
    });
}

void TraceSession::runSlice()
{
    const Breakpoints& breakpoints = m_document.breakpoints();
    const auto atBreakpoint = [&breakpoints](int address) { return breakpoints.contains(address); };
    const TraceOutcome outcome =
        m_trace.run(m_document.program(), m_conditions, atBreakpoint, std::min(kRunSlice, kMostRunSteps - m_runSteps));
    m_runSteps += outcome.steps;
    // A question keeps the run going once it is answered. A plain Stepped means the slice used its
    // budget, and the run continues only while the total is below the cap.
    const bool goesOn = outcome.kind == TraceOutcome::Kind::Asks || (outcome.kind == TraceOutcome::Kind::Stepped && m_runSteps < kMostRunSteps);
    if (!goesOn) {
        m_running = false;
        // Stepped here can only mean the cap was reached, so the note says Run may be used to
        // continue.
        finish(outcome.kind == TraceOutcome::Kind::Stepped
                   ? Ui("Ran %1 steps without coming to a breakpoint: Run goes on from here").arg(kMostRunSteps)
                   : noteOf(outcome));
        return;
    }
    if (outcome.kind == TraceOutcome::Kind::Asks && !answer(outcome)) return;
    emit changed();
    const int id = m_runId;
    QTimer::singleShot(0, this, [this, id] {
        if (id == m_runId) runSlice();
    });
}

bool TraceSession::answer(const TraceOutcome& outcome)
{
    const int address = m_trace.address();
    const korvel::CommandFields fields = korvel::DecodeCommand(m_document.entry(address).word);
    std::optional<int> given;
    switch (outcome.question) {
    case korvel::TraceQuestion::Condition:
        given = m_prompts.askChoice(&m_window, ConditionQuestion(address, outcome.jumpCond, fields.CondInvert),
                                    {QStringLiteral("0"), QStringLiteral("1")});
        if (given) m_trace.answerCondition(*given == 1);
        break;
    case korvel::TraceQuestion::OpcodeStart:
        given = m_prompts.askNumber(&m_window, OpcodeStartQuestion(address), 0, 0xFF);
        if (given) m_trace.giveOpcodeStart(static_cast<std::uint8_t>(*given));
        break;
    case korvel::TraceQuestion::AddressBits:
        given = m_prompts.askNumber(&m_window, AddressBitsQuestion(address, outcome.bits), 0, korvel::LargestAddressBits(outcome.bits));
        if (given) m_trace.giveAddressBits(outcome.bits, *given);
        break;
    }
    if (!given) {
        // A cancelled answer also ends any run, and changing the id keeps a queued slice from
        // continuing.
        ++m_runId;
        m_running = false;
        finish(Ui("The step was not taken: the question was cancelled"));
    }
    return given.has_value();
}

QString TraceSession::noteOf(const TraceOutcome& outcome) const
{
    switch (outcome.kind) {
    case TraceOutcome::Kind::Stopped: return StopNote(outcome, m_trace.address(), m_trace.depthLimit(), m_document.size());
    case TraceOutcome::Kind::Breakpoint: return Ui("Stopped at the breakpoint at %1").arg(EntryName(m_trace.address()));
    case TraceOutcome::Kind::Stepped:
    case TraceOutcome::Kind::Asks: break;
    }
    // Stepped and Asks give an empty note, so a step that simply moved clears the previous note
    // through finish.
    return {};
}

void TraceSession::finish(const QString& note)
{
    m_note = note;
    m_document.setCurrentEntry(m_trace.address());
    emit changed();
}

void TraceSession::reset()
{
    ++m_runId;
    m_running = false;
    m_trace.reset();
    m_note.clear();
    if (m_document.contains(0)) m_document.setCurrentEntry(0);
    followProgram();
    emit changed();
}

void TraceSession::followProgram()
{
    // A program made shorter than the trace's address leaves the trace nowhere to go.
    if (m_trace.address() < m_document.size()) return;
    TraceOutcome outside;
    outside.kind = TraceOutcome::Kind::Stopped;
    outside.stop = korvel::TraceStop::OutsideProgram;
    m_note = noteOf(outside);
    emit changed();
}
