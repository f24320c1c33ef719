/*
 * Builds the flag and trigger groups of the field panel, stacked on the form, the flags group
 * spanning y 172 to 222 and the triggers group starting at 224. FieldGroup's addToggle and
 * addTrigger make each control, binding it to one CommandFields member through a member pointer,
 * naming it from form_names and placing it inside its group.
 */
#include "ui/main/flag_groups.h"

#include "ui/main/form_names.h"
#include "ui/widgets/trigger_button.h"

using korvel::CommandFields;

FlagsGroup::FlagsGroup(QWidget& form) : FieldGroup(form, {form_names::kFlagsGroup, "Признаки", QRect(564, 172, 173, 50), "Управление признаками"})
{
    // The four toggles sit 40 pixels apart at x 9, 49, 89 and 129, each 36 wide, so the last ends
    // at 165 within the group's width of 173.
    m_zero = addToggle(&CommandFields::FlagZ, form_names::kFlagZero, QRect(9, 16, 36, 25), "Z", Look::Picture, "Признак нуля");
    m_carry = addToggle(&CommandFields::FlagC, form_names::kFlagCarry, QRect(49, 16, 36, 25), "C", Look::Picture, "Признак переноса");
    m_sign = addToggle(&CommandFields::FlagN, form_names::kFlagSign, QRect(89, 16, 36, 25), "N", Look::Picture, "Признак знака");
    m_overflow = addToggle(&CommandFields::FlagV, form_names::kFlagOverflow, QRect(129, 16, 36, 25), "V", Look::Picture, "Признак переполнения");
}

TriggersGroup::TriggersGroup(QWidget& form)
    : FieldGroup(form, {form_names::kTriggersGroup, "Триггеры", QRect(564, 224, 173, 55), "Триггеры состояния"})
{
    m_trigger1 = addTrigger(&CommandFields::Trig1, 1, form_names::kTrigger1, QRect(8, 17, 36, 28), "Т1");
    m_trigger2 = addTrigger(&CommandFields::Trig2, 2, form_names::kTrigger2, QRect(48, 17, 36, 28),
                            "Триггер выбора старшей или младшей части с ОЗУ");
    m_trigger3 = addTrigger(&CommandFields::Trig3, 3, form_names::kTrigger3, QRect(88, 17, 36, 28), "Т3");
    m_trigger4 = addTrigger(&CommandFields::Trig4, 4, form_names::kTrigger4, QRect(128, 17, 36, 28), "Триггер перехода по префиксу");
}
