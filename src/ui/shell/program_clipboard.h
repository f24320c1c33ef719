#pragma once

#include <vector>

#include "program/microprogram.h"

// Puts the rows of the program on the system clipboard in the two flavours every view of the
// program copies alike: plain text (hex text, comment, colour) and tab-separated values with a
// header row and the decoded fields. No rows leave the clipboard as it was.
void CopyProgramRows(const korvel::Microprogram& program, const std::vector<int>& rows);
