#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/command_word.h"

// Display texts of every field value, UTF-8, shared by the control panel and the full view.
// They are shown exactly as they stand: repeated entries, doubled blanks and Latin letters
// among Cyrillic ones included.
namespace korvel::texts {

using std::string_view_literals::operator""sv;

// RegAddrA and RegAddrB: the full view lists the address itself, the panel the register number.
inline constexpr std::array kRegisterAddress{"0"sv, "1"sv, "2"sv,  "3"sv,  "4"sv,  "5"sv,  "6"sv,  "7"sv,
                                             "8"sv, "9"sv, "10"sv, "11"sv, "12"sv, "13"sv, "14"sv, "15"sv};

inline constexpr std::array kAluFunc{"0"sv,      "~A+B+C0"sv, "A+~B+C0"sv, "A+B+C0"sv,
                                     "A xor B"sv, "A or B"sv,  "A and B"sv, "1"sv};

inline constexpr std::array kShifter{"Ничего"sv, "Сдвиг влево"sv, "Сдвиг вправо"sv, "Обмен байтами"sv};

inline constexpr std::array kCarryInSel{"0"sv, "1"sv, "Из Рг-пр."sv, "Из Рг-пр. с инв."sv};

// ShiftIn named as the bit shifted in on a right shift; the full view uses this list.
inline constexpr std::array kShiftInRight{"0"sv,
                                          "1"sv,
                                          "Вых. сдвиг. q0"sv,
                                          "С из Рг признаков"sv,
                                          "0"sv,
                                          "Знак слова (Nn)"sv,
                                          "Вых. перенос АЛУ (Cn)"sv,
                                          "[ Nn(+)Vn ]"sv};

// ShiftIn named as the bit shifted in on a left shift (entries 1 and 5 differ in their blanks).
inline constexpr std::array kShiftInLeft{"0"sv,
                                         "Инв. N из  Рг-пр."sv,
                                         "Вых. сдвиг. qn"sv,
                                         "С из Рг-пр."sv,
                                         "0"sv,
                                         "Инв. N из Рг-пр."sv,
                                         "Вых. сдвиг. qn"sv,
                                         "С из Рг-пр."sv};

inline constexpr std::array kCarryFlagSel{"С8"sv, "С16"sv, "Выталк. вправо"sv, "Выталк. влево"sv,
                                          "0"sv,  "0"sv,   "1"sv,              "1"sv};

inline constexpr std::array kNvzSource{"Из младшего байта"sv, "Из старшего байта"sv};

inline constexpr std::array kRamOp{"Чтение слова (чет.)"sv, "Хранение"sv, "Запись слова (чет.)"sv, "Запись байта"sv};

inline constexpr std::array kJumpType{
    "Продолжить"sv,
    "Безусл. по адресу из РгМK"sv,
    "Безусл. по адресу из ПНА КОП"sv,
    "Безусл. к подпрограмме по адресу из РгМК"sv,
    "Безусл. возврат из подпрограммы"sv,
    "Адрес  из Рг(Сч)АМК затолкнуть в стек и продолжить"sv,
    "Загрузить Сч/РгА словом из РгМК и продолжить"sv,
    "Продолжить с выталкиванием адреса из стека"sv,
    "Усл. по адресу из  РгМК: 0-по адресу из РгМК,1-продолжить"sv,
    "Усл. к подпрог.: 0-к подпрог. по адресу из РгМК,1-продолжить"sv,
    "Усл. выход из подпрог.: 0-по адресу из стека с выталк., 1-продолжить с сохранением стека"sv,
    "Усл. по адресу  из стека: 0-по адресу  из стека без выталк., 1-продолжить с выталк. из стека"sv,
    "Повторить цикл: если Сч/РгА<>0, то по адресу из стека  (без выталк.) и уменьш. Сч/РгА, <>-вытолк. из стека и "
    "продолжить"sv,
    "Повторить адрес из РгМК:  если Сч/РгА не равен 0, то по адресу из РгМК и уменьш. Сч/РгА, <> - продолжить"sv,
    "Условный переход:0-по адресу из Сч/РгА, 1-по адресу из РгМК"sv,
    "Условный к подпрог.: 0-по адресу из Сч/РгА,1-по адресу из РгМК"sv,
};

// C, V, Z and N are Latin letters.
inline constexpr std::array kJumpCond{"C (перенос)"sv, "V (переполнение)"sv, "Z (нуль)"sv, "N (знак)"sv,
                                      "SSYN"sv,        "Тг2"sv,              "Тг3"sv,      "Тг4"sv};

// Labels of the fields chosen by a group of buttons.
inline constexpr std::array kRSource{"0"sv, "РЗУ"sv, "ОЗУ"sv, "МК"sv};
inline constexpr std::array kAddressSource{"РОН"sv, "МК"sv};  // indexed by AddrAFromWord / AddrBFromWord

inline constexpr std::array kYesNo{"No"sv, "Yes"sv};

[[nodiscard]] std::string_view YesNoText(bool value);
[[nodiscard]] std::string_view TriggerStateText(TriggerState state);
[[nodiscard]] std::string_view DirectionText(bool counterUp);
[[nodiscard]] std::string_view CounterModeText(CounterMode mode);  // empty for NoMode

// "%.2Xh" of the register number the address stands for.
[[nodiscard]] std::string RegisterNumberText(std::uint8_t address, bool initCond);
// "%.2Xh"
[[nodiscard]] std::string ConstantHexText(std::uint8_t value);
// "%.2d"
[[nodiscard]] std::string ConstantDecimalText(std::uint8_t value);

}  // namespace korvel::texts
