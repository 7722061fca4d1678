#include "datalayer/ledger/LedgerBalances.h"

#include "datalayer/company/YearSchema.h"
#include "datalayer/ledger/LedgerMonths.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>

namespace nv::ledgerbalances {

namespace {

// The trigger names carry the year whose month bounds their text holds.
const QString NamePrefix = QStringLiteral("SaldosV1_");

const QStringList TriggerKinds = {QStringLiteral("LineaAlta"), QStringLiteral("LineaBaja"),
                                  QStringLiteral("LineaCambio"), QStringLiteral("PartidaAlta"),
                                  QStringLiteral("PartidaBaja"), QStringLiteral("PartidaCambio")};

QString triggerName(int year, const QString& kind)
{
    return QStringLiteral("\"%1%2_%3\"").arg(NamePrefix).arg(year).arg(kind);
}

}  // namespace

QString monthOfDate(const QString& date, int year)
{
    return QStringLiteral("(CASE WHEN %1 IS NULL OR substr(%1, 1, 10) > '%2-12-31' THEN 13 "
                          "WHEN substr(%1, 1, 10) < '%2-01-01' THEN 0 "
                          "ELSE CAST(substr(%1, 6, 2) AS INTEGER) END)")
        .arg(date)
        .arg(year, 4, 10, QLatin1Char('0'));
}

namespace {

// Every leading part of a stored code, as the chart stores codes: the month
// close rolls a line up into each of them that is an account.
QString prefixesOf(const QString& code)
{
    QStringList prefixes;
    for (int length = 1; length <= 12; ++length)
        prefixes << QStringLiteral("substr(rtrim(substr(trim(%1), 1, %2)) || '            ', 1, 12)").arg(code).arg(length);
    return prefixes.join(QStringLiteral(", "));
}

const QString Months = QStringLiteral(
    "(SELECT 1 AS Mes UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL "
    "SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9 UNION ALL SELECT 10 UNION ALL "
    "SELECT 11 UNION ALL SELECT 12)");

// Adds lines (columns code, c, a, net) of month `month` (an SQL expression;
// Null adds nothing) to the month rows of every chart account their codes
// begin with: the rows missing are made first, then each row affected takes
// the sums of the lines under its code. (The file's SQLite has no upsert.)
QString addLines(const QString& lines, const QString& month)
{
    const QString under = QStringLiteral("(SELECT COALESCE(SUM(x.%1), 0) FROM (%2) x WHERE "
                                         "substr(trim(x.code), 1, length(rtrim(Saldos.CodigoCuenta))) = "
                                         "rtrim(Saldos.CodigoCuenta))");
    const QString accounts = QStringLiteral("SELECT ch.CodigoCuenta FROM (%1) x JOIN Catalogo ch ON ch.CodigoCuenta IN (%2)")
                                 .arg(lines, prefixesOf(QStringLiteral("x.code")));
    return QStringLiteral(
               "INSERT OR IGNORE INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) "
               "SELECT m.Mes, a.CodigoCuenta, 0, 0, 0, 0 FROM (%1) a JOIN %2 m ON m.Mes >= %3; "
               "UPDATE Saldos SET SaldoAnterior = SaldoAnterior + CASE WHEN Mes > %3 THEN %4 ELSE 0 END, "
               "Cargos = Cargos + CASE WHEN Mes = %3 THEN %5 ELSE 0 END, "
               "Abonos = Abonos + CASE WHEN Mes = %3 THEN %6 ELSE 0 END, SaldoActual = SaldoActual + %4 "
               "WHERE Mes >= %3 AND CodigoCuenta IN (%1);")
        .arg(accounts, Months, month, under.arg(QStringLiteral("net"), lines), under.arg(QStringLiteral("c"), lines),
             under.arg(QStringLiteral("a"), lines));
}

// A line's figures as the month close sums them (an empty amount adds nothing),
// with `sign` -1 to take them away.
QString figures(const QString& row, int sign)
{
    return QStringLiteral("%1.CodigoCuenta AS code, %2 * COALESCE(%1.Cargos, 0) AS c, %2 * COALESCE(%1.Abonos, 0) AS a, "
                          "%2 * COALESCE(%1.Cargos - %1.Abonos, 0) AS net")
        .arg(row)
        .arg(sign);
}

// A line of Detalles (NEW or OLD), and the month of its entry's date.
QString line(const QString& row, int sign)
{
    return QStringLiteral("SELECT ") + figures(row, sign);
}

QString monthOfEntry(const QString& row, int year)
{
    return QStringLiteral("(SELECT %1 FROM Partidas p WHERE p.CONTROL = %2.Control AND p.CONTROL = %2.Control "
                          "COLLATE BINARY)")
        .arg(monthOfDate(QStringLiteral("p.Fecha"), year), row);
}

// The lines of an entry of Partidas (NEW or OLD).
QString linesOf(const QString& row, int sign)
{
    return QStringLiteral("SELECT %1 FROM Detalles d WHERE d.Control = %2.CONTROL AND d.Control = %2.CONTROL "
                          "COLLATE BINARY")
        .arg(figures(QStringLiteral("d"), sign), row);
}

QStringList triggerStatements(int year)
{
    const auto trigger = [year](const QString& kind, const QString& event, const QString& when, const QString& body) {
        return QStringLiteral("CREATE TRIGGER %1 AFTER %2 %3 BEGIN %4 END")
            .arg(triggerName(year, kind), event, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when, body);
    };
    const QString newLine = addLines(line(QStringLiteral("NEW"), 1), monthOfEntry(QStringLiteral("NEW"), year));
    const QString oldLine = addLines(line(QStringLiteral("OLD"), -1), monthOfEntry(QStringLiteral("OLD"), year));
    const QString newEntry =
        addLines(linesOf(QStringLiteral("NEW"), 1), monthOfDate(QStringLiteral("NEW.Fecha"), year));
    const QString oldEntry =
        addLines(linesOf(QStringLiteral("OLD"), -1), monthOfDate(QStringLiteral("OLD.Fecha"), year));
    return {
        trigger(TriggerKinds[0], QStringLiteral("INSERT ON Detalles"), {}, newLine),
        trigger(TriggerKinds[1], QStringLiteral("DELETE ON Detalles"), {}, oldLine),
        trigger(TriggerKinds[2], QStringLiteral("UPDATE OF Control, CodigoCuenta, Cargos, Abonos ON Detalles"),
                QStringLiteral("OLD.Control IS NOT NEW.Control COLLATE BINARY OR OLD.CodigoCuenta IS NOT "
                               "NEW.CodigoCuenta COLLATE BINARY OR OLD.Cargos IS NOT NEW.Cargos OR OLD.Abonos IS NOT "
                               "NEW.Abonos"),
                oldLine + newLine),
        trigger(TriggerKinds[3], QStringLiteral("INSERT ON Partidas"), {}, newEntry),
        trigger(TriggerKinds[4], QStringLiteral("DELETE ON Partidas"), {}, oldEntry),
        trigger(TriggerKinds[5], QStringLiteral("UPDATE OF CONTROL, Fecha ON Partidas"),
                QStringLiteral("OLD.CONTROL IS NOT NEW.CONTROL COLLATE BINARY OR %1 <> %2")
                    .arg(monthOfDate(QStringLiteral("OLD.Fecha"), year), monthOfDate(QStringLiteral("NEW.Fecha"), year)),
                oldEntry + newEntry),
    };
}

[[maybe_unused]] const bool Registered = yearschema::addTriggers(NamePrefix, triggerStatements);

bool holdsFigures(db::Connection& connection)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, QStringLiteral(
                                                "SELECT 1 WHERE EXISTS (SELECT 1 FROM Detalles) OR EXISTS (SELECT 1 "
                                                "FROM Saldos WHERE SaldoAnterior <> 0 OR Cargos <> 0 OR Abonos <> 0 "
                                                "OR SaldoActual <> 0)")));
    return !rows.eof();
}

}  // namespace

bool isCurrent(db::Connection& connection, int year)
{
    const QStringList names = db::triggerNames(connection, NamePrefix);
    if (names.size() != TriggerKinds.size())
        return false;
    for (const QString& kind : TriggerKinds) {
        QString name = triggerName(year, kind);
        if (!names.contains(name.mid(1, name.size() - 2)))
            return false;
    }
    return true;
}

void ensureCurrent(db::Connection& connection, int year)
{
    if (year < 1 || isCurrent(connection, year))
        return;
    db::Transaction tx(connection);
    if (isCurrent(connection, year))
        return;  // another workstation put them in meanwhile
    for (const QString& name : db::triggerNames(connection, NamePrefix))
        connection.executeScript(QStringLiteral("DROP TRIGGER \"%1\"").arg(name));
    for (const QString& statement : triggerStatements(year))
        connection.executeScript(statement);
    if (holdsFigures(connection))
        rebuildLedgerYear(connection, year);
    tx.commit();
}

void writeAccountMonths(db::Connection& connection, int year, const QString& code)
{
    db::Transaction tx(connection);
    db::Command clear(connection, QStringLiteral("DELETE FROM Saldos WHERE CodigoCuenta = :code"));
    clear.bind(QStringLiteral("code"), Value(code)).execute();
    // Lines under the code roll up into it: those of its sub-accounts, and of codes the chart lacks.
    db::Command insert(
        connection,
        QStringLiteral("INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) "
                       "SELECT m.Mes, :code, COALESCE(SUM(CASE WHEN m.Mes > x.k THEN x.net END), 0), "
                       "COALESCE(SUM(CASE WHEN m.Mes = x.k THEN x.c END), 0), "
                       "COALESCE(SUM(CASE WHEN m.Mes = x.k THEN x.a END), 0), "
                       "COALESCE(SUM(CASE WHEN m.Mes >= x.k THEN x.net END), 0) "
                       "FROM %1 m LEFT JOIN (SELECT %2, %3 AS k FROM Detalles d JOIN Partidas p "
                       "ON p.CONTROL = d.Control COLLATE BINARY "
                       "WHERE substr(trim(d.CodigoCuenta), 1, length(rtrim(:code))) = rtrim(:code)) x ON 1 "
                       "GROUP BY m.Mes")
            .arg(Months, figures(QStringLiteral("d"), 1), monthOfDate(QStringLiteral("p.Fecha"), year)));
    insert.bind(QStringLiteral("code"), Value(code)).execute();
    tx.commit();
}

int keptYear(db::Connection& connection, const QString& schema)
{
    // A temporary trigger of the connection counts too: it fires on every file's tables of its name.
    db::Command select(connection, QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'trigger' AND "
                                                  "lower(tbl_name) IN ('partidas', 'detalles', 'saldos') UNION ALL "
                                                  "SELECT name FROM sqlite_temp_master WHERE type = 'trigger' AND "
                                                  "lower(tbl_name) IN ('partidas', 'detalles', 'saldos')")
                                       .arg(db::quoteIdentifier(schema)));
    QStringList names;
    db::Recordset rows;
    rows.openStatic(select);
    for (; !rows.eof(); rows.moveNext())
        names << rows.field(0).textOr();
    if (names.size() != TriggerKinds.size() || !names.first().startsWith(NamePrefix))
        return 0;
    const int year = names.first().mid(NamePrefix.size(), 4).toInt();
    for (const QString& kind : TriggerKinds) {
        const QString name = triggerName(year, kind);
        if (!names.contains(name.mid(1, name.size() - 2)))
            return 0;
    }
    return year;
}

QString monthRowsOf(const QString& account, const QString& schema)
{
    // Whole months in range: a month row stores its month as an integer.
    return QStringLiteral("(SELECT COUNT(*) FROM %1.Saldos s WHERE s.CodigoCuenta = %2.CodigoCuenta AND s.Mes BETWEEN "
                          "1 AND 12 AND typeof(s.Mes) = 'integer')")
        .arg(schema, account);
}

int monthOf(const Value& date, int year)
{
    if (date.isNull())
        return 13;
    const QString day = date.type() == Value::Type::Date ? date.toDate().toString(Qt::ISODate) : date.toString().left(10);
    const QString yearText = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    if (day > yearText + QStringLiteral("-12-31"))
        return 13;
    if (day < yearText + QStringLiteral("-01-01"))
        return 0;
    return day.mid(5, 2).toInt();
}

namespace {

// A leading part of a stored code as prefixesOf() computes it in SQL:
// the code without its outer blanks, its first `length` characters without
// trailing blanks, padded with blanks to twelve.
QString prefixOf(const QString& code, int length)
{
    qsizetype from = 0;
    qsizetype to = code.size();
    while (from < to && code.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && code.at(to - 1) == QLatin1Char(' '))
        --to;
    QString part = code.mid(from, std::min<qsizetype>(length, to - from));
    while (!part.isEmpty() && part.back() == QLatin1Char(' '))
        part.chop(1);
    return part.leftJustified(12, QLatin1Char(' '), true);
}

// The chart of `schema` read once: the accounts a line's code rolls up into, as
// the triggers find them, and which accounts have a row for every month.
class ChartRollUp {
public:
    ChartRollUp(db::Connection& connection, const QString& in)
        : m_connection(connection), m_in(in),
          m_accounts(connection, QStringLiteral("SELECT CodigoCuenta FROM %1.Catalogo WHERE CodigoCuenta IN (%2)")
                                     .arg(in, prefixesOf(QStringLiteral(":code"))))
    {
        db::Recordset rows;
        rows.openStatic(db::Command(connection, QStringLiteral("SELECT CodigoCuenta FROM %1.Catalogo").arg(in)));
        for (; !rows.eof(); rows.moveNext()) {
            const QString code = rows.field(0).textOr();
            m_plain = m_plain && db::collatesAsCodeUnits(code);
            m_chart.insert(code);
        }
    }

    const QStringList& accountsOf(const QString& code)
    {
        auto found = m_found.find(code);
        if (found != m_found.end())
            return *found;
        QStringList accounts;
        // Where every code compares as its plain characters, equal means
        // identical and the chart read answers; otherwise the file's comparison does.
        if (m_plain && db::collatesAsCodeUnits(code)) {
            for (int length = 1; length <= 12; ++length) {
                const QString prefix = prefixOf(code, length);
                if (m_chart.contains(prefix) && !accounts.contains(prefix))
                    accounts << prefix;
            }
        } else {
            m_accounts.bind(QStringLiteral("code"), Value(code));
            db::Recordset rows;
            rows.openStatic(m_accounts);
            for (; !rows.eof(); rows.moveNext())
                accounts << rows.field(0).textOr();
        }
        return *m_found.insert(code, accounts);
    }

    // The account had its row of every month when this was first asked.
    bool hasEveryMonth(const QString& account)
    {
        if (!m_monthsKnown) {
            db::Recordset rows;
            rows.openStatic(db::Command(m_connection, QStringLiteral("SELECT c.CodigoCuenta, %1 FROM %2.Catalogo c")
                                                          .arg(monthRowsOf(QStringLiteral("c"), m_in), m_in)));
            for (; !rows.eof(); rows.moveNext())
                if (rows.field(1).toInt32() == 12)
                    m_everyMonth.insert(rows.field(0).textOr());
            m_monthsKnown = true;
        }
        return m_everyMonth.contains(account);
    }

private:
    db::Connection& m_connection;
    QString m_in;
    db::Command m_accounts;
    bool m_plain = true;
    QSet<QString> m_chart;
    bool m_monthsKnown = false;
    QSet<QString> m_everyMonth;
    QHash<QString, QStringList> m_found;
};

struct Sums {
    Currency cargos;
    Currency abonos;
    Currency net;
};

// What each line moves: its amounts and its balance, with its sign.
Sums figuresOf(const LineFigures& line)
{
    const qint64 sign = line.sign;
    const Currency cargos = line.cargos.isNull() ? Currency() : line.cargos.toCurrency();
    const Currency abonos = line.abonos.isNull() ? Currency() : line.abonos.toCurrency();
    // A line without one of its amounts moves no balance, as in the month close.
    const Currency net = line.cargos.isNull() || line.abonos.isNull() ? Currency() : cargos - abonos;
    return {cargos * sign, abonos * sign, net * sign};
}

}  // namespace

QHash<QString, Currency> closingMoves(db::Connection& connection, const QString& schema,
                                      const QList<LineFigures>& lines, int month)
{
    QHash<QString, Currency> moves;
    if (lines.isEmpty())
        return moves;
    ChartRollUp chart(connection, db::quoteIdentifier(schema));
    for (const LineFigures& line : lines) {
        // A month's closing balance takes the lines of that month and of every one before it.
        if (line.month > month)
            continue;
        const Currency net = figuresOf(line).net;
        for (const QString& account : chart.accountsOf(line.code))
            moves[account] += net;
    }
    return moves;
}

void addLines(db::Connection& connection, const QString& schema, const QList<LineFigures>& lines)
{
    if (lines.isEmpty())
        return;
    const QString in = db::quoteIdentifier(schema);
    ChartRollUp chart(connection, in);
    // By month, then by account: the rows a month's figures reach.
    std::map<int, std::map<QString, Sums>> sums;
    for (const LineFigures& line : lines) {
        const Sums figures = figuresOf(line);
        for (const QString& account : chart.accountsOf(line.code)) {
            Sums& into = sums[line.month][account];
            into.cargos += figures.cargos;
            into.abonos += figures.abonos;
            into.net += figures.net;
        }
    }
    db::Command rowsOf(connection, QStringLiteral("INSERT OR IGNORE INTO %1.Saldos (Mes, CodigoCuenta, SaldoAnterior, "
                                                  "Cargos, Abonos, SaldoActual) SELECT m.Mes, :code, 0, 0, 0, 0 FROM "
                                                  "%2 m WHERE m.Mes >= :month")
                                       .arg(in, Months));
    db::Command add(connection, QStringLiteral("UPDATE %1.Saldos SET SaldoAnterior = SaldoAnterior + CASE WHEN Mes > "
                                               ":month THEN :net ELSE 0 END, Cargos = Cargos + CASE WHEN Mes = :month "
                                               "THEN :cargos ELSE 0 END, Abonos = Abonos + CASE WHEN Mes = :month THEN "
                                               ":abonos ELSE 0 END, SaldoActual = SaldoActual + :net WHERE Mes >= "
                                               ":month AND CodigoCuenta = :code")
                                    .arg(in));
    for (const auto& [month, accountSums] : sums) {
        for (const auto& [account, figures] : accountSums) {
            // The rows the triggers would make first; an account with every month has them.
            if (!chart.hasEveryMonth(account))
                rowsOf.bind(QStringLiteral("code"), Value(account)).bind(QStringLiteral("month"), Value(month)).execute();
            if (figures.cargos.isZero() && figures.abonos.isZero() && figures.net.isZero())
                continue;
            add.bind(QStringLiteral("month"), Value(month))
                .bind(QStringLiteral("net"), Value(figures.net))
                .bind(QStringLiteral("cargos"), Value(figures.cargos))
                .bind(QStringLiteral("abonos"), Value(figures.abonos))
                .bind(QStringLiteral("code"), Value(account))
                .execute();
        }
    }
}

}  // namespace nv::ledgerbalances
