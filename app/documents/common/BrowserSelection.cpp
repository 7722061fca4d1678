/*
 * Holds two selections for the whole program, the browser's and the settlement window's, each in a
 * function-local static that starts out hidden and is replaced whole by its setter.
 */
#include "app/documents/common/BrowserSelection.h"

namespace nv {

namespace {

BrowserSelection& stored()
{
    static BrowserSelection selection;
    return selection;
}

BrowserSelection& storedSettlement()
{
    static BrowserSelection selection;
    return selection;
}

}  // namespace

const BrowserSelection& BrowserSelection::current()
{
    return stored();
}

void BrowserSelection::set(const BrowserSelection& selection)
{
    stored() = selection;
}

const BrowserSelection& BrowserSelection::settlement()
{
    return storedSettlement();
}

void BrowserSelection::setSettlement(const BrowserSelection& selection)
{
    storedSettlement() = selection;
}

QString BrowserSelection::offered(DocumentView view)
{
    // A shown browser decides alone: when it has nothing to offer the answer is empty, and the
    // settlement window is not asked.
    return current().shown ? current().offeredEntry(view) : settlement().offeredEntry(view);
}

QString BrowserSelection::offeredEntry(DocumentView wanted) const
{
    if (!shown || tabKey.isEmpty() || tabKey == QStringLiteral("tab0"))
        return {};
    if (wanted != DocumentView::None && wanted != view)
        return {};
    // Key "i03" with the caption "Factura" gives "03 Factura".
    return tabKey.mid(1, 2) + QLatin1Char(' ') + tabCaption;
}

}  // namespace nv
