#pragma once

// Assistive tools read a DumpGridView as the table it shows: the column numbers as the first
// row and the row numbers as the first column, both of header cells, then a cell per byte,
// each made only when asked for. Installing it again does nothing.
void InstallDumpGridAccessibility();
