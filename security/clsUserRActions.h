#pragma once

#include "runtime/KeyedList.h"
#include "runtime/Value.h"
#include "platform/writes/WriteCore.h"

#include <QString>
#include <functional>
#include <memory>

namespace nv {

namespace db {
class Connection;
}
class SecurityLog;

// One barred menu command (Tipo 1) or task (Tipo 2) of a user: a row of UserRestric.
class clsUserRAction {
public:
    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    const QString& User() const { return m_user; }
    void setUser(const QString& value) { m_user = value; }
    qint16 Tipo() const { return m_tipo; }
    void setTipo(qint16 value) { m_tipo = value; }
    qint16 Code() const { return m_code; }
    void setCode(qint16 value) { m_code = value; }
    const QString& Action() const { return m_action; }
    void setAction(const QString& value) { m_action = value; }

private:
    Value m_bookmark;
    QString m_user;
    qint16 m_tipo = 1;
    qint16 m_code = 0;
    QString m_action;
};

// The restrictions of one user, keyed by Action (letter case ignored), in the
// order of loading. IsRestrict reads the table at every call, so a restriction
// written at another workstation applies at once. No member checks rights:
// the user editor decides who may change restrictions.
class clsUserRActions {
public:
    using Item_t = std::shared_ptr<clsUserRAction>;

    clsUserRActions();
    ~clsUserRActions();
    clsUserRActions(const clsUserRActions&) = delete;
    clsUserRActions& operator=(const clsUserRActions&) = delete;

    // The connection, or none before Connect.
    std::shared_ptr<db::Connection> Connection() const { return m_connection; }

    // Stores the restriction's row in its own transaction and adds it under its Action.
    Item_t add(Item_t xItem);
    Item_t Create(const QString& xUser, qint16 xType, const QString& xAction, qint16 xCode);
    Item_t Paste(Item_t xItem) { return add(std::move(xItem)); }
    // Deletes the restriction's row and entry; an unknown one raises 0x8004020E.
    void Remove(const QString& xAction);
    void Remove(int position);
    int Count() const { return m_items.count(); }
    // Re-reads the row into the object; none when there is no such restriction.
    Item_t Item(const QString& xAction);
    Item_t Item(int position);
    // Rewrites the row from the object; an unknown one raises 0x8004020E.
    void Update(const QString& xAction);
    void Update(int position);
    bool IsRestrict(qint16 xAction) const;
    void Refresh();

    KeyedList<Item_t>::const_iterator begin() const { return m_items.begin(); }
    KeyedList<Item_t>::const_iterator end() const { return m_items.end(); }

    // Library-internal: writes the restriction's row on the connection
    // (inside the caller's transaction) and answers its row id.
    static qint64 insertRow(db::Connection& connection, const clsUserRAction& item);
    // Library-internal: connects once to the company file for the user's code.
    bool Connect(std::shared_ptr<db::Connection> connection, const QString& user, std::shared_ptr<SecurityLog> log);
    bool isConnected() const { return m_connected; }

private:
    using Lookup = std::function<Item_t()>;
    void removeItem(const Lookup& lookup);
    void updateItem(const Lookup& lookup);
    Item_t itemOf(const Lookup& lookup);
    // Failures of the writes go to the security log, when there is one.
    FailureReport toLog() const;
    void load();
    db::Connection& connection() const;

    std::shared_ptr<db::Connection> m_connection;
    std::shared_ptr<SecurityLog> m_log;
    QString m_user;
    bool m_connected = false;
    KeyedList<Item_t> m_items;
};

}  // namespace nv
