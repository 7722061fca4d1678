/*
 * Converts between twips, grid lines and millimetres and fixes the sides of the standard pages.
 * The functions share no state; apart from the shown millimetres, which are cut down at the end,
 * results are rounded half to even.
 */
#include "printing/forms/PageRules.h"

#include "runtime/Numbers.h"

#include <cmath>
#include <limits>

namespace nv::forms {

qint32 SnapToGrid(qint32 coordinate)
{
    return static_cast<qint32>(roundHalfEven(static_cast<double>(coordinate) / GridStep)) * GridStep;
}

void ApplyPageSize(LayoutPage& page)
{
    // 21.6 cm wide; 27.9 cm (letter) or 35.6 cm (legal) long, at 567 twips per centimetre.
    constexpr qint32 shortSide = 12247;
    // Stays 0 for a custom or unknown size code, which the test below takes as "leave the page
    // alone".
    qint32 longSide = 0;
    if (page.size == PageLetter)
        longSide = 15819;
    else if (page.size == PageLegal)
        longSide = 20185;
    if (longSide == 0 || (page.orientation != PagePortrait && page.orientation != PageLandscape))
        return;
    const bool portrait = page.orientation == PagePortrait;
    page.width = portrait ? shortSide : longSide;
    page.height = portrait ? longSide : shortSide;
}

qint32 shownMillimetres(qint32 twips)
{
    // Rounding before the cut keeps standard sides whole: 12247 twips are 215.996 mm, which
    // becomes 216.00 and shows as 216, where a bare floor would show 215.
    const double twoDecimals = roundHalfEven(twips / TwipsPerMillimetre * 100.0) / 100.0;
    return static_cast<qint32>(std::floor(twoDecimals));
}

std::optional<qint32> typedMillimetresToTwips(const QString& text)
{
    const auto millimetres = parseNumber(text);
    if (!millimetres)
        return std::nullopt;
    const double twips = roundHalfEven(*millimetres * TwipsPerMillimetre);
    // The range is tested on the double, since casting a value that does not fit is undefined
    // behaviour.
    if (!std::isfinite(twips) || twips < std::numeric_limits<qint32>::min() ||
        twips > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(twips);
}

}  // namespace nv::forms
