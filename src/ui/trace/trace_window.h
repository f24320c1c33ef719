#pragma once

#include <array>

#include <QWidget>

class AddressListModel;
class ProgramDocument;
class QAction;
class QCheckBox;
class QLabel;
class QListView;
class QSettings;
class QSpinBox;
class QToolButton;
class SatelliteBehaviour;
class TraceSession;
class UserPrompts;

// The sequencer trace, beside the main window: Step (F10), Run to the next breakpoint (F5) and
// Reset; the trace's address, which is the document's current entry after each step, its stack
// with the depth limit, Сч/РгА and the path so far, whose rows make their entry current; and the
// inputs the words do not give, the eight conditions as toggles or asked at each conditional
// jump. The stack's depth limit is kept in the settings.
class TraceWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDefaultDepthLimit = 16;

    TraceWindow(UserPrompts& prompts, QSettings& settings, ProgramDocument& document);
    ~TraceWindow() override;

    [[nodiscard]] SatelliteBehaviour& satellite() const { return *m_satellite; }
    [[nodiscard]] TraceSession& session() const { return *m_session; }

private:
    void createActions();
    QWidget* createStateRow();
    QWidget* createLists();
    QWidget* createConditions();
    void showTrace();
    // The path's and the stack's rows make their entry current, by click, key or accessibility.
    void chooseEntriesFrom(QListView& list);

    ProgramDocument& m_document;
    SatelliteBehaviour* m_satellite;
    TraceSession* m_session;
    QAction* m_step = nullptr;
    QAction* m_run = nullptr;
    QAction* m_reset = nullptr;
    QLabel* m_address = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_steps = nullptr;
    AddressListModel* m_stackModel = nullptr;
    AddressListModel* m_pathModel = nullptr;
    QListView* m_stack = nullptr;
    QListView* m_path = nullptr;
    QSpinBox* m_depthLimit = nullptr;
    std::array<QToolButton*, 8> m_conditions{};
    QCheckBox* m_ask = nullptr;
    QLabel* m_given = nullptr;
    QLabel* m_note = nullptr;
};
