/*
 * Builds a non-modal one-line question box under a given window and reports the answer through the
 * submitted signal rather than a return value. OK and Cancel are wired to accept and reject, and
 * accepting emits the line's text with the chosen kind. ask brings the box up with its text
 * selected; done closes it and hands activation back to the window it belongs to.
 */
#include "ui/widgets/query_box.h"
#include "ui/widgets/interface_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QueryBox::QueryBox(QWidget& window, const QString& name, const QString& caption, const QString& prompt,
                   const QStringList& kinds)
    : QDialog(&window)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(false);

    auto* label = new QLabel(prompt, this);
    label->setObjectName(QStringLiteral("Label1"));
    m_line = new QLineEdit(this);
    m_line->setObjectName(QStringLiteral("Edit1"));
    m_line->setAccessibleName(prompt);
    label->setBuddy(m_line);

    auto* row = new QHBoxLayout;
    row->addWidget(m_line, 1);
    // The list is made only for a non-empty kinds list; without it m_kinds stays null and the
    // submitted kind is 0.
    if (!kinds.isEmpty()) {
        m_kinds = new QComboBox(this);
        m_kinds->setObjectName(QStringLiteral("ComboBox1"));
        m_kinds->addItems(kinds);
        m_kinds->setAccessibleName(caption);
        row->addWidget(m_kinds);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Button1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Button2"));
    buttons->button(QDialogButtonBox::Ok)->setText(Ui("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Ui("Отмена"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Emitted only on accepted, after OK, so Cancel, Escape or closing the box sends nothing.
    connect(this, &QDialog::accepted, this, [this] { emit submitted(m_line->text(), m_kinds != nullptr ? m_kinds->currentIndex() : 0); });
}

void QueryBox::done(int result)
{
    // Found before QDialog::done runs, then activated once the box is hidden, so the keyboard
    // returns to the window that owns the box.
    QWidget* window = parentWidget()->window();
    QDialog::done(result);
    window->activateWindow();
}

void QueryBox::ask()
{
    show();
    raise();
    activateWindow();
    m_line->setFocus();
    m_line->selectAll();
}
