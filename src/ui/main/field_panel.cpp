#include "ui/main/field_panel.h"

#include <QComboBox>
#include <QScopedValueRollback>

#include "ui/document/program_document.h"
#include "ui/main/alu_groups.h"
#include "ui/main/sequencer_groups.h"
#include "ui/main/flag_groups.h"
#include "ui/main/hex_field.h"
#include "ui/main/ram_group.h"
#include "ui/main/register_groups.h"
#include "ui/shell/user_prompts.h"

FieldPanel::FieldPanel(QWidget& form, ProgramDocument& document, UserPrompts& prompts)
    : QObject(&form), m_document(document), m_form(form)
{
    auto* constant = new ConstantGroup(form);
    m_groups = {new RegisterNumberGroup(form), new RegisterWriteGroup(form), new AluOperandsGroup(form), constant,
                new AluGroup(form),            new JumpGroup(form),          new CounterGroup(form),     new RamGroup(form),
                new FlagsGroup(form),          new TriggersGroup(form)};
    m_hex = new HexField(form);

    for (FieldGroup* group : m_groups) {
        connect(group, &FieldGroup::edited, this,
                [this, group](const QObject* control, bool typing) { controlEdited(*group, control, typing); });
    }
    connect(constant, &ConstantGroup::rangeError, this,
            [this, &prompts](const QString& message) { prompts.showMessage(m_form.window(), message); });
    connect(m_hex, &HexField::typed, this, &FieldPanel::hexTyped);
    // Once the typing is done the field shows the word as stored, which may differ from what
    // the controls encode: a word with unused bits keeps them until it is changed.
    connect(m_hex, &HexField::done, this, [this] { m_hex->showWord(currentWord()); });
    connect(m_hex, &HexField::statusNote, this, &FieldPanel::statusNote);
    connect(&document, &ProgramDocument::currentEntryChanged, this, &FieldPanel::showCurrentEntry);
    connect(&document, &EditorDocument::changed, this, &FieldPanel::showChangedWord);
    showCurrentEntry();
}

FieldPanel::~FieldPanel() = default;

std::vector<QWidget*> FieldPanel::keyboardOrder() const
{
    std::vector<QWidget*> order;
    for (const FieldGroup* group : m_groups) {
        for (QWidget* control : group->controls()) {
            // Every button of a choice, though Tab stops only at the chosen one: which that is
            // changes with the word.
            if (control->focusPolicy() != Qt::NoFocus) order.push_back(control);
        }
    }
    order.push_back(m_hex);
    return order;
}

std::vector<QComboBox*> FieldPanel::lists() const
{
    std::vector<QComboBox*> lists;
    for (const FieldGroup* group : m_groups) lists.insert(lists.end(), group->lists().begin(), group->lists().end());
    return lists;
}

std::vector<QWidget*> FieldPanel::dragSources() const
{
    std::vector<QWidget*> sources{m_hex};
    for (const FieldGroup* group : m_groups) sources.insert(sources.end(), group->dragSources().begin(), group->dragSources().end());
    return sources;
}

korvel::CommandWord FieldPanel::currentWord() const
{
    const int current = m_document.currentEntry();
    return m_document.contains(current) ? m_document.entry(current).word : korvel::kEmptyCommandWord;
}

void FieldPanel::showCurrentEntry()
{
    showWord(currentWord());
}

void FieldPanel::showChangedWord()
{
    const korvel::CommandWord word = currentWord();
    if (word != m_shown) showWord(word);
}

void FieldPanel::showWord(const korvel::CommandWord& word)
{
    const korvel::CommandFields fields = korvel::DecodeCommand(word);
    for (FieldGroup* group : m_groups) group->showFields(fields, m_editing);
    if (m_editing != m_hex) m_hex->showWord(word);
    m_shown = word;
}

korvel::CommandFields FieldPanel::collectFields() const
{
    korvel::CommandFields fields;
    for (const FieldGroup* group : m_groups) group->collectFields(fields);
    return fields;
}

korvel::CommandWord FieldPanel::word() const
{
    return korvel::EncodeCommand(collectFields());
}

void FieldPanel::controlEdited(const FieldGroup& group, const QObject* control, bool typing)
{
    korvel::CommandFields fields = collectFields();
    group.adjust(control, fields);
    store(fields, control, typing);
}

void FieldPanel::hexTyped()
{
    // The typed word as the controls show it: every field, but the counter's direction only
    // while it counts, as the counter group collects it.
    korvel::CommandFields fields = korvel::DecodeCommand(m_hex->typedWord());
    korvel::SetCounterMode(fields, korvel::GetCounterMode(fields));
    store(fields, m_hex, true);
}

void FieldPanel::store(const korvel::CommandFields& fields, const QObject* control, bool typing)
{
    const int current = m_document.currentEntry();
    if (!m_document.contains(current)) {
        // With nothing to change, the change is undone at once, in the control it came from too.
        showWord(korvel::kEmptyCommandWord);
        return;
    }
    const QScopedValueRollback editing(m_editing, control);
    m_document.setWord(current, korvel::EncodeCommand(fields), typing ? ProgramDocument::Edit::Typing : ProgramDocument::Edit::Single);
}
