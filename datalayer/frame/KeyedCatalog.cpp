#include "datalayer/frame/KeyedCatalog.h"

namespace nv {

CatalogPolicy::CatalogPolicy(const QString& className, const QString& table, const QString& keyColumn,
                             const QString& role)
{
    m_spec.className = className;
    m_spec.table = table;
    m_spec.keyColumn = keyColumn;
    m_spec.role = role;
    m_spec.updateInTransaction = true;
    m_spec.removeInTransaction = true;
}

CatalogPolicy& CatalogPolicy::inUseBy(const QString& table, const QString& column)
{
    m_spec.dependants.append({table, column});
    return *this;
}

CatalogPolicy& CatalogPolicy::inUseBy(const QString& table, const QString& column, const QString& condition)
{
    m_spec.dependants.append({table, column, condition});
    return *this;
}

CatalogPolicy& CatalogPolicy::fixedCodes()
{
    m_spec.keyChangeable = false;
    return *this;
}

CatalogPolicy& CatalogPolicy::source(const QString& method, const QString& errorSource)
{
    m_spec.sources.insert(method, errorSource);
    return *this;
}

CatalogPolicy& CatalogPolicy::codes(const CodeRule& rule)
{
    m_spec.codes = rule;
    return *this;
}

CatalogPolicy& CatalogPolicy::writeChecks(const QList<WriteCheck>& add, const QList<WriteCheck>& change)
{
    m_spec.addChecks = add;
    m_spec.changeChecks = change;
    return *this;
}

CatalogPolicy& CatalogPolicy::withoutEvents()
{
    m_spec.raisesEvents = false;
    return *this;
}

}  // namespace nv
