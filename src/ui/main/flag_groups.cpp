#include "ui/main/flag_groups.h"

#include "ui/widgets/trigger_button.h"

using korvel::CommandFields;

FlagsGroup::FlagsGroup(QWidget& form) : FieldGroup(form, {"GroupBox10", "Признаки", QRect(564, 172, 173, 50), "Управление признаками"})
{
    m_zero = addToggle(&CommandFields::FlagZ, "SpeedButton9", QRect(9, 16, 36, 25), "Z", Look::Picture, "Признак нуля");
    m_carry = addToggle(&CommandFields::FlagC, "SpeedButton10", QRect(49, 16, 36, 25), "C", Look::Picture, "Признак переноса");
    m_sign = addToggle(&CommandFields::FlagN, "SpeedButton11", QRect(89, 16, 36, 25), "N", Look::Picture, "Признак знака");
    m_overflow = addToggle(&CommandFields::FlagV, "SpeedButton12", QRect(129, 16, 36, 25), "V", Look::Picture, "Признак переполнения");
}

TriggersGroup::TriggersGroup(QWidget& form)
    : FieldGroup(form, {"GroupBox5", "Триггеры", QRect(564, 224, 173, 55), "Триггеры состояния"})
{
    m_trigger1 = addTrigger(&CommandFields::Trig1, 1, "SpeedButton25", QRect(8, 17, 36, 28), "Т1");
    m_trigger2 = addTrigger(&CommandFields::Trig2, 2, "SpeedButton26", QRect(48, 17, 36, 28),
                            "Триггер выбора старшей или младшей части с ОЗУ");
    m_trigger3 = addTrigger(&CommandFields::Trig3, 3, "SpeedButton27", QRect(88, 17, 36, 28), "Т3");
    m_trigger4 = addTrigger(&CommandFields::Trig4, 4, "SpeedButton28", QRect(128, 17, 36, 28), "Триггер перехода по префиксу");
}
