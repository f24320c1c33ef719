/*
 * Builds a fixed-layout dialog with a label, a NumberEdit limited to 1 to the maximum, and OK and
 * Cancel buttons. A range error from the edit, or OK pressed while the number is out of range,
 * shows the edit's range message through UserPrompts; only a number in range closes the dialog as
 * accepted.
 */
#include "ui/accessory/memory_size_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/shell/user_prompts.h"
#include "ui/widgets/number_edit.h"
#include "ui/widgets/interface_text.h"

MemorySizeDialog::MemorySizeDialog(UserPrompts& prompts, int maximum, QWidget* parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(Ui("Set memory size"));
    setFixedSize(302, 114);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* label = new QLabel(Ui("Введите размер памяти :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(20, 8, 261, 16);
    label->setAlignment(Qt::AlignCenter);

    m_number = new NumberEdit(1, maximum, this);
    m_number->setObjectName(QStringLiteral("RxCalcEdit1"));
    m_number->setGeometry(90, 34, 121, 24);
    m_number->setAccessibleName(label->text());
    m_number->setLeaveCheck(NumberEdit::LeaveCheck::KeyboardOnly);
    connect(m_number, &NumberEdit::rangeError, this, [this] { m_prompts.showMessage(this, m_number->rangeMessage()); });
    label->setBuddy(m_number);

    auto* ok = new QPushButton(Ui("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(32, 74, 93, 30);
    // Enter presses OK, so it too passes through acceptInRange.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &MemorySizeDialog::acceptInRange);

    auto* cancel = new QPushButton(Ui("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    cancel->setGeometry(178, 74, 93, 30);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_number->setFocus();
}

void MemorySizeDialog::setValue(int value)
{
    m_number->setValue(value);
}

int MemorySizeDialog::value() const
{
    return m_number->value();
}

void MemorySizeDialog::acceptInRange()
{
    if (!m_number->checkRange()) {
        m_prompts.showMessage(this, m_number->rangeMessage());
        // Focus goes back to the edit with its text selected, ready to be typed over.
        m_number->setFocus();
        m_number->selectAll();
        return;
    }
    accept();
}
