// Year-end entries: the result liquidation, the closing and opening entries,
// and the copy of the chart's masters into the next year.

#include "datalayer/ledger/PartidasInternal.h"

#include "datalayer/ledger/LedgerBalances.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/YearEndJournal.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/YearFileBuilder.h"
#include "library/clsLibraryString.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/errors/ErrorReporter.h"

#include <QFileInfo>
#include <QSet>

#include <optional>

namespace nv {

namespace {

const QString NextYear = QStringLiteral("nw");

// One entry the year end writes: the header with the lines' totals, then the lines.
struct YearEndEntry {
    struct Line {
        QString code;
        Currency cargos;
        Currency abonos;
    };

    QString control;
    QString number;
    QDate fecha;
    QString text;
    QList<Line> lines;
    Currency cargos;
    Currency abonos;

    void debit(const QString& code, Currency amount)
    {
        lines.append({accountCode(code), amount.abs(), {}});
        cargos += amount.abs();
    }
    void credit(const QString& code, Currency amount)
    {
        lines.append({accountCode(code), {}, amount.abs()});
        abonos += amount.abs();
    }
};

struct AccountBalance {
    QString code;
    Currency balance;  // positive on the side of the type's nature
    qint32 nature;
};

// The closing balances of the posting accounts whose type lies in the range
// that hold lines: December's month balances without the closing entry.
QList<AccountBalance> balancesByType(db::Connection& connection, const QString& from, const QString& to)
{
    db::Command query =
        db::QueryStore(connection, db::QueryStore::Layout::DataFile)
            .command(QStringLiteral("SQLContabSaldosPorTipo"), QStringList());
    query.bind(QStringLiteral("mTipoCuentaI"), db::FieldType::Text, Value(from), 2)
        .bind(QStringLiteral("mTipoCuentaF"), db::FieldType::Text, Value(to), 2);
    QList<AccountBalance> balances;
    for (db::Recordset rows = staticRows(query); !rows.eof(); rows.moveNext())
        balances.append({rows.field(QStringLiteral("CodigoCuenta")).textOr(),
                         storedAmount(rows.field(QStringLiteral("SaldoActual"))),
                         rows.field(QStringLiteral("Naturaleza")).toInt32()});
    return balances;
}

// The keys in `column` that begin with `prefix` (capitals and digits, the
// last neither Z nor 9), bound to `command`: a range of the key's index, not
// every entry of the year, and the prefix test that keeps exactly those.
QString keysFrom(const QString& column, const QString& prefix)
{
    return QStringLiteral("%1 >= :prefix AND %1 < :next AND substr(%1, 1, %2) = :prefix").arg(column).arg(prefix.size());
}

db::Command& bindPrefix(db::Command& command, const QString& prefix)
{
    QString next = prefix;
    next.back() = QChar(next.back().unicode() + 1);
    return command.bind(QStringLiteral("prefix"), Value(prefix)).bind(QStringLiteral("next"), Value(next));
}

// Deletes the entries of `schema` whose key begins with `prefix`, lines first.
void deleteEntries(db::Connection& connection, const QString& schema, const QString& prefix)
{
    for (const auto& [table, column] : {std::pair{QStringLiteral("Detalles"), QStringLiteral("Control")},
                                        std::pair{QStringLiteral("Partidas"), QStringLiteral("CONTROL")}}) {
        db::Command remove(connection,
                           QStringLiteral("DELETE FROM %1.%2 WHERE %3").arg(schema, table, keysFrom(column, prefix)));
        bindPrefix(remove, prefix).execute();
    }
}

void insertEntry(db::Connection& connection, const QString& schema, const YearEndEntry& entry, const QString& user)
{
    // The header first: each line then counts in its month's balances as it is
    // written, so an entry of many lines costs its lines.
    db::Command header(connection,
                       QStringLiteral("INSERT INTO %1.Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, "
                                      "Congra, \"User\", DateEdit) VALUES (:control, :partida, :tipo, "
                                      ":fecha, :cargos, :abonos, :congra, :user, :today)")
                           .arg(schema));
    // The key, number and type every row of the entry carries.
    const auto entryKey = [&entry](db::Command& command) -> db::Command& {
        return command.bind(QStringLiteral("control"), Value(entry.control))
            .bind(QStringLiteral("partida"), Value(entry.number))
            .bind(QStringLiteral("tipo"), Value(journal::YearEndType));
    };
    entryKey(header)
        .bind(QStringLiteral("fecha"), Value(entry.fecha))
        .bind(QStringLiteral("cargos"), Value(entry.cargos))
        .bind(QStringLiteral("abonos"), Value(entry.abonos))
        .bind(QStringLiteral("congra"), Value(entry.text))
        .bind(QStringLiteral("user"), Value(user))
        .bind(QStringLiteral("today"), Value(QDate::currentDate()))
        .execute();
    // One command for every line: the entry's own values are bound once, each
    // line rebinds only its account and amounts.
    db::Command insert(connection, QStringLiteral("INSERT INTO %1.Detalles (Control, Partida, Tipo, CodigoCuenta, "
                                                  "Cargos, Abonos, Concepto) VALUES (:control, :partida, :tipo, "
                                                  ":code, :cargos, :abonos, :concepto)")
                                       .arg(schema));
    entryKey(insert).bind(QStringLiteral("concepto"), Value(entry.text));
    const QString code = QStringLiteral("code");
    const QString cargos = QStringLiteral("cargos");
    const QString abonos = QStringLiteral("abonos");
    for (const YearEndEntry::Line& line : entry.lines)
        insert.bind(code, Value(line.code)).bind(cargos, Value(line.cargos)).bind(abonos, Value(line.abonos)).execute();
}

// Replaces the year end's entries of one file. Where the file's triggers keep
// its month balances, the rows are written with the triggers set aside (the
// caller holds a db::TriggersOff when every writer says bulk()) and the
// balances take every line at once, as the triggers add them one by one: a
// close of thousands of lines costs its accounts, not a trigger run a line.
class EntryWriter {
public:
    EntryWriter(db::Connection& connection, const QString& schema)
        : m_connection(connection), m_schema(schema), m_year(ledgerbalances::keptYear(connection, schema))
    {
    }

    bool bulk() const { return m_year != 0; }
    // The triggers stay on after all: they keep the balances themselves.
    void keepTriggers() { m_year = 0; }

    void remove(const QString& prefix)
    {
        if (bulk())
            takeAway(prefix);
        deleteEntries(m_connection, m_schema, prefix);
    }

    void insert(const YearEndEntry& entry, const QString& user)
    {
        insertEntry(m_connection, m_schema, entry, user);
        if (!bulk())
            return;
        const int month = ledgerbalances::monthOf(Value(entry.fecha), m_year);
        for (const YearEndEntry::Line& line : entry.lines)
            m_lines.append({line.code, Value(line.cargos), Value(line.abonos), month, 1});
    }

    // What the lines removed and written so far have yet to add to each
    // account's closing balance of December.
    QHash<QString, Currency> pendingDecember() const
    {
        return ledgerbalances::closingMoves(m_connection, m_schema, m_lines, 12);
    }

    // The month balances take what was removed and written, once at the end:
    // a replaced entry's lines and the new ones meet in one figure a month.
    void finish()
    {
        if (bulk())
            ledgerbalances::addLines(m_connection, m_schema, m_lines);
        m_lines.clear();
    }

private:
    // The lines about to go, each in the month of its entry, as the triggers count them.
    void takeAway(const QString& prefix)
    {
        db::Command select(m_connection,
                           QStringLiteral("SELECT d.CodigoCuenta, d.Cargos, d.Abonos, p.CONTROL, p.Fecha FROM "
                                          "%1.Detalles d LEFT JOIN %1.Partidas p ON p.CONTROL = d.Control AND "
                                          "p.CONTROL = d.Control COLLATE BINARY WHERE %2")
                               .arg(m_schema, keysFrom(QStringLiteral("d.Control"), prefix)));
        for (db::Recordset rows = staticRows(bindPrefix(select, prefix)); !rows.eof(); rows.moveNext()) {
            if (rows.field(3).isNull())
                continue;
            m_lines.append({rows.field(0).textOr(), rows.field(1), rows.field(2),
                            ledgerbalances::monthOf(rows.field(4), m_year), -1});
        }
    }

    db::Connection& m_connection;
    QString m_schema;
    int m_year;
    QList<ledgerbalances::LineFigures> m_lines;
};

QDate yearDate(qint16 year, int month, int day)
{
    const QDate date(year, month, day);
    if (year <= 0 || !date.isValid())
        throw NvError::runtime(rt::InvalidArgument);
    return date;
}

// Keeps another year's file attached to a connection while it lives.
class AttachedYear {
public:
    AttachedYear(db::Connection& connection, const QString& path, const QString& key) : m_connection(connection)
    {
        m_connection.attach(path, NextYear, key);
    }
    ~AttachedYear()
    {
        try {
            m_connection.detach(NextYear);
        } catch (const NvError& e) {
            errorReporter()->report(e, QStringLiteral("clsPartidas"), true);
        }
    }
    AttachedYear(const AttachedYear&) = delete;
    AttachedYear& operator=(const AttachedYear&) = delete;

private:
    db::Connection& m_connection;
};

// The chart's masters and their keys, as the next year receives them.
const std::pair<QString, QString> ChartTables[] = {{QStringLiteral("Catalogo"), QStringLiteral("CodigoCuenta")},
                                                   {QStringLiteral("Tipos"), QStringLiteral("TipoCuenta")},
                                                   {QStringLiteral("TipoPartida"), QStringLiteral("Tipo")}};

// The next year holds every master row of this year under the very key it has
// here, and every account there its twelve month rows: a copy would add
// nothing. Any doubt (a key missing or only spelt alike, an empty key) answers false.
bool chartCarried(db::Connection& conn, db::Connection& next)
{
    const auto keys = [](db::Connection& file, const QString& table, const QString& key, bool& empty) {
        QSet<QString> found;
        db::Recordset rows = staticRows(
            db::Command(file, QStringLiteral("SELECT %1 FROM %2").arg(db::quoteIdentifier(key), table)));
        for (; !rows.eof(); rows.moveNext()) {
            empty = empty || rows.field(0).isNull();
            found.insert(rows.field(0).toString());
        }
        return found;
    };
    for (const auto& [table, key] : ChartTables) {
        bool empty = false;
        const QSet<QString> here = keys(conn, table, key, empty);
        const QSet<QString> there = keys(next, table, key, empty);
        if (empty || !there.contains(here))
            return false;
    }
    const QString months = ledgerbalances::monthRowsOf(QStringLiteral("c"), QStringLiteral("main"));
    const db::Recordset missing =
        staticRows(db::Command(next, QStringLiteral("SELECT 1 FROM Catalogo c WHERE %1 < 12 LIMIT 1").arg(months)));
    return missing.eof();
}

// The result types the liquidation took: each side's from the lines of its
// entry (LIQ1 debtor, LIQ2 creditor) but the last (its balance into the
// profit-and-loss account). A side whose type had no balance wrote no entry:
// its type is the one `given` names, as long as the other side's entry does
// not show that `given` came from another liquidation.
QSet<QString> liquidatedTypes(db::Connection& connection, const yearend::ResultTypes& given)
{
    const db::Command select(
        connection,
        QStringLiteral("SELECT DISTINCT l.Control, k.TipoCuenta FROM Detalles l JOIN Catalogo k ON k.CodigoCuenta = "
                       "l.CodigoCuenta WHERE l.Control IN ('LIQ1', 'LIQ2') AND l.rowid < (SELECT max(z.rowid) FROM "
                       "Detalles z WHERE z.Control = l.Control)"));
    QSet<QString> debtor;
    QSet<QString> creditor;
    for (db::Recordset rows = staticRows(select); !rows.eof(); rows.moveNext())
        (rows.field(0).textOr() == QLatin1String("LIQ1") ? debtor : creditor).insert(rows.field(1).textOr());
    const auto sideOrGiven = [](const QSet<QString>& side, const QSet<QString>& other, const QString& type,
                                const QString& otherType) {
        if (!side.isEmpty() || type.trimmed().isEmpty())
            return side;
        if (!other.isEmpty() && !other.contains(otherType))
            return side;
        return QSet<QString>{type};
    };
    return sideOrGiven(debtor, creditor, given.debtor, given.creditor) |
           sideOrGiven(creditor, debtor, given.creditor, given.debtor);
}

// The result accounts the liquidation clears: the posting accounts of its
// types, those of LIQ3 (profit, loss and the profit-and-loss account) aside.
QSet<QString> liquidatedAccounts(db::Connection& connection, const yearend::ResultTypes& given)
{
    QSet<QString> codes;
    for (const QString& type : liquidatedTypes(connection, given)) {
        db::Command select(connection,
                           QStringLiteral("SELECT c.CodigoCuenta FROM Catalogo c WHERE c.TipoMovimiento = 2 AND "
                                          "c.TipoCuenta = :type AND c.CodigoCuenta NOT IN (SELECT r.CodigoCuenta "
                                          "FROM Detalles r WHERE r.Control = 'LIQ3')"));
        select.bind(QStringLiteral("type"), Value(type));
        for (db::Recordset rows = staticRows(select); !rows.eof(); rows.moveNext())
            codes.insert(rows.field(0).textOr());
    }
    return codes;
}

// What the first of `balances` (in code order) that is a liquidated result
// account off zero says of itself ("La cuenta 41101 Ventas tiene saldo deudor
// de 150.00"); empty when there is none.
QString firstUnliquidated(db::Connection& connection, const QList<AccountBalance>& balances,
                          const yearend::ResultTypes& given)
{
    const QSet<QString> results = liquidatedAccounts(connection, given);
    for (const AccountBalance& b : balances) {
        if (b.balance.isZero() || !results.contains(b.code))
            continue;
        db::Command name(connection, QStringLiteral("SELECT NombreCuenta FROM Catalogo WHERE CodigoCuenta = :code"));
        name.bind(QStringLiteral("code"), Value(b.code));
        const db::Recordset row = staticRows(name);
        const bool onDebit = (b.nature == 1) == (b.balance > Currency());
        return QStringLiteral("La cuenta %1 %2 tiene saldo %3 de %4")
            .arg(b.code.trimmed(), row.eof() ? QString() : row.field(0).textOr(),
                 onDebit ? QStringLiteral("deudor") : QStringLiteral("acreedor"), b.balance.abs().toString(2));
    }
    return {};
}

}  // namespace

namespace yearend {

bool hasEntries(db::Connection& connection, const QString& prefix)
{
    db::Command select(connection, QStringLiteral("SELECT 1 FROM Partidas WHERE %1 LIMIT 1")
                                       .arg(keysFrom(QStringLiteral("CONTROL"), prefix)));
    return !staticRows(bindPrefix(select, prefix)).eof();
}

bool isYearEndEntry(const QString& control)
{
    const QString key = control.trimmed();
    return key.startsWith(QLatin1String("LIQ")) || key.startsWith(QLatin1String("CIE")) ||
           key.startsWith(QLatin1String("APE"));
}

QString numberOrDefault(db::Connection& connection, const QString& defaultDigit)
{
    const QString value = QString::fromUtf16(EntryNumberValueSql);
    const db::Recordset row = staticRows(db::Command(
        connection, QStringLiteral("SELECT %1 FROM Partidas WHERE Tipo = '3' ORDER BY %1 DESC LIMIT 1").arg(value)));
    if (row.eof() || row.field(0).isNull())
        return QString(7, QLatin1Char(' ')) + defaultDigit;
    return clsLibraryString::padl(QString::number(qRound64(row.field(0).toDouble()) + 1), EntryNumberWidth);
}

void liquidate(db::Connection& conn, int year, const QString& pyg, const QString& per, const QString& uti,
               const QString& tia, const QString& tid, const YearEndPolicy& policy)
{
    const QDate yearEnd = yearDate(qint16(year), 12, 31);
    // The balances come from December's month balances.
    ledgerbalances::ensureCurrent(conn, year);
    db::Transaction tx(conn);
    EntryWriter writer(conn, QStringLiteral("main"));
    std::optional<db::TriggersOff> bulk;
    if (writer.bulk())
        bulk.emplace(conn);
    writer.remove(QStringLiteral("LIQ"));
    // The balances the entries are made of are read without the old ones,
    // whose lines the month balances still count until the writer finishes.
    const QHash<QString, Currency> removed = writer.pendingDecember();
    Currency net;
    const auto liquidateType = [&](const QString& control, const QString& type, const QString& text, bool debtor,
                                   const QString& digit) {
        QList<AccountBalance> balances = balancesByType(conn, type, type);
        for (AccountBalance& b : balances) {
            const Currency move = removed.value(b.code);
            b.balance += b.nature == 1 ? move : Currency() - move;
        }
        if (balances.isEmpty())
            return;
        YearEndEntry entry{control, policy.number(digit), yearEnd, text, {}, {}, {}};
        for (const AccountBalance& b : balances) {
            // A balance on its nature's side is cleared from that side.
            if (debtor ? b.balance < Currency() : b.balance > Currency())
                entry.debit(b.code, b.balance);
            else
                entry.credit(b.code, b.balance);
        }
        const Currency difference = entry.cargos - entry.abonos;
        if (difference < Currency())
            entry.debit(pyg, difference);
        else
            entry.credit(pyg, difference);
        net += difference;
        writer.insert(entry, policy.user);
    };
    liquidateType(QStringLiteral("LIQ1"), tid, QStringLiteral("LIQUIDACION DE CUENTAS DE RESULTADO DEUDORAS"), true,
                  QStringLiteral("1"));
    liquidateType(QStringLiteral("LIQ2"), tia, QStringLiteral("LIQUIDACION DE CUENTAS DE RESULTADO ACREEDORAS"), false,
                  QStringLiteral("2"));
    if (!net.isZero()) {
        const bool profit = net > Currency();
        YearEndEntry entry{QStringLiteral("LIQ3"), policy.number(QStringLiteral("3")), yearEnd,
                           profit ? QStringLiteral("PARTIDA DE UTILIDAD DEL EJERCICIO")
                                  : QStringLiteral("PARTIDA DE PERDIDA DEL EJERCICIO"),
                           {}, {}, {}};
        if (profit) {
            entry.debit(pyg, net);
            entry.credit(uti, net);
        } else {
            entry.credit(pyg, net);
            entry.debit(per, net);
        }
        writer.insert(entry, policy.user);
    }
    writer.finish();
    bulk.reset();
    tx.commit();
}

void closeAndOpen(db::Connection& conn, int year, const QString& nextPath, const QString& nextKey,
                  const YearEndPolicy& policy, const QString& source, const ResultTypes& resultTypes)
{
    if (QFileInfo(nextPath) == QFileInfo(conn.path()))
        throw NvError::runtime(rt::InvalidArgument);
    YearEndEntry closing{QStringLiteral("CIE1"), {}, yearDate(qint16(year), 12, 31),
                         QStringLiteral("PARTIDA DE CIERRE DEL EJERCICIO"), {}, {}, {}};
    YearEndEntry opening{QStringLiteral("APE1"), QStringLiteral("0000000"), yearDate(qint16(year + 1), 1, 1),
                         QStringLiteral("PARTIDA DE APERTURA DEL EJERCICIO"), {}, {}, {}};
    ledgerbalances::ensureCurrent(conn, year);
    const AttachedYear attached(conn, nextPath, nextKey);
    // Both files in one transaction: the close never stands without its opening.
    db::Transaction tx(conn);
    const QList<AccountBalance> balances = balancesByType(conn, QStringLiteral("00"), QStringLiteral("99"));
    for (const AccountBalance& b : balances) {
        // An account at zero has nothing to close nor to open.
        if (b.balance.isZero())
            continue;
        const bool debtor = b.nature == 1;
        if (debtor ? b.balance < Currency() : b.balance > Currency())
            closing.debit(b.code, b.balance);
        else
            closing.credit(b.code, b.balance);
        if (debtor ? b.balance > Currency() : b.balance < Currency())
            opening.debit(b.code, b.balance);
        else
            opening.credit(b.code, b.balance);
    }
    // A result account the liquidation no longer clears would open the next year.
    if (hasEntries(conn, QStringLiteral("LIQ")))
        if (const QString account = firstUnliquidated(conn, balances, resultTypes); !account.isEmpty())
            throw dataError(NotLiquidated, source, account);
    // An unbalanced close would put unbalanced entries in both years: nothing is written.
    if (closing.cargos != closing.abonos)
        throw dataError(dataerr::EntryUnbalanced, source,
                        QStringLiteral("\r\nConcepto: %1 Cargos: %2 Abonos: %3")
                            .arg(closing.text, closing.cargos.toString(2), closing.abonos.toString(2)));
    EntryWriter here(conn, QStringLiteral("main"));
    EntryWriter there(conn, NextYear);
    // The switch is the connection's: both files go in bulk, or neither.
    std::optional<db::TriggersOff> bulk;
    if (here.bulk() && there.bulk()) {
        bulk.emplace(conn);
    } else {
        here.keepTriggers();
        there.keepTriggers();
    }
    here.remove(QStringLiteral("CIE"));
    there.remove(QStringLiteral("APE"));
    if (!closing.lines.isEmpty()) {
        closing.number = policy.number(QStringLiteral("1"));
        here.insert(closing, policy.user);
        there.insert(opening, policy.user);
    }
    here.finish();
    there.finish();
    bulk.reset();
    tx.commit();
}

void copyChart(db::Connection& conn, db::Connection& next, const QString& nextKey)
{
    const QString nextPath = next.path();
    if (QFileInfo(nextPath) == QFileInfo(conn.path()))
        throw NvError::runtime(rt::InvalidArgument);
    // A rerun finds everything there: the file is not attached (a key derivation) for nothing.
    if (chartCarried(conn, next))
        return;
    const AttachedYear attached(conn, nextPath, nextKey);
    db::Transaction tx(conn);
    for (const auto& [table, key] : ChartTables) {
        QStringList columns = db::Catalogue(conn).fieldNames(table);
        for (QString& column : columns)
            column = db::quoteIdentifier(column);
        const QString list = columns.join(QStringLiteral(", "));
        db::Command copy(conn, QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM main.%2 AS s WHERE NOT EXISTS "
                                              "(SELECT 1 FROM %1.%2 AS n WHERE n.%4 = s.%4)")
                                   .arg(NextYear, table, list, key));
        copy.execute();
    }
    // Every account keeps a balance row for each month, as the chart's own additions do.
    conn.executeScript(QStringLiteral(
        "INSERT INTO %1.Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) "
        "SELECT m.Mes, c.CodigoCuenta, 0, 0, 0, 0 FROM %1.Catalogo c CROSS JOIN main.Meses m "
        "WHERE m.Mes BETWEEN 1 AND 12 AND NOT EXISTS "
        "(SELECT 1 FROM %1.Saldos s WHERE s.CodigoCuenta = c.CodigoCuenta AND s.Mes = m.Mes)").arg(NextYear));
    tx.commit();
}

}  // namespace yearend

void clsPartidas::checkYearEndRights(WritePath& write) const
{
    write.run([&] {
        write.checkRight(*m_year, RoleAction::Add);
        write.checkRight(*m_year, RoleAction::Remove);
    });
}

YearEndPolicy clsPartidas::yearEndPolicy()
{
    return {loggedUserCode(*m_year), [this](const QString&) {
                qint16 journalType = 3;
                return GetNewItem(journalType);
            }};
}

std::pair<QString, QString> clsPartidas::nextYearFile(clsAnno& nwyear) const
{
    const std::shared_ptr<db::Connection>& next = nwyear.Connection();
    if (!next)
        throw NvError::runtime(rt::ObjectNotSet);
    return {next->path(), next->isEncrypted() ? company().databasePassword() : QString()};
}

void clsPartidas::LiquidaCuentasResultado(const QString& xCuentaPYG, const QString& xCuentaP, const QString& xCuentaU,
                                          const QString& xTIA, const QString& xTID)
{
    WritePath write(m_status, QStringLiteral("clsPartidas.LiquidaCuentasResultado"));
    checkYearEndRights(write);
    yearend::liquidate(connection(), Anno().Year(), xCuentaPYG, xCuentaP, xCuentaU, xTIA, xTID, yearEndPolicy());
}

void clsPartidas::PartidaCierreApertura(clsAnno* nwyear)
{
    if (!nwyear)
        return;
    WritePath write(m_status, QStringLiteral("clsPartidas.PartidaCierreApertura"));
    checkYearEndRights(write);
    const auto [path, key] = nextYearFile(*nwyear);
    yearend::closeAndOpen(connection(), Anno().Year(), path, key, yearEndPolicy(), write.source());
}

qint16 clsPartidas::ActualizaMaestros(clsAnno* nwyear)
{
    if (!nwyear)
        return 0;
    WritePath write(m_status, QStringLiteral("clsPartidas.ActualizaMaestros"));
    write.run([&] { write.checkRight(*m_year, RoleAction::Add); });
    const QString key = nextYearFile(*nwyear).second;
    yearend::copyChart(connection(), *nwyear->Connection(), key);
    return 0;
}

}  // namespace nv
