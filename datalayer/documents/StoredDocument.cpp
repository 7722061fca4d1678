/*
 * Loads stored documents into memory with what posting needs, and holds the small statements that
 * work on a document's rows by its control. A full read takes the header joined to its type, term
 * and concept, then the lines, their serials and the applications, the last two only when asked
 * for. Headers can also be loaded in bulk and completed one at a time by the same second step. A
 * line or application that points to a missing article or document stops the read with an error.
 */
#include "datalayer/documents/StoredDocument.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace nv {

namespace {

// A header with what decides how it posts: its type's flags, its payment term
// and its concept's kind; the columns posting reads, in the order of HeaderColumn.
const QString HeaderSelect = QStringLiteral(
    "SELECT t.CONTROL, t.Codigo, t.Numero, t.Cuenta, t.Fecha, t.Bodega, t.EnlaceBodega, t.CuentaEfectivo, "
    "t.CodigoFlujo, t.ValorBruto, t.ValorExento, t.ValorImpuesto, t.ValorDescuento, t.ValorAjeno, "
    "t.ValorPercepcion, t.Saldo, t.RowVersion, t.FormaPago, tt.Naturaleza, tt.Gui, tt.Appcxc, tt.Appcxp, "
    "tt.AppInventarios, tt.IsTraslado, tt.AppPercepcion, tt.IsRetencion, fp.FormaPago AS TermCode, "
    "fp.Dias AS TermDias, f.TipoMovimiento FROM Transaccion t "
    "LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo "
    "LEFT JOIN FormasPago fp ON fp.FormaPago = t.FormaPago "
    "LEFT JOIN Flujo f ON f.Flujo = t.CodigoFlujo");
// These are positions in HeaderSelect, so both lists must change together: a column added to one
// alone shifts every read after it. FormaPago at 17 is the term stored in the document, TermCode
// at 26 the one found in FormasPago, Null when the join matched nothing.
enum HeaderColumn {
    Control, Codigo, Numero, Cuenta, Fecha, Bodega, EnlaceBodega, CuentaEfectivo, CodigoFlujo, ValorBruto,
    ValorExento, ValorImpuesto, ValorDescuento, ValorAjeno, ValorPercepcion, Saldo, RowVersion, FormaPago,
    Naturaleza, Gui, Appcxc, Appcxp, AppInventarios, IsTraslado, AppPercepcion, IsRetencion, TermCode, TermDias,
    TipoMovimiento
};

// The statement must carry a parameter named control; it is bound as text of size 20.
db::Command byControl(db::Connection& connection, const QString& sql, const QString& control)
{
    db::Command command(connection, sql);
    command.bind(QStringLiteral("control"), db::FieldType::Text, Value(control), 20);
    return command;
}

db::Recordset rowsOf(db::Connection& connection, const QString& sql, const QString& control)
{
    db::Recordset rows;
    rows.openStatic(byControl(connection, sql, control));
    return rows;
}

// A column is named, or given by its position where a document's lines are read.
template <class Column>
QString textOf(const db::Recordset& row, const Column& name)
{
    return row.field(name).textOr();
}

template <class Column>
QString codeOf(const db::Recordset& row, const Column& name)
{
    // Only an entirely blank code becomes a null string; any other comes back untrimmed, with the
    // padding it was stored with.
    const QString code = textOf(row, name);
    return code.trimmed().isEmpty() ? QString() : code;
}

// A stored Null reads as zero or false, as the columns' defaults.
template <class T, class Column>
T storedOrZero(const db::Recordset& row, const Column& name, T (Value::*read)() const)
{
    const Value value = row.field(name);
    return value.isNull() ? T() : (value.*read)();
}

template <class Column>
Currency amountOf(const db::Recordset& row, const Column& name)
{
    return storedOrZero(row, name, &Value::toCurrency);
}

template <class Column>
qint32 numberOf(const db::Recordset& row, const Column& name)
{
    return storedOrZero(row, name, &Value::toInt32);
}

template <class Column>
double doubleOf(const db::Recordset& row, const Column& name)
{
    return storedOrZero(row, name, &Value::toDouble);
}

// Does not set doc.control, which both callers fill themselves. The joins are outer, so a header
// whose type is missing still loads, with naturaleza 0 and its flags false; ownMoves then leaves
// both sides at 0.
void readHeader(StoredDocument& doc, const db::Recordset& row)
{
    doc.codigo = textOf(row, int(Codigo));
    doc.numero = textOf(row, int(Numero));
    doc.cuenta = textOf(row, int(Cuenta));
    const Value fecha = row.field(int(Fecha));
    doc.fecha = fecha.isNull() ? QDate() : fecha.toDate();
    doc.bodega = textOf(row, int(Bodega));
    doc.enlaceBodega = textOf(row, int(EnlaceBodega));
    // A blank code names no cash account or concept, as in a document never given one.
    doc.efectivo = codeOf(row, int(CuentaEfectivo));
    doc.flujo = codeOf(row, int(CodigoFlujo));
    doc.valorBruto = amountOf(row, int(ValorBruto));
    doc.valorExento = amountOf(row, int(ValorExento));
    doc.valorImpuesto = amountOf(row, int(ValorImpuesto));
    doc.valorDescuento = amountOf(row, int(ValorDescuento));
    doc.valorAjeno = amountOf(row, int(ValorAjeno));
    doc.valorPercepcion = amountOf(row, int(ValorPercepcion));
    doc.saldo = amountOf(row, int(Saldo));
    doc.rowVersion = numberOf(row, int(RowVersion));

    PostingFlags& type = doc.type;
    type.naturaleza = static_cast<qint16>(numberOf(row, int(Naturaleza)));
    type.gui = static_cast<qint16>(numberOf(row, int(Gui)));
    type.appCxc = (numberOf(row, int(Appcxc)) != 0);
    type.appCxp = (numberOf(row, int(Appcxp)) != 0);
    type.appInventario = (numberOf(row, int(AppInventarios)) != 0);
    type.isTraslado = (numberOf(row, int(IsTraslado)) != 0);
    // Either flag is enough for total() to add valorPercepcion.
    type.totalWithPercepcion = (numberOf(row, int(AppPercepcion)) != 0) || (numberOf(row, int(IsRetencion)) != 0);
    const Value storedTerm = row.field(int(FormaPago));
    // A term found in FormasPago gives its days, or 0 when they are Null. This is tested before
    // the blank case, so a blank code that has a row of its own there takes that row's days. A
    // Null term, or a code with no match, leaves doc.dias untouched, which keeps an unknown term
    // apart from a cash one.
    if (!row.field(int(TermCode)).isNull())
        doc.dias = static_cast<qint16>(numberOf(row, int(TermDias)));
    else if (!storedTerm.isNull() && storedTerm.textOr().trimmed().isEmpty())
        doc.dias = 0;  // a blank term, as a new cash document carries: no credit
    // Without a matching concept this is 0, and applicationMoves then lowers neither side.
    doc.flujoMovimiento = static_cast<qint16>(numberOf(row, int(TipoMovimiento)));
}

[[noreturn]] void unresolved(const QString& what, const QString& source)
{
    throw dataError(dataerr::InternalError, source, what);
}

}  // namespace

Currency StoredDocument::total() const
{
    // The discount is the one part subtracted: 100 gross, 20 exempt, 19 tax, 5 discount and 3
    // valorAjeno give 137; a valorPercepcion of 2 makes it 139 when the type counts it.
    Currency sum = valorBruto + valorExento + valorImpuesto - valorDescuento + valorAjeno;
    if (type.totalWithPercepcion)
        sum = sum + valorPercepcion;
    return sum;
}

DocumentFacts StoredDocument::facts() const
{
    // The values are matched to the fields of DocumentFacts by position, so their order here has
    // to follow its declaration.
    return {fecha, codigo, type.gui, bodega, efectivo, flujo};
}

namespace storeddocs {

std::optional<StoredDocument> read(db::Connection& connection, const QString& control, const QString& source,
                                   ReadParts parts)
{
    const db::Recordset header = rowsOf(connection, HeaderSelect + QStringLiteral(" WHERE t.CONTROL = :control"), control);
    // An empty result means only that no header has this control; broken references further down
    // throw instead.
    if (header.eof())
        return std::nullopt;
    StoredDocument doc;
    doc.control = control;
    readHeader(doc, header);
    return readBelow(connection, std::move(doc), source, parts);
}

// Completes a document whose header is already loaded, by read or by readHeaders. It needs
// doc.control set and doc.lines empty: lines are appended, and serials are placed by an index
// counted from the first line read here.
StoredDocument readBelow(db::Connection& connection, StoredDocument doc, const QString& source, ReadParts parts)
{
    // Refers into doc, so doc must not be moved away or given another control while the queries
    // below still use it.
    const QString& control = doc.control;
    // The outer join keeps a line whose article is gone, so that it can be reported; an inner join
    // would drop it silently and the document would post without it.
    db::Recordset lines = rowsOf(connection,
                                 QStringLiteral("SELECT d.ID_DETARTICULO, d.CodigoArticulo, d.Cantidad, d.PrecioCosto, "
                                                "d.PrecioVenta, a.CodigoArticulo AS Found, a.Tipo, a.CostoPromedio FROM DetArticulos d "
                                                "LEFT JOIN Articulos a ON a.CodigoArticulo = d.CodigoArticulo "
                                                "WHERE d.CONTROL = :control ORDER BY d.ID_DETARTICULO"),
                                 control);
    // The columns by their place in the statement: a document may have hundreds of lines.
    enum LineColumn { Id, Articulo, Cantidad, PrecioCosto, PrecioVenta, Found, Tipo, CostoPromedio };
    // Runs parallel to doc.lines: the id at position i belongs to the line at position i.
    QList<qint64> lineIds;
    lineIds.reserve(lines.recordCount());
    doc.lines.reserve(lines.recordCount());
    for (; !lines.eof(); lines.moveNext()) {
        StoredDocument::Line line;
        line.articulo = textOf(lines, int(Articulo));
        // A line with a blank article code is accepted, and without a match its tipo and
        // costoPromedio read as zero. Only a code that names something and finds no article is an
        // error.
        if (!QStringView(line.articulo).trimmed().isEmpty() && lines.field(int(Found)).isNull())
            unresolved(QStringLiteral("el articulo ") + line.articulo.trimmed() + QStringLiteral(" ya no existe"),
                       source);
        line.tipo = static_cast<qint16>(numberOf(lines, int(Tipo)));
        line.costoPromedio = doubleOf(lines, int(CostoPromedio));
        line.cantidad = amountOf(lines, int(Cantidad));
        line.precioCosto = doubleOf(lines, int(PrecioCosto));
        line.precioVenta = doubleOf(lines, int(PrecioVenta));
        lineIds.append(lines.field(int(Id)).toInt64());
        doc.lines.append(std::move(line));
    }
    // One query fetches the serials of the whole document, and each is put on its line through the
    // id it carries: with line ids 10 and 12, a serial of 12 goes to doc.lines[1]. Within a line
    // they keep the order of ID_DETSERIE.
    if (parts.serials && !lineIds.isEmpty()) {
        db::Recordset serials = rowsOf(connection,
                                       QStringLiteral("SELECT s.ID_DETARTICULO, s.ID_SERIE FROM DetSeries s "
                                                      "JOIN DetArticulos d ON d.ID_DETARTICULO = s.ID_DETARTICULO "
                                                      "WHERE d.CONTROL = :control ORDER BY s.ID_DETSERIE"),
                                       control);
        for (; !serials.eof(); serials.moveNext()) {
            const auto index = lineIds.indexOf(serials.field(QStringLiteral("ID_DETARTICULO")).toInt64());
            doc.lines[index].serials.append(serials.field(QStringLiteral("ID_SERIE")).toInt32());
        }
    }

    if (!parts.applications)
        return doc;
    // In DetDocumentos, CONTROL is the paying document and Numero holds the control of the paid
    // one, not its printed number; that is why Numero is joined to t.CONTROL.
    db::Recordset applications = rowsOf(connection,
                                        QStringLiteral("SELECT dd.Numero, dd.ValorTotal, t.CONTROL AS Found "
                                                       "FROM DetDocumentos dd LEFT JOIN Transaccion t "
                                                       "ON t.CONTROL = dd.Numero WHERE dd.CONTROL = :control "
                                                       "ORDER BY dd.ID"),
                                        control);
    for (; !applications.eof(); applications.moveNext()) {
        StoredDocument::Application application;
        application.paidControl = textOf(applications, QStringLiteral("Numero"));
        // An application to a document that no longer exists has no balance to move, so the read
        // fails rather than skip it.
        if (applications.field(QStringLiteral("Found")).isNull())
            unresolved(QStringLiteral("el documento pagado ") + application.paidControl.trimmed()
                           + QStringLiteral(" ya no existe"),
                       source);
        application.valor = amountOf(applications, QStringLiteral("ValorTotal"));
        doc.applications.append(application);
    }
    return doc;
}

// Reads every row of Transaccion in one query, in no stated order. Lines and applications stay
// empty; readBelow adds them where needed.
QList<StoredDocument> readHeaders(db::Connection& connection)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, HeaderSelect));
    QList<StoredDocument> docs;
    for (; !rows.eof(); rows.moveNext()) {
        // Filled in place in the list. The reference holds for this pass only, since the next
        // emplace_back may move the elements.
        StoredDocument& doc = docs.emplace_back();
        doc.control = textOf(rows, int(Control));
        readHeader(doc, rows);
    }
    return docs;
}

// Raises the stored version first and reads it back afterwards, so the result is the new number: a
// document at 4 returns 5.
qint64 nextVersion(db::Connection& connection, const QString& control)
{
    byControl(connection, QStringLiteral("UPDATE Transaccion SET RowVersion = RowVersion + 1 WHERE CONTROL = :control"),
              control)
        .execute();
    return rowsOf(connection, QStringLiteral("SELECT RowVersion FROM Transaccion WHERE CONTROL = :control"), control)
        .field(0)
        .toInt64();
}

// Looks at applications from the paid side: control is matched against Numero, and the rows found
// are the documents that paid it. Each becomes one line of text for the user, by date, then
// number; an empty list means nothing was applied.
QStringList paymentsApplied(db::Connection& connection, const QString& control)
{
    db::Recordset rows = rowsOf(
        connection,
        QStringLiteral("SELECT tt.Nombre, t.Codigo, t.Numero, t.Fecha, e.Nombre AS Caja, d.ValorTotal, "
                       "d.CONTROL AS Pago, t.CONTROL AS Found "
                       "FROM DetDocumentos d LEFT JOIN Transaccion t ON t.CONTROL = d.CONTROL "
                       "LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo "
                       "LEFT JOIN Efectivos e ON e.Efectivo = t.CuentaEfectivo "
                       "WHERE d.Numero = :control ORDER BY t.Fecha, t.Numero, d.ID"),
        control);
    QStringList payments;
    for (; !rows.eof(); rows.moveNext()) {
        // A line whose document is gone still holds the balance: it is named by its key.
        if (rows.field(QStringLiteral("Found")).isNull()) {
            payments.append(QStringLiteral("el documento ") + textOf(rows, QStringLiteral("Pago")).trimmed());
            continue;
        }
        const QString type = textOf(rows, QStringLiteral("Nombre")).trimmed();
        // The text runs type, number, date, cash account when there is one, and applied amount.
        // The type's code stands in when its name is blank or its row is missing.
        QString payment = (type.isEmpty() ? textOf(rows, QStringLiteral("Codigo")).trimmed() : type)
                          + QStringLiteral(" # ") + textOf(rows, QStringLiteral("Numero")).trimmed()
                          + QStringLiteral(" del ")
                          + rows.field(QStringLiteral("Fecha")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (const QString box = textOf(rows, QStringLiteral("Caja")).trimmed(); !box.isEmpty())
            payment += QStringLiteral(", ") + box;
        payments.append(payment + QStringLiteral(", abono ") + amountOf(rows, QStringLiteral("ValorTotal")).toString(2));
    }
    return payments;
}

// Removes a document's own rows without touching balances, stock or costs. Applications that other
// documents made to this one stay, since DetDocumentos is matched by the paying CONTROL.
void deleteRows(db::Connection& connection, const QString& control, bool withHeader)
{
    // The order matters: both serial tables are reached through the ids in DetArticulos, so
    // deleting the lines first would leave the subqueries empty and the serial rows behind.
    static const char16_t* const statements[] = {
        u"DELETE FROM DetSeries WHERE ID_DETARTICULO IN "
        u"(SELECT ID_DETARTICULO FROM DetArticulos WHERE CONTROL = :control)",
        u"DELETE FROM DetRangoSeries WHERE ID_DETARTICULO IN "
        u"(SELECT ID_DETARTICULO FROM DetArticulos WHERE CONTROL = :control)",
        u"DELETE FROM DetArticulos WHERE CONTROL = :control",
        u"DELETE FROM DetDocumentos WHERE CONTROL = :control",
    };
    for (const char16_t* sql : statements)
        byControl(connection, QString::fromUtf16(sql), control).execute();
    // The header goes last, and only on request; without it the Transaccion row remains, with its
    // control and RowVersion.
    if (withHeader)
        byControl(connection, QStringLiteral("DELETE FROM Transaccion WHERE CONTROL = :control"), control).execute();
}

}  // namespace storeddocs

}  // namespace nv
