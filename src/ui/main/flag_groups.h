#pragma once

#include "ui/main/field_group.h"

class TriggerButton;

// The flags Z, C, N and V the command sets.
class FlagsGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit FlagsGroup(QWidget& form);

private:
    SpeedButton* m_zero;
    SpeedButton* m_carry;
    SpeedButton* m_sign;
    SpeedButton* m_overflow;
};

// The four state triggers, each off, on or left as it is.
class TriggersGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit TriggersGroup(QWidget& form);

private:
    TriggerButton* m_trigger1;
    TriggerButton* m_trigger2;
    TriggerButton* m_trigger3;
    TriggerButton* m_trigger4;
};
