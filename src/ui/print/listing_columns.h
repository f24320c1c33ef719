#pragma once

#include <vector>

#include <QString>

#include "model/full_view_columns.h"

// The decoded columns a listing shows beside the address, the word and the comment: the
// fields a reader of a printed program looks for first, unless the user chose others.
[[nodiscard]] std::vector<korvel::Column> DefaultListingColumns();

// The columns as the settings keep them: the fields' names parted by commas, in the full
// view's order. Reading passes over names it does not know and repeats.
[[nodiscard]] QString ListingColumnsText(const std::vector<korvel::Column>& columns);
[[nodiscard]] std::vector<korvel::Column> ListingColumnsFromText(const QString& text);
