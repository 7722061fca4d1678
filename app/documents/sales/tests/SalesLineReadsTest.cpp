/*
 * Feeds the cell texts of two rows through one SalesLineReads object and checks the figures it
 * returns after every step. The object lives across the whole table, so a figure left over from an
 * earlier step shows up as a mismatch.
 */
#include "app/documents/sales/SalesLineReads.h"

#include "app/documents/common/DocumentAmounts.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// Rows read again and again as the lines are typed: a row keeps its figures
// only while all of its texts stand, whichever of them changes.
TEST(SalesLineReads, RowFiguresFollowEveryChangedText)
{
    struct Step {
        qint16 row;
        SalesLineReads::Cells cells;
        const char* quantity;
        const char* discount;
        const char* price;
        bool taxed;
    };
    // The order matters: row 3 is read between two identical reads of row 1, and after that one
    // text of row 1 changes per step. "(1.5)" has to read as price 0, " 0 " as untaxed despite its
    // blanks, and empty texts as zeros.
    const Step steps[] = {
        {1, {u"2"_qs, u"0"_qs, u"10.5"_qs, u"1"_qs}, "2", "0", "10.5", true},
        {3, {u"1"_qs, u"5"_qs, u"3.125"_qs, u"0"_qs}, "1", "5", "3.125", false},
        {1, {u"2"_qs, u"0"_qs, u"10.5"_qs, u"1"_qs}, "2", "0", "10.5", true},
        {1, {u"4"_qs, u"0"_qs, u"10.5"_qs, u"1"_qs}, "4", "0", "10.5", true},
        {1, {u"4"_qs, u"10"_qs, u"10.5"_qs, u"1"_qs}, "4", "10", "10.5", true},
        {1, {u"4"_qs, u"10"_qs, u"(1.5)"_qs, u"1"_qs}, "4", "10", "0", true},
        {1, {u"4"_qs, u"10"_qs, u"(1.5)"_qs, u" 0 "_qs}, "4", "10", "0", false},
        {3, {u""_qs, u""_qs, u""_qs, u""_qs}, "0", "0", "0", false},
    };
    SalesLineReads reads;
    for (const Step& step : steps) {
        const SalesLine& line = reads.line(step.row, step.cells);
        const auto amount = [](const char* text) { return *Currency::parse(QString::fromLatin1(text)); };
        EXPECT_EQ(line.quantity, amount(step.quantity)) << step.row;
        EXPECT_EQ(line.discountPercent, amount(step.discount)) << step.row;
        EXPECT_EQ(line.price.toString(), amounts::priceOf(QString::fromLatin1(step.price)).toString()) << step.row;
        EXPECT_EQ(line.taxed, step.taxed) << step.row;
    }
}

}  // namespace
}  // namespace nv
