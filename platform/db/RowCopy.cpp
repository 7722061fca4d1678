#include "platform/db/RowCopy.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/detail/Binding.h"
#include "platform/db/detail/Sqlite.h"

namespace nv::db {

namespace {

const QString CopySource = QStringLiteral("RowCopy");

}  // namespace

RowCopy::RowCopy(const Command& select, const QString& insertSql)
    : m_connection(select.connection().shared_from_this()),
      m_insert(std::make_unique<detail::Statement>(*m_connection, insertSql, CopySource)),
      m_limits(std::make_unique<detail::CommandLimits>(select)),
      m_select(std::make_unique<detail::Statement>(*m_connection, select.sql(), CopySource))
{
    detail::bindParameters(*m_select, select);
    if (sqlite3_bind_parameter_count(m_insert->handle()) != columnCount())
        throw NvError(dberr::CommandFailed,
                      QStringLiteral("La copia tiene %1 columnas y %2 lugares")
                          .arg(columnCount())
                          .arg(sqlite3_bind_parameter_count(m_insert->handle())),
                      CopySource);
    m_replaced.resize(size_t(columnCount()));
    m_isReplaced.resize(size_t(columnCount()), false);
}

RowCopy::~RowCopy()
{
    // The query goes before its limits end.
    m_select.reset();
    m_limits.reset();
}

int RowCopy::columnCount() const
{
    return sqlite3_column_count(m_select->handle());
}

bool RowCopy::next()
{
    return m_select->step();
}

RowCopy::Stored RowCopy::column(int column) const
{
    sqlite3_stmt* s = m_select->handle();
    Stored stored;
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER:
        stored.kind = Stored::Kind::Integer;
        stored.integer = sqlite3_column_int64(s, column);
        break;
    case SQLITE_FLOAT: stored.kind = Stored::Kind::Real; break;
    case SQLITE_TEXT:
        stored.kind = Stored::Kind::Text;
        stored.text = QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                                     sqlite3_column_bytes(s, column));
        break;
    case SQLITE_BLOB: stored.kind = Stored::Kind::Blob; break;
    default: break;
    }
    return stored;
}

void RowCopy::replace(int column, const Value& value)
{
    m_replaced[size_t(column)] = value;
    m_isReplaced[size_t(column)] = true;
}

void RowCopy::write()
{
    sqlite3_stmt* from = m_select->handle();
    for (int c = 0; c < columnCount(); ++c) {
        if (m_isReplaced[size_t(c)]) {
            m_insert->bindValue(c + 1, m_replaced[size_t(c)]);
            m_isReplaced[size_t(c)] = false;
        } else {
            sqlite3_bind_value(m_insert->handle(), c + 1, sqlite3_column_value(from, c));
        }
    }
    m_insert->run();
    sqlite3_reset(m_insert->handle());
}

}  // namespace nv::db
