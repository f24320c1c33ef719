/*
 * Builds two field groups of the command form. Each control is placed at a fixed rectangle with a
 * hint and bound to the fields by a pair of functions: one shows a field in the control, the
 * other, when given, writes the control's value back. Controls bound with an empty writer have
 * their field set in adjust instead, which acts on the control passed to it. ConstantGroup shows
 * the constant byte both as a decimal edit and as a hexadecimal list. AluGroup holds the ALU's
 * lists, where one field, the shift-in bit, appears in two lists.
 */
#include "ui/main/alu_groups.h"

#include <QComboBox>
#include <QLabel>

#include "model/field_texts.h"
#include "model/hex_digits.h"
#include "ui/main/form_names.h"
#include "ui/widgets/constant_combo_box.h"
#include "ui/widgets/number_edit.h"
#include "ui/widgets/interface_text.h"

namespace texts = korvel::texts;
using korvel::CommandFields;

ConstantGroup::ConstantGroup(QWidget& form)
    : FieldGroup(form, {form_names::kConstantGroup, "Константа", QRect(188, 232, 185, 47), "Константа или адрес перехода"})
{
    // The edit's range is 0 to 255.
    m_decimal = place(new NumberEdit(0, 255, this), form_names::kConstantDecimal, QRect(8, 16, 65, 22), "Константа в десятичном виде");
    m_decimal->setAccessibleName(Ui("Константа"));
    m_decimal->setLeaveCheck(NumberEdit::LeaveCheck::Always);
    m_hexadecimal = place(new ConstantComboBox(this), form_names::kConstantHexadecimal, QRect(80, 16, 97, 22), "Константа в шестнадцатеричной форме");
    m_hexadecimal->setAccessibleName(Ui("Константа (шестнадцатеричная)"));
    keepList(m_hexadecimal);

    // The constant byte is the low eight bits of the typed number, in range or not; the list
    // only shows it.
    bind({m_decimal}, [this](const CommandFields& f) { m_decimal->setValue(f.Constant); },
         [this](CommandFields& f) { f.Constant = static_cast<std::uint8_t>(m_decimal->number() & 0xFF); });
    // The list's index is the byte itself: a constant of 42 selects index 42. Typing 300 in the
    // edit stores 300 & 0xFF = 44, and the list then shows index 44.
    bind({m_hexadecimal}, [this](const CommandFields& f) { m_hexadecimal->setCurrentIndex(f.Constant); }, {});
    // The list and the edit report their edits with different flags: false for a list choice, true
    // for typing.
    connect(m_hexadecimal, &QComboBox::currentIndexChanged, this, [this] { emit edited(m_hexadecimal, false); });
    connect(m_decimal, &QLineEdit::textChanged, this, [this] { emit edited(m_decimal, true); });
    // Passes the edit's own range message on to whoever shows it.
    connect(m_decimal, &NumberEdit::rangeError, this, [this] { emit rangeError(m_decimal->rangeMessage()); });
}

void ConstantGroup::adjust(const QObject* control, CommandFields& fields) const
{
    // The list writes the constant here, as its bind has no writer. max turns an empty selection's
    // index of -1 into 0.
    if (control == m_hexadecimal) fields.Constant = static_cast<std::uint8_t>(std::max(0, m_hexadecimal->currentIndex()));
}

AluGroup::AluGroup(QWidget& form) : FieldGroup(form, {form_names::kAluGroup, "АЛУ", QRect(376, 4, 185, 275), "Управление работой АЛУ"})
{
    m_functionLabel = addLabel(form_names::kAluFunctionLabel, QRect(8, 16, 66, 11), "Функция АЛУ :", "Выбор операции выполняемой на АЛУ");
    // Lists given a member pointer are tied to that field by addList itself.
    m_function = addList(&CommandFields::AluFunc, form_names::kAluFunction, QRect(8, 29, 170, 21), texts::kAluFunc,
                         "Выбор операции выполняемой на АЛУ", m_functionLabel);
    m_shifterLabel = addLabel(form_names::kShifterLabel, QRect(8, 52, 59, 11), "Сдвигатель :", "Управление сдвигателями на выходе АЛУ");
    m_shifter = addList(&CommandFields::Shifter, form_names::kShifter, QRect(8, 65, 170, 21), texts::kShifter,
                        "Управление сдвигателями на выходе АЛУ", m_shifterLabel);
    m_carryInLabel = addLabel(form_names::kCarryInLabel, QRect(8, 88, 123, 11), "Мульт. входного переноса :", "Выбор источника для входного переноса");
    m_carryIn = addList(&CommandFields::CarryInSel, form_names::kCarryIn, QRect(8, 101, 170, 21), texts::kCarryInSel,
                        "Выбор источника для входного переноса", m_carryInLabel);
    m_shiftInRightLabel = addLabel(form_names::kShiftInRightLabel, QRect(8, 124, 30, 11), "MSpn :", "При сдвиге вправо");
    // The two shift-in lists are added with no field; the binds below tie both of them to ShiftIn.
    m_shiftInRight = addList(form_names::kShiftInRight, QRect(8, 137, 170, 21), texts::kShiftInRight, "При сдвиге вправо", m_shiftInRightLabel);
    m_shiftInLeftLabel = addLabel(form_names::kShiftInLeftLabel, QRect(8, 160, 30, 11), "MSp0 :", "При сдвиге влево");
    m_shiftInLeft = addList(form_names::kShiftInLeft, QRect(8, 173, 170, 21), texts::kShiftInLeft, "При сдвиге влево", m_shiftInLeftLabel);
    m_carryFlagLabel = addLabel(form_names::kCarryFlagLabel, QRect(8, 196, 111, 11), "Мульт. призн. переноса :", "Выбор источника для признака переноса");
    m_carryFlag = addList(&CommandFields::CarryFlagSel, form_names::kCarryFlag, QRect(8, 209, 170, 21), texts::kCarryFlagSel,
                          "Выбор источника для признака переноса", m_carryFlagLabel);
    const char* nvzHint = "Выбор младшего или старшего байта как источника для признаков N,VиZ";
    m_nvzSourceLabel = addLabel(form_names::kNvzSourceLabel, QRect(8, 233, 73, 11), "Признаки N,V,Z :", nvzHint);
    m_nvzSource = addList(&CommandFields::NvzSource, form_names::kNvzSource, QRect(8, 246, 170, 21), texts::kNvzSource, nvzHint, m_nvzSourceLabel);

    // The bit shifted in shows in two lists, one named for each direction.
    bind({m_shiftInRight}, [this](const CommandFields& f) { m_shiftInRight->setCurrentIndex(f.ShiftIn); },
         [this](CommandFields& f) { f.ShiftIn = static_cast<std::uint8_t>(std::max(0, m_shiftInRight->currentIndex())); });
    // The left list only shows ShiftIn here; choosing in it writes ShiftIn through adjust.
    bind({m_shiftInLeft}, [this](const CommandFields& f) { m_shiftInLeft->setCurrentIndex(f.ShiftIn); }, {});
}

void AluGroup::adjust(const QObject* control, CommandFields& fields) const
{
    // max turns an empty selection's -1 into 0, as the right list's writer does.
    if (control == m_shiftInLeft) fields.ShiftIn = static_cast<std::uint8_t>(std::max(0, m_shiftInLeft->currentIndex()));
}
