#include "printing/preview/PagePlan.h"

#include "runtime/NvError.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace nv {

namespace {

using Wide = qint64;

void checkPosition(Wide position)
{
    if (position > std::numeric_limits<qint32>::max() || position < std::numeric_limits<qint32>::min())
        throw NvError::runtime(rt::Overflow);
}

void checkPage(Wide page)
{
    if (page > PagePlan::MaxPages)
        throw NvError::runtime(rt::Overflow);
}

// The smallest page j with position <= j x H.
Wide pageReaching(Wide position, Wide bodyHeight)
{
    return (position + bodyHeight - 1) / bodyHeight;
}

// The pagination as laid down, row by row in the model's order with one
// running shift. It gives up (none) on the inputs where it would never end: a
// row above the page already reached, a text that fits no page below `minTop`,
// or `minTop` below a whole page.
std::optional<std::vector<PagePlan::Place>> paginateInOrder(const std::vector<ItemRef>& items, Wide bodyHeight,
                                                            Wide minTop)
{
    if (minTop > bodyHeight)
        return std::nullopt;
    std::vector<PagePlan::Place> places(items.size());
    Wide shift = 0;
    Wide page = 1;
    for (size_t i = 0; i < items.size();) {
        const Wide position = items[i]->X + shift;
        checkPosition(position);
        const Wide top = (page - 1) * bodyHeight;
        const Wide height = items[i]->TextHeight;
        if (position < top)
            return std::nullopt;
        if (position > page * bodyHeight) {
            page = pageReaching(position, bodyHeight);
            checkPage(page);
        } else if (position < top + minTop) {
            shift += top + minTop - position;
        } else if (position + height > page * bodyHeight) {
            if (height > bodyHeight - minTop)
                return std::nullopt;
            shift += page * bodyHeight - position + minTop;
            checkPage(++page);
        } else {
            places[i] = {qint32(page), qint32(position - top)};
            ++i;
        }
    }
    return places;
}

// The pagination for every other input: rows taken in stable X order, `minTop`
// outside the body counting as 0, a text taller than the body starting at the
// page's content top and running past its end.
std::vector<PagePlan::Place> paginateSorted(const std::vector<ItemRef>& items, Wide bodyHeight, Wide minTop)
{
    if (minTop >= bodyHeight || minTop < 0)
        minTop = 0;
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a]->X < items[b]->X; });

    std::vector<PagePlan::Place> places(items.size());
    Wide shift = 0;
    Wide page = 1;
    for (size_t k = 0; k < order.size();) {
        const clsVirtualPrinterItem& item = *items[order[k]];
        const Wide position = item.X + shift;
        checkPosition(position);
        const Wide contentTop = (page - 1) * bodyHeight + minTop;
        const Wide height = item.TextHeight;
        const bool tallAtTop = height > bodyHeight - minTop && position == contentTop;
        if (position > page * bodyHeight) {
            page = pageReaching(position, bodyHeight);
            checkPage(page);
        } else if (position < contentTop) {
            shift += contentTop - position;
        } else if (position + height > page * bodyHeight && !tallAtTop) {
            shift += page * bodyHeight - position + minTop;
            checkPage(++page);
        } else {
            places[order[k]] = {qint32(page), qint32(position - (page - 1) * bodyHeight)};
            ++k;
        }
    }
    return places;
}

}  // namespace

PagePlan PagePlan::paginate(const std::vector<ItemRef>& items, qint32 bodyHeight, qint32 minTop)
{
    if (bodyHeight <= 0)
        throw NvError::runtime(rt::Overflow);
    PagePlan plan;
    if (auto places = paginateInOrder(items, bodyHeight, minTop))
        plan.m_places = std::move(*places);
    else
        plan.m_places = paginateSorted(items, bodyHeight, minTop);
    plan.index();
    return plan;
}

PagePlan PagePlan::positional(const std::vector<ItemRef>& items, qint32 bodyHeight, qint32 minTop)
{
    if (bodyHeight <= 0)
        throw NvError::runtime(rt::Overflow);
    PagePlan plan;
    plan.m_places.reserve(items.size());
    for (const ItemRef& item : items) {
        Wide position = item->X;
        Wide page = 1;
        // Each item stands on its own; a text moves at most once, so one that
        // fits no page is drawn where it landed and runs past the body's end.
        for (bool moved = false;;) {
            if (position < 0)
                break;
            page = position / bodyHeight + 1;
            checkPage(page);
            if (moved || position + item->TextHeight <= page * bodyHeight - 1)
                break;
            position = minTop + page * bodyHeight;
            checkPosition(position);
            moved = true;
        }
        plan.m_places.push_back({qint32(page), qint32(position - (page - 1) * bodyHeight)});
    }
    plan.index();
    return plan;
}

void PagePlan::index()
{
    m_pageCount = 0;
    for (const Place& place : m_places)
        m_pageCount = std::max(m_pageCount, place.page);
    m_pageStart.assign(size_t(m_pageCount) + 2, 0);
    for (const Place& place : m_places)
        ++m_pageStart[size_t(place.page) + 1];
    std::partial_sum(m_pageStart.begin(), m_pageStart.end(), m_pageStart.begin());
    m_byPage.assign(m_places.size(), 0);
    std::vector<qint32> next(m_pageStart.begin(), m_pageStart.end() - 1);
    for (size_t i = 0; i < m_places.size(); ++i)
        m_byPage[size_t(next[size_t(m_places[i].page)]++)] = qint32(i);
}

void PagePlan::drawPage(qint32 page, const std::vector<ItemRef>& items, PageSurface& surface) const
{
    if (page < 1 || page > m_pageCount)
        return;
    for (qint32 k = m_pageStart[size_t(page)]; k < m_pageStart[size_t(page) + 1]; ++k) {
        const size_t i = size_t(m_byPage[size_t(k)]);
        if (i < items.size())
            drawItem(*items[i], m_places[i].down, surface);
    }
}

void drawItem(const clsVirtualPrinterItem& item, qint32 down, PageSurface& surface)
{
    if (item.TypeLine == 0) {
        surface.setFont(item.Font ? *item.Font : StdFont{});
        surface.text(item.Y, down, item.text);
    } else if (item.TypeLine == 1) {
        surface.rule(item.Y, down, item.LineCols, item.LinePen);
    }
}

}  // namespace nv
