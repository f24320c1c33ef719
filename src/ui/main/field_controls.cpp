/*
 * Builds the command field panel, creating every group box, label, list and button with its
 * designer name, fixed place, status hint and accessible name in a FieldControls member. The
 * control-panel code decodes command words into these members and collects them back. All controls
 * pass through Place, so naming, geometry and hints are set the same way. List fills items from
 * text tables in order, so an item's index is the field value, and Radio joins buttons into
 * exclusive groups whose button order gives field values.
 */
#include "ui/main/field_controls.h"

#include <span>
#include <string_view>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "model/field_texts.h"
#include "model/hex_digits.h"
#include "ui/widgets/combo_panel.h"
#include "ui/widgets/constant_combo_box.h"
#include "ui/widgets/frame_group_box.h"
#include "ui/widgets/form_font.h"
#include "ui/widgets/number_edit.h"
#include "ui/widgets/speed_button.h"
#include "ui/widgets/trigger_button.h"

namespace {

namespace texts = korvel::texts;

// A string_view need not end in a null, so its size is passed explicitly.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Every control gets its designer name, its place, its hint in the status line and, for
// screen readers, a name and the hint as description.
template <typename Control>
Control* Place(Control* control, const char* name, QRect place, const char* hint)
{
    // Geometry is in the parent's coordinates: the group box for most controls, the content widget
    // for group boxes and the hex field.
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    // With a null hint, the status tip and description are left unset; the A:/B: labels and the
    // two overlay panels pass null.
    if (hint != nullptr) {
        control->setStatusTip(QString::fromUtf8(hint));
        control->setAccessibleDescription(QString::fromUtf8(hint));
    }
    return control;
}

QGroupBox* Group(QWidget& content, const char* name, const char* caption, QRect place, const char* hint)
{
    // The group box is parented to the content widget, which therefore owns it.
    return Place(new FrameGroupBox(QString::fromUtf8(caption), &content), name, place, hint);
}

// A caption at its design place and size.
QLabel* Label(QWidget* group, const char* name, QRect place, const char* caption, const char* hint)
{
    return Place(new QLabel(QString::fromUtf8(caption), group), name, place, hint);
}

template <typename Texts>
QComboBox* List(QWidget* group, const char* name, QRect place, const Texts& items, const char* hint, QLabel* label = nullptr)
{
    // Items are added in table order, so CollectCommand's index is the value the table gives that
    // position.
    auto* list = Place(new QComboBox(group), name, place, hint);
    for (const std::string_view item : items) list->addItem(Utf8(item));
    // Without a label, the hint serves as the accessible name. As a buddy, the label passes its
    // mnemonic focus on to the list.
    list->setAccessibleName(label != nullptr ? label->text() : QString::fromUtf8(hint));
    if (label != nullptr) label->setBuddy(list);
    return list;
}

SpeedButton* Toggle(QWidget* group, const char* name, QRect place, std::string_view caption, const char* hint)
{
    // Toggle and Picture make the same button class and differ only in their Look.
    return Place(new SpeedButton(Utf8(caption), SpeedButton::Look::Caption, group), name, place, hint);
}

SpeedButton* Picture(QWidget* group, const char* name, QRect place, std::string_view letters, const char* hint)
{
    return Place(new SpeedButton(Utf8(letters), SpeedButton::Look::Picture, group), name, place, hint);
}

QButtonGroup* Radio(QObject* owner, std::initializer_list<SpeedButton*> buttons)
{
    // In an exclusive group, checking one button unchecks the others, and a checked button cannot
    // be unchecked by clicking it again.
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (SpeedButton* button : buttons) group->addButton(button);
    return group;
}

// The sixteen register addresses; their texts follow the initial-conditions button.
QComboBox* AddressList(QWidget* group, const char* name, QRect place, const char* hint)
{
    QComboBox* list = List(group, name, place, texts::kRegisterAddress, hint);
    // With sixteen visible items, the whole address list opens without scrolling.
    list->setMaxVisibleItems(16);
    return list;
}

}  // namespace

FieldControls::FieldControls(QWidget& content)
{
    // One font for the whole panel, set before any control exists so that each takes it as it
    // is made: a font set on a drop-down list builds its list at once.
    content.setFont(FormFont(10, true));

    GroupBox1 = Group(content, "GroupBox1", "Номер Регистра", QRect(188, 4, 185, 71), "Управление внутренним РЗУ");
    Label1 = Label(GroupBox1, "Label1", QRect(9, 22, 10, 11), "A:", nullptr);
    ComboBox1 = AddressList(GroupBox1, "ComboBox1", QRect(24, 20, 43, 19), "Адрес в РЗУ по каналу А (зависит от НУ)");
    // Panel2 takes the very rectangle of ComboBox1 and is created after it, so it lies on top; its
    // click opens the list's popup.
    Panel2 = Place(new ComboPanel(*ComboBox1, GroupBox1), "Panel2", QRect(24, 20, 43, 19), nullptr);
    // SpeedButton3 and SpeedButton4 are a pair, and CollectCommand sets AddrAFromWord from
    // SpeedButton4 alone; SpeedButton5 and SpeedButton6 play the same roles for B.
    SpeedButton3 = Picture(GroupBox1, "SpeedButton3", QRect(70, 20, 40, 18), texts::kAddressSource[0],
                           "Адрес в РЗУ (по каналу A) берется из регистра РОН/СА");
    SpeedButton4 = Picture(GroupBox1, "SpeedButton4", QRect(113, 20, 40, 18), texts::kAddressSource[1],
                           "Адрес в РЗУ (по каналу А) берется из микрокоманды");
    Label2 = Label(GroupBox1, "Label2", QRect(8, 47, 10, 11), "B:", nullptr);
    // The one label that is no drag source: a press on it does not reach its group box.
    Label2->setAttribute(Qt::WA_NoMousePropagation);
    ComboBox2 = AddressList(GroupBox1, "ComboBox2", QRect(24, 44, 43, 19), "Адрес в РЗУ по каналу В (зависит от НУ)");
    Panel3 = Place(new ComboPanel(*ComboBox2, GroupBox1), "Panel3", QRect(24, 44, 43, 19), nullptr);
    SpeedButton5 = Picture(GroupBox1, "SpeedButton5", QRect(70, 44, 40, 18), texts::kAddressSource[0],
                           "Адрес в РЗУ (по каналу B) берется из регистра РОН/СА");
    SpeedButton6 = Picture(GroupBox1, "SpeedButton6", QRect(113, 44, 40, 18), texts::kAddressSource[1],
                           "Адрес в РЗУ (по каналу B) берется из микрокоманды");
    // The newline stacks the two letters in the tall, narrow button.
    SpeedButton39 = Picture(GroupBox1, "SpeedButton39", QRect(157, 20, 20, 42), "Н\nУ",
                            "Установка начальных условий (изменяет 4 бит адреса в РЗУ)");
    // These names replace the hint-based ones List set, since no label was passed to it.
    ComboBox1->setAccessibleName(QStringLiteral("A:"));
    ComboBox2->setAccessibleName(QStringLiteral("B:"));
    // Each pair is exclusive, and ShowCommand checks one button of each pair for every word.
    AddressAGroup = Radio(GroupBox1, {SpeedButton3, SpeedButton4});
    AddressBGroup = Radio(GroupBox1, {SpeedButton5, SpeedButton6});

    GroupBox2 = Group(content, "GroupBox2", "Запись в РЗУ", QRect(188, 76, 185, 46), "Управление записью в РЗУ");
    SpeedButton23 = Toggle(GroupBox2, "SpeedButton23", QRect(8, 19, 81, 20), "Младший", "Запись в РЗУ младшей части слова");
    SpeedButton24 = Toggle(GroupBox2, "SpeedButton24", QRect(96, 19, 81, 20), "Старший", "Запись в РЗУ старшей части слова");

    GroupBox3 = Group(content, "GroupBox3", "Операнды АЛУ", QRect(188, 124, 185, 107), "Управление входами на АЛУ");
    SpeedButton37 = Toggle(GroupBox3, "SpeedButton37", QRect(8, 17, 169, 18), "Расширение Знака",
                           "Установка старшей части в 00 или FF в зависимости от знака младшей");
    SpeedButton38 = Toggle(GroupBox3, "SpeedButton38", QRect(8, 40, 169, 18), "Разрешение на S (A)",
                           "Разрешение данных из РЗУ на первуй вход АЛУ");
    Label3 = Label(GroupBox3, "Label3", QRect(8, 64, 170, 13), "Источник по входу R (B)", "Выбор источника данных на второй вход АЛУ");
    Label3->setAlignment(Qt::AlignCenter);
    // SpeedButton29–32 are added to RSourceGroup in this order, which makes them RSource values 0
    // to 3.
    SpeedButton29 = Toggle(GroupBox3, "SpeedButton29", QRect(8, 80, 40, 18), "0", "Просто 0");
    SpeedButton30 = Toggle(GroupBox3, "SpeedButton30", QRect(51, 80, 40, 18), "РЗУ", "Из канала В в РЗУ");
    SpeedButton31 = Toggle(GroupBox3, "SpeedButton31", QRect(94, 80, 40, 18), "ОЗУ", "С выходных регистров ОЗУ");
    SpeedButton32 = Toggle(GroupBox3, "SpeedButton32", QRect(137, 80, 40, 18), "МК", "Из микрокаманды (константа)");
    RSourceGroup = Radio(GroupBox3, {SpeedButton29, SpeedButton30, SpeedButton31, SpeedButton32});

    GroupBox11 = Group(content, "GroupBox11", "Константа", QRect(188, 232, 185, 47), "Константа или адрес перехода");
    // The 0–255 range matches the constant byte, although CollectCommand keeps only the low eight
    // bits in any case.
    RxCalcEdit1 = Place(new NumberEdit(0, 255, GroupBox11), "RxCalcEdit1", QRect(8, 16, 65, 22), "Константа в десятичном виде");
    RxCalcEdit1->setAccessibleName(QStringLiteral("Константа"));
    ComboBox14 = Place(new ConstantComboBox(GroupBox11), "ComboBox14", QRect(80, 16, 97, 22),
                       "Константа в шестнадцатеричной форме");
    // A list of 256 items, one per byte, lets Select(ComboBox14, f.Constant) pick an item by the
    // byte's value.
    for (int i = 0; i < 256; ++i) ComboBox14->addItem(QString::fromStdString(korvel::FormatHexByte(static_cast<std::uint8_t>(i))));
    ComboBox14->setAccessibleName(QStringLiteral("Константа (шестнадцатеричная)"));

    GroupBox4 = Group(content, "GroupBox4", "АЛУ", QRect(376, 4, 185, 275), "Управление работой АЛУ");
    Label4 = Label(GroupBox4, "Label4", QRect(8, 16, 66, 11), "Функция АЛУ :", "Выбор операции выполняемой на АЛУ");
    // The label is passed to List, so it becomes the buddy and supplies the accessible name.
    ComboBox4 = List(GroupBox4, "ComboBox4", QRect(8, 29, 170, 21), texts::kAluFunc, "Выбор операции выполняемой на АЛУ", Label4);
    Label5 = Label(GroupBox4, "Label5", QRect(8, 52, 59, 11), "Сдвигатель :", "Управление сдвигателями на выходе АЛУ");
    ComboBox5 = List(GroupBox4, "ComboBox5", QRect(8, 65, 170, 21), texts::kShifter, "Управление сдвигателями на выходе АЛУ", Label5);
    Label6 = Label(GroupBox4, "Label6", QRect(8, 88, 123, 11), "Мульт. входного переноса :", "Выбор источника для входного переноса");
    ComboBox6 = List(GroupBox4, "ComboBox6", QRect(8, 101, 170, 21), texts::kCarryInSel,
                     "Выбор источника для входного переноса", Label6);
    Label12 = Label(GroupBox4, "Label12", QRect(8, 124, 30, 11), "MSpn :", "При сдвиге вправо");
    // ComboBox7 and ComboBox13 show one field, and ComboBoxChange keeps their indexes equal.
    ComboBox7 = List(GroupBox4, "ComboBox7", QRect(8, 137, 170, 21), texts::kShiftInRight, "При сдвиге вправо", Label12);
    Label10 = Label(GroupBox4, "Label10", QRect(8, 160, 30, 11), "MSp0 :", "При сдвиге влево");
    ComboBox13 = List(GroupBox4, "ComboBox13", QRect(8, 173, 170, 21), texts::kShiftInLeft, "При сдвиге влево", Label10);
    Label8 = Label(GroupBox4, "Label8", QRect(8, 196, 111, 11), "Мульт. призн. переноса :", "Выбор источника для признака переноса");
    ComboBox8 = List(GroupBox4, "ComboBox8", QRect(8, 209, 170, 21), texts::kCarryFlagSel,
                     "Выбор источника для признака переноса", Label8);
    // One hint is shared by the label and its list, so both show the same text.
    const char* nvzHint = "Выбор младшего или старшего байта как источника для признаков N,VиZ";
    Label9 = Label(GroupBox4, "Label9", QRect(8, 233, 73, 11), "Признаки N,V,Z :", nvzHint);
    ComboBox9 = List(GroupBox4, "ComboBox9", QRect(8, 246, 170, 21), texts::kNvzSource, nvzHint, Label9);

    GroupBox6 = Group(content, "GroupBox6", "Переход", QRect(376, 280, 361, 71), "Управление типом переходов");
    SpeedButton34 = Toggle(GroupBox6, "SpeedButton34", QRect(9, 16, 45, 21), "Преф.", "Модификация адреса по префиксу (бит 7)");
    SpeedButton35 = Toggle(GroupBox6, "SpeedButton35", QRect(61, 16, 45, 21), "КОП", "Модификация адреса по КОП 5,6 (биты 0,1)");
    SpeedButton36 = Toggle(GroupBox6, "SpeedButton36", QRect(113, 16, 45, 21), "СА", "Модификация адреса по СА (биты 2-5)");
    ComboBox12 = List(GroupBox6, "ComboBox12", QRect(165, 16, 140, 21), texts::kJumpCond, "Выбор условия для перехода");
    SpeedButton33 = Toggle(GroupBox6, "SpeedButton33", QRect(312, 16, 40, 20), "Инв.", "Инверсия условия");
    // ComboBox10 holds the jump types; ShowCommand copies its current text into the status tip.
    ComboBox10 = List(GroupBox6, "ComboBox10", QRect(8, 43, 345, 21), texts::kJumpType, "Выбор типа перехода");
    ComboBox10->setMaxVisibleItems(16);
    // Set after creation, this font overrides the panel font for this one list.
    ComboBox10->setFont(FormFont(13));

    GroupBox8 = Group(content, "GroupBox8", "CT5.2 (СА)", QRect(564, 4, 173, 69), "Управление счетчиком CT5.2 (регистр СА/РОН)");
    // The captions come from CounterModeText, so they match the names of the modes the buttons
    // stand for.
    SpeedButton1 = Toggle(GroupBox8, "SpeedButton1", QRect(8, 15, 76, 22), texts::CounterModeText(korvel::CounterMode::Decrement), "Уменьшение счетчика");
    SpeedButton2 = Toggle(GroupBox8, "SpeedButton2", QRect(8, 41, 76, 22), texts::CounterModeText(korvel::CounterMode::Increment), "Увеличение счетчика");
    SpeedButton7 = Toggle(GroupBox8, "SpeedButton7", QRect(90, 15, 76, 22), texts::CounterModeText(korvel::CounterMode::Hold),
                           "Хранение записанного значения");
    SpeedButton8 = Toggle(GroupBox8, "SpeedButton8", QRect(90, 40, 76, 22), texts::CounterModeText(korvel::CounterMode::Load), "Запись из ОЗУ");
    // CounterGroup lets one mode at most be checked; a word whose mode has none keeps the button
    // that was already checked.
    CounterGroup = Radio(GroupBox8, {SpeedButton1, SpeedButton2, SpeedButton7, SpeedButton8});

    GroupBox7 = Group(content, "GroupBox7", "ОЗУ", QRect(564, 75, 173, 95), "Управление работой ОЗУ");
    ComboBox11 = List(GroupBox7, "ComboBox11", QRect(7, 17, 158, 21), texts::kRamOp, "Выбор операции");
    SpeedButton17 = Picture(GroupBox7, "SpeedButton17", QRect(8, 44, 36, 18), "НО", "Начало операции с ОЗУ");
    SpeedButton18 = Picture(GroupBox7, "SpeedButton18", QRect(44, 44, 36, 18), "КО", "Конец операции с ОЗУ");
    SpeedButton19 = Picture(GroupBox7, "SpeedButton19", QRect(84, 44, 40, 18), "DAT", "Запись в регистр данных");
    SpeedButton20 = Picture(GroupBox7, "SpeedButton20", QRect(124, 44, 40, 18), "ADR", "Запись в регистр адреса");
    SpeedButton21 = Toggle(GroupBox7, "SpeedButton21", QRect(8, 66, 72, 20), "Рг. КОП", "Запись из ОЗУ в регистр КОП");
    SpeedButton22 = Toggle(GroupBox7, "SpeedButton22", QRect(84, 66, 80, 20), "Тг2=F0(0)",
                           "Установка Тг2 в соответствии с адресом в ОЗУ");

    GroupBox10 = Group(content, "GroupBox10", "Признаки", QRect(564, 172, 173, 50), "Управление признаками");
    SpeedButton9 = Picture(GroupBox10, "SpeedButton9", QRect(9, 16, 36, 25), "Z", "Признак нуля");
    SpeedButton10 = Picture(GroupBox10, "SpeedButton10", QRect(49, 16, 36, 25), "C", "Признак переноса");
    SpeedButton11 = Picture(GroupBox10, "SpeedButton11", QRect(89, 16, 36, 25), "N", "Признак знака");
    SpeedButton12 = Picture(GroupBox10, "SpeedButton12", QRect(129, 16, 36, 25), "V", "Признак переполнения");

    GroupBox5 = Group(content, "GroupBox5", "Триггеры", QRect(564, 224, 173, 55), "Триггеры состояния");
    // The numbers 1 to 4 pair SpeedButton25–28 with Trig1–Trig4 in ShowCommand and CollectCommand.
    SpeedButton25 = Place(new TriggerButton(1, GroupBox5), "SpeedButton25", QRect(8, 17, 36, 28), "Т1");
    SpeedButton26 = Place(new TriggerButton(2, GroupBox5), "SpeedButton26", QRect(48, 17, 36, 28),
                          "Триггер выбора старшей или младшей части с ОЗУ");
    SpeedButton27 = Place(new TriggerButton(3, GroupBox5), "SpeedButton27", QRect(88, 17, 36, 28), "Т3");
    SpeedButton28 = Place(new TriggerButton(4, GroupBox5), "SpeedButton28", QRect(128, 17, 36, 28),
                          "Триггер перехода по префиксу");

    // The hex field is parented to the content widget rather than to a group box.
    MaskEdit1 = Place(new QLineEdit(&content), "MaskEdit1", QRect(188, 286, 184, 25), "Шестнадцатеричное представление команды");
    // In the form's own face, as the command list beside it, not in the panel's.
    MaskEdit1->setFont(FormFont(13));
    // Ten groups of two letters or digits, upper case, between fixed "-". An empty place shows
    // as a blank (a digit would vanish from the field's text, which screen readers read) and
    // reads as 0.
    MaskEdit1->setInputMask(QStringLiteral(">NN-NN-NN-NN-NN-NN-NN-NN-NN-NN; "));
    // The accessible name is set by hand because no label names this field.
    MaskEdit1->setAccessibleName(QStringLiteral("Команда"));
}
