/*
 * Binds TForm1's command field controls to the current program entry. ShowCommand decodes a word
 * into every control, and CollectCommand reads the controls back into fields and encodes a word.
 * ComboBoxChange is reached from almost every control; it stores the collected word in the
 * document and shows it again. m_panelUpdateGuard is raised whenever code sets controls, so the
 * change signals those setters emit do not re-enter ComboBoxChange. The hex field takes its own
 * path, parsing its text into a word before the same collect-and-store step.
 */
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

#include "app/user_prompts.h"
#include "model/field_texts.h"
#include "ui/main/field_controls.h"
#include "ui/main/main_window.h"
#include "ui/widgets/colour_combo_box.h"
#include "ui/widgets/combo_panel.h"
#include "ui/widgets/constant_combo_box.h"
#include "ui/widgets/number_edit.h"
#include "ui/widgets/speed_button.h"
#include "ui/widgets/trigger_button.h"
#include "ui/widgets/wheel_guard.h"

namespace {

std::uint8_t Index(const QComboBox* list)
{
    // A list with no selection reports -1, which is taken as 0 so the field always gets a value
    // within the list.
    return static_cast<std::uint8_t>(std::max(0, list->currentIndex()));
}

void Select(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
}

}  // namespace

void TForm1::ConnectFieldControls()
{
    // m_controls is dereferenced at once, so the controls must be built before this runs.
    FieldControls& c = *m_controls;
    m_wheelGuard = new WheelGuard(this);
    // ComboBox14 is cast so the initializer list holds a single pointer type. Each control passes
    // itself as sender, which lets ComboBoxChange apply the links that belong to that particular
    // control.
    for (QComboBox* list : {c.ComboBox1, c.ComboBox2, c.ComboBox4, c.ComboBox5, c.ComboBox6, c.ComboBox7, c.ComboBox8,
                            c.ComboBox9, c.ComboBox10, c.ComboBox11, c.ComboBox12, c.ComboBox13,
                            static_cast<QComboBox*>(c.ComboBox14)}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { ComboBoxChange(list); });
        m_wheelGuard->Guard(*list);
    }
    // SpeedButton25–28 are absent here: as trigger buttons they step their state first, below,
    // before the command is collected.
    for (SpeedButton* button :
         {c.SpeedButton1,  c.SpeedButton2,  c.SpeedButton3,  c.SpeedButton4,  c.SpeedButton5,  c.SpeedButton6,
          c.SpeedButton7,  c.SpeedButton8,  c.SpeedButton9,  c.SpeedButton10, c.SpeedButton11, c.SpeedButton12,
          c.SpeedButton17, c.SpeedButton18, c.SpeedButton19, c.SpeedButton20, c.SpeedButton21, c.SpeedButton22,
          c.SpeedButton23, c.SpeedButton24, c.SpeedButton29, c.SpeedButton30, c.SpeedButton31, c.SpeedButton32,
          c.SpeedButton33, c.SpeedButton34, c.SpeedButton35, c.SpeedButton36, c.SpeedButton37, c.SpeedButton38,
          c.SpeedButton39}) {
        connect(button, &SpeedButton::clicked, this, [this, button] { ComboBoxChange(button); });
    }
    for (TriggerButton* button : {c.SpeedButton25, c.SpeedButton26, c.SpeedButton27, c.SpeedButton28}) {
        connect(button, &TriggerButton::clicked, this, [this, button] { SpeedButtonSvtClick(button); });
    }
    // textChanged also fires when code sets the value, such as in ShowCommand; the guard keeps
    // those calls from storing a word.
    connect(c.RxCalcEdit1, &QLineEdit::textChanged, this, [this] { ComboBoxChange(m_controls->RxCalcEdit1); });
    c.RxCalcEdit1->SetLeaveCheck(NumberEdit::LeaveCheck::Always);
    connect(c.RxCalcEdit1, &NumberEdit::rangeError, this,
            [this] { m_prompts.ShowError(this, m_controls->RxCalcEdit1->RangeMessage()); });
    // textEdited fires only for user edits, so setText in ShowCommand does not call
    // MaskEdit1Change again.
    connect(c.MaskEdit1, &QLineEdit::textEdited, this, &TForm1::MaskEdit1Change);
    connect(c.Panel2, &ComboPanel::clicked, this, &TForm1::Panel2Click);
    connect(c.Panel3, &ComboPanel::clicked, this, &TForm1::Panel3Click);
    // The panels are refreshed after every index change, including the ones ShowCommand makes, so
    // they follow their lists.
    connect(c.ComboBox1, &QComboBox::currentIndexChanged, c.Panel2, &ComboPanel::Refresh);
    connect(c.ComboBox2, &QComboBox::currentIndexChanged, c.Panel3, &ComboPanel::Refresh);
}

void TForm1::RefreshAddressTexts()
{
    // The lists show register numbers, which follow the initial-conditions button.
    FieldControls& c = *m_controls;
    // Every item's text is rebuilt from its index and the flag, so toggling initial conditions
    // relabels both address lists at once.
    const bool initCond = c.SpeedButton39->isChecked();
    for (QComboBox* list : {c.ComboBox1, c.ComboBox2}) {
        for (int i = 0; i < list->count(); ++i) {
            list->setItemText(i, QString::fromStdString(korvel::texts::RegisterNumberText(static_cast<std::uint8_t>(i), initCond)));
        }
    }
    c.Panel2->Refresh();
    c.Panel3->Refresh();
}

void TForm1::ShowCommand(const korvel::CommandWord& word)
{
    FieldControls& c = *m_controls;
    const korvel::CommandFields f = korvel::DecodeCommand(word);
    // Without the guard, each setter below would run ComboBoxChange, collect a half-updated panel
    // and store it over the word being shown.
    m_panelUpdateGuard = true;

    const QString hex = QString::fromStdString(korvel::FormatCommandHex(word));
    // QLineEdit::setText moves the caret to the end, so it is skipped when the field already shows
    // this word.
    if (c.MaskEdit1->displayText() != hex) c.MaskEdit1->setText(hex);
    const int current = CurrentIndex();
    // The comment fields follow the current entry; when there is none, they are emptied and the
    // colour is reset to 0.
    if (m_document.Contains(current)) {
        FillCommentEditor(m_document.Entry(current));
    } else {
        Edit2->clear();
        ColorComboBox1->SetColour(0);
    }

    // The initial-conditions flag is set, and the address texts rebuilt, before the addresses are
    // selected, so the lists show the texts that belong to this word.
    c.SpeedButton39->setChecked(f.InitCond);
    RefreshAddressTexts();
    Select(c.ComboBox2, f.RegAddrB);
    Select(c.ComboBox1, f.RegAddrA);
    (f.AddrBFromWord ? c.SpeedButton6 : c.SpeedButton5)->setChecked(true);
    (f.AddrAFromWord ? c.SpeedButton4 : c.SpeedButton3)->setChecked(true);

    c.SpeedButton23->setChecked(f.RegWriteLow);
    c.SpeedButton24->setChecked(f.RegWriteHigh);
    c.SpeedButton38->setChecked(f.SEnable);
    // RSource indexes the group's buttons directly, so it must be below their count of four.
    c.RSourceGroup->buttons().at(f.RSource)->setChecked(true);
    c.SpeedButton37->setChecked(f.SignExtend);

    Select(c.ComboBox4, f.AluFunc);
    Select(c.ComboBox5, f.Shifter);
    Select(c.ComboBox6, f.CarryInSel);
    Select(c.ComboBox7, f.ShiftIn);
    // The right-shift and left-shift lists both show the one ShiftIn field; CollectCommand reads
    // ComboBox7 only.
    Select(c.ComboBox13, f.ShiftIn);
    Select(c.ComboBox8, f.CarryFlagSel);
    Select(c.ComboBox9, f.NvzSource);

    c.SpeedButton28->SetState(f.Trig4);
    c.SpeedButton27->SetState(f.Trig3);
    c.SpeedButton26->SetState(f.Trig2);
    c.SpeedButton25->SetState(f.Trig1);

    // The constant is shown both as a decimal number and as an index into the 256-item hex list.
    c.RxCalcEdit1->SetValue(f.Constant);
    Select(c.ComboBox14, f.Constant);

    // The status line shows the whole description of the chosen jump type.
    Select(c.ComboBox10, f.JumpType);
    // The status tip is set only after the jump type is selected, so it carries the new text.
    c.ComboBox10->setStatusTip(c.ComboBox10->currentText());
    c.ComboBox10->setAccessibleDescription(c.ComboBox10->currentText());

    c.SpeedButton35->setChecked(f.ModOpcode);
    c.SpeedButton36->setChecked(f.ModCounter);
    c.SpeedButton34->setChecked(f.ModPrefix);

    Select(c.ComboBox11, f.RamOp);
    c.SpeedButton17->setChecked(f.RamStart);
    c.SpeedButton18->setChecked(f.RamEnd);
    c.SpeedButton22->setChecked(f.Trig2FromAddr);
    c.SpeedButton21->setChecked(f.OpcodeWrite);

    // A word with load and hold both set has no mode: the group keeps the one it showed.
    switch (korvel::GetCounterMode(f)) {
    case korvel::CounterMode::Decrement: c.SpeedButton1->setChecked(true); break;
    case korvel::CounterMode::Increment: c.SpeedButton2->setChecked(true); break;
    case korvel::CounterMode::Hold: c.SpeedButton7->setChecked(true); break;
    case korvel::CounterMode::Load: c.SpeedButton8->setChecked(true); break;
    case korvel::CounterMode::NoMode: break;
    }

    c.SpeedButton19->setChecked(f.RamDataWrite);
    c.SpeedButton20->setChecked(f.RamAddrWrite);

    c.SpeedButton11->setChecked(f.FlagN);
    c.SpeedButton9->setChecked(f.FlagZ);
    c.SpeedButton12->setChecked(f.FlagV);
    c.SpeedButton10->setChecked(f.FlagC);
    c.SpeedButton33->setChecked(f.CondInvert);
    Select(c.ComboBox12, f.JumpCond);

    // The guard is lowered only after every control shows the word.
    m_panelUpdateGuard = false;
}

korvel::CommandWord TForm1::CollectCommand() const
{
    const FieldControls& c = *m_controls;
    korvel::CommandFields f;
    f.RegAddrA = Index(c.ComboBox1);
    f.RegAddrB = Index(c.ComboBox2);
    f.AddrAFromWord = c.SpeedButton4->isChecked();
    f.AddrBFromWord = c.SpeedButton6->isChecked();
    f.RegWriteLow = c.SpeedButton23->isChecked();
    f.RegWriteHigh = c.SpeedButton24->isChecked();
    f.SEnable = c.SpeedButton38->isChecked();
    // The first checked button gives RSource; if none is checked, RSource keeps the value
    // CommandFields starts with.
    const QList<QAbstractButton*> sources = c.RSourceGroup->buttons();
    for (int i = 0; i < sources.size(); ++i) {
        if (sources[i]->isChecked()) {
            f.RSource = static_cast<std::uint8_t>(i);
            break;
        }
    }
    f.SignExtend = c.SpeedButton37->isChecked();
    f.AluFunc = Index(c.ComboBox4);
    f.Shifter = Index(c.ComboBox5);
    f.CarryInSel = Index(c.ComboBox6);
    f.ShiftIn = Index(c.ComboBox7);
    f.InitCond = c.SpeedButton39->isChecked();
    f.CarryFlagSel = Index(c.ComboBox8);
    f.NvzSource = Index(c.ComboBox9);
    f.Trig1 = c.SpeedButton25->State();
    f.Trig2 = c.SpeedButton26->State();
    f.Trig3 = c.SpeedButton27->State();
    f.Trig4 = c.SpeedButton28->State();
    f.FlagC = c.SpeedButton10->isChecked();
    f.FlagV = c.SpeedButton12->isChecked();
    f.FlagZ = c.SpeedButton9->isChecked();
    f.FlagN = c.SpeedButton11->isChecked();
    f.JumpCond = Index(c.ComboBox12);
    f.CondInvert = c.SpeedButton33->isChecked();
    f.RamAddrWrite = c.SpeedButton20->isChecked();
    f.RamDataWrite = c.SpeedButton19->isChecked();
    f.OpcodeWrite = c.SpeedButton21->isChecked();
    // The counter mode is carried by the load, hold and up flags; the decrement button
    // SpeedButton1 feeds no field, so decrement is the word with all three flags clear.
    f.CounterLoad = c.SpeedButton8->isChecked();
    f.RamOp = Index(c.ComboBox11);
    f.RamStart = c.SpeedButton17->isChecked();
    f.RamEnd = c.SpeedButton18->isChecked();
    f.Trig2FromAddr = c.SpeedButton22->isChecked();
    f.CounterHold = c.SpeedButton7->isChecked();
    f.CounterUp = c.SpeedButton2->isChecked();
    f.JumpType = Index(c.ComboBox10);
    f.ModOpcode = c.SpeedButton35->isChecked();
    f.ModCounter = c.SpeedButton36->isChecked();
    f.ModPrefix = c.SpeedButton34->isChecked();
    // The constant byte is the low eight bits of the number, in range or not.
    f.Constant = static_cast<std::uint8_t>(c.RxCalcEdit1->Number() & 0xFF);
    return korvel::EncodeCommand(f);
}

void TForm1::ComboBoxChange(QObject* sender)
{
    // Changes made by code while the guard is up are not stored.
    if (m_panelUpdateGuard) return;
    const int current = CurrentIndex();
    if (!m_document.Contains(current)) {
        // With nothing to change, the change is undone at once.
        ShowCommand(korvel::kEmptyCommandWord);
        return;
    }

    FieldControls& c = *m_controls;
    long long typedConstant = 0;
    m_panelUpdateGuard = true;
    // Picking the register source for address B selects item 8 of the B list; SpeedButton3 does
    // the same for A.
    if (sender == c.SpeedButton5) Select(c.ComboBox2, 8);
    if (sender == c.SpeedButton3) Select(c.ComboBox1, 8);
    if (sender == c.ComboBox7) Select(c.ComboBox13, c.ComboBox7->currentIndex());
    if (sender == c.ComboBox13) Select(c.ComboBox7, c.ComboBox13->currentIndex());
    // The typed number is saved now, because ShowCommand below replaces the edit's text with the
    // stored byte.
    if (sender == c.RxCalcEdit1) typedConstant = c.RxCalcEdit1->Number();
    // A hex pick is copied into the decimal edit, because CollectCommand reads the constant from
    // the edit.
    if (sender == c.ComboBox14) c.RxCalcEdit1->SetValue(c.ComboBox14->currentIndex());
    m_panelUpdateGuard = false;

    // The word is shown again from the document rather than from the controls, so the panel
    // displays exactly what was stored.
    m_document.SetWord(current, CollectCommand());
    ShowCommand(m_document.Entry(current).command.word);
    if (sender == c.RxCalcEdit1) {
        // The number being typed stays as typed.
        m_panelUpdateGuard = true;
        // Typing 300 stores 300 & 0xFF = 44, yet the edit keeps 300 while it is being typed.
        c.RxCalcEdit1->ShowTypedNumber(typedConstant);
        m_panelUpdateGuard = false;
    }
    m_document.SetModified(true);
}

void TForm1::MaskEdit1Change()
{
    FieldControls& c = *m_controls;
    // The caret is saved first, because ShowCommand may rewrite the field's text, which moves the
    // caret to the end.
    const int caret = c.MaskEdit1->cursorPosition();
    const int current = CurrentIndex();
    if (!m_panelUpdateGuard && m_document.Contains(current)) {
        // The display text is parsed, so blanks in the mask take part, and re-showing the word can
        // rewrite the field.
        const korvel::CommandWord word = korvel::ParseCommandHex(c.MaskEdit1->displayText().toStdString());
        m_document.SetWord(current, word);
        ShowCommand(word);
    }
    // ComboBoxChange then collects the controls and stores the word again. With no current entry,
    // it resets the panel to the empty word.
    ComboBoxChange(c.MaskEdit1);
    c.MaskEdit1->setCursorPosition(caret);
}

void TForm1::SpeedButtonSvtClick(TriggerButton* sender)
{
    // The state is advanced before the change so that CollectCommand reads the new state.
    sender->AdvanceState();
    ComboBoxChange(sender);
}

void TForm1::Panel2Click()
{
    // The panel sits over the list, so a click on it opens the list's popup.
    m_controls->ComboBox1->showPopup();
}

void TForm1::Panel3Click()
{
    m_controls->ComboBox2->showPopup();
}
