/*
 * Builds, fills and drops the TEMP tables that hold a run's intermediate rows. A query's declared
 * columns shape its table, and the query then fills it, either in one INSERT ... SELECT or a row
 * at a time through the caller's plan. Creating and filling each run under the same named
 * savepoint, so a failed step is undone without touching earlier ones. A table's name enters
 * m_tables once the table exists, and the drops and the destructor work from that list.
 */
#include "reports/engine/ScratchStore.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/RowCopy.h"
#include "reports/engine/PlainValues.h"
#include "runtime/NvError.h"

#include <QAtomicInt>
#include <memory>
#include <QTime>

namespace nv::report {

namespace {

// Serves CREATE TABLE with types and INSERT without them, so both name the columns in the same
// order. The DEFAULT 0 is what fills the leading columns of copySql, whose INSERT leaves them out;
// an omitted Text or Date column would be NULL instead.
QString columnList(const QList<ColumnDecl>& columns, bool withTypes)
{
    QStringList parts;
    for (const ColumnDecl& c : columns) {
        QString part = ScratchStore::quoted(c.name);
        if (withTypes) {
            part += QLatin1Char(' ') + sqlType(c.kind);
            if (c.kind != ColumnDecl::Kind::Text && c.kind != ColumnDecl::Kind::Date)
                part += QStringLiteral(" DEFAULT 0");
        }
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

// The query's text without its trailing semicolons, for use as the INSERT's own SELECT.
QString selectPart(QString sql)
{
    // Trimming first exposes semicolons that stand before a line end: "SELECT 1;;\n" becomes
    // "SELECT 1".
    sql = sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

}  // namespace

ScratchStore::ScratchStore(db::Connection& connection) : m_connection(connection) {}

QString ScratchStore::quoted(const QString& name)
{
    QString text = name;
    // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
    // early.
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString ScratchStore::places(qsizetype count)
{
    QStringList list;
    for (qsizetype i = 0; i < count; ++i)
        list << QStringLiteral("?");
    return list.join(QStringLiteral(", "));
}

ScratchStore::~ScratchStore()
{
    dropAll();
}

QString ScratchStore::newName()
{
    static QAtomicInt counter;
    // Hundredths of a second since midnight, so 00:01:00 gives 6000. They repeat daily; the
    // process-wide atomic counter is what keeps names apart, even between stores on different
    // threads.
    const int hundredths = QTime(0, 0).msecsTo(QTime::currentTime()) / 10;
    return QStringLiteral("Temporal_%1_%2").arg(hundredths).arg(counter.fetchAndAddRelaxed(1) + 1);
}

void ScratchStore::inSavepoint(const std::function<void()>& step)
{
    m_connection.executeScript(QStringLiteral("SAVEPOINT nv_scratch"));
    try {
        step();
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, hence the RELEASE after it. A
        // failure here is swallowed so that the caller gets the step's own exception.
        try {
            m_connection.executeScript(QStringLiteral("ROLLBACK TO nv_scratch; RELEASE nv_scratch"));
        } catch (...) {
        }
        throw;
    }
    m_connection.executeScript(QStringLiteral("RELEASE nv_scratch"));
}

QString ScratchStore::create(const QList<ColumnDecl>& columns)
{
    const QString name = newName();
    inSavepoint([&] {
        m_connection.executeScript(
            QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(quoted(name), columnList(columns, true)));
    });
    // Listed only after the savepoint is released, so a failed CREATE leaves no name to drop.
    m_tables << name;
    return name;
}

QString ScratchStore::copyQuery(const QString& queryName, const ReportCommand& command,
                                const QList<ColumnDecl>& leading)
{
    const QString sql = db::QueryStore(m_connection, db::QueryStore::Layout::DataFile).sqlText(queryName);
    return copySql(queryName, sql, command, leading);
}

QString ScratchStore::copySql(const QString& queryName, const QString& sql, const ReportCommand& command,
                              const QList<ColumnDecl>& leading)
{
    const QList<ColumnDecl> declared = declaredColumns(queryName, sql);
    // Checked before anything is made: a missing parameter leaves nothing behind.
    command.requireParameters(sql);
    const QString name = create(leading + declared);
    db::Command fill = command.bound(m_connection, QStringLiteral("INSERT INTO temp.%1 (%2) ")
                                                       .arg(quoted(name), columnList(declared, false))
                                                       + selectPart(sql));
    inSavepoint([&] { fill.execute(); });
    return name;
}

QString ScratchStore::copyRows(const QString& queryName, const ReportCommand& command,
                               const std::function<CopyPlan(const QList<ColumnDecl>&, const db::RowCopy&)>& plan)
{
    const QString sql = db::QueryStore(m_connection, db::QueryStore::Layout::DataFile).sqlText(queryName);
    const QList<ColumnDecl> declared = declaredColumns(queryName, sql);
    // The query's statement goes before a failed copy's table can be dropped.
    auto rows = std::make_unique<db::RowCopy>(command.bound(m_connection, selectPart(sql)));
    // The plan runs before the table is created, so a NotPlain thrown by it has nothing to clean
    // up.
    CopyPlan copy;
    try {
        copy = plan(declared, *rows);
    } catch (const NotPlain&) {
        return {};
    }
    const QString name = create(copy.columns);
    try {
        inSavepoint([&] {
            rows->into(QStringLiteral("INSERT INTO temp.%1 (%2) VALUES (%3)")
                           .arg(quoted(name), columnList(copy.columns, false), copy.places));
            while (rows->next()) {
                if (copy.step(*rows))
                    rows->write();
            }
        });
    } catch (const NotPlain&) {
        rows.reset();
        dropQuietly(name);
        return {};
    } catch (...) {
        rows.reset();
        dropQuietly(name);
        throw;
    }
    return name;
}

qint64 ScratchStore::execute(const QString& sql, const ReportCommand& command)
{
    qint64 changed = 0;
    db::Command statement = command.bound(m_connection, sql);
    inSavepoint([&] { changed = statement.execute(); });
    return changed;
}

void ScratchStore::drop(const QString& table)
{
    // Names this store did not make are ignored. The entry goes only after the DROP succeeds, so a
    // table that could not be dropped is tried again by dropAll.
    if (!m_tables.contains(table))
        return;
    m_connection.executeScript(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quoted(table)));
    m_tables.removeOne(table);
}

void ScratchStore::dropQuietly(const QString& table)
{
    try {
        drop(table);
    } catch (...) {
    }
}

void ScratchStore::dropAll()
{
    // Each table has its own try, so one failure does not keep the rest from being dropped, and
    // nothing escapes into the destructor.
    for (const QString& name : std::as_const(m_tables)) {
        try {
            m_connection.executeScript(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quoted(name)));
        } catch (...) {
        }
    }
    m_tables.clear();
}

}  // namespace nv::report
