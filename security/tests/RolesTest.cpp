/*
 * Checks how rows of UserRoles decide whether a request is refused and how the editor's writes
 * change that table. The RolRequest methods return true for a refusal, so an expected false means
 * the action is allowed. They judge the collection's current user, which is why the constructor
 * logs Ana in. The table-driven test replaces the rows before each case and sends one request; the
 * later tests cover the exemptions, a missing user and the writes.
 */
#include "security/tests/SecurityFixture.h"

#include "security/clsUser.h"
#include "security/clsUserRoles.h"

namespace nv::test {
namespace {

// One role row without its user. The filter comes last here but before status and attrib in
// roles().add, so addRows has to reorder the values.
struct Row {
    const char16_t* collection;
    // A star fits whatever keyword is asked, and a code fits only itself. A request with an empty
    // keyword is met by a star or an empty keyword, not by a row for "01".
    const char16_t* keyword;
    // Status 0 refuses even beside granting rows; 1 and 2 both grant. The case of 17 rows with
    // status 2 guards against combining them by multiplication: 2 to the 17th is 131072, beyond a
    // 16-bit number.
    qint16 status;
    // The action the row speaks for: 1 add, 2 update, 3 remove, 4 void. A row for one action says
    // nothing about another, so rows with 1 and 2 leave a query refused.
    qint16 attrib;
    // Looked at only when the request brings keys. "Bodega=*" covers "Bodega=01", while
    // "Bodega=02" does not. An empty filter covers a plain key such as "Serie" but no key with an
    // equals sign.
    const char16_t* filter;
};

// These values start at 0 and are not the attrib numbers of the rows, where add is 1; ask() maps
// them to calls by name.
enum class Ask { Add, Update, Remove, Void, Query };

struct RequestCase {
    const char* name;
    std::vector<Row> rows;
    Ask ask;
    const char16_t* collection;
    const char16_t* keyword;
    QStringList keys;
    // The expected return value of the request: true when it must be refused.
    bool refused;
};

class RolesTest : public SecurityTest {
protected:
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    RolesTest()
    {
        addUser(QStringLiteral("Ana"), QStringLiteral("a"));
        addUser(QStringLiteral("Beto"), QStringLiteral("b"));
        EXPECT_TRUE(m_users->Access(QStringLiteral("Ana"), QStringLiteral("a")));
    }

    clsUserRoles& roles() { return m_users->UserRoles(); }

    void addRows(const QString& user, const std::vector<Row>& rows)
    {
        for (const Row& row : rows)
            roles().add(user, QString::fromUtf16(row.collection), QString::fromUtf16(row.keyword),
                        QString::fromUtf16(row.filter), row.status, row.attrib);
    }

    bool ask(Ask action, const QString& collection, const QString& keyword, const QStringList& keys = {})
    {
        switch (action) {
        case Ask::Add: return roles().RolRequestAdd(collection, keyword, keys);
        case Ask::Update: return roles().RolRequestUpdate(collection, keyword, keys);
        case Ask::Remove: return roles().RolRequestRemove(collection, keyword, keys);
        case Ask::Void: return roles().RolRequestAnular(collection, keyword, keys);
        case Ask::Query: return roles().RolRequestQuery(collection, keyword, keys);
        }
        // Reached only by a value outside the enumeration, since each enumerator returns above.
        return false;
    }

    // Gives each row as User:Collection:Keyword:Filter:Status:Attrib, so "Beto:Zonas:::1:2" has
    // neither keyword nor filter. An empty user lists the rows of all users.
    QStringList rowsOf(const QString& user)
    {
        QStringList result;
        for (db::Recordset rows = roles().GetRecordset(user); !rows.eof(); rows.moveNext())
            result << QStringLiteral("%1:%2:%3:%4:%5:%6")
                          .arg(rows.field(QStringLiteral("User")).toString(),
                               rows.field(QStringLiteral("Collection")).toString(),
                               rows.field(QStringLiteral("Keyword")).toString(),
                               rows.field(QStringLiteral("Filter")).toString())
                          .arg(rows.field(QStringLiteral("Status")).toInt32())
                          .arg(rows.field(QStringLiteral("Attrib")).toInt32());
        return result;
    }
};

// Each key needs a grant of its own, though different rows may give it: "Bodega=01" and
// "Efectivo=*" together cover both, but "Bodega=*" alone leaves the second key uncovered and the
// request refused.
const QStringList BodegaEfectivo{QStringLiteral("Bodega=01"), QStringLiteral("Efectivo=02")};

TEST_F(RolesTest, RequestsAnswerFromTheUsersRows)
{
    const RequestCase cases[] = {
        {"no row refuses", {}, Ask::Add, u"Cuentas", u"", {}, true},
        {"no row refuses a void", {}, Ask::Void, u"Transacciones", u"01", {}, true},
        {"a granting row", {{u"Cuentas", u"", 1, 1, u""}}, Ask::Add, u"Cuentas", u"", {}, false},
        {"collection without regard to case", {{u"CUENTAS", u"", 1, 2, u""}}, Ask::Update, u"cuentas", u"", {}, false},
        {"update row does not grant add", {{u"Cuentas", u"", 1, 2, u""}}, Ask::Add, u"Cuentas", u"", {}, true},
        {"another collection", {{u"Cuentas", u"", 1, 1, u""}}, Ask::Add, u"Zonas", u"", {}, true},
        {"remove", {{u"Zonas", u"", 1, 3, u""}}, Ask::Remove, u"Zonas", u"", {}, false},
        {"void", {{u"Transacciones", u"*", 1, 4, u""}}, Ask::Void, u"Transacciones", u"03", {}, false},
        {"empty keyword by star", {{u"Zonas", u"*", 1, 1, u""}}, Ask::Add, u"Zonas", u"", {}, false},
        {"empty keyword by empty", {{u"Zonas", u"", 1, 1, u""}}, Ask::Add, u"Zonas", u"", {}, false},
        {"empty keyword not by a code", {{u"Zonas", u"01", 1, 1, u""}}, Ask::Add, u"Zonas", u"", {}, true},
        {"keyword by its code", {{u"Transacciones", u"01", 1, 1, u""}}, Ask::Add, u"Transacciones", u"01", {}, false},
        {"keyword not by another", {{u"Transacciones", u"02", 1, 1, u""}}, Ask::Add, u"Transacciones", u"01", {}, true},
        {"a refusing row among granting ones",
         {{u"Cuentas", u"", 1, 1, u""}, {u"Cuentas", u"*", 0, 1, u""}},
         Ask::Add, u"Cuentas", u"", {}, true},
        {"many granting rows never overflow",
         std::vector<Row>(17, Row{u"Cuentas", u"*", 2, 1, u""}),
         Ask::Add, u"Cuentas", u"", {}, false},
        {"each key granted",
         {{u"Transacciones", u"01", 1, 1, u"Bodega=01"}, {u"Transacciones", u"*", 1, 1, u"Efectivo=*"}},
         Ask::Add, u"Transacciones", u"01", BodegaEfectivo, false},
        {"second key without grant",
         {{u"Transacciones", u"01", 1, 1, u"Bodega=*"}},
         Ask::Add, u"Transacciones", u"01", BodegaEfectivo, true},
        {"another value of the key", {{u"Transacciones", u"*", 1, 1, u"Bodega=02"}},
         Ask::Add, u"Transacciones", u"01", {QStringLiteral("Bodega=01")}, true},
        {"a key refused by a status 0 row",
         {{u"Transacciones", u"*", 1, 1, u"Bodega=*"}, {u"Transacciones", u"*", 0, 1, u"Bodega=01"}},
         Ask::Add, u"Transacciones", u"01", {QStringLiteral("Bodega=01")}, true},
        {"empty filter grants no key with =", {{u"Transacciones", u"*", 1, 1, u""}},
         Ask::Add, u"Transacciones", u"01", {QStringLiteral("Bodega=01")}, true},
        {"plain key by an equal filter", {{u"Transacciones", u"*", 1, 1, u"Serie"}},
         Ask::Add, u"Transacciones", u"01", {QStringLiteral("Serie")}, false},
        {"plain key by an empty filter", {{u"Transacciones", u"*", 1, 1, u""}},
         Ask::Add, u"Transacciones", u"01", {QStringLiteral("Serie")}, false},
        {"no keys means no filter check", {{u"Transacciones", u"*", 1, 1, u"Bodega=09"}},
         Ask::Add, u"Transacciones", u"01", {}, false},
        {"query is never written by the editor",
         {{u"Cuentas", u"*", 1, 1, u""}, {u"Cuentas", u"*", 1, 2, u""}},
         Ask::Query, u"Cuentas", u"", {}, true},
        {"a long key matches only its pattern", {{u"Transacciones", u"*", 1, 1, u"Efectivo=*"}},
         Ask::Add, u"Transacciones", u"01", {QStringLiteral("Efectivo=0123456789AB")}, false},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows left from the case before would count in this one.
        exec(QStringLiteral("DELETE FROM UserRoles"));
        addRows(QStringLiteral("Ana"), c.rows);
        // Another user's rows never count.
        addRows(QStringLiteral("Beto"), {{c.collection, u"*", 1, 1, u""}, {c.collection, u"*", 1, 4, u""}});
        // Beto's star rows for add and void would allow the first two cases if the user were
        // ignored; both must be refused.
        EXPECT_EQ(ask(c.ask, QString::fromUtf16(c.collection), QString::fromUtf16(c.keyword), c.keys), c.refused);
    }
}

TEST_F(RolesTest, SupervisorAndTheSwitchSkipTheCheck)
{
    ASSERT_TRUE(m_users->Access(QStringLiteral("Supervisor"), SupervisorPassword));
    // No role rows exist at this point, so only the exemption of Supervisor can allow these
    // requests.
    EXPECT_FALSE(roles().RolRequestAdd(QStringLiteral("Cuentas"), QString()));
    EXPECT_FALSE(roles().RolRequestQuery(QStringLiteral("Cuentas"), QString()));

    // The exemption goes by the exact spelling: "SUPERVISOR" is an ordinary user without rows and
    // is refused. setUser puts it in place without a login.
    auto lookalike = std::make_shared<clsUser>();
    lookalike->setUser(QStringLiteral("SUPERVISOR"));
    m_users->setUser(lookalike);
    EXPECT_TRUE(roles().RolRequestAdd(QStringLiteral("Cuentas"), QString()));

    // With the switch on, the same user passes all five kinds of request, still without a row.
    roles().setRequestDisabled(true);
    for (Ask action : {Ask::Add, Ask::Update, Ask::Remove, Ask::Void, Ask::Query})
        EXPECT_FALSE(ask(action, QStringLiteral("Cuentas"), QString()));
    roles().add(QStringLiteral("Ana"), QStringLiteral("Cuentas"), QString(), QString(), 1, 1);
    EXPECT_EQ(rowsOf(QStringLiteral("Ana")).size(), 1) << "writes work while requests are disabled";
}

TEST_F(RolesTest, ARequestNeedsALoggedInUser)
{
    // With nobody logged in there is no one to judge, and the request raises an error instead of
    // answering true or false.
    m_users->setUser(nullptr);
    EXPECT_EQ(errorOf([&] { roles().RolRequestAdd(QStringLiteral("Cuentas"), QString()); }).number(),
              rt::ObjectNotSet);
}

TEST_F(RolesTest, EditorWritesReachOnlyTheirRow)
{
    roles().add(QStringLiteral("Ana"), QStringLiteral("Cuentas"), QStringLiteral("*"), QString(), 1, 1);
    roles().add(QStringLiteral("Beto"), QStringLiteral("Zonas"), QString(), QString(), 1, 2);
    // count() returns the number its query yields, which serves here to read the row's ID.
    const qint32 anaId = static_cast<qint32>(
        count(QStringLiteral("SELECT [ID] FROM UserRoles WHERE [User] = 'Ana'")));
    const qint32 betoId = static_cast<qint32>(
        count(QStringLiteral("SELECT [ID] FROM UserRoles WHERE [User] = 'Beto'")));

    // The ID is Beto's but the user is Ana: both have to fit, so Beto's row stays as it was.
    EXPECT_EQ(roles().Update(betoId, QStringLiteral("Ana"), QStringLiteral("Bodegas"), QString(), QString(), 1, 3), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("Beto")), QStringList{QStringLiteral("Beto:Zonas:::1:2")});
    // With the matching pair, collection, keyword, filter, status and attrib are all replaced.
    roles().Update(anaId, QStringLiteral("Ana"), QStringLiteral("Bodegas"), QStringLiteral("01"),
                   QStringLiteral("Bodega=01"), 0, 3);
    EXPECT_EQ(rowsOf(QStringLiteral("Ana")), QStringList{QStringLiteral("Ana:Bodegas:01:Bodega=01:0:3")});
    EXPECT_EQ(rowsOf(QString()).size(), 2);
    EXPECT_TRUE(rowsOf(QStringLiteral("Nadie")).isEmpty());

    // The result is 0 both when a row goes and when the ID fits none, so the remaining rows have
    // to tell: of two, one is left.
    EXPECT_EQ(roles().Remove(betoId), 0);
    EXPECT_EQ(roles().Remove(9999), 0);
    EXPECT_EQ(rowsOf(QString()).size(), 1);
    // A collection name of 29 characters is refused with an overflow error, not cut to fit as a
    // history event is.
    EXPECT_EQ(errorOf([&] {
                  roles().add(QStringLiteral("Ana"), QStringLiteral("UnaColeccionConNombreMuyLargo"), QString(),
                              QString(), 1, 1);
              }).number(),
              dberr::DataOverflow);
}

}  // namespace
}  // namespace nv::test
