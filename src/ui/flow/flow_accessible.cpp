/*
 * Gives FlowView accessibility: the view's interface lists one child per block, made on first ask
 * and kept by index as a registry id, and each child reads its name, edges, rectangle and state
 * from the view by index each time it is asked. Its actions move the view's focus block and open
 * the block. The view interface deletes the children it registered when it goes.
 */
#include "ui/flow/flow_accessible.h"

#include <vector>

#include <QAccessibleWidget>
#include <QPointer>

#include "ui/flow/flow_view.h"
#include "ui/widgets/accessible_factory.h"

namespace {

// A block of the flow, by its place in the list: the view keeps no object for it.
class FlowBlockAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    FlowBlockAccessible(FlowView& view, int block) : m_view(&view), m_block(block) {}

    // The block holds only an index and a guarded pointer, so it turns invalid when the view is
    // gone or the flow shrinks below it, and valid again, on whatever block then has that index,
    // once the flow grows back.
    [[nodiscard]] bool isValid() const override { return m_view != nullptr && m_block < m_view->blockCount(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (!isValid()) return {};
        switch (t) {
        case QAccessible::Name: return m_view->blockName(m_block);
        case QAccessible::Description: return m_view->blockEdges(m_block);
        default: return {};
        }
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    [[nodiscard]] QRect rect() const override
    {
        if (!isValid()) return {};
        const QRect inView = m_view->blockRectInView(m_block);
        // The block's place in the viewport, turned into screen coordinates as the accessibility
        // interface expects.
        return QRect(m_view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        // An invalid block still reports focusable and selectable, with invalid added.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focused = m_view->hasFocus() && m_view->focusBlock() == m_block;
        // Selected means the block holding the current entry; focused needs the view itself to
        // hold the focus as well.
        state.selected = m_view->marks().currentBlock == m_block;
        // Invisible when scrolled wholly out of the viewport.
        state.invisible = !m_view->viewport()->rect().intersects(m_view->blockRectInView(m_block));
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (!isValid()) return;
        // Press does both: it focuses the block, then opens it.
        if (name == setFocusAction() || name == pressAction()) {
            m_view->setFocus();
            m_view->setFocusBlock(m_block);
        }
        if (name == pressAction()) m_view->openBlock(m_block);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
    }

private:
    QPointer<FlowView> m_view;
    int m_block;
};

class FlowViewAccessible : public QAccessibleWidget {
public:
    explicit FlowViewAccessible(FlowView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~FlowViewAccessible() override
    {
        for (const QAccessible::Id id : m_blocks) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }
    FlowViewAccessible(const FlowViewAccessible&) = delete;
    FlowViewAccessible& operator=(const FlowViewAccessible&) = delete;

    [[nodiscard]] int childCount() const override { return view().blockCount(); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        // The id list grows on demand, filled with zero, which means not yet registered.
        if (static_cast<std::size_t>(index) >= m_blocks.size()) m_blocks.resize(static_cast<std::size_t>(index) + 1, 0);
        QAccessible::Id& id = m_blocks[static_cast<std::size_t>(index)];
        // Registered once per index, so the same block index gives back the same interface; the
        // registry keeps it until the destructor deletes it.
        if (id == 0) id = QAccessible::registerAccessibleInterface(new FlowBlockAccessible(view(), index));
        return QAccessible::accessibleInterface(id);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            // Only blocks already handed out are searched; any other interface gives -1.
            if (m_blocks[i] != 0 && QAccessible::accessibleInterface(m_blocks[i]) == child) return static_cast<int>(i);
        }
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override
    {
        // No focus child while the view lacks the focus or has no focus block.
        return view().hasFocus() && view().focusBlock() >= 0 ? child(view().focusBlock()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        // x and y are screen coordinates; each block's rectangle is tested in order and the first
        // hit wins.
        const QPoint inView = view().viewport()->mapFromGlobal(QPoint(x, y));
        for (int block = 0; block < childCount(); ++block) {
            if (view().blockRectInView(block).contains(inView)) return child(block);
        }
        return nullptr;
    }

private:
    // widget() is the view passed to the constructor.
    [[nodiscard]] FlowView& view() const { return *static_cast<FlowView*>(widget()); }

    // Blocks by index, so that one asked for again is the same one; those past a smaller
    // flow's end no longer count as valid.
    mutable std::vector<QAccessible::Id> m_blocks;
};

}  // namespace

void InstallFlowViewAccessibility() { InstallAccessibleFactory<FlowView, FlowViewAccessible>(); }
