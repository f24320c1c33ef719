/*
 * Builds the trace window: Step, Run and Reset actions with their buttons, a row with the address,
 * counter and step count, the stack and path lists, the condition toggles and the note, all wired
 * to one TraceSession. Every changed signal of the session redraws all of these through showTrace.
 * The window's SatelliteBehaviour stores the depth limit in its settings section. Choosing a row
 * in either list makes that address the document's current entry.
 */
#include "ui/trace/trace_window.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/document/program_document.h"
#include "ui/shell/satellite_window.h"
#include "ui/trace/address_list_model.h"
#include "ui/trace/trace_session.h"
#include "ui/trace/trace_texts.h"
#include "ui/widgets/eliding_label.h"
#include "ui/widgets/interface_text.h"

namespace {

// The spin box and the restored setting are both kept within 1 to this value.
constexpr int kLargestDepthLimit = 255;

QLabel* ValueLabel(QWidget& parent, const char* name, const QString& accessibleName)
{
    auto* label = new QLabel(&parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessibleName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

}  // namespace

// The session is created in the initialiser list, before the body, because createActions,
// createLists and createConditions connect to it.
TraceWindow::TraceWindow(UserPrompts& prompts, QSettings& settings, ProgramDocument& document)
    : m_document(document),
      m_satellite(new SatelliteBehaviour(*this, settings, QStringLiteral("1.0/Trace"), FormStorage::Placement::PositionAndSize)),
      m_session(new TraceSession(prompts, *this, document))
{
    setObjectName(QStringLiteral("TraceWindow"));
    setWindowTitle(Ui("Trace"));

    auto* scope = new QLabel(Ui("The trace follows the sequencer only: the ALU, the flags and the RAM are not computed; a condition is what you set."), this);
    scope->setObjectName(QStringLiteral("TraceScope"));
    scope->setWordWrap(true);

    // createActions must run before the loop below, which reads m_step, m_run and m_reset.
    createActions();
    auto* buttons = new QHBoxLayout;
    for (QAction* action : {m_step, m_run, m_reset}) {
        auto* button = new QToolButton(this);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The accessible name drops the ampersand that marks the mnemonic, so "&Step" becomes
        // "Step".
        button->setAccessibleName(action->text().remove(QLatin1Char('&')));
        buttons->addWidget(button);
    }
    buttons->addStretch();

    m_given = ValueLabel(*this, "TraceGiven", Ui("Given until Reset"));
    m_note = new ElidingLabel(this);
    m_note->setObjectName(QStringLiteral("TraceNote"));
    m_note->setAccessibleName(Ui("What stopped the trace"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scope);
    layout->addLayout(buttons);
    layout->addWidget(createStateRow());
    layout->addWidget(createLists(), 1);
    layout->addWidget(createConditions());
    auto* given = new QHBoxLayout;
    auto* givenCaption = new QLabel(Ui("Given until Reset:"), this);
    givenCaption->setBuddy(m_given);
    given->addWidget(givenCaption);
    given->addWidget(m_given, 1);
    layout->addLayout(given);
    layout->addWidget(m_note);
    resize(520, 460);

    connect(m_session, &TraceSession::changed, this, &TraceWindow::showTrace);
    showTrace();

    m_satellite->setRestoreHandler([this] {
        // A stored value outside the range is clamped, so 300 becomes 255 and 0 becomes 1. Setting
        // the value also reaches the session through valueChanged.
        m_depthLimit->setValue(std::clamp(m_satellite->storage().readInteger(QStringLiteral("DepthLimit"), kDefaultDepthLimit), 1, kLargestDepthLimit));
    });
    m_satellite->setSaveHandler([this] { m_satellite->storage().writeInteger(QStringLiteral("DepthLimit"), m_depthLimit->value()); });
}

TraceWindow::~TraceWindow()
{
    // Saving here, before QWidget's destructor deletes the child widgets, lets the save handler
    // still read the spin box. The behaviour's own destructor then finds the settings already
    // saved.
    m_satellite->saveSettings();
}

void TraceWindow::createActions()
{
    // The action field is a reference to the member pointer, so assigning through item.action sets
    // m_step, m_run or m_reset.
    struct Item {
        QAction*& action;
        const char* name;
        QString text;
        QString hint;
        QKeySequence key;
        void (TraceSession::*slot)();
    };
    const Item items[] = {
        {m_step, "TraceStep", Ui("&Step"), Ui("Take one step of the sequencer"), QKeySequence(Qt::Key_F10), &TraceSession::step},
        {m_run, "TraceRun", Ui("&Run", "trace"), Ui("Run to the next breakpoint, or until the trace stops"), QKeySequence(Qt::Key_F5),
         &TraceSession::run},
        {m_reset, "TraceReset", Ui("R&eset"), Ui("Start the trace again at address 0 and forget the given values"), QKeySequence(),
         &TraceSession::reset},
    };
    for (const Item& item : items) {
        item.action = new QAction(item.text, this);
        item.action->setObjectName(QString::fromLatin1(item.name));
        item.action->setShortcut(item.key);
        item.action->setStatusTip(item.hint);
        // The tool tip adds the shortcut in the platform's notation when there is one; Reset has
        // no key, so it shows only the hint.
        item.action->setToolTip(item.key.isEmpty() ? item.hint : QStringLiteral("%1 (%2)").arg(item.hint, item.key.toString(QKeySequence::NativeText)));
        addAction(item.action);
        // The member pointer calls the slot on m_session. The triggered flag is dropped, since the
        // slots take no arguments.
        connect(item.action, &QAction::triggered, m_session, item.slot);
    }
}

QWidget* TraceWindow::createStateRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each caption label is the buddy of its value. The value's accessible name is the caption
    // without its colon.
    const auto add = [&](const QString& caption, QLabel*& value, const char* name) {
        value = ValueLabel(*row, name, caption);
        auto* label = new QLabel(caption + QLatin1Char(':'), row);
        label->setBuddy(value);
        layout->addWidget(label);
        layout->addWidget(value);
        layout->addSpacing(12);
    };
    add(Ui("Address"), m_address, "TraceAddress");
    add(Ui("CNT/AR"), m_counter, "TraceCounter");
    add(Ui("Steps"), m_steps, "TraceSteps");
    layout->addStretch();
    return row;
}

QWidget* TraceWindow::createLists()
{
    auto* lists = new QWidget(this);
    auto* layout = new QHBoxLayout(lists);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* stackBox = new QGroupBox(Ui("Stack, top first"), lists);
    m_stackModel = new AddressListModel(this);
    m_stack = new QListView(stackBox);
    m_stack->setObjectName(QStringLiteral("TraceStack"));
    m_stack->setAccessibleName(Ui("Stack, top first"));
    m_stack->setModel(m_stackModel);
    m_depthLimit = new QSpinBox(stackBox);
    m_depthLimit->setObjectName(QStringLiteral("TraceDepthLimit"));
    m_depthLimit->setRange(1, kLargestDepthLimit);
    m_depthLimit->setValue(kDefaultDepthLimit);
    m_depthLimit->setAccessibleName(Ui("Stack depth limit"));
    m_depthLimit->setStatusTip(Ui("How many addresses the stack holds: a push beyond them stops the trace"));
    // setValue ran before the connection below, so the session is given the default directly.
    // Later changes reach it through valueChanged.
    m_session->setDepthLimit(kDefaultDepthLimit);
    connect(m_depthLimit, &QSpinBox::valueChanged, m_session, &TraceSession::setDepthLimit);
    auto* limitLabel = new QLabel(Ui("Depth limit:"), stackBox);
    limitLabel->setBuddy(m_depthLimit);
    auto* stackLayout = new QGridLayout(stackBox);
    stackLayout->addWidget(m_stack, 0, 0, 1, 2);
    stackLayout->addWidget(limitLabel, 1, 0);
    stackLayout->addWidget(m_depthLimit, 1, 1);

    auto* pathBox = new QGroupBox(Ui("Path, the last step first"), lists);
    m_pathModel = new AddressListModel(this);
    m_path = new QListView(pathBox);
    m_path->setObjectName(QStringLiteral("TracePath"));
    m_path->setAccessibleName(Ui("Path, the last step first"));
    m_path->setStatusTip(Ui("The addresses the trace stepped from: choose one to make its entry current"));
    m_path->setModel(m_pathModel);
    auto* pathLayout = new QVBoxLayout(pathBox);
    pathLayout->addWidget(m_path);

    // chooseEntriesFrom calls selectionModel(), which exists only after setModel, so these calls
    // must follow the models being set.
    chooseEntriesFrom(*m_stack);
    chooseEntriesFrom(*m_path);
    layout->addWidget(stackBox);
    layout->addWidget(pathBox);
    return lists;
}

QWidget* TraceWindow::createConditions()
{
    auto* box = new QGroupBox(Ui("Conditions"), this);
    auto* layout = new QHBoxLayout(box);
    // There is one toggle per slot of m_conditions, and its index is the JumpCond value passed to
    // ConditionLabel and setCondition.
    for (int jumpCond = 0; jumpCond < static_cast<int>(m_conditions.size()); ++jumpCond) {
        auto* toggle = new QToolButton(box);
        toggle->setObjectName(QStringLiteral("TraceCondition%1").arg(jumpCond));
        toggle->setText(ConditionLabel(jumpCond));
        toggle->setCheckable(true);
        toggle->setAccessibleName(Ui("Condition %1").arg(ConditionLabel(jumpCond)));
        toggle->setStatusTip(Ui("The value of %1 at every conditional jump on it: pressed is 1").arg(ConditionLabel(jumpCond)));
        connect(toggle, &QToolButton::toggled, m_session, [this, jumpCond](bool on) { m_session->setCondition(jumpCond, on); });
        layout->addWidget(toggle);
        m_conditions[static_cast<std::size_t>(jumpCond)] = toggle;
    }
    m_ask = new QCheckBox(Ui("Ask at each conditional jump"), box);
    m_ask->setObjectName(QStringLiteral("TraceAskConditions"));
    m_ask->setStatusTip(Ui("Each conditional jump asks for the value of its condition"));
    connect(m_ask, &QCheckBox::toggled, this, [this](bool ask) {
        m_session->setAskConditions(ask);
        // While asking is on, the toggles are disabled, since each conditional jump then asks for
        // its value.
        for (QToolButton* toggle : m_conditions) toggle->setEnabled(!ask);
    });
    layout->addSpacing(8);
    layout->addWidget(m_ask);
    layout->addStretch();
    return box;
}

void TraceWindow::chooseEntriesFrom(QListView& list)
{
    // An invalid index, such as the one given when the current row is cleared, changes nothing.
    const auto choose = [this](const QModelIndex& index) {
        if (index.isValid()) m_document.setCurrentEntry(index.data(AddressListModel::AddressRole).toInt());
    };
    connect(&list, &QListView::clicked, this, choose);
    connect(&list, &QListView::activated, this, choose);
    // Keyboard movement changes the current row without a click, so this third connection makes
    // the arrow keys choose entries too.
    connect(list.selectionModel(), &QItemSelectionModel::currentRowChanged, this, choose);
}

void TraceWindow::showTrace()
{
    const korvel::Trace& trace = m_session->trace();
    m_address->setText(EntryName(trace.address()));
    m_counter->setText(EntryName(trace.counter()));
    m_steps->setText(QString::number(trace.stepCount()));
    // Reversing the trace's order shows the top of the stack and the last step first, as the group
    // titles say.
    m_stackModel->setAddresses({trace.stack().rbegin(), trace.stack().rend()});
    m_pathModel->setAddresses({trace.path().rbegin(), trace.path().rend()});
    m_given->setText(GivenValues(trace));
    m_note->setText(m_session->note());
    // The description repeats the note, so assistive tools get the full text even when the label
    // elides it.
    m_note->setAccessibleDescription(m_session->note());
}
