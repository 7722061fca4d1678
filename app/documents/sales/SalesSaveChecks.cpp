/*
 * Answers yes or no to the conditions tested before a sales document is saved, leaving messages
 * and the decision to the caller.
 */
#include "app/documents/sales/SalesSaveChecks.h"

namespace nv {

bool salesDocumentComplete(const QString& number, const QString& account, bool termChosen, QDate date,
                           int workingYear)
{
    // Text of blanks alone counts as empty.
    return !number.trimmed().isEmpty() && !account.trimmed().isEmpty() && termChosen && date.isValid() &&
           date.year() == workingYear;
}

bool salesOverCreditLimit(qint16 termDays, Currency customerBalance, Currency storedDocumentBalance,
                          Currency documentTotal, Currency creditLimit)
{
    // With a limit of 100, a balance of 80 that includes 30 of this document, and a new total of
    // 50, the result is exactly 100 and passes.
    return termDays > 0 && customerBalance - storedDocumentBalance + documentTotal > creditLimit;
}

bool salesLacksLedgerAccount(bool typePostsToLedger, const QString& customerLedgerAccount, qint16 termDays)
{
    return typePostsToLedger && customerLedgerAccount.trimmed().isEmpty() && termDays > 0;
}

}  // namespace nv
