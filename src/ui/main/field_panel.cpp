#include "ui/main/field_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegion>

#include "model/field_texts.h"
#include "ui/main/field_controls.h"
#include "ui/widgets/combo_panel.h"
#include "ui/widgets/constant_combo_box.h"
#include "ui/widgets/number_edit.h"
#include "ui/widgets/speed_button.h"
#include "ui/widgets/trigger_button.h"

namespace {

using korvel::CommandFields;

std::uint8_t Index(const QComboBox* list)
{
    return static_cast<std::uint8_t>(std::max(0, list->currentIndex()));
}

template <typename Binding>
Binding List(QComboBox* list, std::uint8_t CommandFields::*field)
{
    return {list, [list, field](const CommandFields& f) { list->setCurrentIndex(f.*field); },
            [list, field](CommandFields& f) { f.*field = Index(list); }};
}

template <typename Binding>
Binding Toggle(QAbstractButton* button, bool CommandFields::*field)
{
    return {button, [button, field](const CommandFields& f) { button->setChecked(f.*field); },
            [button, field](CommandFields& f) { f.*field = button->isChecked(); }};
}

template <typename Binding>
Binding Trigger(TriggerButton* button, korvel::TriggerState CommandFields::*field)
{
    return {button, [button, field](const CommandFields& f) { button->setState(f.*field); },
            [button, field](CommandFields& f) { f.*field = button->state(); }};
}

// A radio group whose buttons stand for the field's values in order.
template <typename Binding>
Binding Choice(QButtonGroup* group, std::uint8_t CommandFields::*field)
{
    return {group, [group, field](const CommandFields& f) { group->buttons().at(f.*field)->setChecked(true); },
            [group, field](CommandFields& f) {
                const QList<QAbstractButton*> buttons = group->buttons();
                for (int i = 0; i < buttons.size(); ++i) {
                    if (buttons[i]->isChecked()) f.*field = static_cast<std::uint8_t>(i);
                }
            }};
}

// The two address sources of a channel: the register РОН/СА, or the word.
template <typename Binding>
Binding Source(QButtonGroup* group, bool CommandFields::*fromWord)
{
    return {group, [group, fromWord](const CommandFields& f) { group->buttons().at(f.*fromWord ? 1 : 0)->setChecked(true); },
            [group, fromWord](CommandFields& f) { f.*fromWord = group->buttons().at(1)->isChecked(); }};
}

}  // namespace

FieldPanel::FieldPanel(QWidget& content) : QWidget(&content), m_controls(std::make_unique<FieldControls>(*this))
{
    setObjectName(QStringLiteral("FieldPanel"));
    setGeometry(content.rect());
    // The panel lies over the whole form, but only its controls take the pointer; elsewhere
    // it reaches what lies beneath.
    QRegion controls;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) controls += child->geometry();
    setMask(controls);
    bindFields();
    connectControls();
}

FieldPanel::~FieldPanel() = default;

void FieldPanel::bindFields()
{
    const FieldControls& c = *m_controls;
    // The initial-conditions button comes first: the address lists' texts follow it.
    m_bindings = {
        Toggle<Binding>(c.SpeedButton39, &CommandFields::InitCond),
        List<Binding>(c.ComboBox2, &CommandFields::RegAddrB),
        List<Binding>(c.ComboBox1, &CommandFields::RegAddrA),
        Source<Binding>(c.AddressBGroup, &CommandFields::AddrBFromWord),
        Source<Binding>(c.AddressAGroup, &CommandFields::AddrAFromWord),
        Toggle<Binding>(c.SpeedButton23, &CommandFields::RegWriteLow),
        Toggle<Binding>(c.SpeedButton24, &CommandFields::RegWriteHigh),
        Toggle<Binding>(c.SpeedButton38, &CommandFields::SEnable),
        Choice<Binding>(c.RSourceGroup, &CommandFields::RSource),
        Toggle<Binding>(c.SpeedButton37, &CommandFields::SignExtend),
        List<Binding>(c.ComboBox4, &CommandFields::AluFunc),
        List<Binding>(c.ComboBox5, &CommandFields::Shifter),
        List<Binding>(c.ComboBox6, &CommandFields::CarryInSel),
        // The bit shifted in shows in two lists, one named for each direction.
        {c.ComboBox7,
         [&c](const CommandFields& f) {
             c.ComboBox7->setCurrentIndex(f.ShiftIn);
             c.ComboBox13->setCurrentIndex(f.ShiftIn);
         },
         [&c](CommandFields& f) { f.ShiftIn = Index(c.ComboBox7); }},
        List<Binding>(c.ComboBox8, &CommandFields::CarryFlagSel),
        List<Binding>(c.ComboBox9, &CommandFields::NvzSource),
        Trigger<Binding>(c.SpeedButton28, &CommandFields::Trig4),
        Trigger<Binding>(c.SpeedButton27, &CommandFields::Trig3),
        Trigger<Binding>(c.SpeedButton26, &CommandFields::Trig2),
        Trigger<Binding>(c.SpeedButton25, &CommandFields::Trig1),
        // The constant byte is the low eight bits of the typed number, in range or not.
        {c.RxCalcEdit1,
         [&c](const CommandFields& f) {
             c.RxCalcEdit1->setValue(f.Constant);
             c.ComboBox14->setCurrentIndex(f.Constant);
         },
         [&c](CommandFields& f) { f.Constant = static_cast<std::uint8_t>(c.RxCalcEdit1->number() & 0xFF); }},
        // The status line shows the whole description of the chosen jump type.
        {c.ComboBox10,
         [&c](const CommandFields& f) {
             c.ComboBox10->setCurrentIndex(f.JumpType);
             c.ComboBox10->setStatusTip(c.ComboBox10->currentText());
             c.ComboBox10->setAccessibleDescription(c.ComboBox10->currentText());
         },
         [&c](CommandFields& f) { f.JumpType = Index(c.ComboBox10); }},
        Toggle<Binding>(c.SpeedButton35, &CommandFields::ModOpcode),
        Toggle<Binding>(c.SpeedButton36, &CommandFields::ModCounter),
        Toggle<Binding>(c.SpeedButton34, &CommandFields::ModPrefix),
        List<Binding>(c.ComboBox11, &CommandFields::RamOp),
        Toggle<Binding>(c.SpeedButton17, &CommandFields::RamStart),
        Toggle<Binding>(c.SpeedButton18, &CommandFields::RamEnd),
        Toggle<Binding>(c.SpeedButton22, &CommandFields::Trig2FromAddr),
        Toggle<Binding>(c.SpeedButton21, &CommandFields::OpcodeWrite),
        // A word with load and hold both set has no mode: the group keeps the one it showed.
        {c.CounterGroup,
         [&c](const CommandFields& f) {
             switch (korvel::GetCounterMode(f)) {
             case korvel::CounterMode::Decrement: c.SpeedButton1->setChecked(true); break;
             case korvel::CounterMode::Increment: c.SpeedButton2->setChecked(true); break;
             case korvel::CounterMode::Hold: c.SpeedButton7->setChecked(true); break;
             case korvel::CounterMode::Load: c.SpeedButton8->setChecked(true); break;
             case korvel::CounterMode::NoMode: break;
             }
         },
         [&c](CommandFields& f) {
             f.CounterLoad = c.SpeedButton8->isChecked();
             f.CounterHold = c.SpeedButton7->isChecked();
             f.CounterUp = c.SpeedButton2->isChecked();
         }},
        Toggle<Binding>(c.SpeedButton19, &CommandFields::RamDataWrite),
        Toggle<Binding>(c.SpeedButton20, &CommandFields::RamAddrWrite),
        Toggle<Binding>(c.SpeedButton11, &CommandFields::FlagN),
        Toggle<Binding>(c.SpeedButton9, &CommandFields::FlagZ),
        Toggle<Binding>(c.SpeedButton12, &CommandFields::FlagV),
        Toggle<Binding>(c.SpeedButton10, &CommandFields::FlagC),
        Toggle<Binding>(c.SpeedButton33, &CommandFields::CondInvert),
        List<Binding>(c.ComboBox12, &CommandFields::JumpCond),
    };
}

void FieldPanel::connectControls()
{
    FieldControls& c = *m_controls;
    for (QComboBox* list : {c.ComboBox1, c.ComboBox2, c.ComboBox4, c.ComboBox5, c.ComboBox6, c.ComboBox7, c.ComboBox8,
                            c.ComboBox9, c.ComboBox10, c.ComboBox11, c.ComboBox12, c.ComboBox13,
                            static_cast<QComboBox*>(c.ComboBox14)}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { controlEdited(list); });
    }
    for (QAbstractButton* button : findChildren<SpeedButton*>()) {
        connect(button, &QAbstractButton::clicked, this, [this, button] { controlEdited(button); });
    }
    for (TriggerButton* button : {c.SpeedButton25, c.SpeedButton26, c.SpeedButton27, c.SpeedButton28}) {
        connect(button, &TriggerButton::clicked, this, [this, button] {
            button->advanceState();
            controlEdited(button);
        });
    }
    connect(c.RxCalcEdit1, &QLineEdit::textChanged, this, [this] { controlEdited(m_controls->RxCalcEdit1); });
    connect(c.MaskEdit1, &QLineEdit::textEdited, this, &FieldPanel::hexEdited);
    c.MaskEdit1->installEventFilter(this);
    connect(c.Panel2, &ComboPanel::clicked, c.ComboBox1, &QComboBox::showPopup);
    connect(c.Panel3, &ComboPanel::clicked, c.ComboBox2, &QComboBox::showPopup);
    connect(c.ComboBox1, &QComboBox::currentIndexChanged, c.Panel2, &ComboPanel::refresh);
    connect(c.ComboBox2, &QComboBox::currentIndexChanged, c.Panel3, &ComboPanel::refresh);
}

void FieldPanel::refreshAddressTexts()
{
    // The lists show register numbers, which follow the initial-conditions button.
    FieldControls& c = *m_controls;
    const bool initCond = c.SpeedButton39->isChecked();
    for (QComboBox* list : {c.ComboBox1, c.ComboBox2}) {
        for (int i = 0; i < list->count(); ++i) {
            list->setItemText(i, QString::fromStdString(korvel::texts::RegisterNumberText(static_cast<std::uint8_t>(i), initCond)));
        }
    }
    c.Panel2->refresh();
    c.Panel3->refresh();
}

void FieldPanel::setWord(const korvel::CommandWord& word)
{
    FieldControls& c = *m_controls;
    {
        const QSignalBlocker block(c.MaskEdit1);
        const QString hex = QString::fromStdString(korvel::FormatCommandHex(word));
        if (c.MaskEdit1->displayText() != hex) c.MaskEdit1->setText(hex);
    }
    showFields(word);
}

void FieldPanel::showFields(const korvel::CommandWord& word)
{
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* control : findChildren<QObject*>()) blockers.push_back(std::make_unique<QSignalBlocker>(control));
    const korvel::CommandFields fields = korvel::DecodeCommand(word);
    for (const Binding& binding : m_bindings) binding.show(fields);
    refreshAddressTexts();
}

korvel::CommandFields FieldPanel::collectFields() const
{
    korvel::CommandFields fields;
    for (const Binding& binding : m_bindings) binding.collect(fields);
    return fields;
}

korvel::CommandWord FieldPanel::word() const
{
    return korvel::EncodeCommand(collectFields());
}

void FieldPanel::controlEdited(QObject* sender)
{
    FieldControls& c = *m_controls;
    korvel::CommandFields fields = collectFields();
    // Choosing the register as address source points the channel at register 8.
    if (sender == c.SpeedButton3) korvel::ChooseAddressSource(fields, korvel::AddressChannel::A, false);
    if (sender == c.SpeedButton5) korvel::ChooseAddressSource(fields, korvel::AddressChannel::B, false);
    if (sender == c.ComboBox13) fields.ShiftIn = Index(c.ComboBox13);
    if (sender == c.ComboBox14) fields.Constant = Index(c.ComboBox14);

    const bool typedConstant = sender == c.RxCalcEdit1;
    const long long typed = c.RxCalcEdit1->number();
    report(fields, typedConstant);
    if (typedConstant) {
        // The number being typed stays as typed.
        const QSignalBlocker block(c.RxCalcEdit1);
        c.RxCalcEdit1->showTypedNumber(typed);
    }
}

void FieldPanel::hexEdited()
{
    FieldControls& c = *m_controls;
    const QString typed = c.MaskEdit1->displayText();
    const int caret = c.MaskEdit1->cursorPosition();
    // The typed word goes through the controls, so that what is stored is what they show. An
    // empty place reads as 0.
    QString digits = typed;
    digits.replace(QLatin1Char(' '), QLatin1Char('0'));
    showFields(korvel::ParseCommandHex(digits.toStdString()));
    report(collectFields(), true);
    // The field keeps what the user typed until the user leaves it or presses Enter: a digit
    // that makes a word the panel cannot hold must not change the next one typed.
    if (c.MaskEdit1->displayText() != typed) {
        const QSignalBlocker block(c.MaskEdit1);
        c.MaskEdit1->setText(typed);
        c.MaskEdit1->setCursorPosition(caret);
    }
}

void FieldPanel::showStoredHex()
{
    FieldControls& c = *m_controls;
    const QString stored = QString::fromStdString(korvel::FormatCommandHex(word()));
    if (c.MaskEdit1->displayText() == stored) return;
    const QSignalBlocker block(c.MaskEdit1);
    c.MaskEdit1->setText(stored);
}

bool FieldPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (watched == m_controls->MaskEdit1 && (event->type() == QEvent::FocusOut || enter)) showStoredHex();
    return QWidget::eventFilter(watched, event);
}

void FieldPanel::report(const korvel::CommandFields& fields, bool typing)
{
    const korvel::CommandWord word = korvel::EncodeCommand(fields);
    showFields(word);
    emit wordEdited(word, typing);
}
