#pragma once

#include <vector>

#include <QAbstractListModel>
#include <QAbstractTableModel>

#include "formats/source_reader.h"
#include "ui/main/source_lines.h"

// What the source reader said of a source, a row each: "12:7: error: why".
class SourceMessageModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { LineRole = Qt::UserRole + 1 };

    explicit SourceMessageModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void setMessages(std::vector<korvel::SourceMessage> messages);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<korvel::SourceMessage> m_messages;
};

// A source text, a row a line: its number and its text. A long source is shown a stretch at a
// time, the stretch around the line last asked for: a view lays out every row it is given,
// and the rows of a source of millions of lines would hold the window for seconds.
class SourceLinesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NumberColumn, TextColumn, ColumnCount };
    static constexpr int kStretchLines = 20000;

    explicit SourceLinesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows the first stretch of the lines.
    void setLines(SourceLines lines);
    // The text of the line, from 1 (brought into the lines there are), with the stretch moved
    // to stand around it if it was not in it; nothing when there are no lines.
    QModelIndex lineIndex(int line);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    SourceLines m_lines;
    int m_first = 0;  // the stretch's first line, from 0
    int m_rows = 0;
};
