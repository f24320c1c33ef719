#pragma once

#include <vector>

#include <QString>

#include "formats/hex_text.h"

class QWidget;
class UserPrompts;

// The boxes a paste of text may show, alike in both editors.

// Where count items go from first on, in a document of size items that may grow to limit.
struct PasteSpace {
    int first = 0;
    int count = 0;
    int size = 0;
    int limit = 0;
};

// What the items are called in the question: "commands", "entry", "program".
struct PasteTerms {
    QString items;
    QString place;
    QString whole;
};

// How many of the items to write: all when they fit; otherwise, when the document can grow,
// the user says whether it grows to take them (Yes), takes those that fit (No) or nothing
// (Cancel, -1).
[[nodiscard]] int CountToPaste(UserPrompts& prompts, QWidget* parent, const PasteSpace& space, const PasteTerms& terms);

// Nothing was pasted: the first unreadable lines with their numbers, as what they cannot be
// read ("command words").
void ShowUnreadableText(UserPrompts& prompts, QWidget* parent, const std::vector<korvel::TextLineError>& errors,
                        const QString& readAs);
