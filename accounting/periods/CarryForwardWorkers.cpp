// The carry-forward workers of clsPROCCalc: masters, opening stock,
// receivables and payables, and cash of the next year.

#include "accounting/periods/BalanceSnapshot.h"
#include "accounting/periods/Statements.h"
#include "accounting/periods/YearFiles.h"
#include "accounting/periods/clsPROCCalc.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/ledger/YearEndJournal.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/ErrorReporter.h"

#include <QSet>

namespace nv {

namespace {

using periods::execute;

const QString ClassName = QStringLiteral("clsPROCCalc");
// Goes into the User column of the document types and opening headers written here, marking them
// as made by the program.
const QString SystemUser = QStringLiteral("SYSTEM");

db::Recordset rowsOf(db::Connection& connection, const QString& sql)
{
    return staticRows(db::Command(connection, sql));
}

// The first of January of the target year, such as 2025-01-01 for 2025, whatever day the
// carry-forward is run.
QDate openingDate(const YearRef& target)
{
    return QDate(target.year, 1, 1);
}

// The document type the carried documents need, added when the target lacks
// it; it never links to the accounting (the opening entry carries the ledger).
void ensureType(db::Connection& target, const QString& codigo, const QString& nombre, int naturaleza, bool cxc,
                bool cxp, bool inventario)
{
    // The check and the insert are one statement, so a repeated run adds nothing. A type that
    // already exists under this code stays as it is, even if its name, Naturaleza or flags differ
    // from the ones passed.
    execute(target,
            QStringLiteral("INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Appcxp, AppInventarios, "
                           "AppContabilidad, User) SELECT :c, :n, :nat, :cxc, :cxp, :inv, 0, :u "
                           "WHERE NOT EXISTS (SELECT 1 FROM TipoTransaccion WHERE Codigo = :c)"),
            {{QStringLiteral("c"), Value(codigo)},
             {QStringLiteral("n"), Value(nombre)},
             {QStringLiteral("nat"), Value(naturaleza)},
             {QStringLiteral("cxc"), Value(cxc)},
             {QStringLiteral("cxp"), Value(cxp)},
             {QStringLiteral("inv"), Value(inventario)},
             {QStringLiteral("u"), Value(SystemUser)}});
}

// Opening documents' headers, amounts 0 but their gross value, written
// through one statement with the further columns `more` names: a year may
// carry many open documents.
class OpeningHeaders {
public:
    // The SQL is built from m_more, which is why m_more must stay declared before m_command:
    // members are initialised in the order of declaration, not of this list.
    OpeningHeaders(db::Connection& target, QStringList more) : m_more(std::move(more)), m_command(target, sql(m_more))
    {
        // The user and the zero amounts are the same for each document, so they are bound once
        // here and write binds only what varies. This relies on bound values staying in place from
        // one execute to the next.
        m_command.bind(QStringLiteral("User"), Value(SystemUser));
        for (const QString& zero : zeroed())
            m_command.bind(zero, Value(Currency()));
    }

    // `more` holds the values of the further columns, in their order.
    void write(const QString& control, const QString& codigo, const QString& numero, const QDate& fecha,
               const QDate& dateEdit, Currency valorBruto, Currency saldo, const QList<Value>& more)
    {
        m_command.bind(QStringLiteral("CONTROL"), Value(control))
            .bind(QStringLiteral("Codigo"), Value(codigo))
            .bind(QStringLiteral("Numero"), Value(numero))
            .bind(QStringLiteral("Fecha"), Value(fecha))
            .bind(QStringLiteral("DateEdit"), Value(dateEdit))
            .bind(QStringLiteral("ValorBruto"), Value(valorBruto))
            .bind(QStringLiteral("Saldo"), Value(saldo));
        // Values are matched to names by position. A list shorter than m_more gives a
        // default-constructed Value for the missing ones, so the value of the document before does
        // not linger.
        for (qsizetype i = 0; i < m_more.size(); ++i)
            m_command.bind(m_more[i], more.value(i));
        m_command.execute();
    }

private:
    // Both the column list in sql and the binding in the constructor use this list, so an amount
    // added here gets its column and its zero together.
    static QStringList zeroed()
    {
        return {QStringLiteral("ValorDescuento"), QStringLiteral("ValorExento"), QStringLiteral("ValorImpuesto"),
                QStringLiteral("ValorPercepcion"), QStringLiteral("ValorAjeno")};
    }

    // One list of names serves as columns and as parameters. CONTROL and Codigo would give
    // (CONTROL, Codigo) VALUES (:CONTROL, :Codigo): the first colon stands in the text, the others
    // come from the separator.
    static QString sql(const QStringList& more)
    {
        const QStringList names = QStringList{QStringLiteral("CONTROL"), QStringLiteral("Codigo"),
                                              QStringLiteral("Numero"), QStringLiteral("Fecha"),
                                              QStringLiteral("DateEdit"), QStringLiteral("ValorBruto"),
                                              QStringLiteral("Saldo"), QStringLiteral("User")}
                                  + more + zeroed();
        return QStringLiteral("INSERT INTO Transaccion (%1) VALUES (:%2)")
            .arg(names.join(QStringLiteral(", ")), names.join(QStringLiteral(", :")));
    }

    QStringList m_more;
    db::Command m_command;
};

// One opening document's header.
void insertHeader(db::Connection& target, const QString& control, const QString& codigo, const QString& numero,
                  const QDate& fecha, const QDate& dateEdit, Currency valorBruto, Currency saldo,
                  std::initializer_list<std::pair<QString, Value>> more)
{
    // Splits the pairs into parallel lists, since OpeningHeaders takes names at construction and
    // values at each write. The statement is built anew for each call, which suits the few headers
    // of cash and stock; the credit documents share one OpeningHeaders instead.
    QStringList names;
    QList<Value> values;
    for (const auto& [name, value] : more) {
        names << name;
        values << value;
    }
    OpeningHeaders(target, names).write(control, codigo, numero, fecha, dateEdit, valorBruto, saldo, values);
}

// SQLite's table_info gives one row per column in table order, and no rows for a table that does
// not exist, so the list is then empty.
QStringList columnsOf(db::Connection& connection, const QString& table)
{
    QStringList names;
    for (db::Recordset row = rowsOf(connection, QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)); !row.eof();
         row.moveNext())
        names << row.field(QStringLiteral("name")).textOr();
    return names;
}

struct MasterTable {
    const char16_t* name;
    // The columns that together identify a row. Their names also have to be among the columns both
    // files share, because copyMissing looks up their parameter numbers there.
    QStringList keys;
    // Figures a newly copied row starts at zero with.
    QStringList zeroed;
};

// Copies the source rows whose key the target lacks, with the columns both files have.
void copyMissing(db::Connection& source, db::Connection& target, const MasterTable& table)
{
    const QString name = QString::fromUtf16(table.name);
    // Only shared columns are copied, so files whose tables have grown apart can still be used: a
    // column only the source has is dropped, and one only the target has gets its default. Names
    // are compared without regard to case and kept as the source spells them.
    const QStringList targetColumns = columnsOf(target, name);
    QStringList columns;
    for (const QString& column : columnsOf(source, name))
        if (targetColumns.contains(column, Qt::CaseInsensitive))
            columns << column;
    QStringList parameters, conditions;
    for (int i = 0; i < columns.size(); ++i)
        parameters << QStringLiteral(":p%1").arg(i);
    // A key uses the same parameter number as its column. With columns Bodega, CodigoArticulo and
    // Existencia, the parameters are :p0, :p1 and :p2, and the ControlBodegas keys give "Bodega =
    // :p0 AND CodigoArticulo = :p1". One bound value thus serves both the inserted row and the
    // test for an existing one.
    for (const QString& key : table.keys)
        conditions << QStringLiteral("%1 = :p%2").arg(key).arg(columns.indexOf(key));
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %4)")
                            .arg(name, columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", ")),
                                 conditions.join(QStringLiteral(" AND ")));
    for (db::Recordset row = rowsOf(source, QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), name));
         !row.eof(); row.moveNext()) {
        db::Command insert(target, sql);
        // The SELECT lists the columns in the same order, so field i belongs to parameter i.
        // mid(1) strips the colon, as bind takes p0 and not :p0.
        for (int i = 0; i < columns.size(); ++i)
            insert.bind(parameters[i].mid(1), table.zeroed.contains(columns[i]) ? Value(Currency()) : row.field(i));
        insert.execute();
    }
}

}  // namespace

// An unset target answers 0 without an error, while an unset source is raised as one. Two
// references to the same connection leave nothing to copy. The body answers 0 on success, unlike
// the workers below, whose success is 1.
ProcResult clsPROCCalc::SINC_CAT_CONTABLE(const YearRef& source, const YearRef& target)
{
    if (!target.isSet())
        return {0, std::nullopt, {}};
    return procresult::capture(ClassName + QStringLiteral(".SINC_CAT_CONTABLE"), [&] {
        if (!source.isSet())
            throw NvError::runtime(rt::ObjectNotSet);
        if (source.connection != target.connection)
            yearend::copyChart(*source.connection, *target.connection, fileKey(*target.connection));
        return 0;
    });
}

// Adds the master rows the target lacks and leaves those it has untouched, so edits made in the
// new year survive a second run. When both years share a connection there is nothing to copy, and
// that counts as success.
ProcResult clsPROCCalc::SINC_CAT_INVENTAR(const YearRef& source, const YearRef& target)
{
    if (!target.isSet())
        return {0, std::nullopt, {}};
    return procresult::run(QStringLiteral("SINC_CAT_INVENTAR"), ClassName, false, [&] {
        if (!source.isSet())
            throw NvError::runtime(rt::ObjectNotSet);
        if (source.connection == target.connection)
            return 1;
        // Each entry names a table, its key and the figures to reset. Stock and balances start at
        // zero because they reach the new year through the opening documents of the SINC_SAL
        // workers; copying them as well would bring the old figures in twice. ControlBodegas needs
        // two keys, as an article has one row per warehouse.
        const QList<MasterTable> tables = {
            {u"Articulos", {QStringLiteral("CodigoArticulo")}, {}},
            {u"Bodegas", {QStringLiteral("Bodega")}, {}},
            {u"ControlBodegas", {QStringLiteral("Bodega"), QStringLiteral("CodigoArticulo")}, {QStringLiteral("Existencia")}},
            {u"Cuentas", {QStringLiteral("Cuenta")}, {QStringLiteral("SaldoCliente"), QStringLiteral("SaldoProveedor")}},
            {u"Efectivos", {QStringLiteral("Efectivo")}, {QStringLiteral("Saldo")}},
            {u"Flujo", {QStringLiteral("Flujo")}, {}},
            {u"Lineas", {QStringLiteral("Linea")}, {}},
            {u"Marcas", {QStringLiteral("Marca")}, {}},
            {u"Sucursales", {QStringLiteral("Cuenta"), QStringLiteral("SubCuenta")}, {}},
            {u"Grupos", {QStringLiteral("Grupo")}, {}},
            {u"Zonas", {QStringLiteral("Zona")}, {}},
            {u"TipoCuenta", {QStringLiteral("TipoCuenta")}, {}},
            {u"Vendedor", {QStringLiteral("Vendedor")}, {}},
            {u"FormasPago", {QStringLiteral("FormaPago")}, {}},
            {u"TipoTransaccion", {QStringLiteral("Codigo")}, {}},
        };
        // Covers all the tables, so a failure in a later one also takes back the rows copied for
        // the earlier ones.
        db::Transaction tx(*target.connection);
        for (const MasterTable& table : tables)
            copyMissing(*source.connection, *target.connection, table);
        tx.commit();
        return 1;
    });
}

// Writes one opening document of type 96 for each cash account with a balance. Documents of an
// earlier run are deleted first, so repeating it replaces the opening cash instead of adding to
// it.
ProcResult clsPROCCalc::SINC_SAL_EFECTIVOS(const YearRef& source, const YearRef& target)
{
    if (!target.isSet())
        return {0, std::nullopt, {}};
    return procresult::run(QStringLiteral("SINC_SAL_EFECTIVOS"), ClassName, false, [&] {
        if (!source.isSet())
            throw NvError::runtime(rt::ObjectNotSet);
        db::Connection& tgt = *target.connection;
        const QDate opening = openingDate(target);
        db::Transaction tx(tgt);
        ensureType(tgt, QStringLiteral("96"), QStringLiteral("Saldos EFECTIVO"), 2, false, false, false);
        // The prefix in CONTROL is what tells opening cash from the year's own documents: account
        // 01 has the key SALEFE01. The deletion and the keys built below must use the same six
        // characters.
        execute(tgt, QStringLiteral("DELETE FROM Transaccion WHERE substr(CONTROL, 1, 6) = 'SALEFE'"));
        // Every balance but zero, an overdrawn one too; an empty one counts as zero.
        for (db::Recordset cash = rowsOf(*source.connection,
                                         QStringLiteral("SELECT Efectivo, Saldo FROM Efectivos WHERE Saldo <> 0 "
                                                        "ORDER BY rowid"));
             !cash.eof(); cash.moveNext()) {
            const QString code = cash.field(QStringLiteral("Efectivo")).textOr();
            // Only the key is trimmed. CuentaEfectivo keeps the code exactly as stored, so it
            // still matches the row in Efectivos.
            const QString key = QStringLiteral("SALEFE") + code.trimmed();
            // The balance goes into ValorBruto with its sign, so an account overdrawn by 50 opens
            // with -50, and the document's own Saldo is zero: nothing remains to be paid on it.
            insertHeader(tgt, key, QStringLiteral("96"), key, opening, opening,
                         cash.field(QStringLiteral("Saldo")).toCurrency(), Currency(),
                         {{QStringLiteral("CodigoFlujo"), Value(QStringLiteral("01"))},
                          {QStringLiteral("CuentaEfectivo"), Value(code)},
                          {QStringLiteral("Tipo"), Value(1)}});
        }
        tx.commit();
        return 1;
    });
}

// Carries each open credit document as a document of its own. It first collects them all, then
// checks that payments already made in the new year keep their documents, and only then opens the
// transaction and writes. A refused run therefore leaves the target unchanged.
ProcResult clsPROCCalc::SINC_SAL_CREDITOS(const YearRef& source, const YearRef& target)
{
    if (!target.isSet())
        return {0, std::nullopt, {}};
    struct Carried {
        QString key, codigo, numero, cuenta, formaPago, vendedor;
        Value fecha;
        Currency saldo;
    };
    QList<Carried> carried;
    // Kept outside the lambda because the reason for a refusal is put into the result after the
    // run has ended.
    bool guarded = false;
    ProcResult result = procresult::run(QStringLiteral("SINC_SAL_CREDITOS"), ClassName, false, [&] {
        if (!source.isSet())
            throw NvError::runtime(rt::ObjectNotSet);
        db::Connection& tgt = *target.connection;
        QSet<QString> keys;
        // Open means a balance other than zero on a receivable or payable type with payment terms
        // of more than zero days; cash sales do not carry. The inner joins also leave out a
        // document whose type or form of payment has no row in its table.
        for (db::Recordset open = rowsOf(
                 *source.connection,
                 QStringLiteral("SELECT t.CONTROL, t.Numero, t.Fecha, t.Cuenta, t.FormaPago, t.Vendedor, t.Saldo, "
                                "tt.Appcxc FROM Transaccion t JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo "
                                "JOIN FormasPago fp ON fp.FormaPago = t.FormaPago "
                                "WHERE (tt.Appcxc <> 0 OR tt.Appcxp <> 0) AND fp.Dias > 0 AND t.Saldo <> 0 "
                                "ORDER BY t.Fecha, t.CONTROL"));
             !open.eof(); open.moveNext()) {
            Carried doc;
            // The same source document always carries under the same key, so the new
            // year's payments to it survive a second carry-forward.
            const QString control = open.field(QStringLiteral("CONTROL")).textOr().trimmed();
            // A document A100 becomes SALCXA100. A year later that key already has the prefix and
            // stays SALCXA100, so it does not grow with each year carried.
            doc.key = control.startsWith(QStringLiteral("SALCX")) ? control : QStringLiteral("SALCX") + control;
            doc.saldo = open.field(QStringLiteral("Saldo")).toCurrency();
            const bool receivable = open.field(QStringLiteral("Appcxc")).toBool();
            // The side and the sign choose the type. A receivable of 25 becomes 98 and one of -25
            // becomes 90; a payable becomes 97 or 91 in the same way. A type flagged for both
            // sides counts as receivable, because only Appcxc is looked at.
            doc.codigo = receivable ? (doc.saldo > Currency() ? QStringLiteral("98") : QStringLiteral("90"))
                                    : (doc.saldo > Currency() ? QStringLiteral("97") : QStringLiteral("91"));
            doc.numero = open.field(QStringLiteral("Numero")).textOr();
            doc.cuenta = open.field(QStringLiteral("Cuenta")).textOr();
            doc.formaPago = open.field(QStringLiteral("FormaPago")).textOr();
            doc.vendedor = open.field(QStringLiteral("Vendedor")).textOr();
            doc.fecha = open.field(QStringLiteral("Fecha"));
            // Holds the keys this run would write, for the test below: a payment in the new year
            // to SALCXA100 blocks the run once A100 is no longer open in the source.
            keys.insert(doc.key);
            carried << doc;
        }
        // A payment the new year applied to a carried document must keep its document.
        for (db::Recordset applied = rowsOf(tgt, QStringLiteral("SELECT DISTINCT a.Numero FROM DetDocumentos a "
                                                                "WHERE substr(a.Numero, 1, 5) = 'SALCX'"));
             !applied.eof(); applied.moveNext())
            if (!keys.contains(applied.field(0).textOr().trimmed()))
                guarded = true;
        // Detail rows that belong to an opening document itself also block the run. The three
        // letters cover the SALCX, SALEFE and SALINV keys alike.
        if (!rowsOf(tgt, QStringLiteral("SELECT 1 FROM DetDocumentos WHERE substr(CONTROL, 1, 3) = 'SAL' LIMIT 1")).eof())
            guarded = true;
        // Leaves before the transaction is opened, so no type is added and no document deleted.
        if (guarded)
            return -1;

        const QDate opening = openingDate(target);
        db::Transaction tx(tgt);
        // Each credit type has the opposite Naturaleza of the type it offsets: 98 has 2 and 90 has
        // 1, while 97 has 1 and 91 has 2.
        ensureType(tgt, QStringLiteral("90"), QStringLiteral("Saldos NC CXC"), 1, true, false, false);
        ensureType(tgt, QStringLiteral("91"), QStringLiteral("Saldos NC CXP"), 2, false, true, false);
        ensureType(tgt, QStringLiteral("98"), QStringLiteral("Saldos CXC"), 2, true, false, false);
        ensureType(tgt, QStringLiteral("97"), QStringLiteral("Saldos CXP"), 1, false, true, false);
        // The guard above has shown that each carried document with payments is among those
        // written again below, under the same key, so its payments find it once more.
        execute(tgt, QStringLiteral("DELETE FROM Transaccion WHERE substr(CONTROL, 1, 5) = 'SALCX'"));
        OpeningHeaders headers(tgt,
                               {QStringLiteral("Cuenta"), QStringLiteral("FormaPago"), QStringLiteral("Vendedor")});
        // ValorBruto takes the amount without its sign and Saldo keeps it: -25 is written as 25
        // and -25. Fecha stays the date of the original document, so its age is not lost, and the
        // opening date goes into DateEdit only.
        for (const Carried& doc : std::as_const(carried))
            headers.write(doc.key, doc.codigo, doc.numero, doc.fecha.toDate(), opening,
                          doc.saldo < Currency() ? -doc.saldo : doc.saldo, doc.saldo,
                          {Value(doc.cuenta), Value(doc.formaPago), Value(doc.vendedor)});
        // Month 0 holds the balances from before the year. The carried documents keep their old
        // dates, so for 2025 the range runs up to 2024-12-31 to take them in. It must come after
        // the headers, which it sums, and inside the transaction, so both stand or fall together.
        writeAccountSnapshot(tgt, 0, QDate(1900, 1, 1), QDate(target.year - 1, 12, 31));
        tx.commit();
        return 1;
    });
    // The lambda could only answer -1; the error that explains it, related records in the target,
    // is added here.
    if (guarded)
        result.error = dataError(dataerr::RecordRelated, ClassName + QStringLiteral(".SINC_SAL_CREDITOS"));
    return result;
}

// Writes one opening document of type 99 per warehouse, with a line for each article in stock and
// a link for each serial number present. What an earlier run wrote is undone first, serial counts
// included, so the worker can be repeated.
ProcResult clsPROCCalc::SINC_SAL_INVENTAR(const YearRef& source, const YearRef& target)
{
    if (!target.isSet())
        return {0, std::nullopt, {}};
    QStringList notices;
    ProcResult result = procresult::run(QStringLiteral("SINC_SAL_INVENTAR"), ClassName, false, [&] {
        if (!source.isSet())
            throw NvError::runtime(rt::ObjectNotSet);
        db::Connection& tgt = *target.connection;
        db::Connection& src = *source.connection;
        const QDate opening = openingDate(target);
        db::Transaction tx(tgt);
        ensureType(tgt, QStringLiteral("99"), QStringLiteral("Saldos Inventario"), 1, false, false, true);
        // The headers below name this account as their Cuenta, so it has to exist before them. An
        // existing one is left as it is.
        execute(tgt, QStringLiteral("INSERT INTO Cuentas (Cuenta, Nombre, ListaPrecios, Zona, TipoCuenta, Vendedor, "
                                    "SaldoCliente, SaldoProveedor) SELECT '9999999999', 'Saldos Inventario', 1, '00', "
                                    "'00', '00', 0, 0 WHERE NOT EXISTS (SELECT 1 FROM Cuentas WHERE Cuenta = '9999999999')"));
        // The earlier run goes, its serials leaving the warehouses it put them in.
        const QString earlierLinks = QStringLiteral(
            "SELECT s.ID_SERIE FROM DetSeries s JOIN DetArticulos d ON d.ID_DETARTICULO = s.ID_DETARTICULO "
            "WHERE substr(d.CONTROL, 1, 6) = 'SALINV'");
        // Takes off each serial as many units as it has links to earlier opening lines: Existe 1
        // with one link becomes 0, and the loop below brings it back to 1. It must run before the
        // links are deleted, since it counts them.
        execute(tgt, QStringLiteral("UPDATE Series SET Existe = Existe - (SELECT COUNT(*) FROM (%1) l "
                                    "WHERE l.ID_SERIE = Series.ID_SERIE) WHERE ID_SERIE IN (%1)")
                         .arg(earlierLinks));
        // Links are found through their lines, so they go before the lines do; lines and headers
        // follow, each found by its CONTROL.
        execute(tgt, QStringLiteral("DELETE FROM DetSeries WHERE ID_DETARTICULO IN (SELECT ID_DETARTICULO FROM "
                                    "DetArticulos WHERE substr(CONTROL, 1, 6) = 'SALINV')"));
        execute(tgt, QStringLiteral("DELETE FROM DetArticulos WHERE substr(CONTROL, 1, 6) = 'SALINV'"));
        execute(tgt, QStringLiteral("DELETE FROM Transaccion WHERE substr(CONTROL, 1, 6) = 'SALINV'"));

        QString warehouse, control;
        // Tells that no document is open yet. Comparing warehouse alone would not do, since it
        // starts empty and a first row with an empty Bodega would then get no header.
        bool first = true;
        Currency total;
        // The header is inserted with a gross value of zero, as its lines are not yet known, and
        // gets the sum here. Called before each new warehouse and once after the loop; before the
        // first document it does nothing.
        const auto closeDocument = [&] {
            if (!first)
                execute(tgt, QStringLiteral("UPDATE Transaccion SET ValorBruto = :v WHERE CONTROL = :c"),
                        {{QStringLiteral("v"), Value(total)}, {QStringLiteral("c"), Value(control)}});
        };
        // The order by Bodega is required: a document is closed when the warehouse changes, so
        // scattered rows of one warehouse would ask for a second header under the same CONTROL.
        for (db::Recordset stock = rowsOf(src, QStringLiteral(
                                                   "SELECT c.Bodega, c.CodigoArticulo, c.Existencia, a.CostoPromedio, "
                                                   "a.UseSerial FROM ControlBodegas c JOIN Articulos a "
                                                   "ON a.CodigoArticulo = c.CodigoArticulo ORDER BY c.Bodega, c.CodigoArticulo"));
             !stock.eof(); stock.moveNext()) {
            const QString bodega = stock.field(QStringLiteral("Bodega")).textOr();
            // This comes before the test for zero stock, so a warehouse whose articles are all at
            // zero still gets its header, with a value of zero.
            if (first || bodega != warehouse) {
                closeDocument();
                first = false;
                warehouse = bodega;
                control = QStringLiteral("SALINV") + bodega;
                total = Currency();
                insertHeader(tgt, control, QStringLiteral("99"), control, opening, clock().date(), Currency(), Currency(),
                             {{QStringLiteral("Cuenta"), Value(QStringLiteral("9999999999"))},
                              {QStringLiteral("FormaPago"), Value(QStringLiteral("01"))},
                              {QStringLiteral("CodigoFlujo"), Value(QStringLiteral("00"))},
                              {QStringLiteral("Bodega"), Value(bodega)},
                              {QStringLiteral("Concepto"), Value(QStringLiteral("Inventario inicial"))}});
            }
            const Value quantityValue = stock.field(QStringLiteral("Existencia"));
            const Currency quantity = quantityValue.isNull() ? Currency() : quantityValue.toCurrency();
            // Null counts as zero and gets no line. A negative quantity is not skipped: it carries
            // as a negative line and lowers the total.
            if (quantity == Currency())
                continue;
            const QString articulo = stock.field(QStringLiteral("CodigoArticulo")).textOr();
            // Carried at the average cost, so the new year starts from the old one's.
            const Value costValue = stock.field(QStringLiteral("CostoPromedio"));
            const double cost = costValue.isNull() ? 0.0 : costValue.toDouble();
            db::Command line(tgt, QStringLiteral("INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Cantidad, PrecioCosto, "
                                                 "PrecioVenta, Referencia, Bodega, Naturaleza) "
                                                 "VALUES (:c, :a, :q, :p, 0, ' ', :b, 1)"));
            line.bind(QStringLiteral("c"), Value(control))
                .bind(QStringLiteral("a"), Value(articulo))
                .bind(QStringLiteral("q"), Value(quantity))
                .bind(QStringLiteral("p"), Value(cost))
                .bind(QStringLiteral("b"), Value(bodega))
                .execute();
            // Read right after the line's insert, before the inserts into Series and DetSeries,
            // because the serial links need this line's ID.
            const qint64 lineId = line.lastInsertId();
            // Each line is rounded to two decimals before it is added, so the header equals the
            // sum of rounded lines. Halves go to the even digit: 2.5 units at 0.25 make 0.625,
            // which adds 0.62.
            total += Currency::fromDouble(cost * quantity.toDouble()).rounded(2, Rounding::HalfEven);

            const int useSerial = stock.field(QStringLiteral("UseSerial")).isNull()
                                      ? 0
                                      : stock.field(QStringLiteral("UseSerial")).toInt32();
            // Only the values 1 and 2 of UseSerial go on to the serial numbers; null is read as 0,
            // and for such articles the line alone is enough.
            if (useSerial != 1 && useSerial != 2)
                continue;
            db::Command serials(src, QStringLiteral("SELECT Serie, Remark1, Remark2, Remark3, Remark4, Remark5, Attrib1, "
                                                    "Attrib2, Attrib3 FROM Series WHERE CodigoArticulo = :a "
                                                    "AND Bodega = :b AND Existe = 1 ORDER BY ID_SERIE"));
            serials.bind(QStringLiteral("a"), Value(articulo)).bind(QStringLiteral("b"), Value(bodega));
            db::Recordset present = staticRows(serials);
            // The quantity is cut to whole units for the comparison, so 2.5 in stock with 2
            // serials raises no notice. A difference is reported and added to the notices but does
            // not stop the run: the line keeps the stock quantity, and the serials found are still
            // carried.
            if (present.recordCount() != qint64(quantity.toDouble())) {
                const QString notice = QStringLiteral("El numero de series difiere con la existencia: ") + articulo
                                       + QStringLiteral(", Bodega: ") + bodega + QStringLiteral(", existencia: ")
                                       + QString::number(quantity.toDouble()) + QStringLiteral(", total de series: ")
                                       + QString::number(present.recordCount());
                errorReporter()->reportError(0, notice, ClassName, QStringLiteral("SINC_SAL_INVENTAR"), true);
                notices << notice;
            }
            for (; !present.eof(); present.moveNext()) {
                const Value serie = present.field(QStringLiteral("Serie"));
                // Looks the serial up by article and number, not by warehouse, so one the target
                // already knows from an earlier run or another warehouse is used again instead of
                // being inserted twice.
                db::Command find(tgt, QStringLiteral("SELECT ID_SERIE FROM Series WHERE CodigoArticulo = :a AND Serie = :s"));
                find.bind(QStringLiteral("a"), Value(articulo)).bind(QStringLiteral("s"), serie);
                db::Recordset found = staticRows(find);
                qint64 id = 0;
                if (found.eof()) {
                    // Starts with Existe 0 because the update below adds 1 for new and known
                    // serials alike. Starting at 1 would leave a new serial at 2.
                    db::Command add(tgt, QStringLiteral("INSERT INTO Series (CodigoArticulo, Serie, Existe, Bodega, "
                                                        "Remark1, Remark2, Remark3, Remark4, Remark5, Attrib1, Attrib2, "
                                                        "Attrib3) VALUES (:a, :s, 0, :b, :r1, :r2, :r3, :r4, :r5, "
                                                        ":t1, :t2, :t3)"));
                    add.bind(QStringLiteral("a"), Value(articulo))
                        .bind(QStringLiteral("s"), serie)
                        .bind(QStringLiteral("b"), Value(bodega));
                    for (int i = 1; i <= 5; ++i)
                        add.bind(QStringLiteral("r%1").arg(i), present.field(QStringLiteral("Remark%1").arg(i)));
                    for (int i = 1; i <= 3; ++i)
                        add.bind(QStringLiteral("t%1").arg(i), present.field(QStringLiteral("Attrib%1").arg(i)));
                    add.execute();
                    id = add.lastInsertId();
                } else {
                    id = found.field(0).toInt64();
                }
                // A known serial only changes warehouse and count; its remarks and attributes stay
                // as the target has them.
                execute(tgt, QStringLiteral("UPDATE Series SET Bodega = :b, Existe = Existe + 1 WHERE ID_SERIE = :id"),
                        {{QStringLiteral("b"), Value(bodega)}, {QStringLiteral("id"), Value(id)}});
                // This link is also what the next run counts to lower Existe again, so each
                // increase above needs exactly one.
                execute(tgt, QStringLiteral("INSERT INTO DetSeries (ID_DETARTICULO, ID_SERIE) VALUES (:l, :s)"),
                        {{QStringLiteral("l"), Value(lineId)}, {QStringLiteral("s"), Value(id)}});
            }
        }
        // The last warehouse has no following row to close it, so its total is written here,
        // before the commit.
        closeDocument();
        tx.commit();
        return 1;
    });
    // Set after the run, so the serial differences found reach the caller even when a later step
    // failed and the documents were rolled back.
    result.notices = notices;
    return result;
}

}  // namespace nv
