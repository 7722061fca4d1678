#pragma once

#include <QStyledItemDelegate>

namespace nv {

// Qt's item delegate, drawing an item of one line of text (no icon, check box
// or wrapping) as the style draws it: its panel, its text aligned and elided
// between the style's margins, its focus frame. The style lays such a text out
// to place it, again to elide it and once more to draw it; this draws it with
// one measure, which is most of what a list of rows costs to draw. Any other
// item, and any item of a view a style sheet styles, is drawn by Qt's delegate.
class PlainTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace nv
