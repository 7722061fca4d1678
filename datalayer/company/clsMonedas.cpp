/*
 * Keeps currencies in a KeyedList under the Name each has when added, refusing a null item before
 * its Name would be read.
 */
#include "datalayer/company/clsMonedas.h"

namespace nv {

clsMonedas::ItemPtr clsMonedas::add(const ItemPtr& xItem)
{
    if (!xItem)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsMonedas.add"));
    m_items.add(xItem, xItem->Name());
    return xItem;
}

bool clsMonedas::Remove(const QString& xItem)
{
    m_items.remove(xItem);
    return true;
}

bool clsMonedas::Remove(int position)
{
    m_items.removeAt(position);
    return true;
}

}  // namespace nv
