#include "datalayer/frame/KeyedCatalog.h"

namespace nv {

CatalogPolicy::CatalogPolicy(const QString& className, const QString& table, const QString& keyColumn,
                             const QString& role)
{
    m_traits.className = className;
    m_traits.table = table;
    m_traits.keyColumn = keyColumn;
    m_traits.role = role;
    m_traits.removeInTransaction = true;
}

CatalogPolicy& CatalogPolicy::inUseBy(const QString& table, const QString& column)
{
    m_traits.dependants.append({table, column});
    return *this;
}

CatalogPolicy& CatalogPolicy::inUseBy(const QString& table, const QString& column, const QString& condition)
{
    m_traits.dependants.append({table, column, condition});
    return *this;
}

CatalogPolicy& CatalogPolicy::moved(const QStringList& columns)
{
    m_traits.movedColumns = columns;
    return *this;
}

CatalogPolicy& CatalogPolicy::fixedCodes()
{
    m_traits.keyChangeable = false;
    return *this;
}

CatalogPolicy& CatalogPolicy::source(const QString& method, const QString& errorSource)
{
    m_traits.sources.insert(method, errorSource);
    return *this;
}

CatalogPolicy& CatalogPolicy::codes(const CodeRule& rule)
{
    m_traits.codes = rule;
    return *this;
}

CatalogPolicy& CatalogPolicy::writeChecks(const QList<WriteCheck>& add, const QList<WriteCheck>& change)
{
    m_traits.addChecks = add;
    m_traits.changeChecks = change;
    return *this;
}

CatalogPolicy& CatalogPolicy::withoutEvents()
{
    m_traits.raisesEvents = false;
    return *this;
}

}  // namespace nv
