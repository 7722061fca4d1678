/*
 * Runs the ageing calculation on documents built in memory, with no database behind it. document()
 * makes each input relative to one cut-off date, ageing() turns documents and applications into
 * rows, and the case tables check bucket, applied sum, balance and status. The last test covers
 * the step before that, turning the account the user chose into a search pattern.
 */
#include "reports/addons/AgeingAtDate.h"

#include <gtest/gtest.h>

namespace nv::report::addons {
namespace {

// Ages count back from this day, so a document 31 days old is dated 2024-05-30.
const QDate CutOff(2024, 6, 30);

// Pass units as a positive number: nature 2 keeps the sign and any other nature turns it, so 100
// with nature 1 becomes -100.
AgeingDocument document(const char* control, qint64 daysOld, qint64 units, qint32 nature = 2, qint32 term = 30)
{
    AgeingDocument d;
    d.naturaleza = nature;
    d.control = QString::fromLatin1(control);
    d.numero = d.control;
    d.cuenta = QStringLiteral("        C1");
    d.fecha = CutOff.addDays(-daysOld);
    d.valor = Currency::fromInt(nature == 2 ? units : -units);
    d.dias = term;
    return d;
}

// The days sit on both sides of each bucket edge: 45 belongs to bucket 1 and 46 to bucket 2. The
// other four buckets must have no value at all, which is not the same as zero.
TEST(AgeingTest, EachBalanceLandsInExactlyOneBucket)
{
    const struct {
        qint64 days;
        int bucket;
    } cases[] = {{0, 0}, {30, 0}, {31, 1}, {45, 1}, {46, 2}, {60, 2}, {61, 3}, {90, 3}, {91, 4}, {400, 4}};
    for (const auto& c : cases) {
        const std::vector<AgeingRow> rows = ageing({document("A", c.days, 100)}, {}, CutOff);
        // Stops the test here when the count is wrong, because rows[0] is read next.
        ASSERT_EQ(rows.size(), 1u);
        for (int i = 0; i < 5; ++i) {
            if (i == c.bucket)
                EXPECT_EQ(rows[0].buckets[size_t(i)], Currency::fromInt(100)) << c.days;
            else
                EXPECT_FALSE(rows[0].buckets[size_t(i)].has_value()) << c.days << " bucket " << i;
        }
    }
}

// Status compares the age with the document's own term, not with the buckets: 100 days on a term
// of 120 is not overdue. The balance is value minus applications with their signs kept, so -100
// less -30 leaves -70.
TEST(AgeingTest, StatusAndApplications)
{
    const struct {
        const char* what;
        AgeingDocument document;
        std::vector<AgeingApplication> applications;
        qint64 abonos;
        qint64 saldo;
        const char* status;
    } cases[] = {
        {"term reached, not past", document("A", 30, 100), {}, 0, 100, ""},
        {"one day past the term", document("A", 31, 100), {}, 0, 100, "Vencida"},
        {"term of 100 at 150 days", document("A", 150, 100, 2, 100), {}, 0, 100, "Vencida"},
        {"term of 120 at 100 days", document("A", 100, 100, 2, 120), {}, 0, 100, ""},
        {"charge with 30 applied", document("A", 5, 100), {{"A", Currency::fromInt(30)}}, 30, 70, ""},
        // A credit document's applications come with its own sign and bring it towards zero.
        {"credit with 30 applied", document("A", 5, 100, 1), {{"A", Currency::fromInt(-30)}}, -30, -70, ""},
        {"two application rows add up", document("A", 5, 100),
         {{"A", Currency::fromInt(30)}, {"A", Currency::fromInt(70)}}, 100, 0, ""},
        {"applications of other documents ignored", document("A", 5, 100), {{"B", Currency::fromInt(30)}}, 0, 100, ""},
    };
    for (const auto& c : cases) {
        const std::vector<AgeingRow> rows = ageing({c.document}, c.applications, CutOff);
        ASSERT_EQ(rows.size(), 1u) << c.what;
        EXPECT_EQ(rows[0].abonos, Currency::fromInt(c.abonos)) << c.what;
        EXPECT_EQ(rows[0].saldo, Currency::fromInt(c.saldo)) << c.what;
        EXPECT_EQ(rows[0].status, QString::fromLatin1(c.status)) << c.what;
    }
}

// The phrase for all accounts matches in its exact case only. Other text is trimmed, cut to ten
// characters and padded on the left to ten, so "todas las cuentas" ends as the code "todas las ".
TEST(AgeingTest, AccountPattern)
{
    const struct {
        const char* choice;
        const char* pattern;
    } cases[] = {{"Todas las cuentas", "%"},
                 {"todas las cuentas", "todas las "},
                 {"  C1 ", "        C1"},
                 {"12345678901", "1234567890"}};
    for (const auto& c : cases)
        EXPECT_EQ(ageingAccountPattern(QString::fromLatin1(c.choice)), QString::fromLatin1(c.pattern)) << c.choice;
}

}  // namespace
}  // namespace nv::report::addons
