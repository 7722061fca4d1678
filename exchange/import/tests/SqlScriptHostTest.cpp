/*
 * Runs small scripts through clsLibrarySystem::ExecuteSub and checks both the answer and the rows
 * left in a table. The host is installed through a static factory, which SetUp sets and TearDown
 * clears.
 */
#include "exchange/import/SqlScriptHost.h"
#include "library/clsLibrarySystem.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace nv::dataimport {
namespace {

class SqlScriptHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        clsLibrarySystem::setScriptHostFactory([] { return std::make_unique<SqlScriptHost>(); });
        db::Command(*connection, QStringLiteral("CREATE TABLE t (v TEXT)")).execute();
    }
    // The factory would otherwise outlast this fixture and serve later tests of the process.
    void TearDown() override { clsLibrarySystem::setScriptHostFactory({}); }

    // In rowid order, which here is the order in which the statements ran.
    QStringList values() const
    {
        QStringList out;
        db::Recordset rows;
        rows.openStatic(db::Command(*connection, QStringLiteral("SELECT v FROM t ORDER BY rowid")));
        for (; !rows.eof(); rows.moveNext())
            out << rows.field(0).toString();
        return out;
    }

    std::shared_ptr<db::Connection> connection = db::Connection::openMemory();
};

// Only literal statements on the connection argument run; anything else
// does not compile here and the run answers -1, running nothing.
TEST_F(SqlScriptHostTest, OnlyLiteralStatementsOnTheConnectionRun)
{
    // The accepted scripts vary case, line ends, blank lines and both comment forms. A doubled
    // double quote is the script's escape and a doubled single quote is SQL's, so the second row
    // reads it's "quoted". The refused ones include a second statement after a semicolon and a
    // literal cut short by a single double quote.
    const struct {
        const char* script;
        qint16 answer;
        QStringList values;
    } cases[] = {
        {"Sub Main(conn)\r\n  conn.Execute \"INSERT INTO t VALUES ('a')\"\r\n\r\n  ' comment\r\n"
         "  Rem another\r\n  CONN.execute \"INSERT INTO t VALUES ('it''s \"\"quoted\"\"')\"\r\nEnd Sub\r\n",
         1, {u"a"_qs, u"it's \"quoted\""_qs}},
        {"sub main(c)\n c.Execute \"INSERT INTO t VALUES ('x')\"\nend sub", 1, {u"x"_qs}},
        {"Sub Otro(conn)\nEnd Sub", -1, {}},
        {"Sub Main(conn)\n  MsgBox \"Hola\"\nEnd Sub", -1, {}},
        {"Sub Main(conn)\n  Dim x\nEnd Sub", -1, {}},
        {"Sub Main(conn)\n  otra.Execute \"INSERT INTO t VALUES ('y')\"\nEnd Sub", -1, {}},
        {"Sub Main(conn)\n  conn.Execute \"INSERT INTO t VALUES ('y')\"", -1, {}},
        {"Sub Main(conn)\n  conn.Execute \"INSERT INTO t VALUES ('a'); DROP TABLE t\"\nEnd Sub", -1, {}},
        {"Sub Main(conn)\n  conn.Execute \"INSERT INTO t VALUES (\"a\")\"\nEnd Sub", -1, {}},
    };
    for (const auto& c : cases) {
        // Starting empty, a refused script must leave no row, even when its first statement alone
        // would have been valid.
        db::Command(*connection, QStringLiteral("DELETE FROM t")).execute();
        EXPECT_EQ(clsLibrarySystem::ExecuteSub(QStringLiteral("Main"), QString::fromUtf8(c.script),
                                               {Value::object(connection)}),
                  c.answer)
            << c.script;
        EXPECT_EQ(values(), c.values) << c.script;
    }
    // A well-formed script also answers -1 when no argument is given for its connection parameter.
    EXPECT_EQ(clsLibrarySystem::ExecuteSub(QStringLiteral("Main"), QStringLiteral("Sub Main(conn)\nEnd Sub"), {}), -1);
}

}  // namespace
}  // namespace nv::dataimport
