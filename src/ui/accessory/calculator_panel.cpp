/*
 * Builds a calculator keypad over a DeskCalculator: a read-only display above a grid of
 * colour-coded buttons. Each click calls one calculator method and then refresh, which rewrites
 * the display and greys out MR and MC when nothing is stored. Typed keys go through pressKey,
 * which maps them to the same methods. The buttons and the display never take focus, so keys
 * always reach the panel. Each button's object name is its caption, which is how button() finds
 * it.
 */
#include "ui/accessory/calculator_panel.h"

#include <array>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "ui/widgets/form_font.h"
#include "ui/widgets/interface_text.h"

namespace {

// Indexes the colours by the Group value cast to int, so the value must stay below five.
QColor GroupColour(int group)
{
    static const std::array<QColor, 5> colours{QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 0, 128),
                                               QColor(128, 0, 0), QColor(255, 0, 0)};
    return colours[static_cast<std::size_t>(group)];
}

}  // namespace

CalculatorPanel::CalculatorPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EsCalculator1"));
    setFont(FormFont(13, true));
    // Strong focus lets the panel itself receive the key presses that pressKey handles.
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    m_display = new QLineEdit(this);
    m_display->setObjectName(QStringLiteral("Display"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    m_display->setFocusPolicy(Qt::NoFocus);
    // The window's "Stay on top" menu opens over the display too.
    m_display->setContextMenuPolicy(Qt::NoContextMenu);
    m_display->setAccessibleName(Ui("Display"));
    // The display fills row 0 across all six columns.
    layout->addWidget(m_display, 0, 0, 1, 6);

    using C = korvel::DeskCalculator;
    // The arguments are column, row and span: Back sits at column 1 of row 1 and spans two
    // columns.
    addButton(QStringLiteral("Back"), Group::Edit, 1, 1, 2, &C::backspace);
    addButton(QStringLiteral("CE"), Group::Edit, 3, 1, 1, &C::clearEntry);
    addButton(QStringLiteral("C"), Group::Edit, 4, 1, 2, &C::clear);

    // MC and MR are kept so that refresh can enable them only when memory holds a number.
    m_memoryClear = addButton(QStringLiteral("MC"), Group::Memory, 0, 2, 1, &C::memoryClear);
    m_memoryRecall = addButton(QStringLiteral("MR"), Group::Memory, 0, 3, 1, &C::memoryRecall);
    addButton(QStringLiteral("MS"), Group::Memory, 0, 4, 1, &C::memoryStore);
    addButton(QStringLiteral("M+"), Group::Memory, 0, 5, 1, &C::memoryAdd);

    struct DigitButton {
        int digit, column, row;
    };
    for (const DigitButton& d : {DigitButton{7, 1, 2}, {8, 2, 2}, {9, 3, 2}, {4, 1, 3}, {5, 2, 3}, {6, 3, 3},
                                 {1, 1, 4}, {2, 2, 4}, {3, 3, 4}, {0, 1, 5}}) {
        // Digit buttons pass no action because digit needs an argument; the lambda below supplies
        // it.
        QPushButton* button = addButton(QString::number(d.digit), Group::Number, d.column, d.row, 1, nullptr);
        connect(button, &QPushButton::clicked, this, [this, digit = d.digit] {
            m_calculator.digit(digit);
            refresh();
        });
    }
    addButton(QStringLiteral("+/-"), Group::Number, 2, 5, 1, &C::changeSign);
    addButton(QStringLiteral("."), Group::Number, 3, 5, 1, &C::point);

    struct OperatorButton {
        const char* caption;
        C::Operator op;
        int row;
    };
    for (const OperatorButton& o : {OperatorButton{"/", C::Operator::Divide, 2}, {"*", C::Operator::Multiply, 3},
                                    {"-", C::Operator::Subtract, 4}, {"+", C::Operator::Add, 5}}) {
        QPushButton* button = addButton(QString::fromLatin1(o.caption), Group::Operator, 4, o.row, 1, nullptr);
        connect(button, &QPushButton::clicked, this, [this, op = o.op] {
            m_calculator.apply(op);
            refresh();
        });
    }
    addButton(QStringLiteral("="), Group::Operator, 5, 5, 1, &C::equals);
    addButton(QStringLiteral("sqrt"), Group::Function, 5, 2, 1, &C::squareRoot);
    addButton(QStringLiteral("%"), Group::Function, 5, 3, 1, &C::percent);
    addButton(QStringLiteral("1/x"), Group::Function, 5, 4, 1, &C::reciprocal);
    // Must come after m_memoryClear and m_memoryRecall are set, because refresh uses both.
    refresh();
}

QPushButton* CalculatorPanel::addButton(const QString& caption, Group group, int column, int row, int span,
                                        void (korvel::DeskCalculator::*action)())
{
    // The shown caption goes through Ui, while the object name keeps the raw caption that button()
    // searches by.
    auto* button = new QPushButton(Ui(caption), this);
    button->setObjectName(caption);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(20, 18);
    QPalette colours = button->palette();
    colours.setColor(QPalette::ButtonText, GroupColour(static_cast<int>(group)));
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    button->setPalette(colours);
    // The constructor installed a QGridLayout on this widget, which is what makes this cast valid.
    static_cast<QGridLayout*>(layout())->addWidget(button, row, column, 1, span);
    // A null action means the caller connects the click itself, as the digit and operator buttons
    // do.
    if (action != nullptr) connect(button, &QPushButton::clicked, this, [this, action] { press(action); });
    return button;
}

void CalculatorPanel::press(void (korvel::DeskCalculator::*action)())
{
    (m_calculator.*action)();
    refresh();
}

void CalculatorPanel::refresh()
{
    m_display->setText(QString::fromStdString(m_calculator.display()));
    // The memory buttons that need a stored number are grey without one.
    m_memoryRecall->setEnabled(m_calculator.hasMemory());
    m_memoryClear->setEnabled(m_calculator.hasMemory());
}

QString CalculatorPanel::displayText() const
{
    return m_display->text();
}

QPushButton* CalculatorPanel::button(const QString& caption) const
{
    // Returns null when no button has that caption. With duplicate names, findChild returns one of
    // them.
    return findChild<QPushButton*>(caption);
}

void CalculatorPanel::keyPressEvent(QKeyEvent* event)
{
    // Unhandled keys go to the base class, so parent widgets can still see them.
    if (!pressKey(*event)) QWidget::keyPressEvent(event);
}

bool CalculatorPanel::pressKey(const QKeyEvent& event)
{
    using C = korvel::DeskCalculator;
    const QString text = event.text();
    const int key = event.key();
    const bool control = (event.modifiers() & Qt::ControlModifier) != 0;
    // Digits are matched by key code without Control, while the other symbols are matched by the
    // typed text. A comma, like a point, enters the decimal point.
    if (!control && key >= Qt::Key_0 && key <= Qt::Key_9) {
        m_calculator.digit(key - Qt::Key_0);
    } else if (text == QLatin1String(".") || text == QLatin1String(",")) {
        m_calculator.point();
    } else if (text == QLatin1String("+")) {
        m_calculator.apply(C::Operator::Add);
    } else if (text == QLatin1String("-")) {
        m_calculator.apply(C::Operator::Subtract);
    } else if (text == QLatin1String("*")) {
        m_calculator.apply(C::Operator::Multiply);
    } else if (text == QLatin1String("/")) {
        m_calculator.apply(C::Operator::Divide);
    } else if (text == QLatin1String("=") || key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_calculator.equals();
    } else if (text == QLatin1String("%")) {
        m_calculator.percent();
    } else if (text == QLatin1String("@")) {
        // The typed "@" takes the square root.
        m_calculator.squareRoot();
    } else if (key == Qt::Key_R && !control) {
        m_calculator.reciprocal();
    } else if (key == Qt::Key_F9) {
        m_calculator.changeSign();
    } else if (key == Qt::Key_Backspace) {
        m_calculator.backspace();
    } else if (key == Qt::Key_Delete) {
        m_calculator.clearEntry();
    } else if (key == Qt::Key_Escape) {
        m_calculator.clear();
    } else if (control && key == Qt::Key_L) {
        m_calculator.memoryClear();
    } else if (control && key == Qt::Key_R) {
        m_calculator.memoryRecall();
    } else if (control && key == Qt::Key_M) {
        m_calculator.memoryStore();
    } else if (control && key == Qt::Key_P) {
        m_calculator.memoryAdd();
    } else {
        // An unhandled key leaves the calculator untouched and skips refresh.
        return false;
    }
    // Each handled key refreshes the display and the memory buttons just as a click does.
    refresh();
    return true;
}
