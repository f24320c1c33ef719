#pragma once

#include <QDialog>

class NumberEdit;
class QLabel;
class QPushButton;
class UserPrompts;

// Asks for a number of memory cells from 1 to 255.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(UserPrompts& prompts, QWidget* parent = nullptr);

    // Brought into 1 to 255.
    void SetValue(int value);
    [[nodiscard]] int Value() const;

    void Button1Click();

private:
    UserPrompts& m_prompts;
    QLabel* Label1;
    NumberEdit* RxCalcEdit1;
    QPushButton* Button1;
    QPushButton* Button2;
};
