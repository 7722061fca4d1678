#pragma once

#include <QDate>
#include <QString>

namespace nv {

// How a route salesperson's day is found among the documents. One
// two-character code ties the salesperson's masters together: the warehouse,
// the salesperson and the customer account of the settlements carry it.

inline const QString SettlementTypeCode = QStringLiteral("87");

// The day's settlement number: the code, the month and the day, right-aligned
// to 8 ("  030305" for warehouse 03 on 5 March). The year is not in it: each
// working year keeps its own documents.
QString settlementNumber(const QString& bodega, QDate day);
// The settlement account: the code right-aligned to 10.
QString settlementAccount(const QString& bodega);

}  // namespace nv
