/*
 * Checks the text form of sales numbers and the search for the first free one, with a fixed set
 * standing in for the stored numbers.
 */
#include "app/documents/common/SalesNumbering.h"

#include <QSet>
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(SalesNumbering, NumbersAreCutAndRightAlignedToEightCharacters)
{
    EXPECT_EQ(salesNumberText(u"15"_qs), u"      15"_qs);
    EXPECT_EQ(salesNumberText(u"123456789"_qs), u"12345678"_qs);
    EXPECT_EQ(salesNumberText(u""_qs), u"        "_qs);
}

// From 7 the search passes 7 and 8 and stops at 9. A099 keeps its letter while its digits advance
// to A100. The set holds padded texts, so candidates must be padded before they are looked up.
TEST(SalesNumbering, TheProposalSkipsNumbersInUse)
{
    const QSet<QString> used{u"       7"_qs, u"       8"_qs, u"    A099"_qs, u"99999999"_qs, u"       X"_qs};
    const auto taken = [&](const QString& number) { return used.contains(number); };
    struct Case { const char* proposed; const char* free; };
    const Case cases[] = {
        {"6", "       6"},
        {"7", "       9"},
        {"      7", "       9"},  // as the box shows it
        {"A099", "    A100"},
        {"99999999", ""},  // the next one no longer fits
        {"X", ""},         // no digits to advance
        {"", ""},
    };
    for (const auto& c : cases) {
        const auto found = firstFreeSalesNumber(QString::fromLatin1(c.proposed), taken);
        EXPECT_EQ(found.value_or(QString()), QString::fromLatin1(c.free)) << c.proposed;
    }
}

}  // namespace
}  // namespace nv
