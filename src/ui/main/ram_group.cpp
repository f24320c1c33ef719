/*
 * Builds the RAM group's controls at fixed places in the group box, each list and toggle tied to
 * its own member of CommandFields and given its name and hint.
 */
#include "ui/main/ram_group.h"

#include "model/field_texts.h"
#include "ui/main/form_names.h"

using korvel::CommandFields;

RamGroup::RamGroup(QWidget& form) : FieldGroup(form, {form_names::kRamGroup, "ОЗУ", QRect(564, 75, 173, 95), "Управление работой ОЗУ"})
{
    m_operation = addList(&CommandFields::RamOp, form_names::kRamOperation, QRect(7, 17, 158, 21), korvel::texts::kRamOp, "Выбор операции");
    // The start and end toggles sit at x 8 and 44, each 36 wide, so they touch; the two register
    // writes follow at 84 and 124, each 40 wide, touching too.
    m_start = addToggle(&CommandFields::RamStart, form_names::kRamStart, QRect(8, 44, 36, 18), "НО", Look::Picture, "Начало операции с ОЗУ");
    m_end = addToggle(&CommandFields::RamEnd, form_names::kRamEnd, QRect(44, 44, 36, 18), "КО", Look::Picture, "Конец операции с ОЗУ");
    m_writeData = addToggle(&CommandFields::RamDataWrite, form_names::kRamWriteData, QRect(84, 44, 40, 18), "DAT", Look::Picture,
                            "Запись в регистр данных");
    m_writeAddress = addToggle(&CommandFields::RamAddrWrite, form_names::kRamWriteAddress, QRect(124, 44, 40, 18), "ADR", Look::Picture,
                               "Запись в регистр адреса");
    // The last row's two toggles use Look::Caption and are 72 and 80 wide, against 36 and 40 for
    // the picture toggles above.
    m_writeOpcode = addToggle(&CommandFields::OpcodeWrite, form_names::kRamWriteOpcode, QRect(8, 66, 72, 20), "Рг. КОП", Look::Caption,
                              "Запись из ОЗУ в регистр КОП");
    m_trigger2FromAddress = addToggle(&CommandFields::Trig2FromAddr, form_names::kTrigger2FromAddress, QRect(84, 66, 80, 20), "Тг2=F0(0)", Look::Caption,
                                      "Установка Тг2 в соответствии с адресом в ОЗУ");
}
