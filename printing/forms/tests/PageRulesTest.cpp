/*
 * Checks the arithmetic of the page designer: snapping to a grid of 120 twips, paper sizes, and
 * the change between twips and millimetres.
 */
#include "printing/forms/PageRules.h"

#include <gtest/gtest.h>

namespace nv::forms {
namespace {

TEST(PageRulesTest, CoordinatesSnapToTheGridHalfToEven)
{
    // Halves go to the even multiple of 120: 60 is 0.5 steps and gives 0, 180 is 1.5 and gives
    // 240, 300 is 2.5 and gives 240 as well.
    const std::pair<qint32, qint32> cases[] = {{59, 0},    {60, 0},    {61, 120},  {180, 240},  {300, 240},
                                               {420, 480}, {-180, -240}, {1000, 960}, {1030, 1080}, {0, 0}};
    for (const auto& [coordinate, snapped] : cases)
        EXPECT_EQ(SnapToGrid(coordinate), snapped) << coordinate;
}

TEST(PageRulesTest, LetterAndLegalTakeTheirSizeForTheOrientation)
{
    struct Case {
        LayoutPage before;
        qint32 width, height;
    };
    const Case cases[] = {
        {{PageLetter, 1, 1, PagePortrait}, 12247, 15819},
        {{PageLetter, 1, 1, PageLandscape}, 15819, 12247},
        {{PageLegal, 1, 1, PagePortrait}, 12247, 20185},
        {{PageLegal, 1, 1, PageLandscape}, 20185, 12247},
        {{PageCustom, 7000, 8000, PageLandscape}, 7000, 8000},  // a custom page is not turned
        {{PageLetter, 7000, 8000, 0}, 7000, 8000},              // no orientation chosen
        {{0, 7000, 8000, PagePortrait}, 7000, 8000},
    };
    for (const Case& c : cases) {
        // ApplyPageSize changes its argument, so a copy is used and the case stays intact for the
        // failure message.
        LayoutPage page = c.before;
        ApplyPageSize(page);
        EXPECT_EQ(page.width, c.width) << c.before.size << "/" << c.before.orientation;
        EXPECT_EQ(page.height, c.height) << c.before.size << "/" << c.before.orientation;
    }
}

TEST(PageRulesTest, MillimetresAreShownWholeAndTypedOnesBecomeTwips)
{
    for (const auto& [twips, shown] : {std::pair{12247, 216}, {15819, 278}, {20185, 356}, {5727, 101}, {5670, 100}})
        EXPECT_EQ(shownMillimetres(twips), shown) << twips;
    // About 56.7 twips make a millimetre: 101 gives 5726.7, rounded to 5727, which is shown as 101
    // again.
    EXPECT_EQ(typedMillimetresToTwips(QStringLiteral("101")), 5727);
    EXPECT_EQ(typedMillimetresToTwips(QStringLiteral("100")), 5670);
    EXPECT_EQ(typedMillimetresToTwips(QStringLiteral(" 216 ")), 12247);
    EXPECT_FALSE(typedMillimetresToTwips(QString()));
    EXPECT_FALSE(typedMillimetresToTwips(QStringLiteral("abc")));
    // A number that reads well is still refused when its twips would not fit a qint32.
    EXPECT_FALSE(typedMillimetresToTwips(QStringLiteral("1e12")));
}

}  // namespace
}  // namespace nv::forms
