#include "ui/main/ram_group.h"

#include "model/field_texts.h"

using korvel::CommandFields;

RamGroup::RamGroup(QWidget& form) : FieldGroup(form, {"GroupBox7", "ОЗУ", QRect(564, 75, 173, 95), "Управление работой ОЗУ"})
{
    m_operation = addList(&CommandFields::RamOp, "ComboBox11", QRect(7, 17, 158, 21), korvel::texts::kRamOp, "Выбор операции");
    m_start = addToggle(&CommandFields::RamStart, "SpeedButton17", QRect(8, 44, 36, 18), "НО", Look::Picture, "Начало операции с ОЗУ");
    m_end = addToggle(&CommandFields::RamEnd, "SpeedButton18", QRect(44, 44, 36, 18), "КО", Look::Picture, "Конец операции с ОЗУ");
    m_writeData = addToggle(&CommandFields::RamDataWrite, "SpeedButton19", QRect(84, 44, 40, 18), "DAT", Look::Picture,
                            "Запись в регистр данных");
    m_writeAddress = addToggle(&CommandFields::RamAddrWrite, "SpeedButton20", QRect(124, 44, 40, 18), "ADR", Look::Picture,
                               "Запись в регистр адреса");
    m_writeOpcode = addToggle(&CommandFields::OpcodeWrite, "SpeedButton21", QRect(8, 66, 72, 20), "Рг. КОП", Look::Caption,
                              "Запись из ОЗУ в регистр КОП");
    m_trigger2FromAddress = addToggle(&CommandFields::Trig2FromAddr, "SpeedButton22", QRect(84, 66, 80, 20), "Тг2=F0(0)", Look::Caption,
                                      "Установка Тг2 в соответствии с адресом в ОЗУ");
}
