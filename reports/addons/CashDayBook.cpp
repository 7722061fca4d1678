/*
 * Turns a month's ledger rows into one row per account and day of a range, stored in a scratch
 * table. GenerateDataforReport binds the month of the first date and reads the query into
 * LedgerMonthRow values. dayLedger cuts these into runs of one account and hands each run to
 * addAccount, which carries the balance from day to day; writeDayLedger stores the outcome. Rows
 * of one account must be adjacent, or the account would be treated as several.
 */
#include "reports/addons/CashDayBook.h"

#include "library/clsParameters.h"
#include "reports/addons/QueryRows.h"
#include "reports/addons/ScratchRows.h"
#include "reports/engine/ScratchStore.h"

#include <QMap>

namespace nv::report::addons {

namespace {

// The signed effect on the balance: a debit of 100 with a credit of 30 gives +70 for naturaleza 1
// and -70 for any other value.
Currency moved(const LedgerMonthRow& row, Currency debit, Currency credit)
{
    return row.naturaleza == 1 ? debit - credit : credit - debit;
}

struct DayMoves {
    Currency debe;
    Currency haber;
};

// Handles the rows from `begin` up to but not including `end`, all of one account; the opening
// comes from the first alone. Take naturaleza 1, an opening of 500 and the range 10 to 12: a
// charge of 100 on day 5 lifts the start to 600, and a credit of 50 on day 11 gives 600 to 600,
// 600 to 550 and 550 to 550.
void addAccount(const std::vector<LedgerMonthRow>& rows, size_t begin, size_t end, const QDate& first,
                const QDate& last, std::vector<DayLedgerRow>& out)
{
    const LedgerMonthRow& head = rows[begin];
    Currency balance = head.salAnt;
    QMap<QDate, DayMoves> days;
    for (size_t i = begin; i < end; ++i) {
        const LedgerMonthRow& row = rows[i];
        // A row without a date adds no movement, but its opening was already taken above, so an
        // account with a balance and no movements still gets its days.
        if (!row.fecha || *row.fecha > last)
            continue;
        if (*row.fecha < first) {
            balance += moved(row, row.cargos, row.abonos);
            continue;
        }
        // Looking up the day creates it, so `days` is not empty even when the amounts are zero or
        // cancel out, and the account stays in the ledger.
        DayMoves& day = days[*row.fecha];
        day.debe += row.cargos;
        day.haber += row.abonos;
    }
    // By now the balance includes the movements before `first`, so this tests the opening of the
    // range, not that of the month.
    if (balance == Currency() && days.isEmpty())
        return;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        // Starts as a day without movements, with equal balances and zero amounts; the block below
        // changes it only when the day has an entry.
        DayLedgerRow day{d, head.codigoCuenta, head.nombreCuenta, balance, {}, {}, balance, head.naturaleza};
        if (const auto it = days.constFind(d); it != days.cend()) {
            day.debe = it->debe;
            day.haber = it->haber;
            // The day's sums no longer belong to a single row, so the nature of the account's
            // first row decides their sign.
            balance += moved(head, it->debe, it->haber);
            day.saldoActual = balance;
        }
        out.push_back(day);
    }
}

}  // namespace

std::vector<DayLedgerRow> dayLedger(const std::vector<LedgerMonthRow>& rows, const QDate& first, const QDate& last)
{
    std::vector<DayLedgerRow> out;
    // An invalid or reversed range gives no rows; writeDayLedger then still creates its table,
    // empty.
    if (!first.isValid() || !last.isValid() || last < first)
        return out;
    size_t begin = 0;
    while (begin < rows.size()) {
        size_t end = begin + 1;
        while (end < rows.size() && rows[end].codigoCuenta == rows[begin].codigoCuenta)
            ++end;
        addAccount(rows, begin, end, first, last, out);
        begin = end;
    }
    return out;
}

QString writeDayLedger(ScratchStore& scratch, const std::vector<DayLedgerRow>& rows)
{
    using Kind = ColumnDecl::Kind;
    return writeRows(scratch,
                     {{QStringLiteral("Fecha"), Kind::Date},
                      {QStringLiteral("CodigoCuenta"), Kind::Text},
                      {QStringLiteral("NombreCuenta"), Kind::Text},
                      {QStringLiteral("SaldoAnterior"), Kind::Amount},
                      {QStringLiteral("Debe"), Kind::Amount},
                      {QStringLiteral("Haber"), Kind::Amount},
                      {QStringLiteral("SaldoActual"), Kind::Amount},
                      {QStringLiteral("Naturaleza"), Kind::Integer}},
                     rows.size(), [&rows](size_t i) {
                         const DayLedgerRow& r = rows[i];
                         return QList<Value>{r.fecha, r.codigoCuenta, r.nombreCuenta, r.saldoAnterior,
                                             r.debe,  r.haber,        r.saldoActual,  qint64(r.naturaleza)};
                     });
}

}  // namespace nv::report::addons

namespace nv::report::addons {

QString stoProcConCajaDiarioMayor::GenerateDataforReport(ScratchStore& scratch, const clsParameters& parameters) const
{
    const auto value = [&parameters](const char* name) {
        const ParameterRef item = parameters.Item(QString::fromLatin1(name));
        return item ? item->Value() : Value();
    };
    const QDate first = value("FECHAI").toDate();
    const QDate last = value("FECHAF").toDate();
    const Value ledgerSize = value("MAYORSIZE");
    ReportCommand command;
    // Only the month of the first day is sent, so the range has to stay inside it;
    // DIALOGBOX_PERIODO refuses one that does not.
    command.set(QStringLiteral("mMes"), qint64(first.month()));
    command.set(QStringLiteral("mNumIni"), QString(12, QLatin1Char(' ')));
    command.set(QStringLiteral("mNumFin"), QStringLiteral("999999999999"));
    // A missing or empty size is sent as 0.
    const qint64 length = ledgerSize.isEmpty() || ledgerSize.isNull() ? 0 : ledgerSize.toInt64();
    command.set(QStringLiteral("mLenMayor"), length);
    command.set(QStringLiteral("NivelMayor"), length);  // the ledger query's own name for it

    const DataLevel level = queryRows(scratch.connection(), QStringLiteral("SQLRepContabLibroDiarioMayor"), command);
    std::vector<LedgerMonthRow> rows;
    rows.reserve(level.rows.size());
    RowReader reader(level);
    for (const std::vector<Value>& values : level.rows) {
        const RowReader& r = reader.on(values);
        // Filled by position in the order of LedgerMonthRow; date() leaves nullopt for a row
        // without a date, which addAccount relies on.
        rows.push_back({r.amount("SalAnt"), r.date("Fecha"), r.text("codigocuenta"), r.text("nombrecuenta"),
                        r.amount("cargos"), r.amount("abonos"), r.number("naturaleza")});
    }
    return writeDayLedger(scratch, dayLedger(rows, first, last));
}

}  // namespace nv::report::addons
