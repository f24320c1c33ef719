#pragma once

#include "ui/main/field_group.h"

class QButtonGroup;
class QComboBox;

// The jump: how its address is modified, its condition and the type of jump.
class JumpGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit JumpGroup(QWidget& form);

protected:
    void showDependentTexts() override;

private:
    SpeedButton* m_modifyByPrefix;
    SpeedButton* m_modifyByOpcode;
    SpeedButton* m_modifyByCounter;
    QComboBox* m_condition;
    SpeedButton* m_invertCondition;
    QComboBox* m_jumpType;
};

// The counter CT5.2 (register СА): one mode of four, or none for a word that has none.
class CounterGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit CounterGroup(QWidget& form);

protected:
    void showDependentTexts() override;

private:
    void showMode(const korvel::CommandFields& fields);

    QString m_hint;
    QButtonGroup* m_modes;
    // The fields of the word shown, whose counter bits a word without a mode keeps.
    korvel::CommandFields m_unchosen;
    SpeedButton* m_decrement;
    SpeedButton* m_increment;
    SpeedButton* m_hold;
    SpeedButton* m_load;
};
