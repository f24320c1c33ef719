#include "ui/main/register_groups.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>

#include "model/field_texts.h"
#include "ui/widgets/combo_panel.h"

namespace texts = korvel::texts;
using korvel::CommandFields;

RegisterNumberGroup::RegisterNumberGroup(QWidget& form)
    : FieldGroup(form, {"GroupBox1", "Номер Регистра", QRect(188, 4, 185, 71), "Управление внутренним РЗУ"})
{
    m_channelALabel = addLabel("Label1", QRect(9, 22, 10, 11), "A:", nullptr);
    m_registerA = addList(&CommandFields::RegAddrA, "ComboBox1", QRect(24, 20, 43, 19), texts::kRegisterAddress,
                          "Адрес в РЗУ по каналу А (зависит от НУ)");
    m_registerAPanel = place(new ComboPanel(*m_registerA, this), "Panel2", QRect(24, 20, 43, 19), nullptr);
    m_registerAFromCounter = addButton("SpeedButton3", QRect(70, 20, 40, 18), texts::kAddressSource[0], Look::Picture,
                                       "Адрес в РЗУ (по каналу A) берется из регистра РОН/СА");
    m_registerAFromWord = addButton("SpeedButton4", QRect(113, 20, 40, 18), texts::kAddressSource[1], Look::Picture,
                                    "Адрес в РЗУ (по каналу А) берется из микрокоманды");
    // The one label that is no drag source: a press on it does not reach its group box.
    m_channelBLabel = addLabel("Label2", QRect(8, 47, 10, 11), "B:", nullptr, false);
    m_channelBLabel->setAttribute(Qt::WA_NoMousePropagation);
    m_registerB = addList(&CommandFields::RegAddrB, "ComboBox2", QRect(24, 44, 43, 19), texts::kRegisterAddress,
                          "Адрес в РЗУ по каналу В (зависит от НУ)");
    m_registerBPanel = place(new ComboPanel(*m_registerB, this), "Panel3", QRect(24, 44, 43, 19), nullptr);
    m_registerBFromCounter = addButton("SpeedButton5", QRect(70, 44, 40, 18), texts::kAddressSource[0], Look::Picture,
                                       "Адрес в РЗУ (по каналу B) берется из регистра РОН/СА");
    m_registerBFromWord = addButton("SpeedButton6", QRect(113, 44, 40, 18), texts::kAddressSource[1], Look::Picture,
                                    "Адрес в РЗУ (по каналу B) берется из микрокоманды");
    m_initialConditions = addToggle(&CommandFields::InitCond, "SpeedButton39", QRect(157, 20, 20, 42), "Н\nУ", Look::Picture,
                                    "Установка начальных условий (изменяет 4 бит адреса в РЗУ)");
    for (QComboBox* list : {m_registerA, m_registerB}) list->setMaxVisibleItems(16);
    m_registerA->setAccessibleName(QStringLiteral("A:"));
    m_registerB->setAccessibleName(QStringLiteral("B:"));
    addChoice({m_registerAFromCounter, m_registerAFromWord});
    addChoice({m_registerBFromCounter, m_registerBFromWord});

    // A channel's address source as one choice: the register РОН/СА, or the word.
    const auto bindSource = [this](SpeedButton* fromCounter, SpeedButton* fromWord, bool CommandFields::*fromWordField) {
        bind([=](const CommandFields& f) { (f.*fromWordField ? fromWord : fromCounter)->setChecked(true); },
             [=](CommandFields& f) { f.*fromWordField = fromWord->isChecked(); });
    };
    bindSource(m_registerAFromCounter, m_registerAFromWord, &CommandFields::AddrAFromWord);
    bindSource(m_registerBFromCounter, m_registerBFromWord, &CommandFields::AddrBFromWord);

    // The panel over a list shows its entry and opens it.
    for (auto [list, panel] : {std::pair(m_registerA, m_registerAPanel), std::pair(m_registerB, m_registerBPanel)}) {
        connect(panel, &ComboPanel::clicked, list, &QComboBox::showPopup);
        connect(list, &QComboBox::currentIndexChanged, panel, &ComboPanel::refresh);
    }
}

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
            list->setItemText(i, QString::fromStdString(texts::RegisterNumberText(static_cast<std::uint8_t>(i), initCond)));
        }
    }
    m_registerAPanel->refresh();
    m_registerBPanel->refresh();
}

RegisterWriteGroup::RegisterWriteGroup(QWidget& form)
    : FieldGroup(form, {"GroupBox2", "Запись в РЗУ", QRect(188, 76, 185, 46), "Управление записью в РЗУ"})
{
    m_writeLow = addToggle(&CommandFields::RegWriteLow, "SpeedButton23", QRect(8, 19, 81, 20), "Младший", Look::Caption,
                           "Запись в РЗУ младшей части слова");
    m_writeHigh = addToggle(&CommandFields::RegWriteHigh, "SpeedButton24", QRect(96, 19, 81, 20), "Старший", Look::Caption,
                            "Запись в РЗУ старшей части слова");
}

AluOperandsGroup::AluOperandsGroup(QWidget& form)
    : FieldGroup(form, {"GroupBox3", "Операнды АЛУ", QRect(188, 124, 185, 107), "Управление входами на АЛУ"})
{
    m_signExtend = addToggle(&CommandFields::SignExtend, "SpeedButton37", QRect(8, 17, 169, 18), "Расширение Знака", Look::Caption,
                             "Установка старшей части в 00 или FF в зависимости от знака младшей");
    m_sEnable = addToggle(&CommandFields::SEnable, "SpeedButton38", QRect(8, 40, 169, 18), "Разрешение на S (A)", Look::Caption,
                          "Разрешение данных из РЗУ на первуй вход АЛУ");
    m_rSourceLabel = addLabel("Label3", QRect(8, 64, 170, 13), "Источник по входу R (B)", "Выбор источника данных на второй вход АЛУ");
    m_rSourceLabel->setAlignment(Qt::AlignCenter);
    m_rSourceZero = addButton("SpeedButton29", QRect(8, 80, 40, 18), "0", Look::Caption, "Просто 0");
    m_rSourceRegisters = addButton("SpeedButton30", QRect(51, 80, 40, 18), "РЗУ", Look::Caption, "Из канала В в РЗУ");
    m_rSourceRam = addButton("SpeedButton31", QRect(94, 80, 40, 18), "ОЗУ", Look::Caption, "С выходных регистров ОЗУ");
    m_rSourceWord = addButton("SpeedButton32", QRect(137, 80, 40, 18), "МК", Look::Caption, "Из микрокаманды (константа)");
    m_rSource = addChoice({m_rSourceZero, m_rSourceRegisters, m_rSourceRam, m_rSourceWord});
    // The buttons stand for the field's values in order.
    bind([this](const CommandFields& f) { m_rSource->buttons().at(f.RSource)->setChecked(true); },
         [this](CommandFields& f) {
             const QList<QAbstractButton*> buttons = m_rSource->buttons();
             for (int i = 0; i < buttons.size(); ++i) {
                 if (buttons[i]->isChecked()) f.RSource = static_cast<std::uint8_t>(i);
             }
         });
}
