/*
 * Drives CanvasModel without any window, through the same press, hover, release and key-style
 * calls a designer would make, and checks the items, page and rows that result. The fixture
 * supplies a canvas with a small values list and helpers that play whole clicks and drags in the
 * needed order. Expected positions follow the 120-twip grid, and most tests build on the default
 * box of 1440 by 285 twips. Item numbers start at 1 in order of creation, with 0 standing for the
 * template item.
 */
#include "printing/forms/CanvasModel.h"

#include "library/clsParameters.h"

#include <gtest/gtest.h>

namespace nv::forms {
namespace {

using Background = CanvasModel::Background;
using Drag = CanvasModel::Drag;
using Pointer = CanvasModel::Pointer;

// Builds the list of names the canvas offers, each with its kind. Entry order matters to the
// tests, because a new item takes the first name of its kind. No value is set here, so these names
// have no length unless a test adds one.
std::shared_ptr<clsParameters> valueList(const std::vector<std::pair<QString, qint16>>& entries)
{
    auto values = std::make_shared<clsParameters>();
    for (const auto& [name, kind] : entries) {
        auto entry = std::make_shared<clsParameter>();
        entry->setParName(name);
        entry->setParType(kind);
        values->add(entry);
    }
    return values;
}

// Gives each test a new canvas whose list holds two names of kind 2 and two of kind 3,
// interleaved. Cantidad is the first of kind 2 and NombreCliente the first of kind 3; kinds 1 and
// 6 have no names.
class CanvasModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_canvas.setValues(valueList({{QStringLiteral("NombreCliente"), 3},
                                      {QStringLiteral("Cantidad"), 2},
                                      {QStringLiteral("Descripcion"), 2},
                                      {QStringLiteral("Fecha"), 3}}));
    }

    // A click on the empty page at (x, y).
    bool click(double x, double y)
    {
        // The press and release come before clickEmpty(), whose result tells whether an item was
        // placed.
        m_canvas.pressEmpty({x, y});
        m_canvas.releaseEmpty({x, y});
        return m_canvas.clickEmpty();
    }

    // The pointer comes onto the item at `within`, presses there, moves by `by` and releases.
    void drag(int number, QPointF within, QPointF by)
    {
        // Points are relative to the item, not to the page, which is why the end point has to be
        // corrected once the item itself has moved.
        m_canvas.hoverItem(number, within);
        m_canvas.pressItem(number, within);
        const QPointF end = within + by;
        const auto& item = m_canvas.item(number);
        // Copied before the next hover, because that hover moves the item and the old position
        // would be lost.
        const QPointF before(item.left, item.top);
        m_canvas.hoverItem(number, end);
        // A moved item follows the pointer: the release comes at the press point within it.
        const QPointF moved(m_canvas.item(number).left - before.x(), m_canvas.item(number).top - before.y());
        // Moving by 50 from 100 ends at 150 within the old position; the item went 50 along, so
        // the release comes at 100. While sizing, the item stays where it is, `moved` is zero and
        // the release comes at the end point itself.
        m_canvas.releaseItem(number, end - moved);
    }

    CanvasModel m_canvas;
};

TEST_F(CanvasModelTest, AFreshCanvasPlacesNothingUntilAKindIsArmed)
{
    EXPECT_EQ(m_canvas.page(), (LayoutPage{PageLetter, 12247, 15819, PagePortrait}));
    EXPECT_EQ(m_canvas.currentItem(), 0);
    // None of these codes arms a kind, so a click must leave the canvas empty.
    for (const qint16 status : {qint16(0), qint16(7), qint16(-1)}) {
        m_canvas.setStatus(status);
        EXPECT_FALSE(m_canvas.placing());
        EXPECT_FALSE(click(1000, 500)) << status;
    }
    EXPECT_EQ(m_canvas.highestItem(), 0);
}

TEST_F(CanvasModelTest, PlacedItemsSnapAndTakeTheirNameSizeAndFontFromTheCurrentItem)
{
    m_canvas.setStatus(2);
    ASSERT_TRUE(click(1000, 500));
    const auto& first = m_canvas.item(1);
    EXPECT_EQ(first.left, 960);
    EXPECT_EQ(first.top, 480);
    EXPECT_EQ(first.width, 1440);
    EXPECT_EQ(first.height, 285);
    EXPECT_EQ(first.font.size, 10.0);
    EXPECT_EQ(first.value, u"Cantidad");
    EXPECT_EQ(first.kind, u"2");
    EXPECT_FALSE(m_canvas.growFlag(1));

    ItemFont bigger = first.font;
    bigger.size = 14;
    m_canvas.setFont(1, bigger);
    ASSERT_TRUE(click(1030, 900));
    EXPECT_EQ(m_canvas.item(2).left, 1080);
    EXPECT_EQ(m_canvas.item(2).top, 960);
    EXPECT_EQ(m_canvas.item(2).value, u"Cantidad");
    EXPECT_EQ(m_canvas.item(2).font.size, 14.0);

    // Another kind looks up its own first name, while the font still comes from the item that was
    // current.
    m_canvas.setStatus(3);
    ASSERT_TRUE(click(2000, 2000));
    EXPECT_EQ(m_canvas.item(3).value, u"NombreCliente");
    EXPECT_EQ(m_canvas.item(3).font.size, 14.0);

    // A kind without names gives an empty name, and the next item looks the list up again.
    m_canvas.setStatus(6);
    // 59 lies just under half a step and 60 exactly on it; both snap to 0, the second because 0 is
    // the even multiple.
    ASSERT_TRUE(click(59, 60));
    EXPECT_EQ(m_canvas.item(4).value, QString());
    EXPECT_EQ(m_canvas.item(4).left, 0);
    EXPECT_EQ(m_canvas.item(4).top, 0);
    EXPECT_EQ(m_canvas.currentItem(), 4);
}

// A press starts a drag according to where it falls in the box, and the pointer shape has to
// announce the same choice. The press alone settles the drag, and the release ends it.
TEST_F(CanvasModelTest, ThePressPointDecidesBetweenMovingSizingAndNothing)
{
    m_canvas.setStatus(1);
    ASSERT_TRUE(click(1000, 500));
    struct Case {
        QPointF at;
        Drag drag;
        Pointer pointer;
    };
    // The box is 1440 by 285. Points near the right edge size the width and points near the bottom
    // size the height; at (1430, 270), where both would apply, the height wins. Points close to
    // the top or left edge start no drag.
    const Case cases[] = {{{700, 100}, Drag::Move, Pointer::Move},         {{1415, 100}, Drag::Width, Pointer::SizeWidth},
                          {{700, 260}, Drag::Height, Pointer::SizeHeight}, {{1430, 270}, Drag::Height, Pointer::SizeHeight},
                          {{700, 20}, Drag::None, Pointer::Arrow},         {{1, 100}, Drag::None, Pointer::Arrow}};
    for (const Case& c : cases) {
        m_canvas.hoverItem(1, c.at);
        m_canvas.pressItem(1, c.at);
        EXPECT_EQ(m_canvas.drag(), c.drag) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(m_canvas.item(1).pointer, c.pointer) << c.at.x() << "," << c.at.y();
        m_canvas.releaseItem(1, c.at);
        EXPECT_EQ(m_canvas.drag(), Drag::None);
    }
}

TEST_F(CanvasModelTest, MovedItemsLandOnTheGridAndSizedOnesDoNot)
{
    m_canvas.setStatus(1);
    ASSERT_TRUE(click(1000, 500));
    // Hovering answers with the pointer's place on the page: the item's corner (960, 480) plus
    // (30, 40).
    EXPECT_EQ(m_canvas.hoverItem(1, {30, 40}), QPointF(990, 520));

    // 960 + 50 = 1010 is nearer to 960, so the item falls back; the next drag reaches 1030, which
    // is nearer to 1080.
    drag(1, {100, 100}, {50, 0});
    EXPECT_EQ(m_canvas.item(1).left, 960);
    drag(1, {100, 100}, {70, 0});
    EXPECT_EQ(m_canvas.item(1).left, 1080);
    EXPECT_EQ(m_canvas.item(1).top, 480);

    drag(1, {1430, 100}, {570, 0});  // the right strip, dragged to 2000 within the item
    EXPECT_EQ(m_canvas.item(1).width, 2000);
    // Played step by step instead of through drag(), because the height is checked between two
    // moves of the same press. The refused move does not end the drag: the next one still sizes,
    // and keeps its half twip.
    m_canvas.hoverItem(1, {700, 270});
    m_canvas.pressItem(1, {700, 270});
    m_canvas.hoverItem(1, {700, -10});  // past the top edge: refused
    EXPECT_EQ(m_canvas.item(1).height, 285);
    m_canvas.hoverItem(1, {700, 300.5});
    EXPECT_EQ(m_canvas.item(1).height, 300.5);
}

// The selection colour and the current item are separate: a press changes both, placing changes
// only the current item.
TEST_F(CanvasModelTest, SelectionColoursFollowPressesNotPlacing)
{
    m_canvas.setStatus(1);
    ASSERT_TRUE(click(1000, 500));
    ASSERT_TRUE(click(1000, 1500));
    m_canvas.pressItem(1, {10, 10});
    m_canvas.releaseItem(1, {10, 10});
    m_canvas.pressItem(2, {10, 10});
    m_canvas.releaseItem(2, {10, 10});
    EXPECT_EQ(m_canvas.item(1).background, Background::Window);
    EXPECT_EQ(m_canvas.item(2).background, Background::Selected);
    // The new item becomes current with the template's background, and item 2 keeps the selected
    // colour although it is no longer current.
    ASSERT_TRUE(click(1000, 2500));
    EXPECT_EQ(m_canvas.item(2).background, Background::Selected);
    EXPECT_EQ(m_canvas.item(3).background, Background::Template);
    EXPECT_EQ(m_canvas.currentItem(), 3);
}

TEST_F(CanvasModelTest, DeleteHidesTheCurrentItemAndDisarmsPlacingUntilAPress)
{
    m_canvas.setStatus(1);
    for (const double top : {500.0, 1500.0, 2500.0})
        ASSERT_TRUE(click(1000, top));
    // The item placed last is the current one, so number 3 goes. It is only hidden and its number
    // is not used again, which is why the next item is 4.
    ASSERT_TRUE(m_canvas.deleteCurrent());
    EXPECT_FALSE(m_canvas.item(3).visible);
    EXPECT_EQ(m_canvas.currentItem(), CanvasModel::NoItem);
    EXPECT_FALSE(m_canvas.deleteCurrent());
    // Kind 1 is still set, yet nothing is placed while no item is current; pressing item 1 makes
    // one current and placing works again.
    EXPECT_FALSE(click(3000, 3000));
    m_canvas.pressItem(1, {10, 10});
    m_canvas.releaseItem(1, {10, 10});
    EXPECT_TRUE(click(3000, 3000));
    EXPECT_EQ(m_canvas.highestItem(), 4);

    const auto rows = m_canvas.rows();
    // rows() passes over the hidden item: tops 480, 1440 and 3000 remain. The 1440 comes from
    // 1500, exactly 12.5 steps, going to the even line.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].top, 480);
    EXPECT_EQ(rows[1].top, 1440);
    EXPECT_EQ(rows[2].top, 3000);

    CanvasModel fresh;  // the template item cannot be deleted
    EXPECT_FALSE(fresh.deleteCurrent());
}

TEST_F(CanvasModelTest, PropertiesOfferTheNamesOfTheItemsKind)
{
    m_canvas.setStatus(2);
    ASSERT_TRUE(click(1000, 500));
    // Kind 1 is armed from here on, so the names offered for item 1 must come from the item's own
    // kind 2 and not from the armed one.
    m_canvas.setStatus(1);
    ASSERT_TRUE(click(1000, 1000));
    const auto detail = m_canvas.properties(1);
    EXPECT_EQ(detail.names, (QStringList{u"Cantidad"_qs, u"Descripcion"_qs}));
    EXPECT_TRUE(detail.showsGrow);
    const auto text = m_canvas.properties(2);
    EXPECT_TRUE(text.names.isEmpty());
    EXPECT_FALSE(text.showsGrow);

    // A value that is not among the offered names is taken as typed.
    m_canvas.applyProperties(1, QStringLiteral("Escrito a mano"), true);
    EXPECT_EQ(m_canvas.item(1).value, u"Escrito a mano");
    EXPECT_TRUE(m_canvas.growFlag(1));
    EXPECT_TRUE(m_canvas.rows().front().cangrow);
}

TEST_F(CanvasModelTest, CustomPageSidesAreAcceptedOnlyOnACustomPage)
{
    // The page is still letter, whose sides follow from its size code.
    EXPECT_FALSE(m_canvas.setPageWidth(8000));
    EXPECT_FALSE(m_canvas.setPageHeight(8000));
    m_canvas.setPageSize(PageCustom);
    // One twip under MinimumCustomSide is refused; the limit itself is accepted.
    EXPECT_FALSE(m_canvas.setPageWidth(5670));
    EXPECT_TRUE(m_canvas.setPageWidth(5671));
    EXPECT_EQ(m_canvas.page().width, 5671);
    // Turning a custom page does not swap its sides, whereas choosing legal afterwards drops the
    // custom width and takes the landscape sides at once.
    m_canvas.setPageOrientation(PageLandscape);
    EXPECT_EQ(m_canvas.page().width, 5671);
    m_canvas.setPageSize(PageLegal);
    EXPECT_EQ(m_canvas.page(), (LayoutPage{PageLegal, 20185, 12247, PageLandscape}));
}

TEST_F(CanvasModelTest, LoadedRowsAddItemsAndTheirPageAndLeaveTheCurrentItem)
{
    LayoutRow row;
    row.linetype = 9;
    row.valueobj = QStringLiteral("Raro");
    row.top = 100.5;
    row.cangrow = true;
    row.page = {PageCustom, 9000, 9100, PageLandscape};
    m_canvas.load(row);
    m_canvas.load(row);
    EXPECT_EQ(m_canvas.highestItem(), 2);
    EXPECT_EQ(m_canvas.currentItem(), 0);
    EXPECT_EQ(m_canvas.page(), row.page);
    EXPECT_FALSE(kindColour(9));
    const auto rows = m_canvas.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], row);
    EXPECT_FALSE(m_canvas.modified());
}

TEST_F(CanvasModelTest, KeysPlaceItemsAtTheNextFreeSpotBelowTheCurrentOne)
{
    m_canvas.setStatus(3);
    ASSERT_TRUE(m_canvas.placeBelowCurrent(3));  // the template's spot, on the grid
    EXPECT_EQ(QPointF(m_canvas.item(1).left, m_canvas.item(1).top), QPointF(1200, 1080));
    EXPECT_EQ(m_canvas.item(1).value, u"NombreCliente");
    // The first box ends at 1080 + 285 = 1365, and the next grid line is 1440.
    ASSERT_TRUE(m_canvas.placeBelowCurrent(3));  // the first grid line below its bottom edge
    EXPECT_EQ(QPointF(m_canvas.item(2).left, m_canvas.item(2).top), QPointF(1200, 1440));
    EXPECT_EQ(m_canvas.item(2).value, u"NombreCliente");

    // An item in the way is passed; a mouse-placed one off the column is not in the way.
    ASSERT_TRUE(click(1200, 1800));
    ASSERT_TRUE(click(1200 + 1440, 2160));
    m_canvas.pressItem(2, {10, 10});
    m_canvas.releaseItem(2, {10, 10});
    ASSERT_TRUE(m_canvas.placeBelowCurrent(2));
    EXPECT_EQ(QPointF(m_canvas.item(5).left, m_canvas.item(5).top), QPointF(1200, 2160));
    EXPECT_EQ(m_canvas.item(5).value, u"Cantidad");
    EXPECT_EQ(m_canvas.item(5).kind, u"2");
    // As a click: no background changes.
    EXPECT_EQ(m_canvas.item(2).background, Background::Selected);
    EXPECT_EQ(m_canvas.item(5).background, Background::Template);
    EXPECT_EQ(m_canvas.currentItem(), 5);

    ASSERT_TRUE(m_canvas.deleteCurrent());
    EXPECT_FALSE(m_canvas.placeBelowCurrent(2)) << "after a deletion, as a click, nothing is placed";
}

// The detail values that share a line print one document line: Insert lays a line out.
TEST_F(CanvasModelTest, KeysPlaceItemsBesideTheCurrentOneOnItsLine)
{
    m_canvas.setStatus(2);
    ASSERT_TRUE(m_canvas.placeBesideCurrent(2));  // the first takes the template's spot
    EXPECT_EQ(QPointF(m_canvas.item(1).left, m_canvas.item(1).top), QPointF(1200, 1080));
    ASSERT_TRUE(m_canvas.placeBesideCurrent(2));
    EXPECT_EQ(QPointF(m_canvas.item(2).left, m_canvas.item(2).top), QPointF(2640, 1080));
    // An item in the way is passed on the same line.
    ASSERT_TRUE(click(4200, 1080));
    m_canvas.pressItem(2, {10, 10});
    m_canvas.releaseItem(2, {10, 10});
    // Item 2 ends at 4080, but a box of 1440 from there would run into item 3 at 4200, so the new
    // one starts where item 3 ends, at 5640.
    ASSERT_TRUE(m_canvas.placeBesideCurrent(2));
    EXPECT_EQ(QPointF(m_canvas.item(4).left, m_canvas.item(4).top), QPointF(5640, 1080));
    // rows() counts from 0 and items from 1; the two match here only because no item is hidden.
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(m_canvas.rows()[size_t(number - 1)].top, 1080) << number;
    // The line's last room takes a narrower box; with less room than the template's width, below.
    ASSERT_TRUE(m_canvas.resizeCurrent(30, 0));  // to 10680: the line keeps 1567 twips
    // Item 4 was widened by 30 steps of 120 to 5040, so its right edge is 5640 + 5040 = 10680. The
    // new box gets the remaining 12247 - 10680 = 1567 twips and fills the line, so the item after
    // it goes to the next grid line below, in the same column.
    ASSERT_TRUE(m_canvas.placeBesideCurrent(2));
    EXPECT_EQ(QRectF(m_canvas.item(5).left, m_canvas.item(5).top, m_canvas.item(5).width, m_canvas.item(5).height),
              QRectF(10680, 1080, m_canvas.page().width - 10680, 285));
    ASSERT_TRUE(m_canvas.placeBesideCurrent(2));
    EXPECT_EQ(QPointF(m_canvas.item(6).left, m_canvas.item(6).top), QPointF(10680, 1440));
}

// A name's box holds the longest name the values list gives, whether it is placed or chosen later.
TEST_F(CanvasModelTest, ABoxGivenANameWidensToHoldTheWholeName)
{
    auto values = valueList({{QStringLiteral("Fecha"), 3}, {QStringLiteral("NombreCliente"), 3}});
    // The number set as a name's value is its length in characters; Fecha is left without one.
    values->Item(QStringLiteral("NombreCliente"))->setValue(Value(50.0));
    m_canvas.setValues(values);
    m_canvas.setStatus(3);
    ASSERT_TRUE(click(1200, 1080));
    EXPECT_EQ(m_canvas.item(1).value, u"Fecha");
    EXPECT_EQ(m_canvas.item(1).width, 1440) << "a value with no length keeps the box it takes";
    m_canvas.applyProperties(1, QStringLiteral("NombreCliente"), false);
    EXPECT_EQ(m_canvas.item(1).width, 6000);  // 50 characters of 10 points
    // Ten steps of 120 narrow the box from 6000 to 4800. Applying the same name again must not
    // widen it back, even though the grow flag changes.
    ASSERT_TRUE(m_canvas.resizeCurrent(-10, 0));
    m_canvas.applyProperties(1, QStringLiteral("NombreCliente"), true);
    EXPECT_EQ(m_canvas.item(1).width, 4800) << "a box the person narrowed stays so while its name stays";
    // Placed from a named box, the name and the box come along.
    ASSERT_TRUE(click(1200, 3000));
    EXPECT_EQ(m_canvas.item(2).value, u"NombreCliente");
    EXPECT_EQ(m_canvas.item(2).width, 4800);
    // Near the right edge, up to the page's edge.
    m_canvas.setStatus(1);
    ASSERT_TRUE(click(10200, 4000));
    ASSERT_TRUE(m_canvas.resizeCurrent(-5, 0));
    // 50 characters would need 6000 twips, but from 10200 only 2047 are left before the page's
    // edge at 12247.
    m_canvas.applyProperties(3, QStringLiteral("NombreCliente"), false);
    EXPECT_EQ(m_canvas.item(3).width, m_canvas.page().width - 10200);
}

// Code, description and quantity laid out by Insert and named, a total already
// standing further on the line: each box is the width its own name needs, and
// the quantity still finds its place before the total.
TEST_F(CanvasModelTest, EachNewBoxIsAsWideAsItsOwnValue)
{
    auto values = valueList({{QStringLiteral("CodigoArticulo"), 2}, {QStringLiteral("Descripcion"), 2},
                             {QStringLiteral("Cantidad"), 2}, {QStringLiteral("TotalGeneral"), 3}});
    const std::pair<const char*, double> lengths[] = {{"CodigoArticulo", 14.0}, {"Descripcion", 50.0}, {"Cantidad", 10.0}};
    for (const auto& [name, characters] : lengths)
        values->Item(QString::fromLatin1(name))->setValue(Value(characters));
    m_canvas.setValues(values);
    m_canvas.setStatus(2);
    ASSERT_TRUE(m_canvas.placeBesideCurrent(2));  // the template's spot
    m_canvas.setStatus(3);
    ASSERT_TRUE(click(10440, 1080));
    // Placing the total made it current, so the first box has to be pressed again before the line
    // can go on beside it.
    m_canvas.pressItem(1, {10, 10});
    m_canvas.releaseItem(1, {10, 10});
    for (const char* name : {"Descripcion", "Cantidad"}) {
        // Each box is placed first and named afterwards, so its final width is known only after
        // applyProperties. If the quantity took over the 6000 twips of the description beside it,
        // it would not fit before the total at 10440.
        ASSERT_TRUE(m_canvas.placeBesideCurrent(2));
        m_canvas.applyProperties(m_canvas.currentItem(), QString::fromLatin1(name), false);
    }
    QList<QRectF> boxes;
    // Item 2 is the total and is left out. The height is set to 1 for all, so only position and
    // width are compared.
    for (const int number : {1, 3, 4})
        boxes << QRectF(m_canvas.item(number).left, m_canvas.item(number).top, m_canvas.item(number).width, 1);
    // 10 characters need less than the template's width.
    EXPECT_EQ(boxes, (QList<QRectF>{{1200, 1080, 1680, 1}, {2880, 1080, 6000, 1}, {8880, 1080, 1440, 1}}));
}

TEST_F(CanvasModelTest, KeysSelectTheNextAndPreviousVisibleItemAsAPressDoes)
{
    m_canvas.setStatus(1);
    for (const double top : {500.0, 1500.0, 2500.0})
        ASSERT_TRUE(click(1000, top));
    m_canvas.pressItem(2, {10, 10});
    m_canvas.releaseItem(2, {10, 10});
    ASSERT_TRUE(m_canvas.deleteCurrent());  // item 2 hidden, nothing current
    struct Case {
        bool backwards;
        int current;
    };
    // From none, forwards starts at the first; both ways wrap and pass the hidden one.
    for (const Case c : {Case{false, 1}, Case{false, 3}, Case{false, 1}, Case{true, 3}, Case{true, 1}}) {
        // Remembered before the step so the item left behind can be checked for the plain
        // background. On the first pass nothing is current, and the test below skips that case.
        const int before = m_canvas.currentItem();
        ASSERT_TRUE(m_canvas.selectNext(c.backwards));
        EXPECT_EQ(m_canvas.currentItem(), c.current);
        EXPECT_EQ(m_canvas.item(c.current).background, Background::Selected);
        if (before >= 1 && before != c.current) {
            EXPECT_EQ(m_canvas.item(before).background, Background::Window);
        }
    }
    CanvasModel empty;
    // With no placed items there is nothing to select, and the template does not count as one.
    EXPECT_FALSE(empty.selectNext(false));
}

TEST_F(CanvasModelTest, KeysMoveByGridStepsOntoTheGridAndSizeWithoutReachingNought)
{
    LayoutRow row;  // loaded off the grid
    row.linetype = 1;
    row.left = 1215;
    row.top = 130;
    row.width = 1440;
    row.height = 285;
    m_canvas.load(row);
    // Loading leaves the template current, so an item must be selected before a move can work.
    EXPECT_FALSE(m_canvas.moveCurrent(1, 0)) << "the template is not moved";
    ASSERT_TRUE(m_canvas.selectNext(false));
    // Clears the modified state, so that the check after the moves can show that they set it.
    m_canvas.markStored();
    struct Step {
        int columns, rows;
        bool moved;
        double left, top;
    };
    // A move adds whole steps and then snaps both axes: 1215 + 120 = 1335 goes to 1320, and the
    // untouched top of 130 goes to 120 as well. At the top edge a further step up is refused and
    // the item stays.
    for (const Step s : {Step{1, 0, true, 1320, 120}, Step{-1, 0, true, 1200, 120}, Step{0, 1, true, 1200, 240},
                         Step{0, -2, true, 1200, 0}, Step{0, -1, false, 1200, 0}}) {
        EXPECT_EQ(m_canvas.moveCurrent(s.columns, s.rows), s.moved) << s.columns << "," << s.rows;
        EXPECT_EQ(QPointF(m_canvas.item(1).left, m_canvas.item(1).top), QPointF(s.left, s.top));
    }
    EXPECT_TRUE(m_canvas.modified());

    ASSERT_TRUE(m_canvas.resizeCurrent(2, 0));
    EXPECT_EQ(m_canvas.item(1).width, 1680);
    // Sizes change by whole steps without snapping: 285 - 240 leaves 45. One step more would give
    // -75, so it is refused and the height is kept.
    ASSERT_TRUE(m_canvas.resizeCurrent(0, -2));
    EXPECT_EQ(m_canvas.item(1).height, 45);
    EXPECT_FALSE(m_canvas.resizeCurrent(0, -1)) << "a height of nought or below is refused";
    EXPECT_EQ(m_canvas.item(1).height, 45);
    EXPECT_EQ(m_canvas.item(1).background, Background::Selected);
}

}  // namespace
}  // namespace nv::forms
