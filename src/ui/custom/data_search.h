#pragma once

class DataImageDocument;
class DumpGrid;
class FindActions;
class QWidget;

// Find and Go to over the bytes of a data image: hexadecimal bytes or a text in either code
// page, found bytes marked in the grid.
[[nodiscard]] FindActions* MakeDataSearch(QWidget& window, const DataImageDocument& document, DumpGrid& grid);
