/*
 * Keeps the rows of UserRoles and decides from them whether the current user may carry out an
 * action on a collection. The five request methods differ only in the action number they pass to
 * refused(), which deals with the exemptions and the list of keys and asks granted() for each
 * single decision. The connection and the current user both come from the owning clsUsers, so that
 * object must be connected and have a user before a request is made. The requests answer true for
 * a refusal, while granted() answers true for a permission.
 */
#include "security/clsUserRoles.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowDigest.h"
#include "platform/writes/WriteCore.h"
#include "security/SecurityTypes.h"
#include "security/clsUIRoles.h"
#include "security/clsUser.h"
#include "security/clsUsers.h"

namespace nv {

using db::FieldType;

namespace {

// The connection is fetched from the owner at each call and not kept here, so a roles object made
// before the owner connects works as soon as it has.
db::Connection& connectionOf(const clsUsers& users)
{
    if (!users.Connection())
        throw NvError::runtime(rt::ObjectNotSet);
    return *users.Connection();
}

// The row values every write binds, with the columns' widths.
db::Command& bindRole(db::Command& command, const QString& user, const QString& collection, const QString& keyword,
                      const QString& filter, qint16 status, qint16 attrib)
{
    // All six values are bound for insert and update alike, so both statements have to name all
    // six parameters.
    return command.bind(QStringLiteral("mUser"), FieldType::Text, user, 10)
        .bind(QStringLiteral("mCollection"), FieldType::Text, collection, 25)
        .bind(QStringLiteral("mKeyword"), FieldType::Text, keyword, 15)
        .bind(QStringLiteral("mFilter"), FieldType::Text, filter, 15)
        .bind(QStringLiteral("mStatus"), FieldType::Integer, static_cast<int>(status))
        .bind(QStringLiteral("mAttrib"), FieldType::Integer, static_cast<int>(attrib));
}

// "Bodega=01" -> "Bodega=*"; a key without "=" has an empty pattern.
QString keyPattern(const QString& key)
{
    // The cut is made after the first "=": in "Bodega=01" it stands at index 6, so the first 7
    // characters, "Bodega=", are kept and "*" is added. "A=b=c" gives "A=*".
    const qsizetype equals = key.indexOf(u'=');
    return equals < 0 ? QString() : key.left(equals + 1) + u'*';
}

}  // namespace

// The owner is held by reference and must outlive this object.
clsUserRoles::clsUserRoles(clsUsers& owner) : m_owner(owner), m_ui(std::make_unique<clsUIRoles>(*this)) {}

clsUserRoles::~clsUserRoles() = default;

qint16 clsUserRoles::add(const QString& pUser, const QString& pCollection, const QString& pKeyword,
                         const QString& pFilter, qint16 pStatus, qint16 pAttrib)
{
    db::Command command(connectionOf(m_owner),
                        QStringLiteral("INSERT INTO UserRoles ([User], Collection, Keyword, Status, Attrib, Filter) "
                                       "VALUES (:mUser, :mCollection, :mKeyword, :mStatus, :mAttrib, :mFilter)"));
    bindRole(command, pUser, pCollection, pKeyword, pFilter, pStatus, pAttrib).execute();
    return 0;
}

qint16 clsUserRoles::Update(qint32 pID, const QString& pUser, const QString& pCollection, const QString& pKeyword,
                            const QString& pFilter, qint16 pStatus, qint16 pAttrib)
{
    // The user only selects the row here and is not among the columns set, so a role cannot be
    // moved to another user this way.
    db::Command command(connectionOf(m_owner),
                        QStringLiteral("UPDATE UserRoles SET Collection = :mCollection, Keyword = :mKeyword, "
                                       "Status = :mStatus, Attrib = :mAttrib, Filter = :mFilter "
                                       "WHERE [User] = :mUser AND [ID] = :mID"));
    bindRole(command, pUser, pCollection, pKeyword, pFilter, pStatus, pAttrib)
        .bind(QStringLiteral("mID"), FieldType::Long, pID)
        .execute();
    return 0;
}

qint16 clsUserRoles::Remove(qint32 pID, const QByteArray& shown)
{
    db::Connection& connection = connectionOf(m_owner);
    WriteCore write(QStringLiteral("clsUserRoles.Remove"), {}, WriteCore::Raise::AsRaised);
    write.run([&] {
        write.transact(connection, [&] {
            // The comparison shares the transaction with the delete, so the row compared is the
            // row deleted. A refusal leaves the lambda before the DELETE is reached.
            refuseUnlessAsShown(write, connection, records(), QString::number(pID), shown);
            db::Command(connection, QStringLiteral("DELETE FROM UserRoles WHERE [ID] = :mID"))
                .bind(QStringLiteral("mID"), FieldType::Long, pID)
                .execute();
        });
    });
    return 0;
}

// The version a list shows and the version Remove compares must both be built from this source, or
// an unchanged row would look changed.
db::RecordSource clsUserRoles::records()
{
    return {QStringLiteral("UserRoles"), QStringLiteral("ID")};
}

bool clsUserRoles::RolRequestAdd(const QString& pCollection, const QString& pKeyword, const QStringList& pKeys) const
{
    return refused(Append, pCollection, pKeyword, pKeys);
}

bool clsUserRoles::RolRequestQuery(const QString& pCollection, const QString& pKeyword, const QStringList& pKeys) const
{
    return refused(Query, pCollection, pKeyword, pKeys);
}

bool clsUserRoles::RolRequestRemove(const QString& pCollection, const QString& pKeyword, const QStringList& pKeys) const
{
    return refused(Delete, pCollection, pKeyword, pKeys);
}

bool clsUserRoles::RolRequestUpdate(const QString& pCollection, const QString& pKeyword, const QStringList& pKeys) const
{
    return refused(Modify, pCollection, pKeyword, pKeys);
}

bool clsUserRoles::RolRequestAnular(const QString& pCollection, const QString& pKeyword, const QStringList& pKeys) const
{
    return refused(Void, pCollection, pKeyword, pKeys);
}

bool clsUserRoles::refused(Attrib action, const QString& collection, const QString& keyword,
                           const QStringList& keys) const
{
    // The switch is tested before the user, so with requests disabled a missing current user
    // raises nothing.
    if (m_requestDisabled)
        return false;
    if (!m_owner.User())
        throw NvError::runtime(rt::ObjectNotSet);
    const QString user = m_owner.User()->User();
    if (user == supervisorCode())
        return false;
    // Asked without keys, granted() leaves Filter out of its query, so rows of every filter count.
    if (keys.isEmpty())
        return !granted(user, action, collection, keyword, nullptr);
    // Every key needs its own grant; the first refused key ends the check.
    for (const QString& key : keys)
        if (!granted(user, action, collection, keyword, &key))
            return true;
    return false;
}

bool clsUserRoles::granted(const QString& user, Attrib action, const QString& collection, const QString& keyword,
                           const QString* key) const
{
    QString sql = QStringLiteral(
        "SELECT Status FROM UserRoles WHERE [User] = :mUser AND Collection = :mCollection "
        "AND Attrib = :mAttrib AND (Keyword = '*' OR Keyword = :mKeyword)");
    // A key is matched literally or by its pattern: for "Bodega=01" the rows with Filter
    // "Bodega=01" and "Bodega=*" both count. The "*" is plain text compared with "=", not a
    // wildcard for the database.
    if (key)
        sql += QStringLiteral(" AND (Filter = :mFilter OR Filter = :mFilterAll)");
    db::Command command(connectionOf(m_owner), sql);
    command.bind(QStringLiteral("mUser"), FieldType::Text, user, 10)
        .bind(QStringLiteral("mCollection"), FieldType::Text, collection, 25)
        .bind(QStringLiteral("mKeyword"), FieldType::Text, keyword, 15)
        .bind(QStringLiteral("mAttrib"), FieldType::Integer, static_cast<int>(action));
    if (key)
        // A key longer than the column simply matches no row by itself.
        command.bind(QStringLiteral("mFilter"), FieldType::Memo, *key)
            .bind(QStringLiteral("mFilterAll"), FieldType::Memo, keyPattern(*key));
    db::Recordset rows;
    rows.openStatic(command);
    // No matching row means no grant. With a row of Keyword "*" and Status 1 and another of
    // Keyword "X" and Status 0, a request for "X" finds both and is refused, while one for "Y"
    // finds only the first and is granted.
    if (rows.eof())
        return false;
    // Any refusing row refuses, however many rows match.
    for (; !rows.eof(); rows.moveNext())
        if (rows.field(QStringLiteral("Status")).toInt32() == 0)
            return false;
    return true;
}

db::Recordset clsUserRoles::GetRecordset(const QString& pUser) const
{
    const bool all = pUser.isEmpty();
    // The condition is put in only for a named user, and mUser is bound under the same test, so
    // the statement and its parameters always agree.
    db::Command command(connectionOf(m_owner), QStringLiteral("SELECT * FROM UserRoles%1 ORDER BY [ID]")
                                                   .arg(all ? QString() : QStringLiteral(" WHERE [User] = :mUser")));
    if (!all)
        command.bind(QStringLiteral("mUser"), FieldType::Text, pUser, 10);
    db::Recordset rows;
    rows.openStatic(command);
    return rows;
}

}  // namespace nv
