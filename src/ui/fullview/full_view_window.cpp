#include "ui/fullview/full_view_window.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/fullview/full_view_model.h"
#include "ui/shell/satellite_window.h"
#include "ui/widgets/form_font.h"

namespace {

// Cell texts start at the cell's top-left corner with no margin, clipped to the cell.
class TopLeftTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->setClipRect(option.rect);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        painter->restore();
    }
};

}  // namespace

FullViewWindow::FullViewWindow(QSettings& settings, ProgramDocument& document)
    : m_satellite(new SatelliteBehaviour(*this, settings, QStringLiteral("1.0/FullView"), FormStorage::Placement::PositionAndSize))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Full view"));
    setFont(FormFont(13));

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setModel(new FullViewModel(document, this));
    m_grid->setItemDelegate(new TopLeftTextDelegate(this));
    m_grid->horizontalHeader()->setDefaultSectionSize(80);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setFixedHeight(18);
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setFixedWidth(80);
    m_grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setCornerButtonEnabled(false);
    m_grid->setAccessibleName(QStringLiteral("Full view"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    resize(623, 223);
}

FullViewWindow::~FullViewWindow()
{
    m_satellite->saveSettings();
}
