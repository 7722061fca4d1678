#pragma once

#include "runtime/Currency.h"

#include <QDate>
#include <QString>

namespace nv {

// The checks a sales document passes before it is stored, apart from the window.

// Number and customer typed, a payment term chosen (a document without one
// would pass as a cash sale) and a date within the working year.
bool salesDocumentComplete(const QString& number, const QString& account, bool termChosen, QDate date,
                           int workingYear);

// A credit sale over the customer's limit. The balance is read when saving;
// a stored document already counts in it, so its own balance is taken out.
bool salesOverCreditLimit(qint16 termDays, Currency customerBalance, Currency storedDocumentBalance,
                          Currency documentTotal, Currency creditLimit);

// A credit sale posted to the ledger for a customer without a ledger account
// (the user is told and the save goes on).
bool salesLacksLedgerAccount(bool typePostsToLedger, const QString& customerLedgerAccount, qint16 termDays);

}  // namespace nv
