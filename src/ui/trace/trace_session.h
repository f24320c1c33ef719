#pragma once

#include <QObject>
#include <QString>

#include "program/sequencer_trace.h"

class ProgramDocument;
class QWidget;
class UserPrompts;

// A trace through the document's program, as the trace window drives it: each step reads the
// words anew, so the program may be edited while it is traced; the trace's address is made the
// document's current entry after each step and run. What a step needs to be told, it asks
// through the prompts, over the window. A run goes on in slices, the events handled between
// them, until a breakpoint, a stop, or kMostRunSteps.
class TraceSession : public QObject {
    Q_OBJECT

public:
    static constexpr int kMostRunSteps = 100000;

    TraceSession(UserPrompts& prompts, QWidget& window, ProgramDocument& document);

    [[nodiscard]] const korvel::Trace& trace() const { return m_trace; }
    [[nodiscard]] const korvel::TraceConditions& conditions() const { return m_conditions; }
    void setCondition(int jumpCond, bool value);
    void setAskConditions(bool ask);
    void setDepthLimit(int limit);

    [[nodiscard]] bool isRunning() const { return m_running; }
    // What ended the last step or run, or what the trace stands on; empty when nothing did.
    [[nodiscard]] const QString& note() const { return m_note; }

    // Each ends a run that is going on.
    void step();
    void run();
    void reset();

signals:
    // The address, the stack, Сч/РгА, the path, the given values or the note changed.
    void changed();

private:
    // Asks what the outcome asks for and gives it to the trace; false when the user cancelled.
    bool answer(const korvel::TraceOutcome& outcome);
    void runSlice();
    [[nodiscard]] QString noteOf(const korvel::TraceOutcome& outcome) const;
    // Ends a step or a run with the note: the trace's address becomes the current entry.
    void finish(const QString& note);
    void followProgram();

    UserPrompts& m_prompts;
    QWidget& m_window;
    ProgramDocument& m_document;
    korvel::Trace m_trace;
    korvel::TraceConditions m_conditions;
    QString m_note;
    bool m_running = false;
    int m_runSteps = 0;
    int m_runId = 0;  // a slice of a run that was ended since does nothing
};
