// The monthly balance rebuild and the print layout of an entry.

#include "datalayer/ledger/PartidasInternal.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/LedgerBalances.h"
#include "datalayer/ledger/LedgerMonths.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace nv {

namespace {

struct MonthFigures {
    Currency saldoAnterior;
    Currency cargos;
    Currency abonos;
    Currency saldoActual;

    bool operator==(const MonthFigures&) const = default;
    MonthFigures& operator+=(const MonthFigures& other)
    {
        saldoAnterior += other.saldoAnterior;
        cargos += other.cargos;
        abonos += other.abonos;
        saldoActual += other.saldoActual;
        return *this;
    }
};

// The figures of a month by account code as the journal lines carry it (blanks trimmed).
using MonthMovements = QHash<QString, MonthFigures>;

db::Command storedQuery(db::Connection& connection, const QString& name)
{
    return db::QueryStore(connection, db::QueryStore::Layout::DataFile).command(name, QStringList());
}

QString isoDate(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// The chart's accounts as stored, and their codes as normalised.
struct Chart {
    QStringList accounts;
    QSet<QString> codes;
};

Chart chartOf(db::Connection& conn)
{
    Chart chart;
    db::Recordset codes;
    codes.openStatic(db::Command(conn, QStringLiteral("SELECT CodigoCuenta FROM Catalogo")));
    for (; !codes.eof(); codes.moveNext()) {
        chart.accounts << codes.field(0).textOr();
        chart.codes.insert(accountCode(chart.accounts.back()));
    }
    return chart;
}

struct StoredRow {
    qint64 row;
    MonthFigures figures;
};
// The month rows of Saldos by month, then by their stored code.
using StoredMonths = QHash<int, QHash<QString, StoredRow>>;

// The rows of months `from` to `to`, in one pass over the table.
StoredMonths storedMonths(db::Connection& conn, int from, int to)
{
    db::Command select(conn, QStringLiteral("SELECT rowid, Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, "
                                            "SaldoActual FROM Saldos WHERE Mes BETWEEN :from AND :to"));
    select.bind(QStringLiteral("from"), Value(from)).bind(QStringLiteral("to"), Value(to));
    StoredMonths months;
    for (db::Recordset rows = staticRows(select); !rows.eof(); rows.moveNext())
        months[rows.field(1).toInt32()].insert(
            rows.field(2).textOr(), {rows.field(0).toInt64(),
                                     {storedAmount(rows.field(3)), storedAmount(rows.field(4)),
                                      storedAmount(rows.field(5)), storedAmount(rows.field(6))}});
    return months;
}

// Brings the month's rows of Saldos (`stored`, by their stored code) to one
// per account of the chart, each carrying the figures of every account whose
// code begins with its code. With `opening` (the previous month's closing
// balance of every chart account, already rolled up) the movements carry only
// the month's own figures. A row that already holds its figures stays as it
// is: the close of a month whose balances followed the journal writes nothing.
void writeMonth(db::Connection& conn, int month, const Chart& chart, const MonthMovements& movements,
                const QHash<QString, Currency>* opening, const QHash<QString, StoredRow>& stored)
{
    QHash<QString, MonthFigures> sums;
    for (auto it = movements.cbegin(); it != movements.cend(); ++it) {
        // Each leading part as the chart stores codes: blanks in place of the rest.
        QString prefix = accountCode(it.key());
        for (qsizetype length = it.key().size(); length > 0; --length) {
            if (length < it.key().size())
                prefix[length] = QLatin1Char(' ');
            if (chart.codes.contains(prefix))
                sums[prefix] += it.value();
        }
    }
    if (opening) {
        for (auto it = opening->cbegin(); it != opening->cend(); ++it) {
            if (it.value() == Currency())
                continue;
            MonthFigures& figures = sums[it.key()];
            figures.saldoAnterior += it.value();
            figures.saldoActual += it.value();
        }
    }

    // A row of a spelling the chart lacks goes.
    db::Command remove(conn, QStringLiteral("DELETE FROM Saldos WHERE rowid = :row"));
    const QSet<QString> kept(chart.accounts.cbegin(), chart.accounts.cend());
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        if (!kept.contains(it.key()))
            remove.bind(QStringLiteral("row"), Value(it->row)).execute();

    // Each account's figures: those summed under the code as it is normalised,
    // where the stored code is that code to the file's text comparison.
    db::Command update(conn, QStringLiteral("UPDATE Saldos SET SaldoAnterior = :anterior, Cargos = :cargos, Abonos = "
                                            ":abonos, SaldoActual = :actual WHERE rowid = :row"));
    db::Command insert(conn, QStringLiteral("INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, "
                                            "SaldoActual) VALUES (:mes, :code, :anterior, :cargos, :abonos, :actual)"));
    insert.bind(QStringLiteral("mes"), Value(month));
    for (const QString& code : chart.accounts) {
        const QString normalised = accountCode(code);
        const MonthFigures figures =
            code == normalised || db::compareText(code, normalised) == 0 ? sums.value(normalised) : MonthFigures{};
        const auto found = stored.constFind(code);
        if (found != stored.cend() && found->figures == figures)
            continue;
        db::Command& write = found == stored.cend() ? insert.bind(QStringLiteral("code"), Value(code))
                                                    : update.bind(QStringLiteral("row"), Value(found->row));
        write.bind(QStringLiteral("anterior"), Value(figures.saldoAnterior))
            .bind(QStringLiteral("cargos"), Value(figures.cargos))
            .bind(QStringLiteral("abonos"), Value(figures.abonos))
            .bind(QStringLiteral("actual"), Value(figures.saldoActual))
            .execute();
    }
}

// The figures of the month's own lines by account code, and of the lines dated
// before the year (the opening of January): ranges of the date index.
MonthMovements movementsBetween(db::Connection& conn, const QString& from, const QString& before, bool balanceOnly)
{
    // The engine sums each spelling of a code with a plain sort; spellings the
    // file's text comparison takes for one code then meet under the first of
    // them, as a group by that comparison would have them.
    db::Command query(conn, QStringLiteral(
                                "SELECT d.CodigoCuenta, COALESCE(SUM(d.Cargos), 0), COALESCE(SUM(d.Abonos), 0), "
                                "COALESCE(SUM(d.Cargos - d.Abonos), 0) FROM Partidas p JOIN Detalles d "
                                "ON d.Control = p.CONTROL AND d.Control = p.CONTROL COLLATE BINARY "
                                "WHERE p.Fecha >= :from AND p.Fecha < :before "
                                "GROUP BY d.CodigoCuenta COLLATE BINARY ORDER BY d.CodigoCuenta COLLATE BINARY"));
    query.bind(QStringLiteral("from"), Value(from)).bind(QStringLiteral("before"), Value(before));
    QList<std::pair<QString, MonthFigures>> spellings;
    bool plain = true;
    for (db::Recordset rows = staticRows(query); !rows.eof(); rows.moveNext()) {
        const Currency balance = storedAmount(rows.field(3));
        MonthFigures figures{{}, storedAmount(rows.field(1)), storedAmount(rows.field(2)), balance};
        if (balanceOnly)
            figures = {balance, {}, {}, balance};
        spellings.append({rows.field(0).textOr(), figures});
        plain = plain && db::collatesAsCodeUnits(spellings.back().first);
    }
    // Codes of digits, blanks and capitals are one code only when spelt alike.
    const auto byText = [](const QString& a, const QString& b) { return db::compareText(a, b) < 0; };
    std::map<QString, QString, decltype(byText)> firstSpelling(byText);
    MonthMovements movements;
    for (const auto& [spelling, figures] : spellings) {
        const QString& code = plain ? spelling : firstSpelling.try_emplace(spelling, spelling).first->second;
        movements[code.trimmed()] += figures;
    }
    return movements;
}

bool isCalendarMonth(const QDate& first, const QDate& last)
{
    return first.day() == 1 && last == first.addMonths(1).addDays(-1);
}

// Month `month` of a year whose balances follow the journal: the previous
// month's closing balances plus the month's own lines; the cost is the month's,
// whatever the year holds. False when the previous month lacks rows.
bool rebuildFromPreviousMonth(db::Connection& conn, int year, int month)
{
    const QDate first(year, month, 1);
    const QString from = isoDate(first);
    const QString before = isoDate(first.addMonths(1));
    MonthMovements movements = movementsBetween(conn, from, before, false);
    const Chart chart = chartOf(conn);
    const StoredMonths stored = storedMonths(conn, std::max(month - 1, 1), month);
    std::optional<QHash<QString, Currency>> opening;
    if (month > 1) {
        // The previous month's closing balance of every chart account, none missing.
        opening.emplace();
        const QHash<QString, StoredRow> previous = stored.value(month - 1);
        for (const QString& account : chart.accounts) {
            const auto found = previous.constFind(account);
            if (found == previous.cend())
                return false;
            opening->insert(accountCode(account), found->figures.saldoActual);
        }
    } else {
        // January opens with what is dated before the year.
        const MonthMovements earlier = movementsBetween(conn, QStringLiteral("0000"), from, true);
        for (auto it = earlier.cbegin(); it != earlier.cend(); ++it)
            movements[it.key()] += it.value();
    }
    writeMonth(conn, month, chart, movements, opening ? &*opening : nullptr, stored.value(month));
    return true;
}

}  // namespace

void rebuildLedgerMonth(db::Connection& conn, const QDate& first, const QDate& last)
{
    // One transaction: a failure leaves the month as it was, never half rebuilt.
    db::Transaction tx(conn);
    MonthMovements movements;
    db::Command query = storedQuery(conn, QStringLiteral("SQLContabSaldoMensual"));
    query.bind(QStringLiteral("mFecIni"), Value(first)).bind(QStringLiteral("mFecFin"), Value(last));
    for (db::Recordset rows = staticRows(query); !rows.eof(); rows.moveNext())
        movements[rows.field(QStringLiteral("CodigoCuenta")).textOr().trimmed()] +=
            MonthFigures{storedAmount(rows.field(QStringLiteral("SalAnt"))),
                         storedAmount(rows.field(QStringLiteral("Cargos"))),
                         storedAmount(rows.field(QStringLiteral("Abonos"))),
                         storedAmount(rows.field(QStringLiteral("SalAct")))};
    writeMonth(conn, first.month(), chartOf(conn), movements, nullptr,
               storedMonths(conn, first.month(), first.month()).value(first.month()));
    tx.commit();
}

void closeLedgerMonth(db::Connection& conn, int year, const QDate& first, const QDate& last)
{
    ledgerbalances::ensureCurrent(conn, year);
    db::Transaction tx(conn);
    const bool ownMonth = first.year() == year && isCalendarMonth(first, last);
    if (!(ownMonth && rebuildFromPreviousMonth(conn, year, first.month())))
        rebuildLedgerMonth(conn, first, last);
    tx.commit();
}

void rebuildLedgerYear(db::Connection& conn, int year)
{
    struct Month {
        QString first;
        QString last;
        MonthMovements movements;
    };
    std::array<Month, 12> months;
    for (int m = 0; m < 12; ++m) {
        const QDate first(year, m + 1, 1);
        months[size_t(m)] = {isoDate(first), isoDate(first.addMonths(1).addDays(-1)), {}};
    }
    db::Transaction tx(conn);
    // One pass: the lines' sums by day and account; each day then counts in
    // every month as the monthly query counts it. Days sort first: they compare
    // as plain text, so the collation compares codes only within a day.
    db::Command query(conn, QStringLiteral(
                                "SELECT d.CodigoCuenta, substr(p.Fecha, 1, 10) AS Dia, COALESCE(SUM(d.Cargos), 0), "
                                "COALESCE(SUM(d.Abonos), 0), COALESCE(SUM(d.Cargos - d.Abonos), 0) "
                                "FROM Detalles d JOIN Partidas p ON p.CONTROL = d.Control COLLATE BINARY "
                                "WHERE p.Fecha IS NOT NULL GROUP BY Dia, d.CodigoCuenta"));
    for (db::Recordset rows = staticRows(query); !rows.eof(); rows.moveNext()) {
        const QString code = rows.field(0).textOr().trimmed();
        const QString day = rows.field(1).textOr();
        const Currency cargos = storedAmount(rows.field(2));
        const Currency abonos = storedAmount(rows.field(3));
        const Currency balance = storedAmount(rows.field(4));
        for (Month& month : months) {
            MonthFigures figures;
            if (day < month.first)
                figures.saldoAnterior = balance;
            if (day >= month.first && day <= month.last)
                figures = {figures.saldoAnterior, cargos, abonos, {}};
            if (day <= month.last)
                figures.saldoActual = balance;
            month.movements[code] += figures;
        }
    }
    const Chart chart = chartOf(conn);
    const StoredMonths stored = storedMonths(conn, 1, 12);
    for (int m = 0; m < 12; ++m)
        writeMonth(conn, m + 1, chart, months[size_t(m)].movements, nullptr, stored.value(m + 1));
    tx.commit();
}

void clsPartidas::ActualizarSaldos(const QDate& xfecini, const QDate& xfecfin)
{
    rebuildLedgerMonth(connection(), xfecini, xfecfin);
}

void clsPartidas::ActualizarSaldosAnuales()
{
    rebuildLedgerYear(connection(), Anno().Year());
}

QList<PartidaPrintRow> clsPartidas::GetPartida(const QString& xControl)
{
    db::Connection& conn = connection();
    db::Command query = storedQuery(conn, QStringLiteral("SQLPartidaContable"));
    query.bind(QStringLiteral("mControl"), Value(xControl));
    db::Recordset lines = staticRows(query);
    if (lines.eof())
        return {};
    // Lines roll up to the first level, whose length is the first digit of the company's account format.
    const int firstLevel = std::max(1, company().FormatoCuenta().left(1).toInt());
    QHash<QString, std::optional<QString>> names;
    const auto nameOf = [&](const QString& code) -> const std::optional<QString>& {
        const auto found = names.constFind(code);
        if (found != names.cend())
            return *found;
        db::Command select(conn, QStringLiteral("SELECT NombreCuenta FROM Catalogo WHERE CodigoCuenta = :code"));
        select.bind(QStringLiteral("code"), Value(code));
        const db::Recordset account = staticRows(select);
        return *names.insert(code, account.eof() ? std::nullopt : std::optional(account.field(0).textOr()));
    };
    QMap<QString, PartidaPrintRow> rows;
    for (; !lines.eof(); lines.moveNext()) {
        const Currency cargos = storedAmount(lines.field(QStringLiteral("Cargos")));
        const Currency abonos = storedAmount(lines.field(QStringLiteral("Abonos")));
        const QString code = lines.field(QStringLiteral("CodigoCuenta")).textOr().trimmed();
        for (qsizetype length = code.size(); length >= firstLevel; --length) {
            const QString prefix = code.left(length);
            const std::optional<QString>& name = nameOf(accountCode(prefix));
            if (!name)
                continue;
            const QString key = (cargos > Currency() ? QStringLiteral("A") : QStringLiteral("B")) + prefix;
            PartidaPrintRow& row = rows[key];
            row.key = key;
            row.code = prefix;
            row.name = *name;
            row.cargos += cargos;
            row.abonos += abonos;
        }
    }
    return rows.values();
}

}  // namespace nv
