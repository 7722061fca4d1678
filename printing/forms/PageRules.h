#pragma once

#include "printing/preview/VirtualPrinterTypes.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace nv::forms {

// Page size codes of a print-form layout.
enum PageSizeCode : qint32 { PageLetter = 1, PageLegal = 2, PageCustom = 3 };
enum PageOrientationCode : qint32 { PagePortrait = 1, PageLandscape = 2 };

// The page settings every row of a layout carries, in twips.
struct LayoutPage {
    qint32 size = PageLetter;
    qint32 width = 12247;
    qint32 height = 15819;
    qint32 orientation = PagePortrait;

    bool operator==(const LayoutPage&) const = default;
};

// Placed items lie on a 120-twip grid.
inline constexpr qint32 GridStep = 120;
// The smallest custom page side in twips.
inline constexpr qint32 MinimumCustomSide = 5671;
inline constexpr double TwipsPerMillimetre = 56.7;

// The nearest grid line; a coordinate halfway between two goes to the even multiple.
qint32 SnapToGrid(qint32 coordinate);

// Letter and legal pages take their size for the orientation; a custom page,
// or an orientation other than portrait or landscape, keeps its size.
void ApplyPageSize(LayoutPage& page);

// A page side as the designer shows it: whole millimetres after rounding to two decimals.
qint32 shownMillimetres(qint32 twips);
// Typed millimetres as whole twips (half to even); none when the text is not a number
// or the result does not fit 32 bits.
std::optional<qint32> typedMillimetresToTwips(const QString& text);

}  // namespace nv::forms
