/*
 * Presents a DumpGridView to assistive tools as a table whose header cells and cells are objects
 * made only on request. GridAccessible is the view's interface. It numbers its children row by row
 * over the grid widened by one header row and one header column, and hands out CellAccessible
 * objects that hold only the view and a row and column. Each cell reads its text, place, state and
 * selection back from the view and model whenever asked. Made cells are registered with
 * QAccessible and kept by position, and all are deleted when the model changes or the table goes
 * away.
 */
#include "ui/widgets/dump_grid_accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>

#include "ui/widgets/accessible_factory.h"
#include "ui/widgets/dump_grid_view.h"

namespace {

// A cell or a number of the grid, by where it stands: the view keeps no object for either. A
// row of -1 is the column numbers, a column of -1 the row numbers.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    // The view is held by QPointer, so a cell that outlives its view turns null here and reports
    // itself invalid instead of reaching a dead widget.
    CellAccessible(DumpGridView& view, int row, int column) : m_view(&view), m_row(row), m_column(column) {}

    // Negative rows and columns pass, since they stand for the numbers. A cell made for a larger
    // table fails once the counts shrink below its position.
    [[nodiscard]] bool isValid() const override
    {
        return m_view != nullptr && m_view->model() != nullptr && m_row < m_view->rowCount() &&
               m_column < m_view->columnCount();
    }
    // No QObject stands behind a cell; tools tell cells apart only by the interface pointer and
    // its place among the table's children.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    // The parent is whatever interface QAccessible holds for the view, which is also what sibling
    // and table go through.
    [[nodiscard]] QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    [[nodiscard]] QAccessible::Role role() const override
    {
        // Only a row of -1 and a real row with a column of -1 is a row header. So (5,-1) is a
        // RowHeader, and both (-1,3) and the corner (-1,-1) come out as ColumnHeader.
        if (isNumber()) return m_column < 0 && m_row >= 0 ? QAccessible::RowHeader : QAccessible::ColumnHeader;
        return QAccessible::Cell;
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        // Name and Value give the same text and every other kind is empty. The corner where the
        // two rows of numbers meet has no text at all.
        if (!isValid() || (type != QAccessible::Name && type != QAccessible::Value)) return {};
        if (m_row < 0 && m_column < 0) return {};
        if (m_column < 0) return m_view->model()->headerData(m_row, Qt::Vertical, Qt::DisplayRole).toString();
        if (m_row < 0) return m_view->model()->headerData(m_column, Qt::Horizontal, Qt::DisplayRole).toString();
        return index().data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}

    // Both branches return screen coordinates. A number's rect is in the view's own coordinates
    // and is mapped through the view, while a cell's rect is in the viewport and is mapped through
    // the viewport.
    [[nodiscard]] QRect rect() const override
    {
        if (!isValid()) return {};
        if (isNumber()) {
            const QRect number = m_column < 0 && m_row >= 0 ? m_view->numberRect(Qt::Vertical, m_row)
                                                             : m_view->numberRect(Qt::Horizontal, m_column);
            return number.isEmpty() ? QRect() : QRect(m_view->mapToGlobal(number.topLeft()), number.size());
        }
        // A cell scrolled out of the viewport clips to an empty rect, which state then reports as
        // invisible.
        const QRect cell = m_view->visualRect(index()) & m_view->viewport()->rect();
        return cell.isEmpty() ? QRect() : QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) return state;
        // Visibility is judged only by the on-screen rect, so a scrolled-away cell is offscreen
        // even though the model still has it.
        if (rect().isEmpty()) state.invisible = state.offscreen = true;
        if (isNumber()) return state;
        const QModelIndex cell = index();
        state.focusable = true;
        // The current index alone is not enough: the cell counts as focused only while the view
        // itself holds keyboard focus.
        state.focused = cell == m_view->currentIndex() && m_view->hasFocus();
        state.selectable = (cell.flags() & Qt::ItemIsSelectable) != 0;
        state.selected = isSelected();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Numbers offer only actions and no table cell interface, because index() under a -1 row
        // or column would not name a model item.
        if (type == QAccessible::TableCellInterface && !isNumber()) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    [[nodiscard]] bool isSelected() const override
    {
        return isValid() && m_view->selectionModel() != nullptr && m_view->selectionModel()->isSelected(index());
    }
    // Header cells are fetched through the table's child numbering, so they are the same
    // registered objects the table hands out and not fresh copies.
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override { return {sibling(-1, m_column)}; }
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override { return {sibling(m_row, -1)}; }
    [[nodiscard]] int columnIndex() const override { return m_column; }
    [[nodiscard]] int rowIndex() const override { return m_row; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

    // A number is pressed as with the pointer; a cell is marked or made current.
    [[nodiscard]] QStringList actionNames() const override
    {
        // The corner has no action. A number offers a press, and a cell offers toggling its mark
        // and making it current.
        if (isNumber()) return m_row < 0 && m_column < 0 ? QStringList() : QStringList{pressAction()};
        return {toggleAction(), setFocusAction()};
    }
    void doAction(const QString& name) override
    {
        if (!isValid()) return;
        // A press on a row number marks that one row through selectSections, as a click on the
        // number does. The next line does the same for a column.
        if (name == pressAction() && m_column < 0 && m_row >= 0) m_view->selectSections(Qt::Vertical, m_row, m_row);
        if (name == pressAction() && m_row < 0 && m_column >= 0) m_view->selectSections(Qt::Horizontal, m_column, m_column);
        // Numbers stop here, so the cell actions below never run with a -1 index.
        if (isNumber()) return;
        if (name == setFocusAction()) m_view->setCurrentIndex(index());
        if (name == toggleAction() && m_view->selectionModel() != nullptr) {
            // Toggling flips only this cell and leaves the rest of the selection as it was, unlike
            // a press on a number.
            m_view->selectionModel()->select(index(), isSelected() ? QItemSelectionModel::Deselect : QItemSelectionModel::Select);
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

    [[nodiscard]] int row() const { return m_row; }
    [[nodiscard]] int column() const { return m_column; }

private:
    [[nodiscard]] bool isNumber() const { return m_row < 0 || m_column < 0; }
    // The index is taken under the view's root, matching what visualRect and the selection model
    // use.
    [[nodiscard]] QModelIndex index() const { return m_view->model()->index(m_row, m_column, m_view->rootIndex()); }
    [[nodiscard]] QAccessibleInterface* sibling(int row, int column) const
    {
        QAccessibleInterface* grid = parent();
        if (grid == nullptr || !isValid()) return nullptr;
        // Same numbering as GridAccessible::child. With 16 columns, sibling(-1, 4) is child 0 * 17
        // + 4 + 1 = 5, the number above column 4.
        return grid->child((row + 1) * (m_view->columnCount() + 1) + column + 1);
    }

    QPointer<DumpGridView> m_view;
    int m_row;
    int m_column;
};

// The grid as a table. Its children are numbered row by row over the table with its numbers:
// child (row + 1) * (columns + 1) + column + 1 is a cell.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The interface wraps the view widget itself with the Table role; cells are reached only
    // through child and the table calls.
    explicit GridAccessible(DumpGridView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    // Registered cells are owned by QAccessible, so they are deleted here explicitly, or they
    // would outlive their table.
    ~GridAccessible() override { forgetCells(); }

    [[nodiscard]] int childCount() const override
    {
        // One extra row and column hold the numbers, so 64 rows by 16 columns give 65 * 17 = 1105
        // children. Without a model there are none.
        return view().model() != nullptr ? (view().rowCount() + 1) * (view().columnCount() + 1) : 0;
    }

    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        const int columns = view().columnCount() + 1;
        // With 16 columns the stride is 17. Child 0 is the corner (-1,-1), child 1 is column
        // number 0, child 17 is row number 0, and child 18 is cell (0,0).
        return cell(index / columns - 1, index % columns - 1);
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only cells whose parent is this table are counted, so a cell from another grid's table
        // gives -1.
        const auto* cell = dynamic_cast<const CellAccessible*>(child);
        if (cell == nullptr || cell->parent() != this) return -1;
        return (cell->row() + 1) * (view().columnCount() + 1) + cell->column() + 1;
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        // Points left of or above the viewport come out negative here, which is how a point over
        // the numbers is recognised below.
        const QPoint point = view().viewport()->mapFromGlobal(QPoint(x, y));
        const QRect cells = view().viewport()->rect();
        // A point over the numbers is taken across to the cells it numbers.
        const QModelIndex index = view().indexAt(QPoint(std::max(point.x(), 0), std::max(point.y(), 0)));
        // Points past the viewport's right or bottom edge, or past the last cell, find nothing.
        if (!index.isValid() || point.x() >= cells.width() || point.y() >= cells.height()) return nullptr;
        if (point.x() < 0 && point.y() < 0) return cell(-1, -1);
        // With cell height 20 and no scroll, a point at viewport (-5, 40) clamps to (0, 40). That
        // finds row 2, column 0, and gives the number of row 2, cell (2,-1).
        return cell(point.y() < 0 ? -1 : index.row(), point.x() < 0 ? -1 : index.column());
    }

    [[nodiscard]] QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = view().currentIndex();
        // The focus child is the view's current cell, fetched through the cache so it matches the
        // object of any earlier request.
        return current.isValid() ? cell(current.row(), current.column()) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Only real cells are reachable here; the numbers are reached through child or a cell's
        // header lists.
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        return cell(row, column);
    }
    [[nodiscard]] int rowCount() const override { return view().rowCount(); }
    [[nodiscard]] int columnCount() const override { return view().columnCount(); }
    [[nodiscard]] QString rowDescription(int row) const override
    {
        // Header text is read with the default display role, the same text a row number shows.
        return view().model() != nullptr ? view().model()->headerData(row, Qt::Vertical).toString() : QString();
    }
    [[nodiscard]] QString columnDescription(int column) const override
    {
        return view().model() != nullptr ? view().model()->headerData(column, Qt::Horizontal).toString() : QString();
    }

    [[nodiscard]] int selectedCellCount() const override { return static_cast<int>(selectedIndexes().size()); }
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        // Each selected index gets its cached cell object, and a cell not yet asked for is made
        // and registered here.
        for (const QModelIndex& index : selectedIndexes()) cells.append(cell(index.row(), index.column()));
        return cells;
    }
    [[nodiscard]] int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    [[nodiscard]] int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    [[nodiscard]] QList<int> selectedRows() const override
    {
        QList<int> rows;
        if (view().selectionModel() == nullptr) return rows;
        // The selection model lists only rows selected across every column, so a partly marked row
        // is not counted.
        for (const QModelIndex& index : view().selectionModel()->selectedRows()) rows.append(index.row());
        return rows;
    }
    [[nodiscard]] QList<int> selectedColumns() const override
    {
        QList<int> columns;
        if (view().selectionModel() == nullptr) return columns;
        for (const QModelIndex& index : view().selectionModel()->selectedColumns()) columns.append(index.column());
        return columns;
    }
    [[nodiscard]] bool isRowSelected(int row) const override
    {
        // Rows and columns are checked under the view's root, as the rest of the view addresses
        // its cells.
        return view().selectionModel() != nullptr && view().selectionModel()->isRowSelected(row, view().rootIndex());
    }
    [[nodiscard]] bool isColumnSelected(int column) const override
    {
        return view().selectionModel() != nullptr && view().selectionModel()->isColumnSelected(column, view().rootIndex());
    }

    // Marking a row or column is a press on its number; the marks are one band of rows or
    // columns at a time.
    bool selectRow(int row) override { return select(Qt::Vertical, row, rowCount()); }
    // Selecting goes through selectSections, which clears any earlier selection and also moves the
    // current cell. Unselecting removes only the one row or column.
    bool selectColumn(int column) override { return select(Qt::Horizontal, column, columnCount()); }
    bool unselectRow(int row) override { return unselect(Qt::Vertical, row, rowCount()); }
    bool unselectColumn(int column) override { return unselect(Qt::Horizontal, column, columnCount()); }

    // Every cell object is deleted on any change of the model's shape, and later requests make new
    // ones for the new positions.
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override { forgetCells(); }

private:
    // The widget is always the DumpGridView passed to the constructor, so this cast holds for the
    // interface's lifetime.
    [[nodiscard]] DumpGridView& view() const { return *static_cast<DumpGridView*>(widget()); }

    [[nodiscard]] QModelIndexList selectedIndexes() const
    {
        return view().selectionModel() != nullptr ? view().selectionModel()->selectedIndexes() : QModelIndexList();
    }

    [[nodiscard]] QAccessibleInterface* cell(int row, int column) const
    {
        // Cells are cached by (row, column), so a tool that asks twice gets the same object and
        // can compare it.
        const auto key = qMakePair(row, column);
        if (const auto known = m_cells.constFind(key); known != m_cells.constEnd()) {
            return QAccessible::accessibleInterface(*known);
        }
        auto* made = new CellAccessible(view(), row, column);
        // Registering hands ownership to QAccessible; the stored id is what forgetCells deletes
        // and what later lookups resolve.
        m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    void forgetCells()
    {
        for (const QAccessible::Id id : std::as_const(m_cells)) QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    bool select(Qt::Orientation orientation, int section, int count)
    {
        // A section outside the counts, or a view with no selection model, is refused with false
        // and leaves the selection alone.
        if (section < 0 || section >= count || view().selectionModel() == nullptr) return false;
        view().selectSections(orientation, section, section);
        return true;
    }

    bool unselect(Qt::Orientation orientation, int section, int count)
    {
        if (section < 0 || section >= count || view().selectionModel() == nullptr) return false;
        // Only the first cell of the row or column is named; the Rows or Columns flag widens the
        // deselection to the whole line.
        const QModelIndex start = orientation == Qt::Vertical ? view().model()->index(section, 0, view().rootIndex())
                                                              : view().model()->index(0, section, view().rootIndex());
        view().selectionModel()->select(start, QItemSelectionModel::Deselect |
                                                   (orientation == Qt::Vertical ? QItemSelectionModel::Rows
                                                                                : QItemSelectionModel::Columns));
        return true;
    }

    // Cells by row and column, so that one asked for again is the same one; those of a
    // smaller table no longer count as valid.
    mutable QHash<QPair<int, int>, QAccessible::Id> m_cells;
};

}  // namespace

// Registers the factory that gives each DumpGridView a GridAccessible.
void InstallDumpGridAccessibility() { InstallAccessibleFactory<DumpGridView, GridAccessible>(); }
