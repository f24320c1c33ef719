#pragma once

#include "ui/main/field_group.h"

class QButtonGroup;
class QComboBox;

// The jump: how its address is modified, its condition and the type of jump.
class JumpGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit JumpGroup(QWidget& form);

private:
    SpeedButton* m_modifyByPrefix;
    SpeedButton* m_modifyByOpcode;
    SpeedButton* m_modifyByCounter;
    QComboBox* m_condition;
    SpeedButton* m_invertCondition;
    QComboBox* m_jumpType;
};

// The counter CT5.2 (register СА): one mode of four.
class CounterGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit CounterGroup(QWidget& form);

private:
    SpeedButton* m_decrement;
    SpeedButton* m_increment;
    SpeedButton* m_hold;
    SpeedButton* m_load;
};
