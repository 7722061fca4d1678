/*
 * Loads, writes and queries the rows of UserRestric that bar one user from actions. Connect must
 * run first: it keeps the log, the connection and the user's code, and load() then fills the list
 * that the lookups search. Adding and removing change the table before the list, so a failed
 * statement leaves the list as it was. The variants by name and by position share one private body
 * each for removing, updating and reading. IsRestrict goes past the list and asks the table.
 */
#include "security/clsUserRActions.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/DataErrors.h"
#include "security/SecurityLog.h"
#include "security/SecurityRows.h"

namespace nv {

using db::FieldType;

namespace {

const QString Class = QStringLiteral("clsUserRActions.");

// Each setter runs only when readIfSet calls it back, so a column it passes over leaves the
// object's current value; in a new object that is Tipo 1, Code 0 and empty texts. The query must
// deliver the rowid under the name in secrow::RowId, because the bookmark is taken from there.
void readRestriction(const db::Recordset& rows, clsUserRAction& item)
{
    item.setBookmark(rows.field(secrow::RowId));
    secrow::readIfSet(rows, QStringLiteral("User"), [&](const Value& v) { item.setUser(v.toString()); });
    secrow::readIfSet(rows, QStringLiteral("Action"), [&](const Value& v) { item.setAction(v.toString()); });
    secrow::readIfSet(rows, QStringLiteral("Type"),
                      [&](const Value& v) { item.setTipo(static_cast<qint16>(v.toInt32())); });
    secrow::readIfSet(rows, QStringLiteral("Code"),
                      [&](const Value& v) { item.setCode(static_cast<qint16>(v.toInt32())); });
}

// Insert and update share these four binds, so both statements must use the same parameter names.
// The result is the caller's own command, which lets updateItem append the row id.
db::Command& bindRestriction(db::Command& command, const clsUserRAction& item)
{
    return command.bind(QStringLiteral("mUser"), FieldType::Text, item.User(), 10)
        .bind(QStringLiteral("mAction"), FieldType::Text, item.Action(), 50)
        .bind(QStringLiteral("mType"), FieldType::Integer, static_cast<int>(item.Tipo()))
        .bind(QStringLiteral("mCode"), FieldType::Integer, static_cast<int>(item.Code()));
}

}  // namespace

clsUserRActions::clsUserRActions() = default;
clsUserRActions::~clsUserRActions() = default;

// Raises ObjectNotSet before Connect, and also after a Connect that failed, because that one drops
// the pointer.
db::Connection& clsUserRActions::connection() const
{
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet);
    return *m_connection;
}

bool clsUserRActions::Connect(std::shared_ptr<db::Connection> connection, const QString& user,
                              std::shared_ptr<SecurityLog> log)
{
    if (m_connected)
        return true;
    // Marked first: a connection that fails while loading is not tried again.
    m_connected = true;
    // Kept before the load, so that a failure inside load() can already be logged.
    m_log = std::move(log);
    try {
        m_connection = std::move(connection);
        m_user = user;
        load();
        return true;
    } catch (const NvError& error) {
        if (m_log)
            m_log->WriteErrorLog(Class + QStringLiteral("connect"), error);
        m_connection.reset();
        return false;
    }
}

void clsUserRActions::load()
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection(), QStringLiteral("SELECT rowid AS NvRowId, * FROM UserRestric "
                                                             "WHERE [User] = :mUser ORDER BY rowid"))
                        .bind(QStringLiteral("mUser"), FieldType::Text, m_user, 10));
    // Filled aside and moved in at the end: when reading a row throws, m_items keeps its former
    // contents.
    KeyedList<Item_t> items;
    for (; !rows.eof(); rows.moveNext()) {
        auto item = std::make_shared<clsUserRAction>();
        readRestriction(rows, *item);
        items.add(item, item->Action());
    }
    m_items = std::move(items);
}

FailureReport clsUserRActions::toLog() const
{
    // Captures its own shared pointer to the log, so the report does not depend on this object
    // staying alive. Built before Connect it holds no log, and the failure is not recorded.
    return [log = m_log](const NvError& error, const QString& program) {
        if (log)
            log->WriteErrorLog(program, error);
    };
}

qint64 clsUserRActions::insertRow(db::Connection& connection, const clsUserRAction& item)
{
    db::Command insert(connection, QStringLiteral("INSERT INTO UserRestric ([User], Action, [Type], Code) "
                                                  "VALUES (:mUser, :mAction, :mType, :mCode)"));
    bindRestriction(insert, item).execute();
    return insert.lastInsertId();
}

clsUserRActions::Item_t clsUserRActions::add(Item_t xItem)
{
    WriteCore write(Class + QStringLiteral("add"), toLog());
    return write.run([&] {
        if (!xItem)
            throw NvError::runtime(rt::ObjectNotSet);
        // The list refuses a repeated name before anything is written.
        if (m_items.contains(xItem->Action()))
            throw NvError::runtime(rt::DuplicateKey);
        // The bookmark and the list entry follow only once the transaction has returned, so an
        // insert that throws changes neither the object nor the list.
        const qint64 rowId = write.transact(connection(), [&] { return insertRow(connection(), *xItem); });
        xItem->setBookmark(Value(rowId));
        m_items.add(xItem, xItem->Action());
        return xItem;
    });
}

clsUserRActions::Item_t clsUserRActions::Create(const QString& xUser, qint16 xType, const QString& xAction,
                                                qint16 xCode)
{
    auto item = std::make_shared<clsUserRAction>();
    item->setUser(xUser);
    item->setTipo(xType);
    item->setAction(xAction);
    item->setCode(xCode);
    return add(item);
}

void clsUserRActions::removeItem(const Lookup& lookup)
{
    WriteCore write(Class + QStringLiteral("remove"), toLog(), WriteCore::Raise::AsRaised);
    write.run([&] {
        // The lookup runs inside write.run, so a name or position that is not found counts as a
        // failure of this write.
        const Item_t item = write.locate(lookup);
        db::Command(connection(), QStringLiteral("DELETE FROM UserRestric WHERE rowid = :id"))
            .bind(QStringLiteral("id"), item->Bookmark())
            .execute();
        // Searched by object and not by Action: a holder of the shared item may have renamed it
        // since it was listed, and its present Action would then not be the key it is listed
        // under.
        m_items.removeAt(secrow::positionOfObject(m_items, item));
    });
}

void clsUserRActions::updateItem(const Lookup& lookup)
{
    WriteCore write(Class + QStringLiteral("Update"), toLog(), WriteCore::Raise::AsRaised);
    write.run([&] {
        const Item_t item = write.locate(lookup);
        db::Command update(connection(), QStringLiteral("UPDATE UserRestric SET [User] = :mUser, Action = :mAction, "
                                                        "[Type] = :mType, Code = :mCode WHERE rowid = :id"));
        bindRestriction(update, *item).bind(QStringLiteral("id"), item->Bookmark());
        // No row changed means the row behind the bookmark is gone, for instance deleted at
        // another workstation while the item stayed in this list.
        if (update.execute() == 0)
            throw secrow::rowDeleted();
    });
}

clsUserRActions::Item_t clsUserRActions::itemOf(const Lookup& lookup)
{
    // Refreshes the listed object itself, so everyone who holds it sees the values just read. The
    // row is found by Bookmark, which does not depend on the editable fields.
    return secrow::readItem(
        lookup,
        [&](clsUserRAction& item) {
            db::Recordset rows;
            rows.openStatic(db::Command(connection(), QStringLiteral("SELECT rowid AS NvRowId, * FROM UserRestric "
                                                                     "WHERE rowid = :id"))
                                .bind(QStringLiteral("id"), item.Bookmark()));
            if (rows.eof())
                throw secrow::rowDeleted();
            readRestriction(rows, item);
        },
        [&](const NvError& error) { toLog()(error, Class + QStringLiteral("item")); });
}

void clsUserRActions::Remove(const QString& xAction)
{
    removeItem([&] { return m_items.find(xAction); });
}

void clsUserRActions::Remove(int position)
{
    removeItem([&] { return m_items.at(position); });
}

clsUserRActions::Item_t clsUserRActions::Item(const QString& xAction)
{
    return itemOf([&] { return m_items.find(xAction); });
}

clsUserRActions::Item_t clsUserRActions::Item(int position)
{
    return itemOf([&] { return m_items.at(position); });
}

void clsUserRActions::Update(const QString& xAction)
{
    updateItem([&] { return m_items.find(xAction); });
}

void clsUserRActions::Update(int position)
{
    updateItem([&] { return m_items.at(position); });
}

// The argument is compared with the Code column, not with Action, and Tipo plays no part: a row
// with Code 12 makes IsRestrict(12) true whatever its Tipo. One row is enough, hence the LIMIT 1.
bool clsUserRActions::IsRestrict(qint16 xAction) const
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection(), QStringLiteral("SELECT Code FROM UserRestric "
                                                             "WHERE Code = :mCode AND [User] = :mUser LIMIT 1"))
                        .bind(QStringLiteral("mCode"), FieldType::Integer, static_cast<int>(xAction))
                        .bind(QStringLiteral("mUser"), FieldType::Text, m_user, 10));
    return !rows.eof();
}

// Puts new objects in the list, so pointers handed out earlier are no longer the listed ones.
// Unlike Connect, it lets a failed load reach the caller.
void clsUserRActions::Refresh()
{
    load();
}

}  // namespace nv
