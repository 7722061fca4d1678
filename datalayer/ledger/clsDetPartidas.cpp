#include "datalayer/ledger/clsDetPartidas.h"

#include "platform/db/Recordset.h"

namespace nv {

clsDetPartidas::clsDetPartidas() : m_rows(std::make_unique<db::Recordset>()) {}

clsDetPartidas::~clsDetPartidas() = default;

std::unique_ptr<db::Recordset> clsDetPartidas::setDRecordset(std::unique_ptr<db::Recordset> value)
{
    std::unique_ptr<db::Recordset> previous = std::move(m_rows);
    m_rows = value ? std::move(value) : std::make_unique<db::Recordset>();
    return previous;
}

clsDetPartidas::LinePtr clsDetPartidas::add(const LinePtr& xItem)
{
    if (!xItem)
        return nullptr;
    m_lines.append(xItem);
    return xItem;
}

clsDetPartidas::LinePtr clsDetPartidas::Item(qint32 position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_lines.at(position - 1);
}

void clsDetPartidas::Remove(qint32 position)
{
    if (const LinePtr line = Item(position))
        line->setCodigoCuenta(QString());
}

}  // namespace nv
