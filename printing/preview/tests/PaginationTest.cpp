#include "printing/preview/PagePlan.h"
#include "printing/preview/tests/PrintRecorders.h"

#include "runtime/NvError.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

constexpr qint32 H = 14400;

struct Spec {
    char kind;  // 'T' text 240 high, 'B' text 20000 high, 'R' rule
    qint32 x;
};

std::vector<ItemRef> itemsOf(const QList<Spec>& specs)
{
    std::vector<ItemRef> items;
    for (const Spec& spec : specs) {
        auto item = std::make_shared<clsVirtualPrinterItem>();
        item->X = spec.x;
        item->TypeLine = spec.kind == 'R' ? 1 : 0;
        item->TextHeight = spec.kind == 'T' ? 240 : spec.kind == 'B' ? 20000 : 0;
        item->text = QStringLiteral("t%1").arg(items.size());
        items.push_back(item);
    }
    return items;
}

// "page:down" of every item, in the model's order.
QStringList placesOf(const PagePlan& plan)
{
    QStringList places;
    for (const PagePlan::Place& place : plan.places())
        places << QStringLiteral("%1:%2").arg(place.page).arg(place.down);
    return places;
}

qint32 minTopOf(const QList<Spec>& specs)
{
    std::optional<qint32> top;
    for (const Spec& spec : specs)
        if (spec.kind != 'R' && (!top || spec.x < *top))
            top = spec.x;
    return top.value_or(0);
}

struct PlanCase {
    const char* name;
    QList<Spec> items;
    QStringList places;
    qint32 pages;
};

TEST(Pagination, PlacesRowsOnPages)
{
    const QList<PlanCase> cases{
        {"a text crossing the end starts the next page",
         {{'T', 720}, {'T', 960}, {'T', 14280}, {'T', 14520}},
         {"1:720", "1:960", "2:720", "2:960"},
         2},
        {"a text in the next page's top is lowered", {{'T', 720}, {'T', 14500}}, {"1:720", "2:720"}, 2},
        {"a rule at the end of the body stays", {{'T', 720}, {'R', 14400}}, {"1:720", "1:14400"}, 1},
        {"a text ending at the end of the body stays", {{'T', 720}, {'T', 14160}}, {"1:720", "1:14160"}, 1},
        {"empty pages between count", {{'T', 720}, {'T', 50000}}, {"1:720", "4:6800"}, 4},
        {"a first rule above the texts moves them all",
         {{'R', 0}, {'T', 720}, {'T', 960}},
         {"1:720", "1:1440", "1:1680"},
         1},
        {"out of order on the first page keeps the laid-down result",
         {{'T', 960}, {'R', 500}, {'T', 720}},
         {"1:960", "1:720", "1:940"},
         1},
        // Inputs on which the row-by-row pagination would never end.
        {"out of order after a break", {{'T', 720}, {'T', 14280}, {'T', 1000}}, {"1:720", "2:720", "1:1000"}, 2},
        {"a text taller than the body", {{'T', 720}, {'B', 1000}, {'T', 15000}}, {"1:720", "2:720", "3:720"}, 3},
        {"a content top below a whole page", {{'T', 20000}, {'T', 20240}}, {"2:5600", "2:5840"}, 2},
        {"a rule above the strip", {{'R', -100}, {'T', 720}}, {"1:720", "1:1540"}, 1},
        {"nothing", {}, {}, 0},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PagePlan plan = PagePlan::paginate(itemsOf(c.items), H, minTopOf(c.items));
        EXPECT_EQ(placesOf(plan), c.places);
        EXPECT_EQ(plan.pageCount(), c.pages);
    }
}

TEST(Pagination, StripPlacesFollowTheBands)
{
    const QList<PlanCase> cases{
        {"a text crossing the end moves", {{'T', 720}, {'T', 14280}}, {"1:720", "2:720"}, 2},
        {"the last line of the body is the next band", {{'T', 720}, {'T', 14400}, {'R', 14400}},
         {"1:720", "2:0", "2:0"}, 2},
        {"a text ending at the end of the body moves", {{'T', 720}, {'T', 14160}}, {"1:720", "2:720"}, 2},
        {"texts at 0 make one page", {{'T', 0}, {'T', 0}}, {"1:0", "1:0"}, 1},
        {"a rule below the last text", {{'T', 720}, {'R', 30000}}, {"1:720", "3:1200"}, 3},
        {"a text taller than the body moves once", {{'T', 720}, {'B', 1000}}, {"1:720", "2:720"}, 2},
        {"above the strip stays on the first page", {{'T', 720}, {'R', -100}}, {"1:720", "1:-100"}, 1},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ItemRef> items = itemsOf(c.items);
        const PagePlan plan = PagePlan::positional(items, H, minTopOf(c.items));
        EXPECT_EQ(placesOf(plan), c.places);
        EXPECT_EQ(plan.pageCount(), c.pages);
        for (int i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(items[size_t(i)]->X, c.items[i].x);
    }
}

TEST(Pagination, PagesDrawInTheModelsOrder)
{
    const std::vector<ItemRef> items = itemsOf({{'T', 720}, {'T', 14280}, {'T', 1000}, {'R', 1300}});
    items[3]->Y = 50;
    items[3]->LineCols = 2000;
    items[3]->LinePen = 15;
    const PagePlan plan = PagePlan::paginate(items, H, 720);
    RecordingSurface first;
    plan.drawPage(1, items, first);
    EXPECT_EQ(first.ops, (QStringList{"T 0,720 t0", "T 0,1000 t2", "R 50,1300 2000x15"}));
    RecordingSurface second;
    plan.drawPage(2, items, second);
    EXPECT_EQ(second.ops, QStringList{"T 0,720 t1"});
    RecordingSurface none;
    plan.drawPage(3, items, none);
    EXPECT_TRUE(none.ops.isEmpty());
}

TEST(Pagination, MorePagesThanTheLimitIsAnError)
{
    const std::vector<ItemRef> last = itemsOf({{'T', 720}, {'T', 32767 * H - 300}});
    EXPECT_EQ(PagePlan::paginate(last, H, 720).pageCount(), 32767);
    const std::vector<ItemRef> beyond = itemsOf({{'T', 720}, {'T', 32767 * H + 100}});
    EXPECT_THROW(PagePlan::paginate(beyond, H, 720), NvError);
    EXPECT_THROW(PagePlan::positional(beyond, H, 720), NvError);
}

}  // namespace
}  // namespace nv::test
