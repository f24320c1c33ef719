#pragma once

class ComboPanel;
class ConstantComboBox;
class NumberEdit;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class SpeedButton;
class TriggerButton;

// The controls of the field panel by their designer names: ten group boxes, one per unit of
// the model processor, and the hex field below them. Each control stands for one field of
// the command word or one value of a field.
struct FieldControls {
    // Builds every control at its place inside the content widget.
    explicit FieldControls(QWidget& content);

    QGroupBox* GroupBox1;   // register number
    QLabel* Label1;
    QComboBox* ComboBox1;   // RegAddrA
    ComboPanel* Panel2;
    SpeedButton* SpeedButton3;  // channel A address from РОН/СА
    SpeedButton* SpeedButton4;  // channel A address from the word
    QLabel* Label2;
    QComboBox* ComboBox2;   // RegAddrB
    ComboPanel* Panel3;
    SpeedButton* SpeedButton5;
    SpeedButton* SpeedButton6;
    SpeedButton* SpeedButton39;  // InitCond

    QGroupBox* GroupBox2;   // register-file write
    SpeedButton* SpeedButton23;  // RegWriteLow
    SpeedButton* SpeedButton24;  // RegWriteHigh

    QGroupBox* GroupBox3;   // ALU operands
    SpeedButton* SpeedButton37;  // SignExtend
    SpeedButton* SpeedButton38;  // SEnable
    QLabel* Label3;
    SpeedButton* SpeedButton29;  // RSource 0 .. 3
    SpeedButton* SpeedButton30;
    SpeedButton* SpeedButton31;
    SpeedButton* SpeedButton32;

    QGroupBox* GroupBox11;  // constant
    NumberEdit* RxCalcEdit1;
    ConstantComboBox* ComboBox14;

    QGroupBox* GroupBox4;   // ALU
    QLabel* Label4;
    QComboBox* ComboBox4;   // AluFunc
    QLabel* Label5;
    QComboBox* ComboBox5;   // Shifter
    QLabel* Label6;
    QComboBox* ComboBox6;   // CarryInSel
    QLabel* Label12;
    QComboBox* ComboBox7;   // ShiftIn, right shifts
    QLabel* Label10;
    QComboBox* ComboBox13;  // ShiftIn, left shifts
    QLabel* Label8;
    QComboBox* ComboBox8;   // CarryFlagSel
    QLabel* Label9;
    QComboBox* ComboBox9;   // NvzSource

    QGroupBox* GroupBox6;   // jump
    SpeedButton* SpeedButton34;  // ModPrefix
    SpeedButton* SpeedButton35;  // ModOpcode
    SpeedButton* SpeedButton36;  // ModCounter
    QComboBox* ComboBox12;  // JumpCond
    SpeedButton* SpeedButton33;  // CondInvert
    QComboBox* ComboBox10;  // JumpType

    QGroupBox* GroupBox8;   // counter CT5.2
    SpeedButton* SpeedButton1;  // Decrement
    SpeedButton* SpeedButton2;  // Increment
    SpeedButton* SpeedButton7;  // Hold
    SpeedButton* SpeedButton8;  // Load

    QGroupBox* GroupBox7;   // RAM
    QComboBox* ComboBox11;  // RamOp
    SpeedButton* SpeedButton17;  // RamStart
    SpeedButton* SpeedButton18;  // RamEnd
    SpeedButton* SpeedButton19;  // RamDataWrite
    SpeedButton* SpeedButton20;  // RamAddrWrite
    SpeedButton* SpeedButton21;  // OpcodeWrite
    SpeedButton* SpeedButton22;  // Trig2FromAddr

    QGroupBox* GroupBox10;  // flags
    SpeedButton* SpeedButton9;   // Z
    SpeedButton* SpeedButton10;  // C
    SpeedButton* SpeedButton11;  // N
    SpeedButton* SpeedButton12;  // V

    QGroupBox* GroupBox5;   // triggers
    TriggerButton* SpeedButton25;
    TriggerButton* SpeedButton26;
    TriggerButton* SpeedButton27;
    TriggerButton* SpeedButton28;

    QLineEdit* MaskEdit1;   // the word as hex text

    QButtonGroup* AddressAGroup;
    QButtonGroup* AddressBGroup;
    QButtonGroup* RSourceGroup;
    QButtonGroup* CounterGroup;
};
