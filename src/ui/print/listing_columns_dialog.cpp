/*
 * Builds one check box per column in kFieldColumns, keyed by column in m_checks, and keeps the
 * choice only as the boxes' check states. setColumns ticks exactly the columns it is given and
 * clears the rest; it sets the initial choice and serves the defaults button. columns reads the
 * ticks back in the map's key order. A column missing from kFieldColumns has no box, so it is
 * ignored when set and never returned.
 */
#include "ui/print/listing_columns_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/print/listing_columns.h"
#include "ui/widgets/interface_text.h"

namespace {

// The fields' check boxes stand in this many columns, read down one column after another.
constexpr int kCheckColumns = 3;

}  // namespace

ListingColumnsDialog::ListingColumnsDialog(const QString& title, const std::vector<korvel::Column>& chosen, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ListingColumnsDialog"));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(Ui("Columns besides the address, the command word and the comment:"), this);
    layout->addWidget(label);

    auto* grid = new QGridLayout;
    // Rows per column are rounded up so that every box fits in kCheckColumns columns: ten fields
    // give 4 rows, filling columns of 4, 4 and 2.
    const int rows = (static_cast<int>(korvel::kFieldColumns.size()) + kCheckColumns - 1) / kCheckColumns;
    int place = 0;
    for (const korvel::Column column : korvel::kFieldColumns) {
        const std::string_view name = korvel::FullViewColumnName(column);
        auto* check = new QCheckBox(Ui(name.data(), "column"), this);
        check->setObjectName(QStringLiteral("Listing") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        check->setToolTip(Ui(Utf8(korvel::FullViewColumnTitle(column))));
        // place % rows and place / rows fill each column from top to bottom before starting the
        // next.
        grid->addWidget(check, place % rows, place / rows);
        m_checks.emplace(column, check);
        ++place;
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* defaults = new QPushButton(Ui("Usual columns"), this);
    defaults->setObjectName(QStringLiteral("UsualColumns"));
    connect(defaults, &QPushButton::clicked, this, [this] { setColumns(DefaultListingColumns()); });
    auto* ok = new QPushButton(Ui("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(Ui("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The initial ticks are set only after every box exists, because setColumns touches only boxes
    // already in m_checks.
    setColumns(chosen);
}

std::vector<korvel::Column> ListingColumnsDialog::columns() const
{
    std::vector<korvel::Column> columns;
    // std::map iterates in ascending column order, so the result follows the enum, not the order
    // in which boxes were ticked.
    for (const auto& [column, check] : m_checks) {
        if (check->isChecked()) columns.push_back(column);
    }
    return columns;
}

void ListingColumnsDialog::setColumns(const std::vector<korvel::Column>& columns)
{
    for (const auto& [column, check] : m_checks) check->setChecked(std::find(columns.begin(), columns.end(), column) != columns.end());
}
