/*
 * Manages the users of a company file: their list, their rows, the login, the rights checked
 * before a write and the event history. Connect loads the list; a login or setUser then sets the
 * current user together with m_loggedRow, the row id from which that user's rights are read. The
 * public writes by code and by position meet in removeUser and updateUser, and both ways of adding
 * meet in storeNew. Each write changes the database first and the shared objects and the list
 * afterwards. Rights are taken from the stored row at each check, so editing a clsUser in memory
 * gives its holder nothing.
 */
#include "security/clsUsers.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowDigest.h"
#include "security/PasswordHash.h"
#include "platform/errors/DataErrors.h"
#include "security/SecurityLog.h"
#include "security/SecurityRows.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"
#include "security/clsUserRoles.h"

namespace nv {

using db::FieldType;

namespace {

// Serves both as the width of the user parameters and as the limit that Find and candidates test
// before they query.
constexpr int UserCodeSize = 10;
constexpr int EventSize = 50;
const QString NoUser = QStringLiteral("No Usuario");

// The application name of the first successful Connect (library-wide, as the
// windows' settings are read under it).
QString& regAppNameStore()
{
    // Local to the function, so the text is constructed at first use. The reference lets Connect
    // assign what regAppName() later reads.
    static QString name;
    return name;
}

// The columns of a user's row every write stores, bound from the object.
db::Command& bindUser(db::Command& command, const clsUser& user, const QString& writer)
{
    // UserLast and DateEdit are bound from the writer and today's date, not from the object. The
    // object therefore goes on showing its former values until its row is read again. The password
    // is left to the callers, because an update may have to leave it out.
    return command.bind(QStringLiteral("mUser"), FieldType::Text, user.User(), UserCodeSize)
        .bind(QStringLiteral("mUserName"), FieldType::Text, user.UserName(), 50)
        .bind(QStringLiteral("mIniTime"), FieldType::Date, user.IniTime())
        .bind(QStringLiteral("mEndTime"), FieldType::Date, user.EndTime())
        .bind(QStringLiteral("mRightAppend"), FieldType::Boolean, user.RightAppend())
        .bind(QStringLiteral("mRightEdit"), FieldType::Boolean, user.RightEdit())
        .bind(QStringLiteral("mRightDelete"), FieldType::Boolean, user.RightDelete())
        .bind(QStringLiteral("mUserLast"), FieldType::Text, writer, UserCodeSize)
        .bind(QStringLiteral("mDateEdit"), FieldType::Date, QDate::currentDate());
}

const QString InsertUser = QStringLiteral(
    "INSERT INTO Users ([User], UserName, IniTime, EndTime, RightAppend, RightEdit, RightDelete, [Password], "
    "UserLast, DateEdit) VALUES (:mUser, :mUserName, :mIniTime, :mEndTime, :mRightAppend, :mRightEdit, "
    ":mRightDelete, :mPassword, :mUserLast, :mDateEdit)");

// The stored form of the password a new or rewritten user carries.
QString storedPassword(const QString& password)
{
    // The length is checked before the hash is made. Callers evaluate this while binding, ahead of
    // execute(), so a failure here comes before their statement has written anything.
    PasswordHash::checkLength(password);
    return PasswordHash::make(password);
}

}  // namespace

// The current user starts as a blank clsUser and not as null, so currentUser() answers before any
// login, with an empty code. The roles object receives a reference to this collection while it is
// still being constructed.
clsUsers::clsUsers(const QString& logFolder)
    : m_log(std::make_shared<SecurityLog>(logFolder)),
      m_user(std::make_shared<clsUser>()),
      m_userRoles(std::make_unique<clsUserRoles>(*this))
{
}

clsUsers::~clsUsers() = default;

QString clsUsers::regAppName()
{
    return regAppNameStore();
}

// Raises ObjectNotSet until Connect has been given a connection, and again after a Connect that
// failed.
db::Connection& clsUsers::connection() const
{
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet);
    return *m_connection;
}

const clsUser& clsUsers::currentUser() const
{
    if (!m_user)
        throw NvError::runtime(rt::ObjectNotSet);
    return *m_user;
}

void clsUsers::log(const QString& program, const NvError& error) const
{
    m_log->WriteErrorLog(program, error);
}

void clsUsers::setUser(UserPtr user)
{
    // The row id has to be taken before the pointer is moved away on the next line. A user who was
    // never stored has an Empty bookmark, and rightsOfRow then finds no row to read rights from.
    m_loggedRow = user ? user->Bookmark() : Value();
    m_user = std::move(user);
}

UserRights clsUsers::rightsOfRow(const Value& rowId) const
{
    // Only an integer can be a row id. An Empty value, as from a user not yet stored, ends here
    // with default rights instead of a query.
    if (rowId.type() != Value::Type::Integer || !m_connection)
        return {};
    db::Recordset row;
    row.openStatic(db::Command(connection(), QStringLiteral("SELECT RightAppend, RightEdit, RightDelete FROM Users "
                                                            "WHERE rowid = :id"))
                       .bind(QStringLiteral("id"), rowId));
    // A row deleted in the meantime, perhaps at another workstation, gives default rights and
    // raises nothing.
    if (row.eof())
        return {};
    // A Null flag counts as a right not given.
    const auto flag = [&](const QString& column) {
        const Value value = row.field(column);
        return !value.isNull() && value.toBool();
    };
    // The flags fill UserRights by position, so their order must follow the order of its members.
    return {flag(QStringLiteral("RightAppend")), flag(QStringLiteral("RightEdit")), flag(QStringLiteral("RightDelete"))};
}

// Reads the table at every call, so a right withdrawn elsewhere takes effect at the next check
// without a new login.
UserRights clsUsers::StoredRights() const
{
    return m_user ? rightsOfRow(m_loggedRow) : UserRights{};
}

// The right to test is passed as a pointer to member, so one function serves append, edit and
// remove.
void clsUsers::checkRight(WriteCore& write, bool UserRights::*right, const DataErrorCode& error) const
{
    // Without a current user the write fails later as a run-time failure.
    if (m_user && !(StoredRights().*right))
        write.refuse(error);
}

// Refuses a write that would give a user a right which neither the user's stored row nor the
// writer has. If the writer has edit but not delete, turning RightEdit on passes and turning
// RightDelete on is refused; a RightDelete that was already stored passes, since nothing new is
// given. Taking rights away is not tested.
void clsUsers::checkGranted(WriteCore& write, const clsUser& user, const UserRights& before,
                            const DataErrorCode& error) const
{
    const UserRights writer = StoredRights();
    const bool grants = (user.RightAppend() && !before.append && !writer.append) ||
                        (user.RightEdit() && !before.edit && !writer.edit) ||
                        (user.RightDelete() && !before.remove && !writer.remove);
    if (grants)
        write.refuse(error);
}

FailureReport clsUsers::toLog() const
{
    // The report holds its own shared pointer to the log. No test for null is needed, because the
    // constructor always creates one.
    return [log = m_log](const NvError& error, const QString& program) { log->WriteErrorLog(program, error); };
}

bool clsUsers::Connect(std::shared_ptr<db::Connection> xConnection, const QString& RegAppName)
{
    if (m_connected)
        return true;
    try {
        m_connection = std::move(xConnection);
        regAppNameStore() = RegAppName;
        loadUsers();
        // Set only after the list has loaded. A failed Connect leaves it false and drops the
        // connection, so a later call tries again with the connection it is given.
        m_connected = true;
        return true;
    } catch (const NvError& error) {
        log(QStringLiteral("clsUsers.connect"), error);
        m_connection.reset();
        return false;
    }
}

// Needs only a connection and no clsUsers object, so the codes can be listed without loading users
// or logging in. The order is that of the row ids.
QStringList clsUsers::userCodes(db::Connection& connection)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, QStringLiteral("SELECT [User] FROM Users ORDER BY rowid")));
    QStringList codes;
    for (; !rows.eof(); rows.moveNext())
        codes.append(rows.field(0).toString());
    return codes;
}

void clsUsers::loadUsers()
{
    db::Recordset rows;
    // Only the row ids are read here; readUser then fetches each row, and the new user's
    // restrictions load themselves. Three users thus take 1 + 3 + 3 = 7 queries.
    rows.openStatic(db::Command(connection(), QStringLiteral("SELECT rowid AS NvRowId FROM Users ORDER BY rowid")));
    KeyedList<UserPtr> items;
    for (; !rows.eof(); rows.moveNext()) {
        auto user = std::make_shared<clsUser>();
        readUser(*user, rows.field(secrow::RowId).toInt64());
        items.add(user, user->User());
    }
    // Replaced in one step at the end, so a row that fails to load leaves the former list
    // standing.
    m_items = std::move(items);
}

// Fills an existing object from its row, both at loading and when Item refreshes it. The Password
// column is left out of the query on purpose to keep its rule: the stored text never enters a
// clsUser.
void clsUsers::readUser(clsUser& user, qint64 rowId) const
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection(), QStringLiteral("SELECT rowid AS NvRowId, [User], UserName, IniTime, "
                                                             "EndTime, RightAppend, RightEdit, RightDelete, "
                                                             "UserLast, DateEdit FROM Users WHERE rowid = :id"))
                        .bind(QStringLiteral("id"), Value(rowId)));
    // Tested before the first setter, so a missing row leaves the object untouched.
    if (rows.eof())
        throw secrow::rowDeleted();
    using secrow::readIfSet;
    user.setBookmark(Value(rowId));
    readIfSet(rows, QStringLiteral("User"), [&](const Value& v) { user.setUser(v.toString()); });
    readIfSet(rows, QStringLiteral("UserName"), [&](const Value& v) { user.setUserName(v.toString()); });
    readIfSet(rows, QStringLiteral("IniTime"), [&](const Value& v) { user.setIniTime(v.toDateTime()); });
    readIfSet(rows, QStringLiteral("EndTime"), [&](const Value& v) { user.setEndTime(v.toDateTime()); });
    readIfSet(rows, QStringLiteral("RightAppend"), [&](const Value& v) { user.setRightAppend(v.toBool()); });
    readIfSet(rows, QStringLiteral("RightEdit"), [&](const Value& v) { user.setRightEdit(v.toBool()); });
    readIfSet(rows, QStringLiteral("RightDelete"), [&](const Value& v) { user.setRightDelete(v.toBool()); });
    readIfSet(rows, QStringLiteral("UserLast"), [&](const Value& v) { user.setUserLast(v.toString()); });
    readIfSet(rows, QStringLiteral("DateEdit"), [&](const Value& v) { user.setDateEdit(v.toDate()); });
    // Comes after the User column is read, because the restrictions are selected by that code.
    // Connect does nothing on restrictions already connected, so a refresh of the user does not
    // reload them. Its answer is not used: a failed load of the restrictions is logged there and
    // does not fail the user.
    if (const auto& restrictions = user.UserRActions())
        restrictions->Connect(m_connection, user.User(), m_log);
}

int clsUsers::Count() const
{
    return m_items.count();
}

clsUsers::UserPtr clsUsers::add(UserPtr xItem)
{
    return add(std::move(xItem), {});
}

clsUsers::UserPtr clsUsers::add(UserPtr xItem, const QList<std::shared_ptr<clsUserRAction>>& restrictions)
{
    WriteCore write(m_status, QStringLiteral("clsUsers.add"), toLog());
    return write.run([&] {
        checkRight(write, &UserRights::append, dataerr::NoAppendRight);
        // For a new user the rights held before are empty, so the writer can pass on only rights
        // the writer has. A null item or a missing current user skips this test and is raised as
        // ObjectNotSet by storeNew.
        if (xItem && m_user)
            checkGranted(write, *xItem, {}, dataerr::NoAppendRight);
        return storeNew(write, xItem, restrictions);
    });
}

// Stores without testing the writer's rights. A current user is still required, since storeNew
// takes the code for UserLast from it.
clsUsers::UserPtr clsUsers::insert(UserPtr xItem)
{
    WriteCore write(m_status, QStringLiteral("clsUsers.insert"), toLog());
    return write.run([&] { return storeNew(write, xItem); });
}

clsUsers::UserPtr clsUsers::storeNew(WriteCore& write, const UserPtr& item,
                                     const QList<std::shared_ptr<clsUserRAction>>& restrictions)
{
    const QString writer = currentUser().User();
    if (!item)
        throw NvError::runtime(rt::ObjectNotSet);
    // The list refuses a repeated code before anything is written.
    if (m_items.contains(item->User()))
        throw NvError::runtime(rt::DuplicateKey);
    // The user's row and all the given restrictions form one transaction: a null or failing
    // restriction undoes the user as well. The object and the list are touched only after it has
    // returned.
    const qint64 rowId = write.transact(connection(), [&] {
        db::Command command(connection(), InsertUser);
        bindUser(command, *item, writer)
            .bind(QStringLiteral("mPassword"), FieldType::Memo, storedPassword(item->Password()));
        command.execute();
        // Read before the restrictions are inserted, so that it is the id of the Users row.
        const qint64 id = command.lastInsertId();
        for (const auto& restriction : restrictions) {
            if (!restriction)
                throw NvError::runtime(rt::ObjectNotSet);
            // Whatever user the restriction carried, its row is written under the new user's code,
            // which is how Connect finds it again.
            restriction->setUser(item->User());
            clsUserRActions::insertRow(connection(), *restriction);
        }
        return id;
    });
    m_status = StatusObjectEnum::SONormal;
    item->setBookmark(Value(rowId));
    // Forgotten only after the commit, so a failed add keeps the new password for another try.
    item->clearNewPassword();
    m_items.add(item, item->User());
    // The new user's restrictions answer at once, as a loaded user's do.
    if (const auto& stored = item->UserRActions())
        stored->Connect(m_connection, item->User(), m_log);
    return item;
}

qint16 clsUsers::removeUser(const Lookup& lookup, const QByteArray& shown)
{
    WriteCore write(m_status, QStringLiteral("clsUsers.remove"), toLog(), WriteCore::Raise::AsRaised);
    return write.run([&] {
        checkRight(write, &UserRights::remove, dataerr::NoDeleteRight);
        // Called only for its exception: checkRight lets a missing current user pass, and this
        // line then raises ObjectNotSet before anything is looked up or deleted.
        currentUser();
        const UserPtr user = write.locate(lookup);
        write.transact(connection(), [&] {
            // Read again inside the transaction, to learn whether the row still exists and which
            // code it has stored. The object may carry an edited code, and the rows to delete
            // belong to the stored one.
            db::Recordset row;
            row.openStatic(db::Command(connection(), QStringLiteral("SELECT [User] FROM Users WHERE rowid = :id"))
                               .bind(QStringLiteral("id"), user->Bookmark()));
            if (row.eof())
                throw secrow::rowDeleted();
            refuseUnlessAsShown(write, connection(), records(), user->User(), shown);
            // A later user of the same code must not inherit this one's restrictions and roles.
            const Value code = row.field(QStringLiteral("User"));
            // Both tables go in the same transaction as the user, so no failure can leave part of
            // them deleted. The rows of UserHistory are not deleted.
            for (const QString& table : {QStringLiteral("UserRestric"), QStringLiteral("UserRoles")})
                db::Command(connection(), QStringLiteral("DELETE FROM %1 WHERE [User] = :mUser").arg(table))
                    .bind(QStringLiteral("mUser"), code)
                    .execute();
            db::Command(connection(), QStringLiteral("DELETE FROM Users WHERE rowid = :id"))
                .bind(QStringLiteral("id"), user->Bookmark())
                .execute();
        });
        m_status = StatusObjectEnum::SONormal;
        // Searched by object, because the code in the object may have been edited since it was
        // listed. It runs after the commit, so a failed delete keeps the user in the list.
        m_items.removeAt(secrow::positionOfObject(m_items, user));
        return qint16{1};
    });
}

bool clsUsers::updateUser(const Lookup& lookup)
{
    WriteCore write(m_status, QStringLiteral("clsUsers.Update"), toLog(), WriteCore::Raise::AsRaised);
    return write.run([&] {
        checkRight(write, &UserRights::edit, dataerr::NoEditRight);
        const QString writer = currentUser().User();
        const UserPtr user = write.locate(lookup);
        // Compared with the rights in the stored row, because the object already carries the
        // changes the caller wants written.
        checkGranted(write, *user, rightsOfRow(user->Bookmark()), dataerr::NoEditRight);
        // The stored password stays unless a new one was set.
        const bool newPassword = user->hasNewPassword();
        db::Command command(connection(),
                            QStringLiteral("UPDATE Users SET [User] = :mUser, UserName = :mUserName, "
                                           "IniTime = :mIniTime, EndTime = :mEndTime, "
                                           "RightAppend = :mRightAppend, RightEdit = :mRightEdit, "
                                           "RightDelete = :mRightDelete, UserLast = :mUserLast, "
                                           "DateEdit = :mDateEdit%1 WHERE rowid = :id")
                                .arg(newPassword ? QStringLiteral(", [Password] = :mPassword") : QString()));
        bindUser(command, *user, writer).bind(QStringLiteral("id"), user->Bookmark());
        // The parameter exists in the statement only when the text above was built with it, so
        // both places depend on the same flag.
        if (newPassword)
            command.bind(QStringLiteral("mPassword"), FieldType::Memo, storedPassword(user->Password()));
        // No row changed means that the user was deleted after being listed.
        if (command.execute() == 0)
            throw secrow::rowDeleted();
        // Reached only when the row was written; after a failure the new password stays in the
        // object and the next Update can store it.
        user->clearNewPassword();
        return true;
    });
}

// The listed object is refreshed in place from the row its bookmark names, so the other holders of
// the same user see the new values too.
clsUsers::UserPtr clsUsers::itemOf(const Lookup& lookup)
{
    return secrow::readItem(
        lookup, [&](clsUser& user) { readUser(user, user.Bookmark().toInt64()); },
        [&](const NvError& error) { log(QStringLiteral("clsUsers.item"), error); });
}

qint16 clsUsers::Remove(const QString& xUser, const QByteArray& shown)
{
    return removeUser([&] { return m_items.find(xUser); }, shown);
}

// Names, besides the user's row, the two tables whose rows removeUser deletes along with it. A
// caller that passes a shown version must have built it from this same source.
db::RecordSource clsUsers::records()
{
    return {QStringLiteral("Users"), QStringLiteral("User"),
            {{QStringLiteral("UserRestric"), QStringLiteral("User")}, {QStringLiteral("UserRoles"), QStringLiteral("User")}}};
}

// Passes no shown version, so a removal by position does not ask whether the row changed since it
// was listed.
qint16 clsUsers::Remove(int position)
{
    return removeUser([&] { return m_items.at(position); });
}

bool clsUsers::Update(const QString& xUser)
{
    return updateUser([&] { return m_items.find(xUser); });
}

bool clsUsers::Update(int position)
{
    return updateUser([&] { return m_items.at(position); });
}

clsUsers::UserPtr clsUsers::Item(const QString& xUser)
{
    return itemOf([&] { return m_items.find(xUser); });
}

clsUsers::UserPtr clsUsers::Item(int position)
{
    return itemOf([&] { return m_items.at(position); });
}

bool clsUsers::Find(const QString& xString) const
{
    // A code of 11 characters or more cannot be stored, so the answer is known without a query.
    if (xString.size() > UserCodeSize)
        return false;
    // Asks the table and not the list, so a user added elsewhere since the last load is found too.
    db::Recordset rows;
    rows.openStatic(db::Command(connection(), QStringLiteral("SELECT [User] FROM Users WHERE [User] = :mUser LIMIT 1"))
                        .bind(QStringLiteral("mUser"), FieldType::Text, xString, UserCodeSize));
    return !rows.eof();
}

// Collects the row id and stored password of each row with this code, and does not itself compare
// passwords. PasswordCheck does that, either at once through matchingRow or later through the
// object that beginAccess returns.
std::vector<PasswordCheck::Candidate> clsUsers::candidates(const QString& user, const QString& password) const
{
    // A code or password longer than any stored one matches no row.
    if (user.size() > UserCodeSize || password.size() > PasswordHash::MaxLength)
        return {};
    db::Recordset rows;
    rows.openStatic(db::Command(connection(), QStringLiteral("SELECT rowid AS NvRowId, [Password] FROM Users "
                                                             "WHERE [User] = :mUser"))
                        .bind(QStringLiteral("mUser"), FieldType::Text, user, UserCodeSize));
    std::vector<PasswordCheck::Candidate> found;
    for (; !rows.eof(); rows.moveNext())
        found.push_back({rows.field(secrow::RowId).toInt64(), rows.field(QStringLiteral("Password")).textOr()});
    return found;
}

std::optional<qint64> clsUsers::matchingRow(const QString& user, const QString& password) const
{
    return PasswordCheck::matching(candidates(user, password), password);
}

clsUsers::UserPtr clsUsers::listedUser(const QString& user, qint64 rowId)
{
    // A user already listed is returned as is, which keeps one shared object per user. One who is
    // not listed, such as a user added elsewhere after the load, is read now and joins the list.
    if (const UserPtr* listed = m_items.tryFind(user))
        return *listed;
    auto loaded = std::make_shared<clsUser>();
    readUser(*loaded, rowId);
    m_items.add(loaded, loaded->User());
    return loaded;
}

bool clsUsers::Access(const QString& xUser, const QString& xPassword)
{
    return logIn(xUser, matchingRow(xUser, xPassword));
}

// First half of a login in two steps: it reads the candidates and leaves the current user
// unchanged. Give endAccess the same code, since the check delivers only a row id and the user is
// looked up by code.
PasswordCheck clsUsers::beginAccess(const QString& xUser, const QString& xPassword) const
{
    return PasswordCheck(candidates(xUser, xPassword), xPassword);
}

bool clsUsers::endAccess(const QString& xUser, PasswordCheck& check)
{
    return logIn(xUser, check.result());
}

bool clsUsers::logIn(const QString& user, const std::optional<qint64>& rowId)
{
    // A failed login clears the current user, even one logged in before. When listedUser throws,
    // the assignment does not take place and the former user stays together with its row.
    m_user = rowId ? listedUser(user, *rowId) : nullptr;
    // Taken from the row whose password matched and not from the object's bookmark, so the rights
    // checked later are those of the row that logged in.
    m_loggedRow = rowId ? Value(*rowId) : Value();
    return rowId.has_value();
}

// Compares only; unlike Access it leaves the current user as it is, whatever the answer.
bool clsUsers::CheckPassword(const QString& xUser, const QString& xPassword) const
{
    return matchingRow(xUser, xPassword).has_value();
}

bool clsUsers::ChangePassword(const QString& xUser, const QString& xOldPassword, const QString& xNewPassword)
{
    // A blank new password is turned down before the table is read. A wrong old password gives the
    // same false, so the caller cannot tell the two apart.
    if (PasswordHash::isBlank(xNewPassword) || !CheckPassword(xUser, xOldPassword))
        return false;
    return db::Command(connection(), QStringLiteral("UPDATE Users SET [Password] = :mNewPassword "
                                                    "WHERE [User] = :mUser"))
               .bind(QStringLiteral("mNewPassword"), FieldType::Memo, storedPassword(xNewPassword))
               .bind(QStringLiteral("mUser"), FieldType::Text, xUser.trimmed(), UserCodeSize)
               .execute() > 0;
}

// Builds new clsUser objects. Pointers taken before, the current user's included, go on working
// but are no longer the listed objects.
void clsUsers::Refresh()
{
    loadUsers();
}

// A null user is recorded under NoUser, whose 10 characters just fill UserCodeSize; a longer text
// there would not fit. An event of 60 characters loses its last 10.
void clsUsers::History(const UserPtr& xUser, const QString& xEvent)
{
    // Events longer than the column are cut rather than failing the caller (a login, a command).
    db::Command(connection(), QStringLiteral("INSERT INTO UserHistory VALUES (:mUser, now(), :mEvent)"))
        .bind(QStringLiteral("mUser"), FieldType::Text, xUser ? xUser->User() : NoUser, UserCodeSize)
        .bind(QStringLiteral("mEvent"), FieldType::Text, xEvent.left(EventSize), EventSize)
        .execute();
}

db::Recordset clsUsers::GetHistory(const UserPtr& xUser) const
{
    // Here a null user is an error, although History accepts one and records it under NoUser.
    if (!xUser)
        throw NvError::runtime(rt::ObjectNotSet);
    db::Recordset rows;
    rows.openStatic(db::Command(connection(), QStringLiteral("SELECT * FROM UserHistory WHERE [User] = :mUser"))
                        .bind(QStringLiteral("mUser"), FieldType::Text, xUser->User(), UserCodeSize));
    return rows;
}

QList<clsUsers::HistoryEntry> clsUsers::HistoryEntries(const UserPtr& xUser) const
{
    QList<HistoryEntry> entries;
    // The recordset is owned by the loop and moves forward once. The time is handed on as the raw
    // Value, the event as text.
    for (db::Recordset rows = GetHistory(xUser); !rows.eof(); rows.moveNext())
        entries.append({rows.field(QStringLiteral("timeevent")), rows.field(QStringLiteral("Event")).textOr()});
    return entries;
}

// Writes the user that a file without users needs: add() requires a current user with the append
// right, and nobody could have it yet. The row gets all three rights, the whole-day hours of a new
// clsUser and its own code as UserLast. Nothing is listed or logged in, so Connect and a login
// still have to follow.
void clsUsers::createFirstUser(db::Connection& connection, const QString& user, const QString& password)
{
    clsUser first;
    first.setUser(user);
    first.setRightAppend(true);
    first.setRightEdit(true);
    first.setRightDelete(true);
    db::Command command(connection, InsertUser);
    bindUser(command, first, user).bind(QStringLiteral("mPassword"), FieldType::Memo, storedPassword(password));
    command.execute();
}

}  // namespace nv
