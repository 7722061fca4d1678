/*
 * Holds the fixed rules of cash documents as functions without shared state: the kinds on offer,
 * the counter key, currency conversion, the form's layout and the print layout's name.
 */
#include "app/documents/cash/CashDocumentRules.h"

#include "datalayer/documents/DocumentKeys.h"

namespace nv {

namespace {

// 8.75 in hundredths: the exchange between the colón and the dollar.
constexpr qint64 RateHundredths = 875;

}  // namespace

// Account kind 1 ignores the direction; kind 2 needs direction 1 or 2. Any other combination gives
// an empty list.
QList<CashKind> cashKinds(qint16 accountKind, qint16 direction)
{
    if (accountKind == 1)
        return {{1, QStringLiteral("Efectivo")}};
    if (accountKind != 2)
        return {};
    if (direction == 1)
        return {{2, QStringLiteral("Remesa")}, {4, QStringLiteral("Nota Abono")}};
    if (direction == 2)
        return {{3, QStringLiteral("Cheque")}, {5, QStringLiteral("Nota Cargo")}};
    return {};
}

QString cashCounterKey(qint16 kind, const QString& cashCode, const QString& typeCode)
{
    return DocumentCounter{1, kind, cashCode, QString(), typeCode}.key();
}

// Both work on ten-thousandths and round once, straight to cents.
Currency cashToDollars(Currency total)
{
    // Dividing ten-thousandths by hundredths yields cents: 87.50 is 875000 raw, which gives 1000
    // cents, and times 100 that is 100000 raw, or 10.00.
    return Currency::fromRaw(divideRounded(total.raw(), RateHundredths, Rounding::HalfAwayFromZero) * 100);
}

Currency cashFromDollars(Currency total)
{
    // The product is formed in 128 bits because a large total times 875 could overflow 64.
    const Int128 product = Int128(total.raw()) * RateHundredths;
    return Currency::fromRaw(divideRounded(product, Currency::Scale, Rounding::HalfAwayFromZero) * 100);
}

CashLayoutState cashLayout(qint16 accountKind, qint16 enlace, qint16 direction, bool adding)
{
    CashLayoutState state;
    state.kindEnabled = accountKind != 1;
    // Here the total is locked because it comes from the grid, whose rows can be edited only while
    // adding.
    if (enlace == 1) {
        state.grid = true;
        state.gridEditable = adding;
        state.collectorShown = direction == 1;
        state.nameEnabled = direction != 1;
        state.totalEnabled = false;
    }
    return state;
}

QString cashPrintLayoutName(bool singleForm, const QString& typeCode, const QString& cashCode)
{
    // Without a single form the name depends on the cash account: code "01" gives "0001".
    return singleForm ? typeCode : QStringLiteral("00") + cashCode;
}

}  // namespace nv
