#pragma once

#include <map>
#include <vector>

#include <QDialog>

#include "model/full_view_columns.h"

class QCheckBox;

// Asks which decoded columns a listing shows beside the address, the word and the comment: a
// check box for each field, named and explained as the full view's heading names and explains
// it, and a button that brings back the usual few.
class ListingColumnsDialog : public QDialog {
    Q_OBJECT

public:
    ListingColumnsDialog(const QString& title, const std::vector<korvel::Column>& chosen, QWidget* parent = nullptr);

    // The checked columns in the full view's order.
    [[nodiscard]] std::vector<korvel::Column> columns() const;
    void setColumns(const std::vector<korvel::Column>& columns);

private:
    std::map<korvel::Column, QCheckBox*> m_checks;
};
