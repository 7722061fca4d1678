#include "datalayer/ledger/LedgerBalances.h"

#include "datalayer/company/YearTriggers.h"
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

using yeartriggers::codePrefixes;
using yeartriggers::lineFigures;
using yeartriggers::monthOfDate;
using yeartriggers::twelveMonths;

const QString NamePrefix = yeartriggers::ledgerPrefix();
const QStringList& TriggerKinds = yeartriggers::ledgerKinds();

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
        QString name = yeartriggers::ledgerTriggerName(year, kind);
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
    for (const QString& statement : yeartriggers::ledgerStatements(year))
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
            .arg(twelveMonths(), lineFigures(QStringLiteral("d"), 1), monthOfDate(QStringLiteral("p.Fecha"), year)));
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
        const QString name = yeartriggers::ledgerTriggerName(year, kind);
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

// A leading part of a stored code as codePrefixes() computes it in SQL:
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
                                     .arg(in, codePrefixes(QStringLiteral(":code"))))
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
                                       .arg(in, twelveMonths()));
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
