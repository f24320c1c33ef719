#include "ui/accessory/memory_size_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "app/user_prompts.h"
#include "ui/widgets/number_edit.h"

TForm3::TForm3(UserPrompts& prompts, QWidget* parent) : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Set memory size"));
    setFixedSize(302, 114);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = new QLabel(QStringLiteral("Введите размер памяти :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 8, 261, 16);
    Label1->setAlignment(Qt::AlignCenter);

    RxCalcEdit1 = new NumberEdit(1, 255, this);
    RxCalcEdit1->setObjectName(QStringLiteral("RxCalcEdit1"));
    RxCalcEdit1->setGeometry(90, 34, 121, 24);
    RxCalcEdit1->setAccessibleName(Label1->text());
    RxCalcEdit1->SetLeaveCheck(NumberEdit::LeaveCheck::KeyboardOnly);
    connect(RxCalcEdit1, &NumberEdit::rangeError, this, [this] { m_prompts.ShowError(this, RxCalcEdit1->RangeMessage()); });
    Label1->setBuddy(RxCalcEdit1);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(32, 74, 93, 30);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(178, 74, 93, 30);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    RxCalcEdit1->setFocus();
}

void TForm3::SetValue(int value)
{
    RxCalcEdit1->SetValue(value);
}

int TForm3::Value() const
{
    return RxCalcEdit1->Value();
}

void TForm3::Button1Click()
{
    if (!RxCalcEdit1->CheckRange()) {
        m_prompts.ShowError(this, RxCalcEdit1->RangeMessage());
        RxCalcEdit1->setFocus();
        RxCalcEdit1->selectAll();
        return;
    }
    accept();
}
