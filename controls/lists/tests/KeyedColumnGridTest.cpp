#include "controls/lists/KeyedColumnGrid.h"

#include <QLocale>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Stored texts are padded with blanks to their field's width: the cells show
// what the person reads, a blank remark as nothing rather than an ellipsis,
// and a code aligned by blanks in front still aligned.
// A code padded on the left shows from the column's edge, as a text padded on the right does.
TEST(KeyedColumnGrid, ACellShowsItsTextWithoutThePaddingBlanksAroundIt)
{
    KeyedColumnGrid grid;
    grid.addColumn({QStringLiteral("TELEFONO"), QStringLiteral("#Telefono"), 65, true});
    const int row = grid.addRow();
    auto* cells = qobject_cast<QStyledItemDelegate*>(grid.itemDelegate());
    ASSERT_NE(cells, nullptr);
    const struct {
        QString stored;
        QString shown;
    } cases[] = {
        {QString(50, u' '), QString()},
        {QStringLiteral("2222-0000") + QString(41, u' '), QStringLiteral("2222-0000")},
        {QStringLiteral("      S001"), QStringLiteral("S001")},
    };
    for (const auto& c : cases) {
        grid.setCellText(row, QStringLiteral("TELEFONO"), c.stored);
        EXPECT_EQ(grid.cellText(row, QStringLiteral("TELEFONO")), c.stored) << "the cell keeps what was stored";
        EXPECT_EQ(cells->displayText(grid.item(row, 0)->text(), QLocale()), c.shown);
    }
}

}  // namespace
}  // namespace nv
