/*
 * Exercises the three yes-or-no checks behind saving a sale: completeness of the document, the
 * customer's credit limit and a missing ledger account. The checks take plain values, so the tests
 * need no document or database. Each rule is tried on both sides of its boundary.
 */
#include "app/documents/sales/SalesSaveChecks.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

TEST(SalesSaveChecks, ACompleteDocumentHasNumberCustomerTermAndADateOfTheYear)
{
    struct Case { const char* number; const char* account; bool term; QDate date; bool complete; };
    // Blanks alone count as missing, both in the padded number and in the account. The date must
    // fall in the year passed last, 2024, so the last day of 2023 fails, as does a null date.
    const Case cases[] = {
        {"       1", "C001", true, QDate(2024, 3, 1), true},
        {"        ", "C001", true, QDate(2024, 3, 1), false},
        {"       1", "   ", true, QDate(2024, 3, 1), false},
        {"       1", "C001", false, QDate(2024, 3, 1), false},
        {"       1", "C001", true, QDate(2023, 12, 31), false},
        {"       1", "C001", true, QDate(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(salesDocumentComplete(QString::fromLatin1(c.number), QString::fromLatin1(c.account), c.term, c.date,
                                        2024),
                  c.complete)
            << c.number << "/" << c.account << "/" << c.term;
}

TEST(SalesSaveChecks, CreditLimit)
{
    struct Case { qint16 days; const char* balance; const char* own; const char* total; const char* limit; bool over; };
    // The document's own stored amount is taken out of the balance before the new total goes in:
    // 1000 - 100 + 150 = 1050 exceeds 1000.
    const Case cases[] = {
        {30, "900", "0", "100", "1000", false},   // exactly at the limit
        {30, "900", "0", "100.01", "1000", true},
        {0, "900", "0", "5000", "1000", false},   // a cash sale
        {30, "1000", "100", "100", "1000", false}, // re-saving a stored credit sale unchanged
        {30, "1000", "100", "150", "1000", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(salesOverCreditLimit(c.days, amount(c.balance), amount(c.own), amount(c.total), amount(c.limit)),
                  c.over)
            << c.balance << "+" << c.total;
}

TEST(SalesSaveChecks, MissingLedgerAccountOnlyForCreditSalesThatPost)
{
    // The arguments are whether the sale posts, the account and the credit days; zero days is a
    // cash sale, which needs no account.
    EXPECT_TRUE(salesLacksLedgerAccount(true, u"  "_qs, 30));
    EXPECT_FALSE(salesLacksLedgerAccount(true, u"1105"_qs, 30));
    EXPECT_FALSE(salesLacksLedgerAccount(true, u""_qs, 0));
    EXPECT_FALSE(salesLacksLedgerAccount(false, u""_qs, 30));
}

}  // namespace
}  // namespace nv
