/*
 * Exercises the per-user restriction collections and their rows in UserRestric: creating, finding,
 * updating, removing and the check itself. The constructor adds Ana and Beto and keeps the
 * collection of each, so tests act through these and then often look at the table with SQL. A
 * collection's loaded items and the table can differ until Refresh, while IsRestrict already sees
 * rows that are not loaded.
 */
#include "security/tests/SecurityFixture.h"

#include "platform/db/Command.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"

namespace nv::test {
namespace {

// The literal exceeds the range of qint32, so the cast wraps it to -2147220978, the form in which
// an error number is compared.
constexpr qint32 NotFound = static_cast<qint32>(0x8004020E);

class RestrictionsTest : public SecurityTest {
protected:
    // Runs anew for every test, so each one starts with two users and no restrictions of theirs.
    RestrictionsTest()
    {
        addUser(QStringLiteral("Ana"), QStringLiteral("a"));
        addUser(QStringLiteral("Beto"), QStringLiteral("b"));
        ana = m_users->Item(QStringLiteral("Ana"))->UserRActions();
        beto = m_users->Item(QStringLiteral("Beto"))->UserRActions();
    }

    std::shared_ptr<clsUserRActions> ana;
    std::shared_ptr<clsUserRActions> beto;
};

TEST_F(RestrictionsTest, IsRestrictAnswersForTheCollectionsUserOnly)
{
    const auto credit = ana->Create(QStringLiteral("Ana"), 2, QStringLiteral("Facturar Credito"), 9002);
    // Lookup by action ignores case and returns the very object Create gave, not a second copy.
    EXPECT_EQ(ana->Item(QStringLiteral("facturar credito")), credit);
    EXPECT_EQ(credit->Tipo(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserRestric WHERE [User] = 'Ana' AND [Type] = 2 "
                                   "AND Code = 9002")),
              1);
    EXPECT_TRUE(ana->IsRestrict(9002));
    EXPECT_FALSE(ana->IsRestrict(9001));
    EXPECT_FALSE(beto->IsRestrict(9002));
}

TEST_F(RestrictionsTest, ARestrictionWrittenElsewhereAppliesAtOnce)
{
    // The row goes in over another connection, so this collection is not told of it.
    db::Command(*otherWorkstation(), QStringLiteral("INSERT INTO UserRestric ([User], Code, Action, [Type]) "
                                                    "VALUES ('Beto', 302, 'Facturacion', 1)"))
        .execute();
    EXPECT_TRUE(beto->IsRestrict(302));
    // The restriction already applies while the loaded count is still 0: the check does not depend
    // on the loaded items.
    EXPECT_EQ(beto->Count(), 0);
    beto->Refresh();
    ASSERT_EQ(beto->Count(), 1);
    // Positions start at 1.
    EXPECT_EQ(beto->Item(1)->Code(), 302);
}

TEST_F(RestrictionsTest, UpdateAndRemoveReachTheRestrictionsOwnRow)
{
    ana->Create(QStringLiteral("Ana"), 1, QStringLiteral("Facturacion"), 302);
    const auto cash = ana->Create(QStringLiteral("Ana"), 1, QStringLiteral("Efectivos"), 303);
    // Changing the object does not store it; Update, keyed by the action, carries the new code to
    // the row, so 304 becomes restricted and 303 is freed.
    cash->setCode(304);
    ana->Update(QStringLiteral("Efectivos"));
    EXPECT_TRUE(ana->IsRestrict(304));
    EXPECT_FALSE(ana->IsRestrict(303));

    // Position 1 is "Facturacion", created first; "Efectivos" remains and is then removed by name
    // in another letter case.
    ana->Remove(1);
    EXPECT_FALSE(ana->IsRestrict(302));
    ASSERT_EQ(ana->Count(), 1);
    ana->Remove(QStringLiteral("EFECTIVOS"));
    EXPECT_EQ(ana->Count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserRestric")), 0);
}

TEST_F(RestrictionsTest, UnknownNamesAreNotFoundForWritesAndNoneForItemAndAreLogged)
{
    const NvError remove = errorOf([&] { ana->Remove(QStringLiteral("Nada")); });
    EXPECT_EQ(remove.number(), NotFound);
    EXPECT_EQ(remove.source(), QStringLiteral("clsUserRActions.remove"));
    // The collection is empty, so position 3 fails like an unknown name.
    EXPECT_EQ(errorOf([&] { ana->Update(3); }).source(), QStringLiteral("clsUserRActions.Update"));
    EXPECT_EQ(ana->Item(QStringLiteral("Nada")), nullptr);
    const QStringList lines = logLines();
    // All three failures are logged in call order, also Item's, which reaches the caller only as a
    // null pointer; its line is the last.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].contains(QStringLiteral("| Program:clsUserRActions.item| Source:")));
}

TEST_F(RestrictionsTest, ARepeatedNameIsRefusedBeforeAnythingIsWritten)
{
    ana->Create(QStringLiteral("Ana"), 1, QStringLiteral("Facturacion"), 302);
    // The name alone decides, without regard to case: another user, and code 1 instead of 302, do
    // not make the entry distinct.
    const NvError error = errorOf([&] { ana->Create(QStringLiteral("Otro"), 1, QStringLiteral("facturacion"), 1); });
    EXPECT_EQ(error.number(), rt::DuplicateKey);
    EXPECT_EQ(error.source(), QStringLiteral("clsUserRActions.add"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserRestric")), 1);
    // The refusal must not leave a transaction open on the shared connection.
    EXPECT_EQ(m_connection->transactionLevel(), 0);
}

TEST_F(RestrictionsTest, NullColumnsKeepTheDefaultsOfANewRestriction)
{
    // Type and Code are left out and so are NULL; loading must give 1 and 0, the values of a newly
    // built object.
    exec(QStringLiteral("INSERT INTO UserRestric ([User], Action) VALUES ('Beto', 'Sin tipo')"));
    beto->Refresh();
    ASSERT_EQ(beto->Count(), 1);
    EXPECT_EQ(beto->Item(1)->Tipo(), 1);
    EXPECT_EQ(beto->Item(1)->Code(), 0);
    const clsUserRAction fresh;
    EXPECT_EQ(fresh.Tipo(), 1);
    EXPECT_EQ(fresh.Code(), 0);
}

TEST_F(RestrictionsTest, AnUnconnectedCollectionFailsAsARunTimeFailure)
{
    // Built directly instead of through a user, so it has no connection to ask.
    clsUserRActions unconnected;
    EXPECT_EQ(errorOf([&] { unconnected.IsRestrict(1); }).number(), rt::ObjectNotSet);
}

TEST_F(RestrictionsTest, ANewUsersRestrictionsAreStoredWithItsRowOrNotAtAll)
{
    const auto restriction = [](qint16 tipo, const QString& action, qint16 code) {
        auto item = std::make_shared<clsUserRAction>();
        item->setTipo(tipo);
        item->setAction(action);
        item->setCode(code);
        return item;
    };
    const auto newUser = [](const QString& code) {
        auto user = std::make_shared<clsUser>();
        user->setUser(code);
        return user;
    };
    // An action longer than its column fails the second row: nothing of the user stays.
    EXPECT_THROW(m_users->add(newUser(QStringLiteral("Carla")),
                              {restriction(1, QStringLiteral("Facturacion"), 302),
                               restriction(2, QString(51, u'x'), 9001)}),
                 NvError);
    // The second restriction's 51-character action fails after the first was accepted, so the user
    // and the first row have to be undone together.
    EXPECT_FALSE(m_users->Find(QStringLiteral("Carla")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserRestric WHERE [User] = 'Carla'")), 0);

    const auto dora = m_users->add(newUser(QStringLiteral("Dora")),
                                   {restriction(1, QStringLiteral("Facturacion"), 302),
                                    restriction(2, QStringLiteral("Cambio Precio"), 9001)});
    ASSERT_NE(dora, nullptr);
    // The returned user's collection already holds both restrictions, without a Refresh.
    EXPECT_EQ(dora->UserRActions()->Count(), 2);
    EXPECT_TRUE(dora->UserRActions()->IsRestrict(9001));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM UserRestric WHERE [User] = 'Dora' AND Code = 302")), 1);
}

}  // namespace
}  // namespace nv::test
