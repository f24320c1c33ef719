#pragma once

#include <QWidget>

class DumpGridView;
class QPainter;

// The row or column numbers of a DumpGridView, drawn as header sections for those in view: bold
// where marked cells are, sunk where the whole row or column is marked. A press on a number
// marks its row or column, with Shift a band from the last press, and a sweep extends the band.
// The column strip also covers the corner above the row numbers.
class NumberStrip : public QWidget {
public:
    NumberStrip(DumpGridView& view, Qt::Orientation orientation);

    // The width of the corner before the first column's number.
    void setLead(int lead) { m_lead = lead; }

    // The section drawn at a point of the strip; -1 for none.
    [[nodiscard]] int sectionAt(QPoint point) const;
    [[nodiscard]] QRect sectionRect(int section) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    [[nodiscard]] int count() const;
    [[nodiscard]] bool isSelected(int section) const;
    void paintSection(QPainter& painter, const QRect& rect, int section) const;

    DumpGridView& m_view;
    Qt::Orientation m_orientation;
    int m_lead = 0;
    int m_anchor = -1;
    int m_pressed = -1;
};
