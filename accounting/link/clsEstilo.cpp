/*
 * Holds a posting template and its lines in memory, with line positions counted from 1 and no
 * database access.
 */
#include "accounting/link/clsEstilo.h"

#include "runtime/NvError.h"

namespace nv {

clsEstiloItems::ItemPtr clsEstiloItems::add(const ItemPtr& xItem)
{
    if (xItem)
        m_items.append(xItem);
    return xItem;
}

clsEstiloItems::ItemPtr clsEstiloItems::Item(qint32 position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_items[position - 1];
}

qint16 clsEstiloItems::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        throw NvError::runtime(rt::SubscriptOutOfRange, QStringLiteral("clsEstiloItems.Remove"));
    // The line keeps its ID, by which the store later finds the row to delete.
    m_items[position - 1]->setCuenta(QString());
    return 1;
}

clsEstilo::clsEstilo() : m_items(std::make_shared<clsEstiloItems>()) {}

void clsEstilo::setShowMe(const QString& value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    if (!ok)
        throw NvError::runtime(rt::TypeMismatch, QStringLiteral("clsEstilo.ShowMe"));
    // "40000" raises Overflow, while "abc" or a blank text has already raised TypeMismatch; in
    // both cases the former value stays.
    if (number < -32768 || number > 32767)
        throw NvError::runtime(rt::Overflow, QStringLiteral("clsEstilo.ShowMe"));
    m_showMe = static_cast<qint16>(number);
}

void clsEstilo::setEstiloItems(std::shared_ptr<clsEstiloItems> value)
{
    // The list is never null, so callers can walk it without a check.
    m_items = value ? std::move(value) : std::make_shared<clsEstiloItems>();
}

}  // namespace nv
