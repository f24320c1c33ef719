#pragma once

#include <span>

#include <QAbstractTableModel>
#include <QColor>
#include <QWidget>

#include "program/program_checks.h"
#include "ui/document/editor_document.h"
#include "ui/widgets/severity_marks.h"

class ProgramFindings;
class QTreeView;

// What the status line says of an entry's findings: the worst one, and how many more there are.
[[nodiscard]] QString FindingsStatusText(std::span<const korvel::Finding> findings);
// Its end, which says how many more there are.
[[nodiscard]] QString MoreFindingsText(std::span<const korvel::Finding> findings);

// The findings of the program, one row each: entry, severity, check and message. A change of
// the findings rewrites the rows from its first on and adds or takes away rows at the end, so
// that the rows above stay and the view keeps its current row and its place.
class FindingListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { EntryColumn, SeverityColumn, CheckColumn, MessageColumn, ColumnCount };
    enum Role { EntryRole = Qt::UserRole + 1 };

    explicit FindingListModel(const ProgramFindings& findings, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void followFindings(const Change& change);

    const ProgramFindings& m_findings;
    int m_rows = 0;  // as many as the views were told of
};

// "Check program": a window beside the main one that lists every finding and follows the
// program as it changes. Choosing a row (double click or Enter) asks for its entry.
class CheckWindow : public QWidget {
    Q_OBJECT

public:
    explicit CheckWindow(const ProgramFindings& findings, QWidget* parent = nullptr);

    [[nodiscard]] QTreeView& list() const { return *m_list; }

signals:
    void entryChosen(int entry);

private:
    QTreeView* m_list;
};
