#pragma once

#include <QLabel>

class QComboBox;

// A sunken panel lying over a closed drop-down list: it shows the list's chosen entry in a
// larger bold font and opens the list when clicked. The list keeps the keyboard focus, which
// the panel shows.
class ComboPanel : public QLabel {
    Q_OBJECT

public:
    ComboPanel(QComboBox& list, QWidget* parent);

    // Shows the list's chosen entry.
    void refresh();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox& m_list;
};
