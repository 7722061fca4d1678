#include "controls/lists/WidthBoundDelegate.h"

#include <QApplication>
#include <QStyle>

#include <cmath>

namespace nv {

QSize WidthBoundDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_bounding)
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    return {widthBound(item), 0};
}

int WidthBoundDelegate::widthBound(const QStyleOptionViewItem& option) const
{
    constexpr auto unboundable = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator
                                 | QStyleOptionViewItem::WrapText;
    if (option.features & unboundable)
        return Unbounded;
    Advances& advances = advancesOf(option.font);
    qreal text = 0;
    for (const QChar c : option.text) {
        const char16_t code = c.unicode();
        if (code < u' ' || code >= Bounded)
            return Unbounded;
        qreal& width = advances.width[code];
        if (width < 0)
            width = advances.metrics.horizontalAdvance(c);
        text += width;
    }
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
    // Shaping and kerning move a text's width by less than a tenth; the style's frame takes a margin each side.
    return int(std::ceil(text * 1.1)) + 4 * margin + 4;
}

WidthBoundDelegate::Advances& WidthBoundDelegate::advancesOf(const QFont& font) const
{
    for (Advances& advances : m_advances) {
        if (advances.font == font)
            return advances;
    }
    Advances& added = m_advances.emplace_back(Advances{font, QFontMetricsF(font), {}});
    added.width.fill(-1);
    return added;
}

}  // namespace nv
