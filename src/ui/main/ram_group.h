#pragma once

#include "ui/main/field_group.h"

class QComboBox;

// The RAM (ОЗУ): its operation, its start and end, and the writes of its registers.
class RamGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit RamGroup(QWidget& form);

private:
    QComboBox* m_operation;
    SpeedButton* m_start;
    SpeedButton* m_end;
    SpeedButton* m_writeData;
    SpeedButton* m_writeAddress;
    SpeedButton* m_writeOpcode;
    SpeedButton* m_trigger2FromAddress;
};
