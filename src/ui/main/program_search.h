#pragma once

class FindActions;
class ProgramDocument;
class QWidget;

// Find and Go to over the entries of a program: a comment's text or a word's bytes, found
// entries made current with the list in focus.
[[nodiscard]] FindActions* MakeProgramSearch(QWidget& window, ProgramDocument& document, QWidget& list);
