#pragma once

#include <QGraphicsView>

class FlowGraphItem;
class FlowLayouter;
class ProgramDocument;
class ProgramFindings;
struct FlowMarks;

// The flow drawn, following the document: the current entry's block is highlighted and
// scrolled into view; a click on a block, or Return on the block the arrow keys stand on,
// makes its first entry current. Ctrl+wheel zooms, dragging pans. Screen
// readers read it as a list of blocks, each with its name and where it goes.
class FlowView : public QGraphicsView {
    Q_OBJECT

public:
    FlowView(ProgramDocument& document, const ProgramFindings& findings, FlowLayouter& layouter, QWidget* parent = nullptr);

    [[nodiscard]] FlowLayouter& layouter() const { return m_layouter; }
    [[nodiscard]] int blockCount() const;
    // The block the keyboard stands on; it follows the current entry.
    [[nodiscard]] int focusBlock() const { return m_focusBlock; }
    void setFocusBlock(int block);
    // Makes the block's first entry current.
    void openBlock(int block);
    // The block's name and where it goes, as the accessibility bus tells them.
    [[nodiscard]] QString blockName(int block) const;
    [[nodiscard]] QString blockEdges(int block) const;
    // The block's box in the view's coordinates.
    [[nodiscard]] QRect blockRectInView(int block) const;
    [[nodiscard]] FlowMarks marks() const;

    [[nodiscard]] double zoom() const;
    void zoomIn();
    void zoomOut();
    // The whole graph in the window, never larger than its own size.
    void fitToWindow();

signals:
    // F9 on a block: its first entry's breakpoint is to change.
    void breakpointToggleRequested(int entry);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void adoptLayout();
    void followCurrentEntry();
    void setZoom(double zoom);

    ProgramDocument& m_document;
    const ProgramFindings& m_findings;
    FlowLayouter& m_layouter;
    FlowGraphItem* m_item;
    int m_focusBlock = -1;
    QPoint m_pressedAt;
};
