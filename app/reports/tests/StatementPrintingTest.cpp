#include "app/reports/StatementPrinting.h"

#include "printing/statements/StatementEvaluator.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// The month's query may name its columns in any letter case and leave the
// previous balance out; a missing or null amount counts as zero, and an
// amount computed in SQL arrives as its count of ten-thousandths.
TEST(StatementPrinting, TheQueryRowsBecomeTheStatementBalances)
{
    report::DataLevel rows;
    rows.columns = {QStringLiteral("codigocuenta"), QStringLiteral("NOMBRECUENTA"), QStringLiteral("Saldos")};
    rows.rows.push_back({Value(QStringLiteral("1101        ")), Value(QStringLiteral("Caja")),
                         Value(Currency::fromRaw(1234567))});
    rows.rows.push_back({Value(QStringLiteral("2101        ")), Value(QStringLiteral("Proveedores")), Value()});
    rows.rows.push_back({Value(QStringLiteral("3101        ")), Value(QStringLiteral("Capital")), Value(qint64(1400000))});

    const statements::Balances balances = DesignedStatementPrinter::balancesOf(rows);

    const statements::BalanceRow* cash = balances.find(QStringLiteral("1101"));
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->name, QStringLiteral("Caja"));
    EXPECT_EQ(cash->balance, Currency::fromRaw(1234567));
    EXPECT_EQ(cash->previous, Currency());
    const statements::BalanceRow* suppliers = balances.find(QStringLiteral("2101"));
    ASSERT_NE(suppliers, nullptr);
    EXPECT_EQ(suppliers->balance, Currency());
    const statements::BalanceRow* capital = balances.find(QStringLiteral("3101"));
    ASSERT_NE(capital, nullptr);
    EXPECT_EQ(capital->balance, Currency::fromInt(140));
    EXPECT_EQ(balances.find(QStringLiteral("4101")), nullptr);
}

}  // namespace
}  // namespace nv
