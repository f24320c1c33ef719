/*
 * Builds the jump group and the counter group of the microcommand form. The jump group ties its
 * toggles and lists to CommandFields, and after each showing puts the whole text of the chosen
 * jump type in the list's status tip. The counter group turns the three counter bits into one of
 * four mode buttons, or into none when the bits make no mode. It keeps the fields last shown, so
 * such a word is written back with its counter bits unchanged.
 */
#include "ui/main/sequencer_groups.h"

#include <QButtonGroup>
#include <QComboBox>

#include "model/field_texts.h"
#include "ui/main/form_names.h"
#include "ui/widgets/form_font.h"
#include "ui/widgets/interface_text.h"
#include "ui/widgets/own_font_combo_box.h"

namespace texts = korvel::texts;
using korvel::CommandFields;
using korvel::CounterMode;

JumpGroup::JumpGroup(QWidget& form) : FieldGroup(form, {form_names::kJumpGroup, "Переход", QRect(376, 280, 361, 71), "Управление типом переходов"})
{
    m_modifyByPrefix = addToggle(&CommandFields::ModPrefix, form_names::kModifyByPrefix, QRect(9, 16, 45, 21), "Преф.", Look::Caption,
                                 "Модификация адреса по префиксу (бит 7)");
    m_modifyByOpcode = addToggle(&CommandFields::ModOpcode, form_names::kModifyByOpcode, QRect(61, 16, 45, 21), "КОП", Look::Caption,
                                 "Модификация адреса по КОП 5,6 (биты 0,1)");
    m_modifyByCounter = addToggle(&CommandFields::ModCounter, form_names::kModifyByCounter, QRect(113, 16, 45, 21), "СА", Look::Caption,
                                  "Модификация адреса по СА (биты 2-5)");
    m_condition = addList(&CommandFields::JumpCond, form_names::kJumpCondition, QRect(165, 16, 140, 21), texts::kJumpCond, "Выбор условия для перехода");
    m_invertCondition = addToggle(&CommandFields::CondInvert, form_names::kInvertCondition, QRect(312, 16, 40, 20), "Инв.", Look::Caption,
                                  "Инверсия условия");
    // The jump-type list is made here as an OwnFontComboBox with FormFont(13) and passed to
    // addList without a field; bind below ties it to JumpType.
    m_jumpType = addList(new OwnFontComboBox(FormFont(13), this), form_names::kJumpType, QRect(8, 43, 345, 21), texts::kJumpType,
                         "Выбор типа перехода");
    m_jumpType->setMaxVisibleItems(16);
    bind({m_jumpType}, [this](const CommandFields& f) { m_jumpType->setCurrentIndex(f.JumpType); },
         [this](CommandFields& f) { f.JumpType = static_cast<std::uint8_t>(std::max(0, m_jumpType->currentIndex())); });
}

void JumpGroup::showDependentTexts()
{
    // The status line shows the whole description of the chosen jump type.
    m_jumpType->setStatusTip(m_jumpType->currentText());
    m_jumpType->setAccessibleDescription(m_jumpType->currentText());
}

CounterGroup::CounterGroup(QWidget& form)
    : FieldGroup(form, {form_names::kCounterGroup, "CT5.2 (СА)", QRect(564, 4, 173, 69), "Управление счетчиком CT5.2 (регистр СА/РОН)"}),
      m_hint(statusTip())
{
    m_decrement = addButton(form_names::kCounterDecrement, QRect(8, 15, 76, 22), texts::CounterModeText(CounterMode::Decrement), Look::Caption,
                            "Уменьшение счетчика");
    m_increment = addButton(form_names::kCounterIncrement, QRect(8, 41, 76, 22), texts::CounterModeText(CounterMode::Increment), Look::Caption,
                            "Увеличение счетчика");
    m_hold = addButton(form_names::kCounterHold, QRect(90, 15, 76, 22), texts::CounterModeText(CounterMode::Hold), Look::Caption,
                       "Хранение записанного значения");
    m_load = addButton(form_names::kCounterLoad, QRect(90, 40, 76, 22), texts::CounterModeText(CounterMode::Load), Look::Caption, "Запись из ОЗУ");
    m_modes = addChoice({m_decrement, m_increment, m_hold, m_load});
    // A word with load and hold both set has no mode: no button is down, the group says why,
    // and the word keeps its counter bits until the user chooses a mode.
    bind({m_decrement, m_increment, m_hold, m_load}, [this](const CommandFields& f) { showMode(f); },
         [this](CommandFields& f) {
             // No button down means the word shown had no mode and none has been chosen since, so
             // its three counter bits come back from m_unchosen.
             if (m_modes->checkedButton() == nullptr) {
                 f.CounterLoad = m_unchosen.CounterLoad;
                 f.CounterHold = m_unchosen.CounterHold;
                 f.CounterUp = m_unchosen.CounterUp;
                 return;
             }
             // A mode is written as three bits, load, hold and up: Decrement leaves all three
             // false, Increment sets only CounterUp, Hold only CounterHold and Load only
             // CounterLoad.
             f.CounterLoad = m_load->isChecked();
             f.CounterHold = m_hold->isChecked();
             f.CounterUp = m_increment->isChecked();
         });
}

void CounterGroup::showMode(const CommandFields& fields)
{
    SpeedButton* const chosen = [&]() -> SpeedButton* {
        // Each mode picks its button and NoMode picks none; the return after the switch covers a
        // value outside the enum.
        switch (korvel::GetCounterMode(fields)) {
        case CounterMode::Decrement: return m_decrement;
        case CounterMode::Increment: return m_increment;
        case CounterMode::Hold: return m_hold;
        case CounterMode::Load: return m_load;
        case CounterMode::NoMode: return nullptr;
        }
        return nullptr;
    }();
    if (chosen != nullptr) {
        chosen->setChecked(true);
    } else {
        // An exclusive choice keeps one button down; for no mode it lets go for a moment.
        m_modes->setExclusive(false);
        for (QAbstractButton* button : m_modes->buttons()) button->setChecked(false);
        m_modes->setExclusive(true);
    }
    // The fields are kept after every showing, with or without a mode, so a write with no button
    // down has the bits of the word shown.
    m_unchosen = fields;
}

void CounterGroup::showDependentTexts()
{
    // The text follows the buttons, not the fields, so once the user chooses a mode the warning
    // gives way to the group's own hint.
    setStatusTip(m_modes->checkedButton() != nullptr ? m_hint : Ui("В команде заданы и запись, и хранение: режим счетчика не выбран"));
    setAccessibleDescription(statusTip());
}
