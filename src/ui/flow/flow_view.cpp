/*
 * Shows the layouter's picture in a graphics scene and keeps the focus block, the current entry
 * and the accessibility bus in step. One FlowGraphItem covers the picture's bounds and paints
 * through FlowPicture::paint, with marks built afresh on each paint, so a change of findings only
 * needs a viewport update. adoptLayout runs on each new layout: it resizes the scene, clamps the
 * focus block, tells assistive tools the block list changed and scrolls to the current entry.
 * Clicks and Return make a block's first entry current, and F9 asks for a breakpoint on it.
 */
#include "ui/flow/flow_view.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QApplication>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>

#include "formats/flow_texts.h"
#include "ui/bridge/interface_messages.h"
#include "ui/document/program_document.h"
#include "ui/document/program_findings.h"
#include "ui/flow/flow_accessible.h"
#include "ui/flow/flow_layouter.h"
#include "ui/widgets/interface_text.h"

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.05;
constexpr double kMostZoom = 4.0;
constexpr double kMargin = 8;

}  // namespace

// The whole picture as one item: it draws only what is exposed.
class FlowGraphItem : public QGraphicsItem {
public:
    FlowGraphItem(const FlowView& view, const ProgramDocument& document) : m_view(view), m_document(document)
    {
        // Without this flag, Qt does not fill option->exposedRect, and paint relies on it.
        setFlag(ItemUsesExtendedStyleOption);
        // The item takes no buttons, so presses reach the view's dragging and click handling.
        setAcceptedMouseButtons(Qt::NoButton);
    }

    // QGraphicsItem requires this call before boundingRect changes, so the scene's index stays
    // right.
    void changeBounds() { prepareGeometryChange(); }
    [[nodiscard]] QRectF boundingRect() const override { return m_view.layouter().picture().bounds(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/) override
    {
        m_view.layouter().picture().paint(*painter, option->exposedRect, m_document.program(), m_view.marks());
    }

private:
    const FlowView& m_view;
    const ProgramDocument& m_document;
};

FlowView::FlowView(ProgramDocument& document, const ProgramFindings& findings, FlowLayouter& layouter, QWidget* parent)
    : QGraphicsView(parent), m_document(document), m_findings(findings), m_layouter(layouter),
      m_item(new FlowGraphItem(*this, document))
{
    InstallFlowViewAccessibility();
    setObjectName(QStringLiteral("FlowGraph"));
    setAccessibleName(Ui("Flow of the program"));
    setScene(new QGraphicsScene(this));
    scene()->addItem(m_item);
    setBackgroundBrush(Qt::white);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setFocusPolicy(Qt::StrongFocus);

    connect(&layouter, &FlowLayouter::laidOut, this, &FlowView::adoptLayout);
    // A change that keeps the flow only needs the viewport painted again.
    connect(&layouter, &FlowLayouter::repaintNeeded, viewport(), qOverload<>(&QWidget::update));
    connect(&findings, &ProgramFindings::entriesChanged, viewport(), qOverload<>(&QWidget::update));
    connect(&document, &ProgramDocument::currentEntryChanged, this, &FlowView::followCurrentEntry);
    adoptLayout();
}

int FlowView::blockCount() const { return static_cast<int>(m_layouter.picture().flow().blocks.size()); }

FlowMarks FlowView::marks() const
{
    const korvel::ProgramFlow& flow = m_layouter.picture().flow();
    // The focus ring shows only while the view has focus. The lambda holds this, so the marks must
    // not outlive the view.
    return {flow.blockOf(m_document.currentEntry()), hasFocus() ? m_focusBlock : -1,
            [this](int entry) { return m_findings.worstOf(entry); }};
}

void FlowView::adoptLayout()
{
    // The item's bounds are updated before the scene rectangle is read from them, with 8 units of
    // margin on each side.
    m_item->changeBounds();
    scene()->setSceneRect(m_item->boundingRect().adjusted(-kMargin, -kMargin, kMargin, kMargin));
    // With no blocks this becomes -1; a -1 focus stays -1.
    m_focusBlock = std::min(m_focusBlock, blockCount() - 1);
    // The list of blocks the accessibility bus reads is another one.
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
    followCurrentEntry();
    viewport()->update();
}

void FlowView::followCurrentEntry()
{
    const int block = m_layouter.picture().flow().blockOf(m_document.currentEntry());
    // An entry that lies in no block gives -1: nothing scrolls, but the current-block mark may
    // still change.
    if (block >= 0) {
        setFocusBlock(block);
        ensureVisible(m_layouter.picture().blockRect(block), 20, 20);
    }
    viewport()->update();
}

void FlowView::setFocusBlock(int block)
{
    if (block < 0 || block >= blockCount()) return;
    const bool moved = block != m_focusBlock;
    m_focusBlock = block;
    ensureVisible(m_layouter.picture().blockRect(block), 20, 20);
    viewport()->update();
    // The accessibility focus moves only on a real move while the view has focus, with the block
    // number as the child.
    if (moved && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(block);
        QAccessible::updateAccessibility(&focus);
    }
}

void FlowView::openBlock(int block)
{
    if (block < 0 || block >= blockCount()) return;
    const int entry = m_layouter.picture().flow().blocks[static_cast<std::size_t>(block)].first;
    // The picture's flow may be older than the program, so the entry is checked before use.
    if (m_document.contains(entry)) m_document.setCurrentEntry(entry);
}

QString FlowView::blockName(int block) const
{
    const korvel::ProgramFlow& flow = m_layouter.picture().flow();
    const korvel::Microprogram& program = m_document.program();
    // A block whose last entry the program no longer has gets no name until a new layout comes.
    if (block < 0 || block >= blockCount() || flow.blocks[static_cast<std::size_t>(block)].last >= static_cast<int>(program.size())) return {};
    QString name = InterfaceText(korvel::BlockName(program, flow, block));
    std::optional<korvel::Severity> worst;
    const korvel::FlowBlock& b = flow.blocks[static_cast<std::size_t>(block)];
    for (int entry = b.first; entry <= b.last; ++entry) {
        const std::optional<korvel::Severity> found = m_findings.worstOf(entry);
        if (found && (!worst || *found > *worst)) worst = found;
    }
    if (worst) name += QStringLiteral(", ") + InterfaceText(korvel::Phrase::Pattern(korvel::SeverityName(*worst)));
    return name;
}

QString FlowView::blockEdges(int block) const
{
    const korvel::ProgramFlow& flow = m_layouter.picture().flow();
    const korvel::Microprogram& program = m_document.program();
    if (block < 0 || block >= blockCount() || flow.blocks[static_cast<std::size_t>(block)].last >= static_cast<int>(program.size())) return {};
    return InterfaceText(korvel::DescribeBlockEdges(program, flow, block));
}

QRect FlowView::blockRectInView(int block) const
{
    return mapFromScene(m_layouter.picture().blockRect(block)).boundingRect();
}

// setZoom always sets a uniform scale, so the horizontal factor is the zoom.
double FlowView::zoom() const { return transform().m11(); }

void FlowView::setZoom(double zoom)
{
    // Zooming in from 4.0 gives 5.0, which is clamped back to 4.0. The whole transform is
    // replaced.
    const double clamped = std::clamp(zoom, kLeastZoom, kMostZoom);
    setTransform(QTransform::fromScale(clamped, clamped));
}

void FlowView::zoomIn() { setZoom(zoom() * kZoomStep); }
void FlowView::zoomOut() { setZoom(zoom() / kZoomStep); }

void FlowView::fitToWindow()
{
    const QRectF bounds = sceneRect();
    if (bounds.isEmpty()) return;
    const QSizeF room = viewport()->size();
    // For a 2000×1000 scene in an 800×600 viewport, this gives min(1, 0.4, 0.6) = 0.4.
    setZoom(std::min({1.0, room.width() / bounds.width(), room.height() / bounds.height()}));
    centerOn(bounds.center());
}

void FlowView::keyPressEvent(QKeyEvent* event)
{
    // Any modifier but the keypad's goes to the base class, which then handles the arrows itself.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    // From -1, with no block focused, both Up and Down land on block 0. Moving past the last block
    // is ignored by setFocusBlock.
    case Qt::Key_Left: setFocusBlock(std::max(0, m_focusBlock - 1)); return;
    case Qt::Key_Down:
    case Qt::Key_Right: setFocusBlock(m_focusBlock + 1); return;
    case Qt::Key_Home: setFocusBlock(0); return;
    // With no blocks this asks for -1, which setFocusBlock ignores.
    case Qt::Key_End: setFocusBlock(blockCount() - 1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: openBlock(m_focusBlock); return;
    case Qt::Key_F9:
        if (m_focusBlock >= 0) emit breakpointToggleRequested(m_layouter.picture().flow().blocks[static_cast<std::size_t>(m_focusBlock)].first);
        return;
    default: break;
    }
    QGraphicsView::keyPressEvent(event);
}

void FlowView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // One wheel notch is 120 units. Smaller deltas round down to 0 steps, but the event is still
    // accepted so the view does not scroll. Two notches multiply the zoom by 1.5625.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) setZoom(zoom() * std::pow(kZoomStep, steps));
    event->accept();
}

void FlowView::mousePressEvent(QMouseEvent* event)
{
    m_pressedAt = event->position().toPoint();
    QGraphicsView::mousePressEvent(event);
}

// A press and release without dragging between is a click.
void FlowView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // A move of the drag distance or more counts as a pan, not a click.
    if ((event->position().toPoint() - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) return;
    const int block = m_layouter.picture().blockAt(mapToScene(event->position().toPoint()));
    if (block >= 0) {
        setFocusBlock(block);
        openBlock(block);
    }
}
