/*
 * Checks what the users collection writes to UserHistory and what GetHistory reads back: the user
 * a row is booked to, its time, its order and the cut of a long event. Rows are compared as
 * User:Event strings built by one helper.
 */
#include "security/tests/SecurityFixture.h"

#include "security/clsUser.h"

namespace nv::test {
namespace {

using HistoryTest = SecurityTest;

// Walks from the current row to the end and uses the recordset up, so callers hand over a
// temporary or move theirs in.
QStringList events(db::Recordset rows)
{
    QStringList result;
    for (; !rows.eof(); rows.moveNext())
        result << rows.field(QStringLiteral("User")).toString() + u':' + rows.field(QStringLiteral("Event")).toString();
    return result;
}

TEST_F(HistoryTest, RowsCarryTheUserOrNoUsuarioAndTheirOwnTime)
{
    const auto ana = addUser(QStringLiteral("Ana"), QStringLiteral("a"));
    m_users->History(ana, QStringLiteral("Acesso Al Sistema"));
    m_users->History(nullptr, QStringLiteral("Intento de Acesso fallido Usuario:Zeta"));
    m_users->History(m_users->User(), QStringLiteral("Acesso: Maestro.Catalogo"));
    m_users->History(ana, QStringLiteral("Salida del Sistema"));

    // Sorting by rowid gives the order of the four calls; the null user's row carries the text "No
    // Usuario".
    EXPECT_EQ(
        events(query(QStringLiteral("SELECT * FROM UserHistory ORDER BY rowid"))),
        (QStringList{QStringLiteral("Ana:Acesso Al Sistema"),
                     QStringLiteral("No Usuario:Intento de Acesso fallido Usuario:Zeta"),
                     QStringLiteral("Supervisor:Acesso: Maestro.Catalogo"), QStringLiteral("Ana:Salida del Sistema")}));
    db::Recordset rows = query(QStringLiteral("SELECT timeevent FROM UserHistory"));
    // A minute of tolerance covers the gap between writing the row and reading the clock here.
    for (; !rows.eof(); rows.moveNext())
        EXPECT_LE(qAbs(rows.field(0).toDateTime().secsTo(QDateTime::currentDateTime())), 60);
}

TEST_F(HistoryTest, GetHistoryHandsBackTheUsersRowsOnlyReadOnly)
{
    const auto ana = addUser(QStringLiteral("Ana"), QStringLiteral("a"));
    const auto beto = addUser(QStringLiteral("Beto"), QStringLiteral("b"));
    m_users->History(ana, QStringLiteral("uno"));
    m_users->History(beto, QStringLiteral("otro"));
    m_users->History(ana, QStringLiteral("dos"));

    db::Recordset rows = m_users->GetHistory(ana);
    EXPECT_EQ(rows.kind(), db::Recordset::Kind::Static);
    EXPECT_EQ(events(std::move(rows)), (QStringList{QStringLiteral("Ana:uno"), QStringLiteral("Ana:dos")}));
    // Supervisor has no events here, so the result is empty rather than an error. A null user
    // raises ObjectNotSet, although History accepts one.
    EXPECT_TRUE(m_users->GetHistory(m_users->User()).eof());
    EXPECT_EQ(errorOf([&] { m_users->GetHistory(nullptr); }).number(), rt::ObjectNotSet);
}

TEST_F(HistoryTest, AnEventLongerThanItsColumnIsCutNotRefused)
{
    const QString code = QStringLiteral("UnCodigoMuyLargoQueNadieTiene");
    const QString event = QStringLiteral("Intento de Acesso fallido Usuario:") + code;
    // The prefix has 34 characters and the code 29, 63 together; the cut at 50 keeps the code's
    // first 16, "UnCodigoMuyLargo".
    ASSERT_GT(event.size(), 50);
    EXPECT_FALSE(m_users->Access(code, QStringLiteral("x")));
    m_users->History(nullptr, event);
    EXPECT_EQ(query(QStringLiteral("SELECT Event FROM UserHistory")).field(0).toString(), event.left(50));
}

}  // namespace
}  // namespace nv::test
