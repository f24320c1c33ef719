#include "ui/main/field_group.h"

#include <algorithm>
#include <memory>
#include <string>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>

#include "ui/widgets/form_font.h"
#include "ui/widgets/interface_text.h"
#include "ui/widgets/trigger_button.h"

using korvel::CommandFields;

namespace {

// As in a group of radio buttons, Tab stops at the chosen button, or at the first while none
// is chosen, and the arrow keys move within the group: Tab and Shift+Tab both pass it whole.
void LetTabStopAtChosen(const QButtonGroup& choice)
{
    const QList<QAbstractButton*> buttons = choice.buttons();
    const QAbstractButton* stop = choice.checkedButton() != nullptr ? choice.checkedButton() : buttons.value(0);
    for (QAbstractButton* button : buttons) button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

FieldGroup::FieldGroup(QWidget& form, const Frame& frame) : FrameGroupBox(Ui(frame.caption, "group"), &form)
{
    // One font for the whole panel, set before any control exists so that each takes it as it
    // is made: a font set on a drop-down list builds its list at once.
    setFont(FormFont(10, true));
    setObjectName(QString::fromLatin1(frame.name));
    setGeometry(frame.place);
    setStatusTip(Ui(frame.hint));
    setAccessibleDescription(statusTip());
    m_dragSources.push_back(this);
}

void FieldGroup::placeControl(QWidget& control, const char* name, QRect place, const char* hint)
{
    m_controls.push_back(&control);
    control.setObjectName(QString::fromLatin1(name));
    control.setGeometry(place);
    if (hint != nullptr) {
        control.setStatusTip(Ui(hint));
        control.setAccessibleDescription(control.statusTip());
    }
}

void FieldGroup::showFields(const CommandFields& fields, const QObject* leave)
{
    // What the group shows is no change the user made.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* control : m_controls) blockers.push_back(std::make_unique<QSignalBlocker>(control));
    for (const Binding& binding : m_bindings) {
        if (std::find(binding.controls.begin(), binding.controls.end(), leave) == binding.controls.end()) binding.show(fields);
    }
    showDependentTexts();
}

void FieldGroup::collectFields(CommandFields& fields) const
{
    for (const Binding& binding : m_bindings) {
        if (binding.collect) binding.collect(fields);
    }
}

void FieldGroup::adjust(const QObject* /*control*/, CommandFields& /*fields*/) const {}

void FieldGroup::bind(std::vector<const QObject*> controls, std::function<void(const CommandFields&)> show,
                      std::function<void(CommandFields&)> collect)
{
    m_bindings.push_back({std::move(controls), std::move(show), std::move(collect)});
}

QLabel* FieldGroup::addLabel(const char* name, QRect place, const char* caption, const char* hint, bool dragSource)
{
    auto* label = this->place(new QLabel(Ui(caption), this), name, place, hint);
    if (dragSource) m_dragSources.push_back(label);
    return label;
}

QComboBox* FieldGroup::addList(const char* name, QRect place, Texts items, const char* hint, QLabel* label)
{
    return addList(new QComboBox(this), name, place, items, hint, label);
}

QComboBox* FieldGroup::addList(QComboBox* list, const char* name, QRect place, Texts items, const char* hint, QLabel* label)
{
    this->place(list, name, place, hint);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    // The values in the interface's language; the core keeps its own texts for the tool and CSV.
    for (const std::string_view item : items) texts.append(Ui(std::string(item).c_str()));
    // All at once: the list's model takes them in one insertion rather than one per text.
    list->addItems(texts);
    list->setAccessibleName(label != nullptr ? label->text() : Ui(hint));
    if (label != nullptr) label->setBuddy(list);
    connect(list, &QComboBox::currentIndexChanged, this, [this, list] { emit edited(list, false); });
    m_lists.push_back(list);
    return list;
}

QComboBox* FieldGroup::addList(std::uint8_t CommandFields::*field, const char* name, QRect place, Texts items, const char* hint,
                               QLabel* label)
{
    QComboBox* list = addList(name, place, items, hint, label);
    bind({list}, [list, field](const CommandFields& f) { list->setCurrentIndex(f.*field); },
         [list, field](CommandFields& f) { f.*field = static_cast<std::uint8_t>(std::max(0, list->currentIndex())); });
    return list;
}

SpeedButton* FieldGroup::addButton(const char* name, QRect place, std::string_view caption, Look look, const char* hint)
{
    auto* button = this->place(new SpeedButton(Ui(Utf8(caption)), look, this), name, place, hint);
    connect(button, &QAbstractButton::clicked, this, [this, button] { emit edited(button, false); });
    return button;
}

SpeedButton* FieldGroup::addToggle(bool CommandFields::*field, const char* name, QRect place, std::string_view caption, Look look,
                                   const char* hint)
{
    SpeedButton* button = addButton(name, place, caption, look, hint);
    bind({button}, [button, field](const CommandFields& f) { button->setChecked(f.*field); },
         [button, field](CommandFields& f) { f.*field = button->isChecked(); });
    return button;
}

TriggerButton* FieldGroup::addTrigger(korvel::TriggerState CommandFields::*field, int trigger, const char* name, QRect place,
                                      const char* hint)
{
    auto* button = this->place(new TriggerButton(trigger, this), name, place, hint);
    connect(button, &TriggerButton::clicked, this, [this, button] {
        button->advanceState();
        emit edited(button, false);
    });
    bind({button}, [button, field](const CommandFields& f) { button->setState(f.*field); },
         [button, field](CommandFields& f) { f.*field = button->state(); });
    return button;
}

QButtonGroup* FieldGroup::addChoice(std::initializer_list<SpeedButton*> buttons)
{
    auto* choice = new QButtonGroup(this);
    choice->setExclusive(true);
    for (SpeedButton* button : buttons) choice->addButton(button);
    // The group's own signal, which the blockers of showFields leave alone.
    connect(choice, &QButtonGroup::buttonToggled, this, [choice] { LetTabStopAtChosen(*choice); });
    LetTabStopAtChosen(*choice);
    return choice;
}
