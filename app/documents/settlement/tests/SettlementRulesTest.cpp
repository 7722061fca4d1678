#include "app/documents/settlement/SettlementRules.h"
#include "app/documents/settlement/print/SettlementKey.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

TEST(SettlementRulesTest, KeyOfAWarehouseAndDay)
{
    EXPECT_EQ(settlementNumber(QStringLiteral("03"), QDate(2024, 3, 5)), QStringLiteral("  030305"));
    EXPECT_EQ(settlementNumber(QStringLiteral("12"), QDate(2023, 12, 31)), QStringLiteral("  121231"));
    EXPECT_EQ(settlementAccount(QStringLiteral("03")), QStringLiteral("        03"));
}

struct InvoiceCase {
    const char* name;
    QList<SettledRow> rows;
    QList<InvoicedQuantity> invoiced;
    QStringList expected;
};

SettledRow settled(const char* code, const char* discount, const char* quantity)
{
    return {QString::fromLatin1(code).rightJustified(14), amount(discount), amount(quantity)};
}

InvoicedQuantity sold(const char* code, const char* discount, const char* quantity)
{
    return {QString::fromLatin1(code).rightJustified(14), amount(discount), amount(quantity)};
}

TEST(SettlementRulesTest, InvoicedQuantitiesAreTakenFromTheRowsInOrder)
{
    const InvoiceCase cases[] = {
        {"nothing invoiced", {settled("A1", "0", "4"), settled("B2", "5", "2")}, {}, {"4", "2"}},
        {"same discount", {settled("A1", "5", "10")}, {sold("A1", "5", "4")}, {"6"}},
        {"other discount only", {settled("A1", "5", "10")}, {sold("A1", "0", "4"), sold("A1", "10", "1")}, {"10"}},
        {"more invoiced than settled", {settled("A1", "0", "3")}, {sold("A1", "0", "8")}, {"0"}},
        {"two rows share what was invoiced", {settled("A1", "0", "5"), settled("A1", "0", "5")},
         {sold("A1", "0", "7")}, {"0", "3"}},
        {"blank rows give nothing", {settled("", "0", "0"), settled("A1", "0", "2")}, {sold("A1", "0", "1")},
         {"0", "1"}},
    };
    for (const InvoiceCase& c : cases) {
        QStringList got;
        for (const Currency& quantity : quantitiesToInvoice(c.rows, c.invoiced))
            got << quantity.toString();
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(SettlementRulesTest, StockCheckCountsEveryRowLessTheDaysInvoices)
{
    struct Case {
        const char* typed;
        const char* otherRows;
        const char* invoiced;
        const char* stock;
        const char* expected;
        bool cut;
    };
    const Case cases[] = {
        {"8", "0", "0", "5", "5", true},   {"5", "0", "0", "5", "5", false}, {"3", "0", "0", "-1", "0", true},
        {"4", "3", "0", "5", "2", true},   {"4", "3", "2", "5", "4", false}, {"4", "9", "0", "5", "0", true},
    };
    for (const Case& c : cases) {
        const StockClamp clamp = clampToStock(amount(c.typed), amount(c.otherRows), amount(c.invoiced), amount(c.stock));
        EXPECT_EQ(clamp.cantidad, amount(c.expected)) << c.typed << " of " << c.stock;
        EXPECT_EQ(clamp.cut, c.cut) << c.typed << " of " << c.stock;
    }
}

}  // namespace
}  // namespace nv
