/*
 * Checks the functions the database layer offers inside SQL by running one SELECT per expression
 * and comparing the single value that comes back. Unusable arguments must fail the statement with
 * CommandFailed instead of giving a value. The last test calls detail::val directly, without a
 * database, for the finer points of reading a number from the start of a text.
 */
#include "platform/db/detail/Val.h"
#include "platform/db/tests/DbTestSupport.h"

namespace nv::db::test {
namespace {

class SqlFunctionsTest : public DbTest {
protected:
    void SetUp() override { m_db = create(QStringLiteral("a"), QString()); }

    Value eval(const QString& expression) { return scalar(*m_db, QStringLiteral("SELECT ") + expression); }

    std::shared_ptr<Connection> m_db;
};

TEST_F(SqlFunctionsTest, JetStyleFunctionsAnswerAsInQueries)
{
    struct Case {
        const char* expression;
        Value expected;
    };
    // nv_cur gives whole ten-thousandths: '12.50' is 125000, and '0.00015' is 1.5 units, which
    // rounds to the even 2. nv_str keeps a leading blank where a minus sign would stand. Day 61 of
    // 2024 is 31 + 29 + 1. Weeks start on Sunday, so 8 January 2023 opens week 2. A NULL condition
    // takes the second branch of IIf. IS NULL turns a NULL result into a 1 that can be compared.
    const Case cases[] = {
        {"IIf(1 > 0, 'si', 'no')", Value(u"si")},
        {"IIf(NULL, 'si', 'no')", Value(u"no")},
        {"IIf(0, 1, 2)", Value(qint64(2))},
        {"Year('2024-02-29')", Value(qint64(2024))},
        {"Month('2024-02-29 23:59:59')", Value(qint64(2))},
        {"Day('2024-02-29')", Value(qint64(29))},
        {"DatePart('yyyy', '2023-11-05')", Value(qint64(2023))},
        {"DatePart('q', '2023-11-05')", Value(qint64(4))},
        {"DatePart('m', '2023-11-05')", Value(qint64(11))},
        {"DatePart('y', '2024-03-01')", Value(qint64(61))},
        {"DatePart('d', '2023-11-05')", Value(qint64(5))},
        {"DatePart('w', '2023-11-05')", Value(qint64(1))},   // a Sunday
        {"DatePart('ww', '2023-01-01')", Value(qint64(1))},  // Sunday, 1 January
        {"DatePart('ww', '2023-01-08')", Value(qint64(2))},
        {"DatePart('h', '2023-11-05 14:30:15')", Value(qint64(14))},
        {"DatePart('n', '2023-11-05 14:30:15')", Value(qint64(30))},
        {"DatePart('S', '2023-11-05 14:30:15')", Value(qint64(15))},
        {"Nz(NULL, 0)", Value(qint64(0))},
        {"Nz(NULL)", Value(u"")},
        {"Nz('x', 0)", Value(u"x")},
        {"Val(' 1 2.5abc')", Value(12.5)},
        {"Val('-3e2')", Value(-300.0)},
        {"Val('abc')", Value(0.0)},
        {"Year(NULL) IS NULL", Value(qint64(1))},
        {"date('2024-01-31', '+1 day')", Value(u"2024-02-01")},
        {"nv_cur('12.50')", Value(qint64(125000))},
        {"nv_cur(' -0.00005')", Value(qint64(0))},       // half to even
        {"nv_cur('0.00015')", Value(qint64(2))},
        {"nv_cur(NULL)", Value(qint64(0))},
        {"nv_cur('   ')", Value(qint64(0))},
        {"nv_cur(7)", Value(qint64(70000))},
        {"nv_str('15')", Value(u" 15")},
        {"nv_str('15.00')", Value(u" 15")},
        {"nv_str('0')", Value(u" 0")},
        {"nv_str('-2.5')", Value(u"-2.5")},
        {"nv_str(NULL) IS NULL", Value(qint64(1))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eval(QString::fromLatin1(c.expression)), c.expected) << c.expression;
}

TEST_F(SqlFunctionsTest, NowAndDateAreLocalInTheStoredForm)
{
    const QString now = eval(QStringLiteral("now()")).toString();
    // Ten characters of date, a blank and eight of time. With every part padded to a fixed width,
    // such texts sort in order of time.
    EXPECT_EQ(now.size(), 19);
    EXPECT_TRUE(QDateTime::fromString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid()) << now.toStdString();
    const QString today = eval(QStringLiteral("date()")).toString();
    // QDate::currentDate() is local, while SQLite's built-in date() gives the UTC day, so the form
    // without arguments needs an answer of its own. With arguments it still works as SQLite's
    // does, as the '+1 day' case above shows.
    const QString expected = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(today == expected || today > expected) << today.toStdString();  // midnight may pass in between
}

TEST_F(SqlFunctionsTest, BadArgumentsFailTheStatement)
{
    // NULL is not handled alike everywhere: Val(NULL) fails, whereas Year(NULL) is NULL and
    // nv_cur(NULL) is 0. The last text is about 1e20, beyond a 64-bit integer even before it is
    // scaled by 10000.
    for (const char* expression : {"Year('31/12/2024')", "DatePart('x', '2024-01-01')", "Val(NULL)", "nv_cur('1,5x')",
                                   "nv_str('abc')", "nv_cur('99999999999999999999')"})
        EXPECT_EQ(errorOf([&] { eval(QString::fromLatin1(expression)); }).number(), dberr::CommandFailed)
            << expression;
}

TEST(ValTest, ReadsTheLeadingNumberLikeTheRunTime)
{
    struct Case {
        const char16_t* text;
        double expected;
    };
    // Blanks are skipped even between digits, so "1 000" is 1000. D marks an exponent as E does,
    // making "2D2" 200, but an exponent without digits is dropped and "1e" is 1. Text without a
    // digit gives 0 and no error.
    for (const Case& c : {Case{u"  42", 42}, Case{u"1 000", 1000}, Case{u"-.5x", -0.5}, Case{u"3.", 3},
                          Case{u"1e", 1}, Case{u"2D2", 200}, Case{u"+7", 7}, Case{u"", 0}, Case{u"-", 0}})
        EXPECT_DOUBLE_EQ(detail::val(QString::fromUtf16(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

}  // namespace
}  // namespace nv::db::test
