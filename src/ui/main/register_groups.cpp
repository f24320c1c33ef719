/*
 * Builds three groups of the microcommand form: the register-file address of channels A and B with
 * its source and the initial conditions, the register-file writes, and the ALU's operands.
 * Controls are tied to CommandFields members by addToggle and addList, or by bind with one lambda
 * that shows the fields and one that writes them back. RegisterNumberGroup also changes the fields
 * when a channel's register source is chosen, and renumbers its lists after each showing.
 */
#include "ui/main/register_groups.h"

#include "ui/widgets/interface_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>

#include "model/field_texts.h"
#include "ui/main/form_names.h"
#include "ui/widgets/combo_panel.h"

namespace texts = korvel::texts;
using korvel::CommandFields;

// Both channels come from one loop over a table, so they differ only in its values: label place,
// whether the label takes presses, top row 20 or 44, names and hints.
RegisterNumberGroup::RegisterNumberGroup(QWidget& form)
    : FieldGroup(form, {form_names::kRegisterNumberGroup, "Номер Регистра", QRect(188, 4, 185, 71), "Управление внутренним РЗУ"})
{
    // A channel: its label, the list of its address, the panel over the list, and its address
    // source as one choice of two, the register РОН/СА or the word.
    struct Channel {
        // These references bind to the group's own pointer members, so assigning through c in the
        // loop fills m_registerA and the rest, although c is const.
        QLabel*& label;
        QComboBox*& list;
        ComboPanel*& panel;
        SpeedButton*& fromCounter;
        SpeedButton*& fromWord;
        // Member pointers, so the same loop code reads and writes channel A's or channel B's
        // fields in any CommandFields.
        std::uint8_t CommandFields::*address;
        bool CommandFields::*fromWordField;
        int top;
        QRect labelPlace;
        bool labelTakesPresses;  // a press on it does not reach the group box, so it is no drag source
        const char* labelName;
        const char* caption;  // the label's, also the list's accessible name
        const char* listName;
        const char* panelName;
        const char* counterName;
        const char* wordName;
        const char* listHint;
        const char* counterHint;
        const char* wordHint;
    };
    const Channel channels[] = {
        {m_channelALabel, m_registerA, m_registerAPanel, m_registerAFromCounter, m_registerAFromWord, &CommandFields::RegAddrA,
         &CommandFields::AddrAFromWord, 20, QRect(9, 22, 10, 11), false, form_names::kChannelALabel, "A:",
         form_names::kRegisterA, form_names::kRegisterAPanel, form_names::kRegisterAFromCounter, form_names::kRegisterAFromWord,
         "Адрес в РЗУ по каналу А (зависит от НУ)", "Адрес в РЗУ (по каналу A) берется из регистра РОН/СА",
         "Адрес в РЗУ (по каналу А) берется из микрокоманды"},
        {m_channelBLabel, m_registerB, m_registerBPanel, m_registerBFromCounter, m_registerBFromWord, &CommandFields::RegAddrB,
         &CommandFields::AddrBFromWord, 44, QRect(8, 47, 10, 11), true, form_names::kChannelBLabel, "B:",
         form_names::kRegisterB, form_names::kRegisterBPanel, form_names::kRegisterBFromCounter, form_names::kRegisterBFromWord,
         "Адрес в РЗУ по каналу В (зависит от НУ)", "Адрес в РЗУ (по каналу B) берется из регистра РОН/СА",
         "Адрес в РЗУ (по каналу B) берется из микрокоманды"},
    };
    for (const Channel& c : channels) {
        c.label = addLabel(c.labelName, c.labelPlace, c.caption, nullptr, !c.labelTakesPresses);
        // Mouse events stop at the label only where labelTakesPresses is true: a press on B's
        // label ends there, one on A's goes on to the group box.
        c.label->setAttribute(Qt::WA_NoMousePropagation, c.labelTakesPresses);
        c.list = addList(c.address, c.listName, QRect(24, c.top, 43, 19), texts::kRegisterAddress, c.listHint);
        c.list->setMaxVisibleItems(16);
        c.list->setAccessibleName(Ui(c.caption));
        // The panel takes the list's very rectangle, so it covers the list; a click on it opens
        // the list through the connection below.
        c.panel = place(new ComboPanel(*c.list, this), c.panelName, QRect(24, c.top, 43, 19), nullptr);
        c.fromCounter = addButton(c.counterName, QRect(70, c.top, 40, 18), texts::kAddressSource[0], Look::Picture, c.counterHint);
        c.fromWord = addButton(c.wordName, QRect(113, c.top, 40, 18), texts::kAddressSource[1], Look::Picture, c.wordHint);
        addChoice({c.fromCounter, c.fromWord});
        // Plain copies of the pointers, taken once the buttons exist, for the lambdas below to
        // capture by value.
        SpeedButton* fromCounter = c.fromCounter;
        SpeedButton* fromWord = c.fromWord;
        bind({fromCounter, fromWord},
             [=, field = c.fromWordField](const CommandFields& f) { (f.*field ? fromWord : fromCounter)->setChecked(true); },
             [=, field = c.fromWordField](CommandFields& f) { f.*field = fromWord->isChecked(); });
        // The panel over the list shows its entry and opens it.
        connect(c.panel, &ComboPanel::clicked, c.list, &QComboBox::showPopup);
        // Any change of the list's entry, by the user or by shown fields, refreshes the panel's
        // text.
        connect(c.list, &QComboBox::currentIndexChanged, c.panel, &ComboPanel::refresh);
    }
    m_initialConditions = addToggle(&CommandFields::InitCond, form_names::kInitialConditions, QRect(157, 20, 20, 42), "Н\nУ", Look::Picture,
                                    "Установка начальных условий (изменяет 4 бит адреса в РЗУ)");
}

// Only a press on either channel's counter-source button changes the fields here; any other
// control leaves them as they are.
void RegisterNumberGroup::adjust(const QObject* control, CommandFields& fields) const
{
    // Choosing the register as address source points the channel at register 8.
    if (control == m_registerAFromCounter) korvel::ChooseAddressSource(fields, korvel::AddressChannel::A, false);
    if (control == m_registerBFromCounter) korvel::ChooseAddressSource(fields, korvel::AddressChannel::B, false);
}

void RegisterNumberGroup::showDependentTexts()
{
    // The lists show register numbers, which follow the initial-conditions button.
    const bool initCond = m_initialConditions->isChecked();
    for (QComboBox* list : {m_registerA, m_registerB}) {
        for (int i = 0; i < list->count(); ++i) {
            // Item i's text comes from its index and the button's state, so the list keeps its
            // order and only the numbers shown change.
            list->setItemText(i, QString::fromStdString(texts::RegisterNumberText(static_cast<std::uint8_t>(i), initCond)));
        }
    }
    // Setting item texts leaves the current index alone, so currentIndexChanged does not fire and
    // the panels are refreshed here by hand.
    m_registerAPanel->refresh();
    m_registerBPanel->refresh();
}

RegisterWriteGroup::RegisterWriteGroup(QWidget& form)
    : FieldGroup(form, {form_names::kRegisterWriteGroup, "Запись в РЗУ", QRect(188, 76, 185, 46), "Управление записью в РЗУ"})
{
    // Each half has its own field, so a word may write both halves, one, or neither.
    m_writeLow = addToggle(&CommandFields::RegWriteLow, form_names::kRegisterWriteLow, QRect(8, 19, 81, 20), "Младший", Look::Caption,
                           "Запись в РЗУ младшей части слова");
    m_writeHigh = addToggle(&CommandFields::RegWriteHigh, form_names::kRegisterWriteHigh, QRect(96, 19, 81, 20), "Старший", Look::Caption,
                            "Запись в РЗУ старшей части слова");
}

AluOperandsGroup::AluOperandsGroup(QWidget& form)
    : FieldGroup(form, {form_names::kAluOperandsGroup, "Операнды АЛУ", QRect(188, 124, 185, 107), "Управление входами на АЛУ"})
{
    m_signExtend = addToggle(&CommandFields::SignExtend, form_names::kSignExtend, QRect(8, 17, 169, 18), "Расширение Знака", Look::Caption,
                             "Установка старшей части в 00 или FF в зависимости от знака младшей");
    m_sEnable = addToggle(&CommandFields::SEnable, form_names::kSEnable, QRect(8, 40, 169, 18), "Разрешение на S (A)", Look::Caption,
                          "Разрешение данных из РЗУ на первуй вход АЛУ");
    m_rSourceLabel = addLabel(form_names::kRSourceLabel, QRect(8, 64, 170, 13), "Источник по входу R (B)", "Выбор источника данных на второй вход АЛУ");
    m_rSourceLabel->setAlignment(Qt::AlignCenter);
    m_rSourceZero = addButton(form_names::kRSourceZero, QRect(8, 80, 40, 18), "0", Look::Caption, "Просто 0");
    m_rSourceRegisters = addButton(form_names::kRSourceRegisters, QRect(51, 80, 40, 18), "РЗУ", Look::Caption, "Из канала В в РЗУ");
    m_rSourceRam = addButton(form_names::kRSourceRam, QRect(94, 80, 40, 18), "ОЗУ", Look::Caption, "С выходных регистров ОЗУ");
    m_rSourceWord = addButton(form_names::kRSourceWord, QRect(137, 80, 40, 18), "МК", Look::Caption, "Из микрокаманды (константа)");
    // The four R-source buttons form one choice, and their order is the field's value.
    m_rSource = addChoice({m_rSourceZero, m_rSourceRegisters, m_rSourceRam, m_rSourceWord});
    // The buttons stand for the field's values in order.
    bind({m_rSourceZero, m_rSourceRegisters, m_rSourceRam, m_rSourceWord},
         [this](const CommandFields& f) { m_rSource->buttons().at(f.RSource)->setChecked(true); },
         [this](CommandFields& f) {
             // Writing: the checked button's index becomes the value, e.g. ОЗУ, the third button,
             // gives 2; with none checked the field keeps its value.
             const QList<QAbstractButton*> buttons = m_rSource->buttons();
             for (int i = 0; i < buttons.size(); ++i) {
                 if (buttons[i]->isChecked()) f.RSource = static_cast<std::uint8_t>(i);
             }
         });
}
