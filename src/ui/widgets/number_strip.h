#pragma once

#include <QPointer>
#include <QWidget>

class QItemSelectionModel;
class QPainter;

// The row or column numbers of a grid of cells all of one size, drawn as header sections for
// those in view: bold where marked cells are, sunk where the whole row or column is marked. The
// numbers and the marks come from the grid's selection and its model. A press on a number
// chooses its row or column, with Shift a band from the last press, and a sweep extends the
// band. The column strip also covers the corner above the row numbers.
class NumberStrip : public QWidget {
    Q_OBJECT

public:
    // The wheel turned over the numbers goes to scrolled.
    NumberStrip(QWidget& parent, Qt::Orientation orientation, QWidget& scrolled);

    void setSelectionModel(QItemSelectionModel* selection);
    // Each section is length pixels long; offset pixels of them are scrolled out of view.
    void setSections(int length, int offset);
    // The width of the corner before the first column's number.
    void setLead(int lead) { m_lead = lead; }

    // The section drawn at a point of the strip; -1 for none.
    [[nodiscard]] int sectionAt(QPoint point) const;
    [[nodiscard]] QRect sectionRect(int section) const;

signals:
    // A press or a sweep chose the sections from anchor to section.
    void bandChosen(int anchor, int section);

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

    Qt::Orientation m_orientation;
    QWidget& m_scrolled;
    QPointer<QItemSelectionModel> m_selection;
    int m_length = 1;
    int m_offset = 0;
    int m_lead = 0;
    int m_anchor = -1;
    int m_pressed = -1;
};
