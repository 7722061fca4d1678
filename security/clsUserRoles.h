#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace nv {

namespace db {
class Recordset;
struct RecordSource;
}
class clsUsers;
class clsUIRoles;

// Role requests: which writes each user may make, collection by collection and
// action by action, from the rows of UserRoles. Rows grant; a user without a
// granting row is refused. The user "Supervisor" (exact letter case) and the
// switch RequestDisabled skip the check. Nothing is cached: every request reads
// the table. Every statement runs on the owning users collection's connection.
//
// The requests answer True when the current user is REFUSED.
class clsUserRoles {
public:
    // Action numbers stored in Attrib.
    enum Attrib : qint16 { Query = 0, Append = 1, Modify = 2, Delete = 3, Void = 4 };

    explicit clsUserRoles(clsUsers& owner);
    ~clsUserRoles();
    clsUserRoles(const clsUserRoles&) = delete;
    clsUserRoles& operator=(const clsUserRoles&) = delete;

    // Inserts one row (its ID assigned by the database); always 0.
    qint16 add(const QString& pUser, const QString& pCollection, const QString& pKeyword, const QString& pFilter,
               qint16 pStatus, qint16 pAttrib);
    // Rewrites the row of that ID and user; no such row changes nothing. Always 0.
    qint16 Update(qint32 pID, const QString& pUser, const QString& pCollection, const QString& pKeyword,
                  const QString& pFilter, qint16 pStatus, qint16 pAttrib);
    // Deletes the row of that ID, whoever it belongs to, in one transaction.
    // Started from a list that showed the row as version `shown` (see
    // db::recordVersions over records()), the delete is refused
    // (dataerr::ChangedSinceShown) inside its transaction when the stored row
    // is no longer that one; an empty `shown` is not compared. Always 0.
    qint16 Remove(qint32 pID, const QByteArray& shown = {});
    // Where a role is stored, for its version: its row, by ID.
    static db::RecordSource records();
    clsUIRoles& UI() const { return *m_ui; }

    // `pKeys`: texts "name=value" (or plain keys); an empty list asks without keys.
    bool RolRequestAdd(const QString& pCollection, const QString& pKeyword, const QStringList& pKeys = {}) const;
    bool RolRequestQuery(const QString& pCollection, const QString& pKeyword, const QStringList& pKeys = {}) const;
    bool RolRequestRemove(const QString& pCollection, const QString& pKeyword, const QStringList& pKeys = {}) const;
    bool RolRequestUpdate(const QString& pCollection, const QString& pKeyword, const QStringList& pKeys = {}) const;
    bool RolRequestAnular(const QString& pCollection, const QString& pKeyword, const QStringList& pKeys = {}) const;

    // Read-only rows (all columns) of the user, or of every user when `pUser` is empty, by ID.
    db::Recordset GetRecordset(const QString& pUser = {}) const;

    bool RequestDisabled() const { return m_requestDisabled; }
    void setRequestDisabled(bool value) { m_requestDisabled = value; }

    // The users collection that owns this object.
    clsUsers& owner() const { return m_owner; }

private:
    bool refused(Attrib action, const QString& collection, const QString& keyword, const QStringList& keys) const;
    bool granted(const QString& user, Attrib action, const QString& collection, const QString& keyword,
                 const QString* key) const;

    clsUsers& m_owner;
    bool m_requestDisabled = false;
    std::unique_ptr<clsUIRoles> m_ui;
};

}  // namespace nv
