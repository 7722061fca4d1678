#pragma once

#include "controls/widgets/PlainTextDelegate.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <vector>

namespace nv {

// The plain-text item delegate, which can also tell at little cost a width no less
// than the one it would measure for an item: the advances of the text's
// characters with room to spare, no text laid out. A view learns so whether
// its columns' rows fit before it measures any of them exactly. An item it
// cannot bound (an icon, a check box, wrapped text, characters beyond Latin)
// has an unbounded width.
class WidthBoundDelegate : public PlainTextDelegate {
    Q_OBJECT

public:
    static constexpr int Unbounded = 1 << 20;

    using PlainTextDelegate::PlainTextDelegate;

    // While bounding, sizeHint answers the bound of the item's width (its height is not wanted).
    void setBounding(bool bounding) { m_bounding = bounding; }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The bound of the width of an item drawn with `option` (its text and font set).
    int widthBound(const QStyleOptionViewItem& option) const;

private:
    static constexpr char16_t Bounded = 0x250;  // the Latin letters and signs
    struct Advances {
        QFont font;
        QFontMetricsF metrics;
        std::array<qreal, Bounded> width;  // below zero: not asked for yet
    };
    Advances& advancesOf(const QFont& font) const;

    bool m_bounding = false;
    mutable std::vector<Advances> m_advances;
};

}  // namespace nv
