/*
 * Checks the users collection against a real company file: logging in, rights, adding, updating,
 * removing, and what is logged when a call fails. Most of it runs through m_users, which starts
 * with Supervisor logged in; a second collection or handle plays another workstation. Each test
 * compares what the collection answers with the stored rows or the log, since an object in memory
 * can differ from its row. Access() replaces the current user even when it refuses, so the order
 * of logins within a test matters.
 */
#include "security/tests/SecurityFixture.h"

#include "platform/db/Command.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"
#include "security/clsUserRoles.h"

#include <QDate>

namespace nv::test {
namespace {

// The literals have the top bit set and are therefore unsigned; the cast gives the negative number
// that NvError::number() reports.
constexpr qint32 NoRightAppend = static_cast<qint32>(0x80040208);
constexpr qint32 NoRightEdit = static_cast<qint32>(0x80040209);
constexpr qint32 NoRightDelete = static_cast<qint32>(0x8004020A);
constexpr qint32 NotFound = static_cast<qint32>(0x8004020E);

using UsersTest = SecurityTest;

// Blanks alone match an empty password, but a blank after a real one counts: "Clave1 " is refused
// where "cLAVE1" is granted. An overlong password and an unknown user are plain refusals, not
// errors.
TEST_F(UsersTest, LoginComparesPasswordsWithoutLetterCaseAndTakesBlankAsBlank)
{
    addUser(QStringLiteral("Blanco"), QString());
    addUser(QStringLiteral("Ana"), QStringLiteral("Clave1"));
    const struct {
        const char16_t* user;
        const char16_t* password;
        bool granted;
    } cases[] = {
        {u"Blanco", u"", true},
        {u"Blanco", u"    ", true},
        {u"Blanco", u"x", false},
        {u"Ana", u"Clave1", true},
        {u"ANA", u"cLAVE1", true},
        {u"Ana", u"", false},
        {u"Ana", u"Clave2", false},
        {u"Ana", u"Clave1 ", false},
        {u"Nadie", u"Clave1", false},
        {u"Ana", u"Clave1Clave1Clave1", false},
        {u"Supervisor1", u"Maestro", false},
    };
    for (const auto& c : cases) {
        const QString user = QString::fromUtf16(c.user);
        EXPECT_EQ(m_users->Access(user, QString::fromUtf16(c.password)), c.granted) << user.toStdString();
        // The user found carries the code as stored, so "ANA" logs in "Ana" and both sides are
        // lowered before comparing. A refusal must also clear the user left by the case before.
        if (c.granted)
            EXPECT_EQ(m_users->User()->User().toLower(), user.toLower());
        else
            EXPECT_EQ(m_users->User(), nullptr);
    }
}

TEST_F(UsersTest, AccessMakesTheListedObjectTheCurrentUser)
{
    const auto ana = addUser(QStringLiteral("Ana"), QStringLiteral("a"));
    ASSERT_TRUE(m_users->Access(QStringLiteral("ana"), QStringLiteral("A")));
    // Compares the pointers, not the codes: the current user is the very object that add()
    // returned and the list holds.
    EXPECT_EQ(m_users->User(), ana);
}

TEST_F(UsersTest, UserAddedAtAnotherWorkstationCanLogInWithoutRefresh)
{
    // A second collection on its own handle, so m_users learns nothing of the new row until it
    // looks for it.
    auto other = std::make_unique<clsUsers>(logFolder());
    ASSERT_TRUE(other->Connect(otherWorkstation(), QStringLiteral("NV1")));
    ASSERT_TRUE(other->Access(QStringLiteral("Supervisor"), SupervisorPassword));
    auto user = std::make_shared<clsUser>();
    user->setUser(QStringLiteral("Beto"));
    user->setPassword(QStringLiteral("b"));
    other->add(user);

    // Taken after the row was stored elsewhere. Count() answers for the list in memory, so the new
    // user is counted only once Access() has found the row and added it.
    const int before = m_users->Count();
    ASSERT_TRUE(m_users->Access(QStringLiteral("Beto"), QStringLiteral("b")));
    EXPECT_EQ(m_users->User()->User(), QStringLiteral("Beto"));
    EXPECT_EQ(m_users->Count(), before + 1);
}

// Connecting needs no login, but a collection nobody has logged in to holds no rights. This
// differs from the state after a refused login, where a write fails with another error and is
// logged.
TEST_F(UsersTest, FreshCollectionRefusesEveryWriteWithTheNoRightErrors)
{
    clsUsers users(logFolder());
    ASSERT_TRUE(users.Connect(m_connection, QStringLiteral("NV1")));
    auto user = std::make_shared<clsUser>();
    user->setUser(QStringLiteral("Nuevo"));

    EXPECT_EQ(errorOf([&] { users.add(user); }).number(), NoRightAppend);
    EXPECT_EQ(users.Status(), StatusObjectEnum::SONotRight);
    const NvError update = errorOf([&] { users.Update(QStringLiteral("Supervisor")); });
    EXPECT_EQ(update.number(), NoRightEdit);
    EXPECT_EQ(update.source(), QStringLiteral("clsUsers.Update"));
    EXPECT_EQ(errorOf([&] { users.Remove(QStringLiteral("Supervisor")); }).number(), NoRightDelete);
    EXPECT_EQ(users.Status(), StatusObjectEnum::SONotRight);

    // The one row is Supervisor's: nothing was added and nothing was removed.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Users")), 1);
    EXPECT_TRUE(logLines().isEmpty()) << "refusals are not logged";
}

TEST_F(UsersTest, RightsComeFromTheLoggedInUsersRowAndNoneCanBeGrantedByWhoLacksIt)
{
    addUser(QStringLiteral("Ana"), QStringLiteral("clave"), false);
    auto clerk = std::make_shared<clsUser>();
    clerk->setUser(QStringLiteral("Beto"));
    clerk->setRightEdit(true);
    m_users->add(clerk);
    // Joins the three flags in the order append, edit, delete, so "010" means a user who may only
    // edit.
    const QString rightsOf = QStringLiteral("SELECT RightAppend || RightEdit || RightDelete FROM Users WHERE [User] = :u");
    const auto stored = [&](const QString& user) { return query(rightsOf, {{QStringLiteral("u"), Value(user)}}).field(0).toString(); };

    // Ana raises her own rights on the object she edits: nothing she may write follows.
    ASSERT_TRUE(m_users->Access(QStringLiteral("Ana"), QStringLiteral("clave")));
    // This is the listed object and also the current user, so the flags raised here would open
    // every write if rights were read from memory. They are taken from the stored row, which still
    // says 000.
    const auto self = m_users->Item(QStringLiteral("Ana"));
    self->setRightAppend(true);
    self->setRightEdit(true);
    self->setRightDelete(true);
    EXPECT_EQ(errorOf([&] { m_users->Update(QStringLiteral("Ana")); }).number(), NoRightEdit);
    EXPECT_EQ(errorOf([&] { m_users->Remove(QStringLiteral("Supervisor")); }).number(), NoRightDelete);
    EXPECT_EQ(m_users->Status(), StatusObjectEnum::SONotRight);
    EXPECT_FALSE(m_users->StoredRights().edit);
    EXPECT_EQ(stored(QStringLiteral("Ana")), u"000");

    // Beto may edit, but neither give a right he lacks nor take one he has not.
    ASSERT_TRUE(m_users->Access(QStringLiteral("Beto"), QString()));
    // Beto holds the edit right, so this refusal is for granting the delete right he lacks,
    // although the error number is the same as for having no edit right.
    m_users->Item(QStringLiteral("Beto"))->setRightDelete(true);
    EXPECT_EQ(errorOf([&] { m_users->Update(QStringLiteral("Beto")); }).number(), NoRightEdit);
    auto helper = std::make_shared<clsUser>();
    helper->setUser(QStringLiteral("Ciro"));
    EXPECT_EQ(errorOf([&] { m_users->add(helper); }).number(), NoRightAppend);
    // Supervisor's row already holds 111. Saving it unchanged in its rights grants nothing new, so
    // Beto may rename the user while lacking two of those rights himself.
    const auto supervisor = m_users->Item(QStringLiteral("Supervisor"));
    supervisor->setUserName(QStringLiteral("Jefe"));
    EXPECT_TRUE(m_users->Update(QStringLiteral("Supervisor"))) << "rights the row already holds stay";
    EXPECT_EQ(stored(QStringLiteral("Beto")), u"010");
    EXPECT_EQ(stored(QStringLiteral("Supervisor")), u"111");
    EXPECT_TRUE(logLines().isEmpty()) << "refusals are not logged";
}

TEST_F(UsersTest, AfterARefusedLoginAWriteFailsAsARunTimeFailureAndIsLogged)
{
    // The refused login leaves no current user at all, so the add fails on a missing object
    // instead of a missing right. That is why the status is SOProcessCancel and a line is logged.
    EXPECT_FALSE(m_users->Access(QStringLiteral("Supervisor"), QStringLiteral("mala")));
    auto user = std::make_shared<clsUser>();
    user->setUser(QStringLiteral("Nuevo"));
    const NvError error = errorOf([&] { m_users->add(user); });
    EXPECT_EQ(error.number(), rt::ObjectNotSet);
    EXPECT_EQ(error.source(), QStringLiteral("clsUsers.add"));
    EXPECT_EQ(m_users->Status(), StatusObjectEnum::SOProcessCancel);
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_TRUE(logLines().first().contains(QStringLiteral("| Program:clsUsers.add| Source:")));
}

TEST_F(UsersTest, ConnectRunsOnce)
{
    const auto first = m_users->Connection();
    // The second call answers true but changes nothing: both the new handle and the new
    // application name are ignored.
    EXPECT_TRUE(m_users->Connect(otherWorkstation(), QStringLiteral("OTRA")));
    EXPECT_EQ(m_users->Connection(), first);
    EXPECT_EQ(clsUsers::regAppName(), QStringLiteral("NV1"));
}

TEST_F(UsersTest, FailedConnectIsLoggedAndTriedAgain)
{
    db::OpenOptions options;
    options.key = Key;
    options.create = true;
    options.presenceLock = false;
    // This file gets none of the security tables, since the fixture creates them only in its own
    // company file. Connecting to it therefore fails.
    auto empty = db::Connection::open(m_dir.filePath(QStringLiteral("Vacia.nv1")), options);
    clsUsers users(logFolder());
    EXPECT_FALSE(users.Connect(empty, QStringLiteral("NV1")));
    // The failed connection must not be kept; otherwise the rule that connecting happens once
    // would make the next call answer true without loading anything.
    EXPECT_EQ(users.Connection(), nullptr);
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_TRUE(logLines().first().contains(QStringLiteral("| Program:clsUsers.connect| Source:")));
    EXPECT_TRUE(users.Connect(m_connection, QStringLiteral("NV1")));
    EXPECT_EQ(users.Count(), 1);
}

TEST_F(UsersTest, AddStampsTheWriterAndTodayButLeavesTheObjectUntilItem)
{
    auto user = std::make_shared<clsUser>();
    user->setUser(QStringLiteral("Carla"));
    // A value set by the caller does not reach the row: the writer stored is the logged-in user.
    user->setUserLast(QStringLiteral("Otro"));
    ASSERT_EQ(m_users->add(user), user);
    EXPECT_EQ(m_users->Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(user->UserLast(), QStringLiteral("Otro"));
    // The object still has its starting date, 30 December 1899, because add() writes the stamps to
    // the row only.
    EXPECT_EQ(user->DateEdit(), QDate(1899, 12, 30));

    db::Recordset row = query(QStringLiteral("SELECT UserLast, DateEdit FROM Users WHERE [User] = 'Carla'"));
    EXPECT_EQ(row.field(QStringLiteral("UserLast")).toString(), QStringLiteral("Supervisor"));
    EXPECT_EQ(row.field(QStringLiteral("DateEdit")).toDate(), QDate::currentDate());

    // Item() reads the row again into the same object, and this is what brings the writer and the
    // date over to it.
    EXPECT_EQ(m_users->Item(QStringLiteral("carla")), user);
    EXPECT_EQ(user->UserLast(), QStringLiteral("Supervisor"));
    EXPECT_EQ(user->DateEdit(), QDate::currentDate());
}

TEST_F(UsersTest, AFailedAddWritesNothingAndIsLogged)
{
    auto user = std::make_shared<clsUser>();
    // At 22 characters the code is too long for its column, so the failure comes from the database
    // during the write.
    user->setUser(QStringLiteral("Nombre demasiado largo"));
    const NvError error = errorOf([&] { m_users->add(user); });
    EXPECT_EQ(error.number(), dberr::DataOverflow);
    EXPECT_EQ(error.source(), QStringLiteral("clsUsers.add"));
    EXPECT_EQ(m_users->Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(m_users->Count(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Users")), 1);
    // No transaction may stay open after the failure, or later writes on this connection would end
    // up inside it.
    EXPECT_EQ(m_connection->transactionLevel(), 0);
    EXPECT_EQ(logLines().size(), 1);

    // Codes are unique without regard to letter case, so this one collides with the first user.
    user->setUser(QStringLiteral("SUPERVISOR"));
    EXPECT_EQ(errorOf([&] { m_users->add(user); }).number(), rt::DuplicateKey);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Users")), 1);
}

TEST_F(UsersTest, UnknownUsersAreNoneForItemAndNotFoundForUpdateAndRemove)
{
    // Item() answers null for an unknown code or position instead of raising an error, yet each
    // miss adds a line to the log.
    EXPECT_EQ(m_users->Item(QStringLiteral("Nadie")), nullptr);
    EXPECT_EQ(m_users->Item(7), nullptr);
    EXPECT_EQ(logLines().size(), 2);

    // Wrapping the calls in std::function lets the forms by code and by position share one check.
    // Position 0 is not found because positions start at 1. Three more failures bring the log from
    // 2 lines to 5.
    for (const auto& call : {std::function<void()>([&] { m_users->Update(QStringLiteral("Nadie")); }),
                             std::function<void()>([&] { m_users->Remove(QStringLiteral("Nadie")); }),
                             std::function<void()>([&] { m_users->Remove(0); })}) {
        const NvError error = errorOf(call);
        EXPECT_EQ(error.number(), NotFound);
        EXPECT_EQ(error.description(), QStringLiteral("El registro no existe en la base de datos"));
        EXPECT_EQ(m_users->Status(), StatusObjectEnum::SOProcessCancel);
    }
    EXPECT_EQ(logLines().size(), 5);
}

TEST_F(UsersTest, NullColumnsLoadWithTheDefaultsOfANewUser)
{
    // Written past the collection, so every column but the code is null; add() would have filled
    // them. Refresh() then brings the row into the list.
    exec(QStringLiteral("INSERT INTO Users ([User]) VALUES ('Vacio')"));
    m_users->Refresh();
    const auto user = m_users->Item(QStringLiteral("Vacio"));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->UserName(), QString());
    EXPECT_EQ(user->IniTime().date(), QDate(1899, 12, 30));
    // Working hours of the whole day, not the moment the user was made.
    EXPECT_EQ(user->IniTime().time(), QTime(0, 0));
    // The end of the day is 23:59:59, so with a start of 0:00 a user without stored hours is not
    // shut out at any time.
    EXPECT_EQ(user->EndTime().time(), QTime(23, 59, 59));
    EXPECT_EQ(user->DateEdit(), QDate(1899, 12, 30));
    EXPECT_FALSE(user->RightAppend());
    // No stored password is not a blank password: a user added with an empty one can log in with
    // it, this one cannot.
    EXPECT_FALSE(m_users->Access(QStringLiteral("Vacio"), QString())) << "a row without a stored password";
}

TEST_F(UsersTest, PasswordsAreStoredOnlyAsSaltedDigests)
{
    const QString secret = QStringLiteral("Zq9Secreto");
    const auto a = addUser(QStringLiteral("Ana"), secret);
    addUser(QStringLiteral("Beto"), secret);
    EXPECT_EQ(a->Password(), QString()) << "a stored password is never handed back";
    EXPECT_FALSE(a->hasNewPassword());
    EXPECT_EQ(m_users->Item(QStringLiteral("Ana"))->Password(), QString());

    const QString dump = dumpAllRows();
    // The search ignores letter case because passwords are compared that way, so a copy stored in
    // capitals would give the secret away just as well.
    EXPECT_FALSE(dump.contains(secret, Qt::CaseInsensitive));
    EXPECT_FALSE(dump.contains(SupervisorPassword, Qt::CaseInsensitive));
    // Both users have the same password, so equal digests would show it. Which of the two rows
    // comes first does not matter.
    db::Recordset rows = query(QStringLiteral("SELECT [Password] FROM Users WHERE [User] IN ('Ana', 'Beto')"));
    const QString first = rows.field(0).toString();
    rows.moveNext();
    EXPECT_NE(first, rows.field(0).toString()) << "each digest has its own salt";
}

TEST_F(UsersTest, UpdateKeepsTheStoredPasswordUnlessANewOneIsSet)
{
    const auto ana = addUser(QStringLiteral("Ana"), QStringLiteral("vieja"));
    // After add() the object holds no password, so this update has none to write and must leave
    // the stored digest alone.
    ana->setUserName(QStringLiteral("Ana María"));
    ana->setRightEdit(true);
    EXPECT_TRUE(m_users->Update(QStringLiteral("Ana")));
    EXPECT_TRUE(m_users->CheckPassword(QStringLiteral("Ana"), QStringLiteral("vieja")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Users WHERE UserName = 'Ana María' AND RightEdit = 1")), 1);

    ana->setPassword(QStringLiteral("nueva"));
    // Positions start at 1: Supervisor is first and Ana, added after, is second.
    EXPECT_TRUE(m_users->Update(2)) << "by position";
    EXPECT_TRUE(m_users->CheckPassword(QStringLiteral("Ana"), QStringLiteral("nueva")));
    EXPECT_FALSE(m_users->CheckPassword(QStringLiteral("Ana"), QStringLiteral("vieja")));
}

TEST_F(UsersTest, ChangePasswordReplacesTheOldPasswordAndKeepsTheLoggedInUser)
{
    addUser(QStringLiteral("Ana"), QStringLiteral("vieja"));
    const auto supervisor = m_users->User();

    // A new password of blanks alone is refused with false, as is a wrong old one. Only one that
    // is too long raises an error, checked at the end.
    EXPECT_FALSE(m_users->ChangePassword(QStringLiteral("Ana"), QStringLiteral("vieja"), QStringLiteral("   ")));
    EXPECT_FALSE(m_users->ChangePassword(QStringLiteral("Ana"), QStringLiteral("mala"), QStringLiteral("nueva")));
    EXPECT_EQ(m_users->User(), supervisor) << "a mistyped old password does not log anybody out";

    EXPECT_TRUE(m_users->ChangePassword(QStringLiteral("Ana"), QStringLiteral("VIEJA"), QStringLiteral("Nueva")));
    EXPECT_EQ(m_users->User(), supervisor);
    // Access() is used only now, because even a refused attempt replaces the current user that the
    // lines above check.
    EXPECT_FALSE(m_users->Access(QStringLiteral("Ana"), QStringLiteral("vieja")));
    EXPECT_TRUE(m_users->Access(QStringLiteral("Ana"), QStringLiteral("nueva")));
    EXPECT_FALSE(dumpAllRows().contains(QStringLiteral("Nueva"), Qt::CaseInsensitive));

    EXPECT_EQ(errorOf([&] {
                  m_users->ChangePassword(QStringLiteral("Ana"), QStringLiteral("nueva"),
                                          QStringLiteral("mas de quince letras"));
              }).number(),
              dberr::DataOverflow);
}

TEST_F(UsersTest, RemovingAUserRemovesItsRestrictionsAndRolesButKeepsItsHistory)
{
    const auto ana = addUser(QStringLiteral("Ana"), QStringLiteral("a"));
    m_users->Item(QStringLiteral("Ana"))
        ->UserRActions()
        ->Create(QStringLiteral("Ana"), 1, QStringLiteral("Facturacion"), 302);
    m_users->UserRoles().add(QStringLiteral("Ana"), QStringLiteral("Cuentas"), QString(), QString(), 1, 1);
    // A role for another code, which has no user row. It has to survive, proving that the removal
    // picks roles by user and does not empty the table.
    m_users->UserRoles().add(QStringLiteral("Otro"), QStringLiteral("Cuentas"), QString(), QString(), 1, 1);
    m_users->History(ana, QStringLiteral("Acesso Al Sistema"));

    // The code is matched without letter case and the answer is the number of users removed.
    EXPECT_EQ(m_users->Remove(QStringLiteral("ana")), 1);
    EXPECT_EQ(m_users->Count(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserRestric")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserRoles")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserHistory WHERE [User] = 'Ana'")), 1);

    // A new user with the old code must start clean. The restriction on 302 and the role on
    // Cuentas are asked for again because leftover rows would attach themselves to the code.
    const auto again = addUser(QStringLiteral("Ana"), QStringLiteral("a"));
    ASSERT_TRUE(m_users->Access(QStringLiteral("Ana"), QStringLiteral("a")));
    EXPECT_FALSE(m_users->User()->UserRActions()->IsRestrict(302));
    EXPECT_TRUE(m_users->UserRoles().RolRequestAdd(QStringLiteral("Cuentas"), QString()));
}

TEST_F(UsersTest, RefreshLoadsNewObjectsAndKeepsTheCurrentUser)
{
    const auto supervisor = m_users->User();
    const auto before = m_users->Item(QStringLiteral("Supervisor"));
    m_users->Refresh();
    // After a refresh the list holds new objects while User() still gives the old one, so the same
    // code has two objects and a change to one does not show in the other.
    EXPECT_NE(m_users->Item(QStringLiteral("Supervisor")), before);
    EXPECT_EQ(m_users->User(), supervisor);
    EXPECT_EQ(m_users->Count(), 1);
}

TEST_F(UsersTest, ItemSeesAnotherWorkstationsChangeOfTheRow)
{
    db::Command(*otherWorkstation(), QStringLiteral("UPDATE Users SET UserName = 'Jefe' WHERE [User] = 'Supervisor'"))
        .execute();
    const auto supervisor = m_users->User();
    // Item() reads the row again and updates the object already listed, so the pointer taken
    // before sees the new name too.
    EXPECT_EQ(m_users->Item(1), supervisor);
    EXPECT_EQ(supervisor->UserName(), QStringLiteral("Jefe"));
    EXPECT_TRUE(m_users->Find(QStringLiteral("supervisor")));
    // Find() looks at the code alone, in any letter case; the name just stored does not match.
    EXPECT_FALSE(m_users->Find(QStringLiteral("Jefe")));
}

}  // namespace
}  // namespace nv::test
