#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QFont>
#include <QFutureWatcher>
#include <QObject>

#include "graph/graph_layout.h"
#include "program/program_flow.h"
#include "ui/document/editor_document.h"
#include "ui/flow/flow_picture.h"

class ProgramDocument;

// Keeps a program document's flow laid out. Each change builds the flow again; one that leaves
// it as it was (no jump changed) only asks for a repaint, one that changes it lays it out anew
// on a worker thread, so that the window never waits for Graphviz. While a layout runs, only
// the newest flow waits for its turn: the running one is dropped when it finishes, and the
// ones in between are never laid out.
class FlowLayouter : public QObject {
    Q_OBJECT

public:
    FlowLayouter(const ProgramDocument& document, QFont font, QObject* parent = nullptr);
    ~FlowLayouter() override;

    // The newest flow laid out; empty until the first layout is done.
    [[nodiscard]] const FlowPicture& picture() const { return m_picture; }
    // The flow of the program as it is now.
    [[nodiscard]] const korvel::ProgramFlow& flow() const { return m_flow; }
    // Graphviz takes seconds for a flow of some hundred blocks and minutes for thousands, and a
    // layout cannot be stopped once it runs: a larger flow is not laid out.
    static constexpr std::size_t kMostBlocksLaidOut = 512;
    // Why a flow of that many blocks is not laid out.
    [[nodiscard]] static QString TooLargeToLayOut(std::size_t blocks);
    // The graph as the editor lays it out: its texts in the interface's language, its nodes the
    // size the picture draws them in the font.
    [[nodiscard]] static std::string DotOf(const korvel::Microprogram& program, const korvel::ProgramFlow& flow, const QFont& font);

    [[nodiscard]] bool busy() const { return m_running != nullptr; }
    // How many layouts were started, for the benchmarks and tests.
    [[nodiscard]] int layoutsStarted() const { return m_layoutsStarted; }
    // Why the last layout failed, empty when it did not.
    [[nodiscard]] const QString& failure() const { return m_failure; }

signals:
    // A new picture is ready.
    void laidOut();
    // The program changed, but not its flow: the picture only needs painting again.
    void repaintNeeded();

private:
    struct Job {
        korvel::ProgramFlow flow;
        std::string dot;
    };
    void follow(const Change& change);
    void request();
    void start(Job job);
    void finish();

    const ProgramDocument& m_document;
    QFont m_font;
    korvel::ProgramFlow m_flow;
    FlowPicture m_picture;
    QString m_failure;
    int m_layoutsStarted = 0;
    // The layout running and the flow it is for; the newest flow to lay out after it.
    QFutureWatcher<korvel::GraphLayoutResult>* m_running = nullptr;
    korvel::ProgramFlow m_runningFlow;
    std::optional<Job> m_waiting;
};
