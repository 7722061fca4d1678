/*
 * Writes the SQL of two sets of triggers for a year file; nothing here runs it. The ledger set
 * keeps the month rows of Saldos up to date by adding or taking away the figures of each changed
 * line. The snapshot set does no sums for a change in documents: it deletes the month rows of
 * SaldosCuentas and SaldosArticulos that the change made stale. Both turn dates into month numbers
 * with monthOfDate, whose values 0 and 13 stand for dates before and after the year.
 */
#include "datalayer/company/YearTriggers.h"

namespace nv::yeartriggers {

// Gives an SQL expression that is never Null. For 2024, '2023-12-30' gives 0, '2024-03-15' gives
// 3, and '2025-01-01' or a Null date gives 13. The comparison is between texts, which works
// because dates are stored year first and the year is padded to four digits.
QString monthOfDate(const QString& date, int year)
{
    return QStringLiteral("(CASE WHEN %1 IS NULL OR substr(%1, 1, 10) > '%2-12-31' THEN 13 "
                          "WHEN substr(%1, 1, 10) < '%2-01-01' THEN 0 "
                          "ELSE CAST(substr(%1, 6, 2) AS INTEGER) END)")
        .arg(date)
        .arg(year, 4, 10, QLatin1Char('0'));
}

QString ledgerPrefix()
{
    return QStringLiteral("SaldosV1_");
}

// ledgerStatements picks these by index, so the order must match the events there: insert, delete
// and update of a line, then the same of an entry.
const QStringList& ledgerKinds()
{
    static const QStringList kinds = {QStringLiteral("LineaAlta"),   QStringLiteral("LineaBaja"),
                                      QStringLiteral("LineaCambio"), QStringLiteral("PartidaAlta"),
                                      QStringLiteral("PartidaBaja"), QStringLiteral("PartidaCambio")};
    return kinds;
}

// The result includes the double quotes, as in "SaldosV1_2024_LineaAlta". familyOf in the schema
// check reads exactly four characters as the year, followed by an underscore, so the form of the
// name must not change.
QString ledgerTriggerName(int year, const QString& kind)
{
    return QStringLiteral("\"%1%2_%3\"").arg(ledgerPrefix()).arg(year).arg(kind);
}

// The month close rolls a line up into each leading part of its code that is an account.
QString codePrefixes(const QString& code)
{
    // Gives twelve expressions for an IN list. For code 1101 they are 1, 11, 110 and 1101, the
    // last repeated for lengths 5 to 12, each padded with blanks to 12 characters. The padding is
    // needed to equal account codes held at that width; repeats do no harm in an IN list.
    QStringList prefixes;
    for (int length = 1; length <= 12; ++length)
        prefixes << QStringLiteral("substr(rtrim(substr(trim(%1), 1, %2)) || '            ', 1, 12)").arg(code).arg(length);
    return prefixes.join(QStringLiteral(", "));
}

QString twelveMonths()
{
    return QStringLiteral(
        "(SELECT 1 AS Mes UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL "
        "SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9 UNION ALL SELECT 10 UNION ALL "
        "SELECT 11 UNION ALL SELECT 12)");
}

// A line's figures as the month close sums them (an empty amount adds nothing),
// with `sign` -1 to take them away.
QString lineFigures(const QString& row, int sign)
{
    // With sign -1, a line of Cargos 100 and Abonos 30 gives c -100, a -30 and net -70. The column
    // names code, c, a and net are what addLines reads.
    return QStringLiteral("%1.CodigoCuenta AS code, %2 * COALESCE(%1.Cargos, 0) AS c, %2 * COALESCE(%1.Abonos, 0) AS a, "
                          "%2 * COALESCE(%1.Cargos - %1.Abonos, 0) AS net")
        .arg(row)
        .arg(sign);
}

namespace {

// Adds lines (columns code, c, a, net) of month `month` (an SQL expression;
// Null adds nothing) to the month rows of every chart account their codes
// begin with: the rows missing are made first, then each row affected takes
// the sums of the lines under its code. (The file's SQLite has no upsert.)
QString addLines(const QString& lines, const QString& month)
{
    // A sum tied to the Saldos row being updated. It takes the lines whose code begins with the
    // row's account: account 11 takes a line of 1101, as its first two characters are equal. No
    // matching line gives 0, not Null.
    const QString under = QStringLiteral("(SELECT COALESCE(SUM(x.%1), 0) FROM (%2) x WHERE "
                                         "substr(trim(x.code), 1, length(rtrim(Saldos.CodigoCuenta))) = "
                                         "rtrim(Saldos.CodigoCuenta))");
    // The join keeps only those leading parts that are in the chart. If Catalogo holds 1, 11 and
    // 1101 but not 110, a line of 1101 affects three accounts.
    const QString accounts = QStringLiteral("SELECT ch.CodigoCuenta FROM (%1) x JOIN Catalogo ch ON ch.CodigoCuenta IN (%2)")
                                 .arg(lines, codePrefixes(QStringLiteral("x.code")));
    // A line of March with Cargos 100 and Abonos 30 first makes sure of rows for months 3 to 12.
    // March then gets Cargos +100, Abonos +30 and SaldoActual +70; April to December get +70 in
    // SaldoAnterior and SaldoActual. Month 0 changes only those two balances, in all twelve
    // months, and month 13 makes no row. INSERT OR IGNORE relies on a unique key over Mes and
    // CodigoCuenta to keep rows that exist.
    return QStringLiteral(
               "INSERT OR IGNORE INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) "
               "SELECT m.Mes, a.CodigoCuenta, 0, 0, 0, 0 FROM (%1) a JOIN %2 m ON m.Mes >= %3; "
               "UPDATE Saldos SET SaldoAnterior = SaldoAnterior + CASE WHEN Mes > %3 THEN %4 ELSE 0 END, "
               "Cargos = Cargos + CASE WHEN Mes = %3 THEN %5 ELSE 0 END, "
               "Abonos = Abonos + CASE WHEN Mes = %3 THEN %6 ELSE 0 END, SaldoActual = SaldoActual + %4 "
               "WHERE Mes >= %3 AND CodigoCuenta IN (%1);")
        .arg(accounts, twelveMonths(), month, under.arg(QStringLiteral("net"), lines), under.arg(QStringLiteral("c"), lines),
             under.arg(QStringLiteral("a"), lines));
}

// A line of Detalles (NEW or OLD), and the month of its entry's date.
QString line(const QString& row, int sign)
{
    // A SELECT without FROM: inside a trigger the NEW or OLD row supplies the values, giving
    // exactly one row.
    return QStringLiteral("SELECT ") + lineFigures(row, sign);
}

QString monthOfEntry(const QString& row, int year)
{
    // Null when the entry does not exist, so a line written before its entry adds nothing yet; the
    // entry's own insert trigger counts it later. Both comparisons must hold: the first follows
    // the column's collation, the second demands identical text.
    return QStringLiteral("(SELECT %1 FROM Partidas p WHERE p.CONTROL = %2.Control AND p.CONTROL = %2.Control "
                          "COLLATE BINARY)")
        .arg(monthOfDate(QStringLiteral("p.Fecha"), year), row);
}

// The lines of an entry of Partidas (NEW or OLD).
QString linesOf(const QString& row, int sign)
{
    return QStringLiteral("SELECT %1 FROM Detalles d WHERE d.Control = %2.CONTROL AND d.Control = %2.CONTROL "
                          "COLLATE BINARY")
        .arg(lineFigures(QStringLiteral("d"), sign), row);
}

}  // namespace

QStringList ledgerStatements(int year)
{
    // An empty condition leaves out the WHEN clause, so the trigger fires for each row of its
    // event.
    const auto trigger = [year](const QString& kind, const QString& event, const QString& when, const QString& body) {
        return QStringLiteral("CREATE TRIGGER %1 AFTER %2 %3 BEGIN %4 END")
            .arg(ledgerTriggerName(year, kind), event, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when, body);
    };
    const QString newLine = addLines(line(QStringLiteral("NEW"), 1), monthOfEntry(QStringLiteral("NEW"), year));
    const QString oldLine = addLines(line(QStringLiteral("OLD"), -1), monthOfEntry(QStringLiteral("OLD"), year));
    // An entry trigger takes the month from NEW.Fecha or OLD.Fecha instead of looking it up,
    // because after a delete or update the old row is no longer in Partidas.
    const QString newEntry =
        addLines(linesOf(QStringLiteral("NEW"), 1), monthOfDate(QStringLiteral("NEW.Fecha"), year));
    const QString oldEntry =
        addLines(linesOf(QStringLiteral("OLD"), -1), monthOfDate(QStringLiteral("OLD.Fecha"), year));
    // Deleting lines and entry in either order takes each line away once: a line deleted first
    // still finds its entry, and one deleted afterwards finds none and changes nothing. The
    // updates take the old figures away and then add the new ones. IS NOT also notices a change to
    // or from Null, which <> would miss. Moving an entry from 3 to 20 March keeps month 3, so
    // nothing is recalculated.
    return {
        trigger(ledgerKinds()[0], QStringLiteral("INSERT ON Detalles"), {}, newLine),
        trigger(ledgerKinds()[1], QStringLiteral("DELETE ON Detalles"), {}, oldLine),
        trigger(ledgerKinds()[2], QStringLiteral("UPDATE OF Control, CodigoCuenta, Cargos, Abonos ON Detalles"),
                QStringLiteral("OLD.Control IS NOT NEW.Control COLLATE BINARY OR OLD.CodigoCuenta IS NOT "
                               "NEW.CodigoCuenta COLLATE BINARY OR OLD.Cargos IS NOT NEW.Cargos OR OLD.Abonos IS NOT "
                               "NEW.Abonos"),
                oldLine + newLine),
        trigger(ledgerKinds()[3], QStringLiteral("INSERT ON Partidas"), {}, newEntry),
        trigger(ledgerKinds()[4], QStringLiteral("DELETE ON Partidas"), {}, oldEntry),
        trigger(ledgerKinds()[5], QStringLiteral("UPDATE OF CONTROL, Fecha ON Partidas"),
                QStringLiteral("OLD.CONTROL IS NOT NEW.CONTROL COLLATE BINARY OR %1 <> %2")
                    .arg(monthOfDate(QStringLiteral("OLD.Fecha"), year), monthOfDate(QStringLiteral("NEW.Fecha"), year)),
                oldEntry + newEntry),
    };
}


// Gives table, key column, master table and amount columns. The key must have the same name in the
// table and its master, since the triggers below compare it with NEW and OLD of the master.
const SnapshotTable& snapshotAccounts()
{
    static const SnapshotTable accounts{QStringLiteral("SaldosCuentas"), QStringLiteral("Cuenta"),
                                        QStringLiteral("Cuentas"),
                                        {QStringLiteral("SaldoAnteriorC"), QStringLiteral("SaldoAnteriorP"),
                                         QStringLiteral("CargosC"), QStringLiteral("CargosP"),
                                         QStringLiteral("AbonosC"), QStringLiteral("AbonosP")}};
    return accounts;
}

const SnapshotTable& snapshotArticles()
{
    static const SnapshotTable articles{QStringLiteral("SaldosArticulos"), QStringLiteral("CodigoArticulo"),
                                        QStringLiteral("Articulos"),
                                        {QStringLiteral("SaldoAnterior"), QStringLiteral("Entradas"),
                                         QStringLiteral("Salidas"), QStringLiteral("SaldoAnteriorv"),
                                         QStringLiteral("Entradasv"), QStringLiteral("Salidasv")}};
    return articles;
}

// Neither this prefix nor the ledger's begins with the other, so familyOf can tell the two
// families apart.
QString snapshotPrefix()
{
    return QStringLiteral("SaldosDocV1_");
}

QString allStale(const QString& table)
{
    // Rows outside months 1 to 12 stay, here and in staleFrom.
    return QStringLiteral("DELETE FROM %1 WHERE mes BETWEEN 1 AND 12;").arg(table);
}

namespace {

// Takes away the rows of the months from the one `month` gives (an SQL
// expression, 0..13) on.
QString staleFrom(const QString& table, const QString& month)
{
    // Month 5 deletes 5 to 12. Month 0 is raised to 1 and deletes the whole year, while 13 gives
    // the empty range 13 to 12 and deletes nothing.
    return QStringLiteral("DELETE FROM %1 WHERE mes BETWEEN max(1, %2) AND 12;").arg(table, month);
}

// The earliest month of the documents that pay document `control` (an SQL expression).
QString paymentsMonth(const QString& control, int year)
{
    // In DetDocumentos, Numero is the document paid and CONTROL the one that pays. Payments in
    // March and July give 3; without payments MIN is Null and becomes 13, which never wins a min()
    // against an earlier month.
    return QStringLiteral("COALESCE((SELECT MIN(%1) FROM DetDocumentos a JOIN Transaccion p ON p.CONTROL = a.CONTROL "
                          "WHERE a.Numero = %2), 13)")
        .arg(monthOfDate(QStringLiteral("p.Fecha"), year), control);
}

}  // namespace

QStringList snapshotStatements(int year)
{
    const auto month = [year](const QString& date) { return monthOfDate(date, year); };
    const QString accounts = QStringLiteral("SaldosCuentas");
    const QString articles = QStringLiteral("SaldosArticulos");
    // Numbers the triggers in the order of the calls below, 1 to 24. Adding or moving a call
    // renames those after it, and the schema check looks triggers up among these statements.
    int serial = 0;
    QStringList statements;
    const auto trigger = [&](const QString& event, const QString& when, const QString& body) {
        statements << QStringLiteral("CREATE TRIGGER \"%1%2_%3\" AFTER %4 %5 BEGIN %6 END")
                          .arg(snapshotPrefix())
                          .arg(year)
                          .arg(++serial)
                          .arg(event, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when, body);
    };
    // Joins one test per column with OR, so a trigger stays quiet when an update touches only
    // other columns. IS NOT treats two Nulls as equal and a Null and a value as different.
    const auto changed = [](const QStringList& columns) {
        QStringList tests;
        for (const QString& column : columns)
            tests << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(column);
        return tests.join(QStringLiteral(" OR "));
    };
    // A document counts for its account in its month; payments of it in theirs.
    const QStringList documentColumns = {
        QStringLiteral("CONTROL"),        QStringLiteral("Cuenta"),        QStringLiteral("Fecha"),
        QStringLiteral("Codigo"),         QStringLiteral("FormaPago"),     QStringLiteral("CodigoFlujo"),
        QStringLiteral("ValorBruto"),     QStringLiteral("ValorDescuento"), QStringLiteral("ValorExento"),
        QStringLiteral("ValorImpuesto"),  QStringLiteral("ValorAjeno"),    QStringLiteral("ValorPercepcion")};
    // Lines written before their document count once it is there.
    trigger(QStringLiteral("INSERT ON Transaccion"), {},
            staleFrom(accounts, QStringLiteral("min(%1, %2)")
                                    .arg(month(QStringLiteral("NEW.Fecha")), paymentsMonth(QStringLiteral("NEW.CONTROL"), year))) +
                staleFrom(articles, QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM DetArticulos WHERE CONTROL = "
                                                   "NEW.CONTROL) THEN %1 ELSE 13 END")
                                        .arg(month(QStringLiteral("NEW.Fecha")))));
    // The row is already gone, so its date comes from OLD. Deleting a document of May that one of
    // March pays clears SaldosCuentas from month 3 and SaldosArticulos from month 5.
    trigger(QStringLiteral("DELETE ON Transaccion"), {},
            staleFrom(accounts, QStringLiteral("min(%1, %2)")
                                    .arg(month(QStringLiteral("OLD.Fecha")), paymentsMonth(QStringLiteral("OLD.CONTROL"), year))) +
                staleFrom(articles, month(QStringLiteral("OLD.Fecha"))));
    // Both dates count, since a document moved from June to April makes April onwards stale, and
    // one moved the other way does too. The payments are looked up under the old and the new
    // CONTROL for the same reason.
    trigger(QStringLiteral("UPDATE ON Transaccion"), changed(documentColumns),
            staleFrom(accounts, QStringLiteral("min(%1, %2, %3, %4)")
                                    .arg(month(QStringLiteral("OLD.Fecha")), month(QStringLiteral("NEW.Fecha")),
                                         paymentsMonth(QStringLiteral("OLD.CONTROL"), year),
                                         paymentsMonth(QStringLiteral("NEW.CONTROL"), year))) +
                staleFrom(articles, QStringLiteral("min(%1, %2)")
                                        .arg(month(QStringLiteral("OLD.Fecha")), month(QStringLiteral("NEW.Fecha")))));
    // A payment line counts in the month of the document that pays.
    const auto paying = [&](const QString& row) {
        // A line whose document is absent gives 13 and clears nothing; the insert trigger of
        // Transaccion clears the months once the document arrives.
        return staleFrom(accounts, QStringLiteral("COALESCE((SELECT %1 FROM Transaccion p WHERE p.CONTROL = %2.CONTROL), 13)")
                                       .arg(month(QStringLiteral("p.Fecha")), row));
    };
    trigger(QStringLiteral("INSERT ON DetDocumentos"), {}, paying(QStringLiteral("NEW")));
    // When the paying document was deleted first, this finds no date and does nothing, as that
    // deletion has already cleared from its month on.
    trigger(QStringLiteral("DELETE ON DetDocumentos"), {}, paying(QStringLiteral("OLD")));
    // The line may have moved to another paying document, so the months of both the old and the
    // new one are cleared.
    trigger(QStringLiteral("UPDATE ON DetDocumentos"),
            changed({QStringLiteral("CONTROL"), QStringLiteral("Numero"), QStringLiteral("ValorTotal")}),
            paying(QStringLiteral("OLD")) + paying(QStringLiteral("NEW")));
    // An article line counts in the month of its document.
    const auto moving = [&](const QString& row) {
        // Same rule as for payments, but for SaldosArticulos and with the line's own document as
        // the source of the month.
        return staleFrom(articles, QStringLiteral("COALESCE((SELECT %1 FROM Transaccion t WHERE t.CONTROL = %2.CONTROL), 13)")
                                       .arg(month(QStringLiteral("t.Fecha")), row));
    };
    trigger(QStringLiteral("INSERT ON DetArticulos"), {}, moving(QStringLiteral("NEW")));
    trigger(QStringLiteral("DELETE ON DetArticulos"), {}, moving(QStringLiteral("OLD")));
    trigger(QStringLiteral("UPDATE ON DetArticulos"),
            changed({QStringLiteral("CONTROL"), QStringLiteral("CodigoArticulo"), QStringLiteral("Cantidad"),
                     QStringLiteral("PrecioCosto")}),
            moving(QStringLiteral("OLD")) + moving(QStringLiteral("NEW")));
    // The masters the snapshots read: any change may move every month.
    struct Master {
        QString table;
        QStringList columns;  // those the snapshots read
        // The finished DELETE statements, for one snapshot table or for both.
        QString stale;
    };
    const QList<Master> masters = {
        {QStringLiteral("TipoTransaccion"),
         {QStringLiteral("Codigo"), QStringLiteral("Naturaleza"), QStringLiteral("Appcxc"), QStringLiteral("Appcxp"),
          QStringLiteral("AppPercepcion"), QStringLiteral("IsRetencion"), QStringLiteral("AppInventarios")},
         allStale(accounts) + allStale(articles)},
        {QStringLiteral("FormasPago"), {QStringLiteral("FormaPago"), QStringLiteral("Dias")}, allStale(accounts)},
        {QStringLiteral("Flujo"), {QStringLiteral("Flujo"), QStringLiteral("TipoMovimiento")}, allStale(accounts)},
    };
    // An insert or delete always clears the months, an update only when one of the listed columns
    // changed.
    for (const Master& master : masters) {
        trigger(QStringLiteral("INSERT ON ") + master.table, {}, master.stale);
        trigger(QStringLiteral("DELETE ON ") + master.table, {}, master.stale);
        trigger(QStringLiteral("UPDATE ON ") + master.table, changed(master.columns), master.stale);
    }
    // A new account or article has no movement yet: its zero rows join the months built.
    const auto zeroRows = [](const SnapshotTable& t) {
        // One zero for each amount column, so that the SELECT matches the column list of the
        // INSERT.
        QStringList zeros;
        for (int i = 0; i < t.amounts.size(); ++i)
            zeros << QStringLiteral("0");
        // With months 1 to 3 built, a new key gets three rows. With none built the SELECT finds no
        // month and inserts nothing, so a month never appears with only the new key in it.
        return QStringLiteral("INSERT OR IGNORE INTO %1 (mes, %2, %3) SELECT DISTINCT mes, NEW.%2, %4 FROM %1 "
                              "WHERE mes BETWEEN 1 AND 12;")
            .arg(t.table, t.key, t.amounts.join(QStringLiteral(", ")), zeros.join(QStringLiteral(", ")));
    };
    for (const SnapshotTable* table : {&snapshotAccounts(), &snapshotArticles()}) {
        const SnapshotTable& t = *table;
        trigger(QStringLiteral("INSERT ON ") + t.master, {}, zeroRows(t));
        // Only the rows of the deleted key go; the months stay built for the others.
        trigger(QStringLiteral("DELETE ON ") + t.master, {},
                QStringLiteral("DELETE FROM %1 WHERE mes BETWEEN 1 AND 12 AND %2 = OLD.%2;").arg(t.table, t.key));
        // Comparing addresses works because snapshotAccounts returns the same static object at
        // each call. For articles a change of Tipo counts as well as one of the key.
        const QStringList keyColumns =
            table == &snapshotAccounts() ? QStringList{t.key} : QStringList{t.key, QStringLiteral("Tipo")};
        trigger(QStringLiteral("UPDATE ON ") + t.master, changed(keyColumns), allStale(t.table));
    }
    return statements;
}


}  // namespace nv::yeartriggers
