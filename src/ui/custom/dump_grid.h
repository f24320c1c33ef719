#pragma once

#include <cstdint>
#include <vector>

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QWidget>

#include "program/dump_layout.h"
#include "ui/document/editor_document.h"
#include "ui/widgets/dump_grid_view.h"

class DataImageDocument;

// The data image as rows of bytes: one row per row width, one column per byte of a row; the
// headers number the rows and the byte positions in hexadecimal. Cells past the end are blank.
// The only place where a change of the bytes becomes rows inserted, removed or changed.
class DumpGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DumpGridModel(DataImageDocument& image, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Where the image's bytes lie, as it is now.
    [[nodiscard]] korvel::DumpLayout layout() const;
    // The byte a cell stands for; the size or more for a blank cell.
    [[nodiscard]] int byteIndex(const QModelIndex& index) const;
    [[nodiscard]] QModelIndex indexOfByte(int byte) const;

private:
    void beginChange(const Change& change);
    void endChange(const Change& change);

    DataImageDocument& m_image;
    int m_rowsBefore = 0;  // while a change is under way
};

// The cell editor: two hexadecimal places over the current cell. Keys that move between
// cells go to the grid. It takes the font of the grid it is on.
class CellEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit CellEditor(QAbstractItemView& grid, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAbstractItemView& m_grid;
};

// Panel1: the dump grid with the cell editor laid over its current cell. Every keystroke in
// the editor is written into the image at once; after the second digit it moves on. A
// rectangle of cells is marked with Shift and the arrow keys or the mouse.
class DumpGrid : public QWidget {
    Q_OBJECT

public:
    DumpGrid(DataImageDocument& image, QWidget* parent);

    // Sets the columns and rows from the image and makes the first byte current.
    void relayout();
    // The byte of the current cell, -1 when there is none.
    [[nodiscard]] int currentByte() const;
    void makeCurrent(int byte);
    // The marked rectangle row by row, in address order; the current byte when nothing is marked.
    [[nodiscard]] std::vector<korvel::ByteRun> markedBytes() const;
    // Makes the first byte of a run current and marks the whole run.
    void selectBytes(int first, int count);

    [[nodiscard]] DumpGridView& view() const { return *m_view; }
    [[nodiscard]] CellEditor& cellEditor() const { return *m_cellEditor; }

private:
    void selectCell(const QModelIndex& index);
    void placeCellEditor();
    void cellEdited();
    // Writes a byte typed into the cell editor, which already shows it.
    void store(int byte, std::uint8_t value);

    DataImageDocument& m_image;
    DumpGridModel* m_model;
    DumpGridView* m_view;
    CellEditor* m_cellEditor;
    int m_lastByte = -1;
    bool m_redirecting = false;
    bool m_typing = false;  // while a typed byte is stored
};
