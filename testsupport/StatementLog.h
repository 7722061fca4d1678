#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <sqlcipher/sqlite3.h>

namespace nv::test {

// The texts of the statements a connection starts while the log lives (a
// trigger's statements are told by a comment naming the trigger).
class StatementLog {
public:
    explicit StatementLog(db::Connection& connection) : m_db(connection.nativeHandle())
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementLog::started, this);
    }
    ~StatementLog() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

    int count() const { return int(m_texts.size()); }
    const QStringList& texts() const { return m_texts; }
    // The statements whose text contains `part`, letter case aside.
    QStringList containing(const QString& part) const { return m_texts.filter(part, Qt::CaseInsensitive); }

private:
    static int started(unsigned, void* self, void*, void* text)
    {
        static_cast<StatementLog*>(self)->m_texts << QString::fromUtf8(static_cast<const char*>(text));
        return 0;
    }
    sqlite3* m_db;
    QStringList m_texts;
};

}  // namespace nv::test
