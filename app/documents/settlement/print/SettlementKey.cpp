/*
 * Builds the padded text keys of a day's settlement and its account.
 */
#include "app/documents/settlement/print/SettlementKey.h"

#include "library/clsLibraryString.h"

namespace nv {

namespace {

constexpr int NumberWidth = 8;
constexpr int AccountWidth = 10;

// Zero-filled because 11 January and 1 November would otherwise both read 111.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString settlementNumber(const QString& bodega, QDate day)
{
    return clsLibraryString::padl(bodega + twoDigits(day.month()) + twoDigits(day.day()), NumberWidth);
}

QString settlementAccount(const QString& bodega)
{
    return clsLibraryString::padl(bodega, AccountWidth);
}

}  // namespace nv
