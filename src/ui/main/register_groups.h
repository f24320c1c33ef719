#pragma once

#include "ui/main/field_group.h"

class ComboPanel;
class QButtonGroup;
class QComboBox;
class QLabel;

// The register-file address of each channel: from the word, or from the register РОН/СА;
// the initial-conditions button changes the register numbers the lists show.
class RegisterNumberGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit RegisterNumberGroup(QWidget& form);
    void adjust(const QObject* control, korvel::CommandFields& fields) const override;

protected:
    void showDependentTexts() override;

private:
    QLabel* m_channelALabel;
    QComboBox* m_registerA;
    ComboPanel* m_registerAPanel;
    SpeedButton* m_registerAFromCounter;
    SpeedButton* m_registerAFromWord;
    QLabel* m_channelBLabel;
    QComboBox* m_registerB;
    ComboPanel* m_registerBPanel;
    SpeedButton* m_registerBFromCounter;
    SpeedButton* m_registerBFromWord;
    SpeedButton* m_initialConditions;
};

// Writing the register file, the low and the high half.
class RegisterWriteGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit RegisterWriteGroup(QWidget& form);

private:
    SpeedButton* m_writeLow;
    SpeedButton* m_writeHigh;
};

// The ALU's inputs: sign extension, the register file on S, and the source of R.
class AluOperandsGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit AluOperandsGroup(QWidget& form);

private:
    SpeedButton* m_signExtend;
    SpeedButton* m_sEnable;
    QLabel* m_rSourceLabel;
    SpeedButton* m_rSourceZero;
    SpeedButton* m_rSourceRegisters;
    SpeedButton* m_rSourceRam;
    SpeedButton* m_rSourceWord;
    QButtonGroup* m_rSource;
};
