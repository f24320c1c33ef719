#include "ui/widgets/constant_combo_box.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "model/field_texts.h"
#include "model/hex_digits.h"

namespace {

class ConstantDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        painter->setFont(option.font);
        ConstantComboBox::drawEntry(*painter, option.rect, index.row(),
                                    option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    }
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), 16};
    }
};

// The 256 byte values, each text made when it is asked for: items made one by one would cost
// more at start-up than anything else in the constant's group.
class ByteValuesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 256; }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return QString::fromStdString(korvel::FormatHexByte(static_cast<std::uint8_t>(index.row())));
    }
};

// The open list drops below the box and shows as many entries as the box allows, also in
// styles whose lists would cover the box or fill the screen.
class ListBelowStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returned) const override
    {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

ConstantComboBox::ConstantComboBox(QWidget* parent) : QComboBox(parent)
{
    setModel(new ByteValuesModel(this));
    setMaxVisibleItems(16);
}

void ConstantComboBox::drawEntry(QPainter& painter, const QRect& rect, int entry, const QColor& text)
{
    const auto value = static_cast<std::uint8_t>(entry);
    const int w = painter.fontMetrics().horizontalAdvance(QStringLiteral("FFh"));
    painter.save();
    painter.setPen(text);
    painter.drawText(rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(korvel::texts::ConstantHexText(value)));
    painter.drawLine(rect.left() + w + 2, rect.top(), rect.left() + w + 2, rect.bottom());
    painter.setClipRect(rect.adjusted(w + 9, 0, 0, 0));
    painter.drawText(rect.adjusted(w + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(korvel::texts::ConstantDecimalText(value)));
    painter.restore();
}

void ConstantComboBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0) return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    drawEntry(painter, field, currentIndex(), palette().color(QPalette::Text));
}

void ConstantComboBox::showPopup()
{
    // A style of its own rather than a style sheet, under which the box would no longer take
    // the font of its form. Setting a style makes the open list, so it waits until now.
    if (dynamic_cast<ListBelowStyle*>(style()) == nullptr) {
        auto* style = new ListBelowStyle;
        style->setParent(this);
        setStyle(style);
        setItemDelegate(new ConstantDelegate(this));
    }
    QComboBox::showPopup();
}
