#pragma once

#include "ui/main/field_group.h"

class ConstantComboBox;
class NumberEdit;
class QComboBox;
class QLabel;

// The constant byte of the word, or a jump address: typed in decimal, or chosen from a list of
// its hexadecimal values.
class ConstantGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit ConstantGroup(QWidget& form);
    void adjust(const QObject* control, korvel::CommandFields& fields) const override;

signals:
    // A number outside 0 to 255 was taken from the decimal field; the message says so.
    void rangeError(const QString& message);

private:
    NumberEdit* m_decimal;
    ConstantComboBox* m_hexadecimal;
};

// The ALU's function, the shifter at its output, and its carries and flags.
class AluGroup : public FieldGroup {
    Q_OBJECT

public:
    explicit AluGroup(QWidget& form);
    void adjust(const QObject* control, korvel::CommandFields& fields) const override;

private:
    QLabel* m_functionLabel;
    QComboBox* m_function;
    QLabel* m_shifterLabel;
    QComboBox* m_shifter;
    QLabel* m_carryInLabel;
    QComboBox* m_carryIn;
    QLabel* m_shiftInRightLabel;
    QComboBox* m_shiftInRight;
    QLabel* m_shiftInLeftLabel;
    QComboBox* m_shiftInLeft;
    QLabel* m_carryFlagLabel;
    QComboBox* m_carryFlag;
    QLabel* m_nvzSourceLabel;
    QComboBox* m_nvzSource;
};
