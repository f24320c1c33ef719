#pragma once

#include <QAbstractItemView>

class NumberStrip;

// StringGrid1: a table of cells all of one size. Every place is worked out from a row and
// column number, so the view keeps nothing per row or column however large the image: a
// table view's headers keep a section for each. The row numbers down the left and the column
// numbers along the top are header sections painted by the view; a press on one marks its
// row or column, a sweep over them marks a band. Scrolling goes by whole cells, and at the end
// the last row and column lie against the far edges, as in a table view.
class DumpGridView : public QAbstractItemView {
    Q_OBJECT

public:
    explicit DumpGridView(QWidget* parent = nullptr);

    void setCellSize(QSize size);
    [[nodiscard]] QSize cellSize() const { return m_cellSize; }
    // The row numbers keep at least this width, also while there are no rows.
    void setRowNumberMinimumWidth(int width);
    void reset() override;
    void setSelectionModel(QItemSelectionModel* selectionModel) override;

    [[nodiscard]] QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    [[nodiscard]] QModelIndex indexAt(const QPoint& point) const override;

    [[nodiscard]] int rowCount() const;
    [[nodiscard]] int columnCount() const;
    // The row (Qt::Vertical) or column at a place of the viewport: -1 before the first and
    // past the last.
    [[nodiscard]] int sectionAt(Qt::Orientation orientation, int position) const;
    // Marks the rows (or columns) from anchor to section, making the first cell of section
    // current (of the top row for a column), as a press on a number does.
    void selectSections(Qt::Orientation orientation, int anchor, int section);
    // The number of a row (Qt::Vertical) or column as drawn, in the view's coordinates;
    // empty while it is out of view.
    [[nodiscard]] QRect numberRect(Qt::Orientation orientation, int section) const;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    [[nodiscard]] int horizontalOffset() const override;
    [[nodiscard]] int verticalOffset() const override;
    [[nodiscard]] bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    [[nodiscard]] QSize viewportSizeHint() const override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] int rowNumberWidth();
    [[nodiscard]] int columnNumberHeight() const;
    [[nodiscard]] QRect cellsRect(int top, int left, int bottom, int right) const;
    // What assistive tools number a cell by: rows and columns counted from the header cells.
    [[nodiscard]] int accessibleChild(const QModelIndex& index) const;
    void updateNumbers();

    QSize m_cellSize{30, 20};
    int m_rowNumberMinimumWidth = 0;
    NumberStrip* m_rowNumbers;
    NumberStrip* m_columnNumbers;
    int m_measuredRows = -1;  // the row count the numbers' width was measured for
    int m_measuredWidth = 0;
    QPoint m_offset;
    bool m_layingOut = false;
};
