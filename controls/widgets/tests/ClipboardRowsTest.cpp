#include "controls/widgets/WindowHelpers.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace nv {
namespace {

const QChar Tab(u'\t');

TEST(SplitFieldsTest, CutsAtEverySeparator)
{
    const QList<std::pair<QString, QStringList>> cases{
        {QString(), {}},
        {QStringLiteral("a"), {QStringLiteral("a")}},
        {QStringLiteral("a\tb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\t\tb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("a\tb\t"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("\t"), {QString()}},
        {QStringLiteral("\ta"), {QString(), QStringLiteral("a")}},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(splitFields(line, Tab), expected) << line.toStdString();
}

TEST(SplitLinesTest, CutsAtCarriageReturnLineFeedOnly)
{
    const QList<std::pair<QString, ClipboardRows>> cases{
        {QStringLiteral("a\tb\r\nc\r\n"), {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}}},
        {QStringLiteral("a\tb\r\nc"), {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}}},
        {QString(), {{}}},
        {QStringLiteral("\r\n"), {{}}},
        {QStringLiteral("a\r\n\r\nb"), {{QStringLiteral("a")}, {}, {QStringLiteral("b")}}},
        {QStringLiteral("a\nb\rc"), {{QStringLiteral("a\nb\rc")}}},
        {QStringLiteral("a\r\n\r\n"), {{QStringLiteral("a")}, {}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(splitLines(text, Tab), expected) << text.toStdString();
}

class PasteGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                grid.setItem(r, c, new QStandardItem(cellName(r, c)));
    }

    static QString cellName(int row, int column) { return QStringLiteral("r%1c%2").arg(row).arg(column); }
    QString text(int row, int column) const { return grid.item(row, column)->text(); }

    // Each cell holds its own name unless `written` gives its new text.
    void expectGrid(const QHash<std::pair<int, int>, QString>& written) const
    {
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                EXPECT_EQ(text(r, c), written.value({r, c}, cellName(r, c))) << r << "," << c;
    }

    QStandardItemModel grid{4, 5};
};

TEST_F(PasteGridTest, HiddenColumnsTakeNoField)
{
    const auto hidden = [](int column) { return column == 2; };
    pasteGridArray(grid, splitLines(QStringLiteral("a\tb\tc\r\nd\te\tf\r\n"), Tab), 1, 1, hidden);
    expectGrid({{{1, 1}, QStringLiteral("a")},
                {{1, 3}, QStringLiteral("b")},
                {{1, 4}, QStringLiteral("c")},
                {{2, 1}, QStringLiteral("d")},
                {{2, 3}, QStringLiteral("e")},
                {{2, 4}, QStringLiteral("f")}});
}

TEST_F(PasteGridTest, RowsAndFieldsBeyondTheGridAreDropped)
{
    pasteGridArray(grid, splitLines(QStringLiteral("a\tb\tc\r\nd\r\ne"), Tab), 3, 3);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.columnCount(), 5);
    expectGrid({{{3, 3}, QStringLiteral("a")}, {{3, 4}, QStringLiteral("b")}});
}

TEST_F(PasteGridTest, ShortRowsAndEmptyLinesLeaveTheirCellsAlone)
{
    pasteGridArray(grid, splitLines(QStringLiteral("a\r\n\r\nb\t\tc"), Tab), 0, 0);
    expectGrid({{{0, 0}, QStringLiteral("a")},
                {{2, 0}, QStringLiteral("b")},
                {{2, 1}, QString()},
                {{2, 2}, QStringLiteral("c")}});
}

}  // namespace
}  // namespace nv
