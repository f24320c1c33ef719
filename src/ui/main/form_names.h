/*
 * Gives each control of the main form a fixed object name as a constexpr char array. Widgets pass
 * these names to setObjectName: HexField converts them with QString::fromLatin1, and the flag and
 * trigger groups hand them to FieldGroup. Each value is only a widget kind and a number, so the
 * identifier, not the value, says what the control is. Every value here is distinct, which a
 * lookup by name needs in order to find one control. A new name must keep that, and an existing
 * value must stay as it is.
 */
#pragma once

// The object names of the main form's controls, as the form has always named them: the stored
// settings and the help know the controls by them, and the tests find them by them.
namespace form_names {

// The field panel's groups
inline constexpr char kRegisterNumberGroup[] = "GroupBox1";
inline constexpr char kRegisterWriteGroup[] = "GroupBox2";
inline constexpr char kAluOperandsGroup[] = "GroupBox3";
inline constexpr char kAluGroup[] = "GroupBox4";
inline constexpr char kTriggersGroup[] = "GroupBox5";
inline constexpr char kJumpGroup[] = "GroupBox6";
inline constexpr char kRamGroup[] = "GroupBox7";
inline constexpr char kCounterGroup[] = "GroupBox8";
inline constexpr char kFlagsGroup[] = "GroupBox10";
inline constexpr char kConstantGroup[] = "GroupBox11";

// Register numbers: each channel's label, list, panel over the list and address source
inline constexpr char kChannelALabel[] = "Label1";
inline constexpr char kRegisterA[] = "ComboBox1";
inline constexpr char kRegisterAPanel[] = "Panel2";
// Each channel has two source buttons, the counter and the command word, named in pairs: channel
// A's are SpeedButton3 and SpeedButton4, and channel B's are SpeedButton5 and SpeedButton6.
inline constexpr char kRegisterAFromCounter[] = "SpeedButton3";
inline constexpr char kRegisterAFromWord[] = "SpeedButton4";
inline constexpr char kChannelBLabel[] = "Label2";
inline constexpr char kRegisterB[] = "ComboBox2";
inline constexpr char kRegisterBPanel[] = "Panel3";
inline constexpr char kRegisterBFromCounter[] = "SpeedButton5";
inline constexpr char kRegisterBFromWord[] = "SpeedButton6";
inline constexpr char kInitialConditions[] = "SpeedButton39";

// Register writes
inline constexpr char kRegisterWriteLow[] = "SpeedButton23";
inline constexpr char kRegisterWriteHigh[] = "SpeedButton24";

// The ALU's operands
inline constexpr char kSignExtend[] = "SpeedButton37";
inline constexpr char kSEnable[] = "SpeedButton38";
inline constexpr char kRSourceLabel[] = "Label3";
inline constexpr char kRSourceZero[] = "SpeedButton29";
inline constexpr char kRSourceRegisters[] = "SpeedButton30";
inline constexpr char kRSourceRam[] = "SpeedButton31";
inline constexpr char kRSourceWord[] = "SpeedButton32";

// The constant
inline constexpr char kConstantDecimal[] = "RxCalcEdit1";
// The constant has two editors with separate names, the decimal one above and this hexadecimal
// list.
inline constexpr char kConstantHexadecimal[] = "ComboBox14";

// The ALU
inline constexpr char kAluFunctionLabel[] = "Label4";
// Each list of the ALU group has a label named apart from it, so a label and its list are found by
// two different names.
inline constexpr char kAluFunction[] = "ComboBox4";
inline constexpr char kShifterLabel[] = "Label5";
inline constexpr char kShifter[] = "ComboBox5";
inline constexpr char kCarryInLabel[] = "Label6";
inline constexpr char kCarryIn[] = "ComboBox6";
inline constexpr char kShiftInRightLabel[] = "Label12";
inline constexpr char kShiftInRight[] = "ComboBox7";
inline constexpr char kShiftInLeftLabel[] = "Label10";
inline constexpr char kShiftInLeft[] = "ComboBox13";
inline constexpr char kCarryFlagLabel[] = "Label8";
inline constexpr char kCarryFlag[] = "ComboBox8";
inline constexpr char kNvzSourceLabel[] = "Label9";
inline constexpr char kNvzSource[] = "ComboBox9";

// The jump
inline constexpr char kModifyByPrefix[] = "SpeedButton34";
inline constexpr char kModifyByOpcode[] = "SpeedButton35";
inline constexpr char kModifyByCounter[] = "SpeedButton36";
inline constexpr char kJumpCondition[] = "ComboBox12";
inline constexpr char kInvertCondition[] = "SpeedButton33";
inline constexpr char kJumpType[] = "ComboBox10";

// The counter
inline constexpr char kCounterDecrement[] = "SpeedButton1";
inline constexpr char kCounterIncrement[] = "SpeedButton2";
inline constexpr char kCounterHold[] = "SpeedButton7";
inline constexpr char kCounterLoad[] = "SpeedButton8";

// The flags and the triggers
inline constexpr char kFlagZero[] = "SpeedButton9";
// With kFlagZero above, these four name FlagsGroup's toggles, and kTrigger1 to kTrigger4 name
// TriggersGroup's trigger buttons.
inline constexpr char kFlagCarry[] = "SpeedButton10";
inline constexpr char kFlagSign[] = "SpeedButton11";
inline constexpr char kFlagOverflow[] = "SpeedButton12";
inline constexpr char kTrigger1[] = "SpeedButton25";
inline constexpr char kTrigger2[] = "SpeedButton26";
inline constexpr char kTrigger3[] = "SpeedButton27";
inline constexpr char kTrigger4[] = "SpeedButton28";

// The RAM
inline constexpr char kRamOperation[] = "ComboBox11";
inline constexpr char kRamStart[] = "SpeedButton17";
inline constexpr char kRamEnd[] = "SpeedButton18";
inline constexpr char kRamWriteData[] = "SpeedButton19";
inline constexpr char kRamWriteAddress[] = "SpeedButton20";
inline constexpr char kRamWriteOpcode[] = "SpeedButton21";
inline constexpr char kTrigger2FromAddress[] = "SpeedButton22";

// The command word in hexadecimal
inline constexpr char kHexField[] = "MaskEdit1";

// The command list, its comment editor and its edit buttons
inline constexpr char kCommandList[] = "ListBox1";
inline constexpr char kCommentText[] = "Edit2";
inline constexpr char kCommentColour[] = "ColorComboBox1";
// The numbers in these values do not follow the buttons' order: move up is 16 and move down is 15,
// so code must go by the identifiers.
inline constexpr char kMoveUpButton[] = "SpeedButton16";
inline constexpr char kMoveDownButton[] = "SpeedButton15";
inline constexpr char kInsertButton[] = "SpeedButton13";
inline constexpr char kDeleteButton[] = "SpeedButton14";
inline constexpr char kCopyButton[] = "SpeedButton40";
inline constexpr char kPasteButton[] = "SpeedButton41";

}  // namespace form_names
