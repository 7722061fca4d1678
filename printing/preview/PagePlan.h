#pragma once

#include "printing/preview/PageSurface.h"

#include <vector>

namespace nv {

// Where every item of a page model is drawn: its page and its position down
// from the top of that page's body. The model's items are not changed.
class PagePlan {
public:
    struct Place {
        qint32 page = 0;
        qint32 down = 0;
    };

    // Pagination: a text that would cross the end of a page body starts the
    // next page `minTop` below its top and every later item moves with it.
    static PagePlan paginate(const std::vector<ItemRef>& items, qint32 bodyHeight, qint32 minTop);
    // Positional drawing: page p holds the strip from (p - 1) x H to p x H - 1;
    // a text that would cross the end moves to `minTop` below the next page's top.
    static PagePlan positional(const std::vector<ItemRef>& items, qint32 bodyHeight, qint32 minTop);

    static constexpr qint32 MaxPages = 32767;

    qint32 pageCount() const { return m_pageCount; }
    const std::vector<Place>& places() const { return m_places; }
    // Draws the items of page `page` in the model's order.
    void drawPage(qint32 page, const std::vector<ItemRef>& items, PageSurface& surface) const;

private:
    void index();

    qint32 m_pageCount = 0;
    std::vector<Place> m_places;      // one per item, in the model's order
    std::vector<qint32> m_pageStart;  // per page, its first entry of m_byPage
    std::vector<qint32> m_byPage;     // item positions grouped by page, model order kept
};

// Draws one item at `down` on the surface.
void drawItem(const clsVirtualPrinterItem& item, qint32 down, PageSurface& surface);

}  // namespace nv
