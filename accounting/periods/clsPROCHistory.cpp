/*
 * Closes one month of account, article or ledger balances for the year and dates set in the public
 * fields. Each close first checks the period, then lets the snapshot or ledger functions write the
 * rows and wraps the outcome as a ProcResult. The fields must be filled before a close is called.
 */
#include "accounting/periods/clsPROCHistory.h"

#include "accounting/periods/SnapshotMonths.h"
#include "datalayer/ledger/LedgerBalances.h"
#include "datalayer/ledger/LedgerMonths.h"
#include "platform/db/Connection.h"

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsProcHistory");

ProcResult refused()
{
    // Built directly, without procresult, so nothing has been opened or written when it is
    // returned.
    return {-1, NvError::runtime(rt::InvalidArgument, ClassName), {}};
}

}  // namespace

bool clsPROCHistory::periodInYear() const
{
    // For year 2024, January 1 to January 31 passes and so does a single day, while December 15,
    // 2023 to January 14, 2024 fails on the first date's year.
    return CONNECTION.isSet() && FECHAINICIAL.isValid() && FECHAFINAL.isValid() && FECHAINICIAL <= FECHAFINAL
           && FECHAINICIAL.year() == CONNECTION.year && FECHAFINAL.year() == CONNECTION.year;
}

ProcResult clsPROCHistory::CierreMensualCuentas()
{
    if (!periodInYear())
        return refused();
    return procresult::capture(ClassName + QStringLiteral(".CierreMensualCuentas"), [&] {
        // An exception before commit leaves the month's earlier rows in place.
        db::Transaction tx(*CONNECTION.connection);
        snapshots::closeMonth(*CONNECTION.connection, CONNECTION.year, snapshots::Table::Accounts, FECHAINICIAL,
                              FECHAFINAL);
        tx.commit();
        return 1;
    });
}

ProcResult clsPROCHistory::CierreMensualArticulos()
{
    if (!periodInYear())
        return refused();
    return procresult::run(QStringLiteral("CierreMensualArticulos"), ClassName, true, [&] {
        db::Connection& connection = *CONNECTION.connection;
        db::Transaction tx(connection);
        snapshots::closeMonth(connection, CONNECTION.year, snapshots::Table::Articles, FECHAINICIAL, FECHAFINAL);
        tx.commit();
        return 1;
    });
}

ProcResult clsPROCHistory::CierreMensualPartidas()
{
    if (!periodInYear())
        return refused();
    return procresult::capture(ClassName + QStringLiteral(".CierreMensualPartidas"), [&] {
        // Opens no transaction here, unlike the two snapshot closes, so writing the month as a
        // whole rests on closeLedgerMonth.
        closeLedgerMonth(*CONNECTION.connection, CONNECTION.year, FECHAINICIAL, FECHAFINAL);
        return 1;
    });
}

bool clsPROCHistory::ledgerMonthsKept(const YearRef& year)
{
    // An unset year answers false before its connection is touched.
    return year.isSet() && ledgerbalances::isCurrent(*year.connection, year.year);
}

}  // namespace nv
