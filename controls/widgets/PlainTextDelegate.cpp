/*
 * Paints an item view's cell directly when it holds one line of plain text, and leaves the rest to
 * Qt's own delegate. The direct path draws the style's item panel, then the text, then the focus
 * frame, in that order because each lies over the one before. Colours, font, alignment and elision
 * come from the option that initStyleOption fills from the model.
 */
#include "controls/widgets/PlainTextDelegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace nv {

void PlainTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    constexpr auto drawnByQt = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator
                               | QStyleOptionViewItem::WrapText;
    // A style sheet colours items in the style's own drawing of them.
    const bool styledBySheet = item.widget && item.widget->testAttribute(Qt::WA_StyleSheet);
    if ((item.features & drawnByQt) || (item.state & QStyle::State_Editing) || styledBySheet
        || item.text.contains(QChar(u'\n'))) {
        // Gets the caller's untouched `option`, as the base class fills in its own copy from the
        // index.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = item.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    painter->save();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
    const bool enabled = item.state & QStyle::State_Enabled;
    const bool selected = item.state & QStyle::State_Selected;
    if (!item.text.isEmpty()) {
        // Disabled goes before inactive: a disabled cell in a window without focus uses the
        // Disabled colours.
        QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(item.font);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &item, widget) + 1;
        const QRect text = item.rect.adjusted(margin, 0, -margin, 0);
        const QFontMetricsF metrics(item.font);
        const qreal whole = metrics.horizontalAdvance(item.text);
        const bool elided = whole > text.width();
        const QString shown = elided ? item.fontMetrics.elidedText(item.text, item.textElideMode, text.width()) : item.text;
        // A shortened text is measured again, as right and centre alignment need the width that is
        // really drawn.
        const qreal width = elided ? metrics.horizontalAdvance(shown) : whole;
        // The line is placed as the style places its laid-out text: its whole
        // height aligned in the cell, the text aligned along it.
        const Qt::Alignment aligned = QStyle::visualAlignment(item.direction, item.displayAlignment);
        const QRect line = QStyle::alignedRect(item.direction, aligned & Qt::AlignVertical_Mask,
                                               QSize(text.width(), qRound(metrics.height())), text);
        qreal x = line.left();
        if (aligned & Qt::AlignRight)
            x += line.width() - width;
        else if (aligned & Qt::AlignHCenter)
            x += (line.width() - width) / 2;
        // drawText at a point takes the baseline, so the ascent is added to the top of the line.
        painter->drawText(QPointF(x, line.top() + metrics.ascent()), shown);
    }
    if (item.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // The qualified call copies only the common QStyleOption part, such as state and palette;
        // the rectangle and background are then set for the frame.
        focus.QStyleOption::operator=(item);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget);
        // Some styles draw the frame only when the focus is marked as moved by keyboard.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = item.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                                                   selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    // Gives the painter back its former pen and font, as the view goes on to use it for other
    // cells.
    painter->restore();
}

}  // namespace nv
