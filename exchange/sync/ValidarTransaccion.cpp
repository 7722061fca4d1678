/*
 * Turns the current header row of an exchange file into a document object ready to be added to the
 * working year, or says why it can't be. Codes in the row are resolved against the year's
 * collections through a memo that the caller passes in, and the document's lines, serials and paid
 * documents are then read from the file by its control key. An account or serial the year lacks is
 * written to the year while the document is still being built, so a failure can come after such
 * writes and the caller has to undo them. Failures travel as exceptions inside the builder and
 * become a result at the entry function, except a full disk, which goes on to the caller.
 */
#include "exchange/sync/ValidarTransaccion.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsCuentaSucursales.h"
#include "datalayer/parties/clsTipoCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/parties/clsZonas.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsDetSeries.h"
#include "datalayer/stock/clsSeries.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/files/WriteErrors.h"
#include "runtime/NvError.h"

#include <QHash>
#include <QStringList>
#include <limits>

namespace nv {

namespace {

const QString Procedure = QStringLiteral("frmImport.ValidarTransaccion");

// A refusal that names a code the receiving year lacks.
struct Refused {
    // The finished text for the user; the entry function hands it on unchanged as the result's
    // message.
    QString message;
};

// Text of spaces alone counts as blank, while "0" does not: a code of zero is still looked up.
bool isBlank(const Value& value)
{
    return value.isNull() || value.isEmpty() || value.toString().trimmed().isEmpty();
}

// A column of the row, named or, in a statement of known columns, by its place.
struct Column {
    // Left implicit so that the readers below can be called with a plain column name; place stays
    // at -1, which sends required() to the lookup by name.
    Column(const QString& named) : name(named) {}  // NOLINT(google-explicit-constructor)
    // The place counts from 0 in the order of the SELECT. The name is not used to find the value
    // here, just to report it.
    Column(int at, const char16_t* named) : place(at), name(QString::fromUtf16(named)) {}
    int place = -1;
    QString name;  // named in a failure
};

// A null raises InvalidUseOfNull with the column's name, but an empty text passes. The readers
// below go through here, so a null in a column they read ends the whole document instead of
// turning into an empty text or a zero.
Value required(const db::Recordset& row, const Column& column)
{
    const Value value = column.place >= 0 ? row.field(column.place) : row.field(column.name);
    if (value.isNull())
        throw NvError::runtime(rt::InvalidUseOfNull, column.name);
    return value;
}

QString text(const db::Recordset& row, const Column& column)
{
    return required(row, column).toString();
}

Currency amount(const db::Recordset& row, const Column& column)
{
    return required(row, column).toCurrency();
}

QDate date(const db::Recordset& row, const Column& column)
{
    return required(row, column).toDate();
}

// The range is tested before the cast because narrowing would silently change the value: 32767
// passes, 32768 raises Overflow.
qint16 small(const db::Recordset& row, const Column& column)
{
    const qint32 value = required(row, column).toInt32();
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw NvError::runtime(rt::Overflow, column.name);
    return static_cast<qint16>(value);
}

// The columns of a document's lines in the file, in the order they are selected.
const QString LinesSelect = QStringLiteral(
    "SELECT CodigoArticulo, Control, Cantidad, Descuento, Naturaleza, PrecioCosto, PrecioVenta, Referencia, "
    "ID_DETARTICULO FROM DetArticulos WHERE Control = :c ORDER BY rowid");
// These places must follow the order of LinesSelect. Cantidad, the third column selected, is place
// 2; a column inserted before it without renumbering would make the readers take a neighbour's
// value under the wrong name.
const Column LineArticulo{0, u"CodigoArticulo"};
const Column LineControl{1, u"Control"};
const Column LineCantidad{2, u"Cantidad"};
const Column LineDescuento{3, u"Descuento"};
const Column LineNaturaleza{4, u"Naturaleza"};
const Column LinePrecioCosto{5, u"PrecioCosto"};
const Column LinePrecioVenta{6, u"PrecioVenta"};
const Column LineReferencia{7, u"Referencia"};
const Column LineId{8, u"ID_DETARTICULO"};

// Serves one document. It keeps references to the file, the row, the year's documents and the
// memo, so these must outlive it, and the row must stay on the same document until build()
// returns.
class Builder {
public:
    // The number is taken up front with textOr because refusals quote it before build() reaches
    // the Numero column; a null there is raised later, when that column is read as required.
    Builder(db::Connection& file, const db::Recordset& row, clsTransacciones& documents, ValidationMemo& memo)
        : m_file(file),
          m_row(row),
          m_documents(documents),
          m_memo(memo),
          m_numero(row.field(QStringLiteral("Numero")).textOr())
    {
    }

    TransaccionPtr build();

private:
    // With the prefix "la bodega ", code 05 and document 123 the text reads "la bodega 05 no
    // existe en doc# 123". Being noreturn, it lets callers use the looked-up pointer right after
    // the test.
    [[noreturn]] void refuse(const QString& prefix, const Value& value) const
    {
        throw Refused{prefix + value.textOr() + QStringLiteral(" no existe en doc# ") + m_numero};
    }
    // Looks a non-blank header code up; a blank one is skipped.
    template <class Lookup, class Set>
    void reference(const QString& column, const QString& prefix, Lookup lookup, Set set)
    {
        // Trimming serves the blank test alone: the lookup receives the code as the file holds it,
        // surrounding spaces included.
        const Value code = m_row.field(column);
        if (isBlank(code))
            return;
        auto found = lookup(code.toString());
        if (!found)
            refuse(prefix, code);
        set(std::move(found));
    }
    std::shared_ptr<clsCuentaCliente> accountFromFile(const Value& code);
    std::shared_ptr<clsCuentaCliente> storedAccount(const QString& code);
    // `fresh`: read every article from the year, for a line that takes its average cost.
    void readArticles(db::Recordset& lines, bool fresh);
    void addLine(clsTransaccion& document, const db::Recordset& line);
    void addSerials(clsDetArticulo& line, qint64 lineId, const ArticuloPtr& article);
    void addRanges(clsDetArticulo& line, qint64 lineId);
    void addApplication(clsTransaccion& document, const db::Recordset& applied);

    db::Connection& m_file;
    const db::Recordset& m_row;
    clsTransacciones& m_documents;
    ValidationMemo& m_memo;
    QString m_numero;
    // Filled by readArticles before the first addLine. It belongs to this document, unlike the
    // memo, so articles read fresh for a transfer stay out of other documents.
    QHash<QString, ArticuloPtr> m_articles;  // the lines' articles, by the codes the file gives
};

// Runs a query with a single bound value. The static rows can be walked a second time, which
// readArticles needs to rewind the lines.
db::Recordset fileRows(db::Connection& file, const QString& sql, const QString& name, const Value& value)
{
    db::Recordset rows;
    rows.openStatic(db::Command(file, sql).bind(name, value));
    return rows;
}

// Codes are resolved first, then the plain columns, then lines and applications. A null column can
// therefore stop the document after its account has already been added to the year.
TransaccionPtr Builder::build()
{
    auto document = std::make_shared<clsTransaccion>();
    clsTransacciones& docs = m_documents;
    // An unknown type would stop the whole run later: checked first.
    const Value type = m_row.field(QStringLiteral("Codigo"));
    // Unlike the header codes further down, the type is not optional: a blank one is looked up
    // too, and refused when nothing is found.
    auto tipo = m_memo.item(docs.TipoTransacciones(), type.textOr());
    if (!tipo)
        refuse(QStringLiteral("el tipo de documento "), type);
    document->setCodigo(tipo);

    // Shared by Bodega and EnlaceBodega, which are both codes of the same warehouse collection.
    auto warehouse = [&](const QString& code) { return m_memo.item(docs.Bodegas(), code); };
    reference(QStringLiteral("Bodega"), QStringLiteral("la bodega "), warehouse,
              [&](auto found) { document->setBodega(found); });
    reference(QStringLiteral("EnlaceBodega"), QStringLiteral("la bodega "), warehouse,
              [&](auto found) { document->setEnlaceBodega(found); });
    reference(QStringLiteral("CodigoFlujo"), QStringLiteral("el codigo de flujo "),
              [&](const QString& code) { return m_memo.item(docs.Flujos(), code); },
              [&](auto found) { document->setCodigoFlujo(found); });
    reference(QStringLiteral("CuentaEfectivo"), QStringLiteral("la cuenta "),
              [&](const QString& code) { return m_memo.item(docs.Efectivos(), code); },
              [&](auto found) { document->setCuentaEfectivo(found); });
    reference(QStringLiteral("FormaPago"), QStringLiteral("el codigo de forma de pago "),
              [&](const QString& code) { return m_memo.item(docs.FormaPagos(), code); },
              [&](auto found) { document->setFormaPago(found); });
    reference(QStringLiteral("Vendedor"), QStringLiteral("el codigo de vendedor "),
              [&](const QString& code) { return m_memo.item(docs.Vendedores(), code); },
              [&](auto found) { document->setVendedor(found); });

    const Value cuenta = m_row.field(QStringLiteral("Cuenta"));
    if (!isBlank(cuenta)) {
        // The year's account wins: when the code exists there, the file's data for it is neither
        // read nor compared. The file is consulted just for a code the year lacks.
        auto account = storedAccount(cuenta.toString());
        if (!account)
            account = accountFromFile(cuenta);
        document->setCuenta(account);
        const Value sub = m_row.field(QStringLiteral("SubCuenta"));
        if (!isBlank(sub)) {
            // A subaccount is searched within its own account, so the same code under another
            // account does not count. An account without a branch list gives null here and ends in
            // the refusal instead of a null dereference. SubCuenta is ignored when Cuenta is
            // blank.
            auto branch = account->Sucursales() ? account->Sucursales()->Item(sub.toString()) : nullptr;
            if (!branch)
                refuse(QStringLiteral("el codigo de subcuenta "), sub);
            document->setSubCuenta(branch);
        }
    }

    document->setConcepto(text(m_row, QStringLiteral("Concepto")));
    document->setCONTROL(text(m_row, QStringLiteral("Control")));
    document->setFecha(date(m_row, QStringLiteral("Fecha")));
    // Sales and cash documents stored without a book date are booked on their own date.
    const Value bookDate = m_row.field(QStringLiteral("FechaLibro"));
    // Needs setFecha to have run already, since a null book date is replaced by the date just set:
    // a document of 3 March without FechaLibro is booked on 3 March.
    document->setFechaLibro(bookDate.isNull() ? document->Fecha() : bookDate.toDate());
    document->setNombre(text(m_row, QStringLiteral("Nombre")));
    document->setNumero(text(m_row, QStringLiteral("Numero")));
    document->setNumeroFin(text(m_row, QStringLiteral("NumeroFin")));
    document->setReferencia(text(m_row, QStringLiteral("Referencia")));
    document->setTipo(small(m_row, QStringLiteral("Tipo")));
    document->setValorBruto(amount(m_row, QStringLiteral("ValorBruto")));
    document->setValorDescuento(amount(m_row, QStringLiteral("ValorDescuento")));
    document->setValorExento(amount(m_row, QStringLiteral("ValorExento")));
    document->setValorImpuesto(amount(m_row, QStringLiteral("ValorImpuesto")));
    document->setValorPercepcion(amount(m_row, QStringLiteral("ValorPercepcion")));

    // The control key, not the document number, ties the file's lines and applications to this
    // header.
    const Value control(document->CONTROL());
    db::Recordset lines = fileRows(m_file, LinesSelect, QStringLiteral("c"), control);
    // A transfer asks for a fresh read, because an article remembered from an earlier document
    // would still carry the average cost it had when it was read.
    readArticles(lines, tipo->IsTraslado());
    // Relies on readArticles having put the rows back on the first line; without that rewind the
    // loop would find the end and the document would come out with no lines.
    for (; !lines.eof(); lines.moveNext())
        addLine(*document, lines);
    db::Recordset applied = fileRows(m_file,
                                     QStringLiteral("SELECT Numero, Control, Fecha, SaldoAnterior, ValorTotal FROM "
                                                    "DetDocumentos WHERE Control = :c ORDER BY rowid"),
                                     QStringLiteral("c"), control);
    // No rows is normal here: the document is then returned without applications.
    for (; !applied.eof(); applied.moveNext())
        addApplication(*document, applied);
    return document;
}

// Creates in the year an account that the file describes. The columns and the three codes are all
// resolved before the add at the end, so a null or an unknown code stops it with no account
// written.
std::shared_ptr<clsCuentaCliente> Builder::accountFromFile(const Value& code)
{
    db::Recordset row = fileRows(m_file, QStringLiteral("SELECT * FROM Cuentas WHERE Cuenta = :c"), QStringLiteral("c"), code);
    if (row.eof())
        refuse(QStringLiteral("el codigo de cliente "), code);
    auto account = std::make_shared<clsCuentaCliente>();
    account->setCuenta(text(row, QStringLiteral("Cuenta")));
    account->setNombre(text(row, QStringLiteral("Nombre")));
    account->setNombreComercial(text(row, QStringLiteral("NombreComercial")));
    account->setNit(text(row, QStringLiteral("Nit")));
    account->setGiro(text(row, QStringLiteral("Giro")));
    account->setDireccion(text(row, QStringLiteral("Direccion")));
    account->setMunicipio(text(row, QStringLiteral("Municipio")));
    account->setDepartamento(text(row, QStringLiteral("Departamento")));
    account->setTelefono1(text(row, QStringLiteral("Telefono1")));
    account->setTelefono2(text(row, QStringLiteral("Telefono2")));
    account->setCuentaCliente(text(row, QStringLiteral("CuentaCliente")));
    account->setCuentaProveedor(text(row, QStringLiteral("CuentaProveedor")));
    account->setCuentaCliente2(text(row, QStringLiteral("CuentaCliente2")));
    account->setCuentaProveedor2(text(row, QStringLiteral("CuentaProveedor2")));
    account->setContacto(text(row, QStringLiteral("Contacto")));
    account->setNRC(text(row, QStringLiteral("NRC")));
    account->setUser(text(row, QStringLiteral("User")));
    account->setTazaCero(required(row, QStringLiteral("TazaCero")).toBool());
    account->setExento(required(row, QStringLiteral("Exento")).toBool());
    account->setDescuento(amount(row, QStringLiteral("Descuento")));
    account->setListaPrecios(small(row, QStringLiteral("ListaPrecios")));
    account->setClasificacion(small(row, QStringLiteral("Clasificacion")));
    account->setDateEdit(date(row, QStringLiteral("DateEdit")));

    clsCuentaClientes& accounts = m_documents.Cuentas();
    const Value vendedor = row.field(QStringLiteral("Vendedor"));
    // Seller, account type and zone are mandatory for a new account: a blank code is not skipped
    // as in the document's header but looked up, and refused if not found.
    auto seller = m_memo.item(m_documents.Vendedores(), vendedor.textOr());
    if (!seller)
        refuse(QStringLiteral("el codigo de vendedor "), vendedor);
    const Value tipoCuenta = row.field(QStringLiteral("TipoCuenta"));
    auto kind = m_memo.item(accounts.TipoCuentaClientes(), tipoCuenta.textOr());
    if (!kind)
        refuse(QStringLiteral("el codigo de tipo de cuenta "), tipoCuenta);
    const Value zona = row.field(QStringLiteral("Zona"));
    auto zone = m_memo.item(accounts.Zonas(), zona.textOr());
    if (!zone)
        refuse(QStringLiteral("el codigo de zona "), zona);
    account->setVendedor(seller);
    account->setTipoCuenta(kind);
    account->setZona(zone);
    // The document takes the object that the collection returns. The account is in the year from
    // here on, even if a later line gets the document refused, until the caller undoes it.
    return accounts.add(account);
}

std::shared_ptr<clsCuentaCliente> Builder::storedAccount(const QString& code)
{
    // Only accounts found in the year are remembered, so a hit is never null.
    if (const auto met = m_memo.accounts.constFind(code); met != m_memo.accounts.cend())
        return *met;
    // A miss leaves no trace in the memo, so the next document with the same code asks the year
    // again and can find an account created for an earlier document.
    auto account = m_documents.Cuentas().Item(code);
    // One made from the file goes with its document, which may still be refused: never kept.
    if (account)
        m_memo.accounts.insert(code, account);
    return account;
}

// The articles of all the lines in one read of the year, the lines left on their first row.
void Builder::readArticles(db::Recordset& lines, bool fresh)
{
    QStringList codes;
    const int column = LineArticulo.place;
    // A document without lines, such as one that just applies payments, leaves before the rewind
    // and the read.
    if (lines.eof())
        return;
    for (; !lines.eof(); lines.moveNext()) {
        const QString code = lines.field(column).textOr();
        // With fresh set, a remembered article is passed over and its code joins the batch, so the
        // year is read again for it.
        if (const auto met = m_memo.articles.constFind(code); !fresh && met != m_memo.articles.cend())
            m_articles.insert(code, *met);
        else
            codes << code;
    }
    // Must come before the early return below: when the memo already held the articles, no read is
    // needed but the caller still expects the first line.
    lines.moveFirst();
    if (codes.isEmpty())
        return;
    // An article repeated on several lines is asked for once: A, B, A becomes A, B.
    codes.removeDuplicates();
    // A code the batch does not return is not refused here; it is simply missing from m_articles,
    // and addLine decides.
    const QHash<QString, ArticuloPtr> read = m_documents.Articulos().Items(codes);
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        m_articles.insert(it.key(), it.value());
        // Articles of a fresh read are not remembered, and entries already in the memo are left as
        // they were.
        if (!fresh)
            m_memo.articles.insert(it.key(), it.value());
    }
}

// Builds one line completely, serials or ranges included, before attaching it to the document. The
// article must be resolved first, because it decides which of the serial tables is read.
void Builder::addLine(clsTransaccion& document, const db::Recordset& row)
{
    auto line = std::make_shared<clsDetArticulo>();
    // A line takes the document's warehouse, whatever the file's line says.
    line->setBodega(document.Bodega());
    const Value code = row.field(LineArticulo.place);
    // A code the year holds in other letters is not in the batch: it is looked up alone.
    auto article = m_articles.value(code.textOr());
    // The result is not put into m_articles, so another line with the same spelling repeats this
    // single lookup.
    if (!article)
        article = m_documents.Articulos().Item(code.textOr());
    if (!article)
        refuse(QStringLiteral("el codigo de articulo"), code);
    line->setCodigoArticulo(article);
    line->setCONTROL(text(row, LineControl));
    line->setCantidad(amount(row, LineCantidad));
    line->setDescuento(amount(row, LineDescuento));
    line->setNaturaleza(small(row, LineNaturaleza));
    line->setPrecioCosto(required(row, LinePrecioCosto).toDouble());
    line->setPrecioVenta(required(row, LinePrecioVenta).toDouble());
    line->setReferencia(text(row, LineReferencia));
    // The line's id within the file, used to find its serials or ranges there. It is not copied to
    // the new line.
    const qint64 lineId = required(row, LineId).toInt64();
    // The year's article decides, not the file: if the year does not track serials for it, serial
    // rows the file may hold for the line are not read.
    switch (article->UseSerial()) {
    case clsTransacciones::Serials:
    case clsTransacciones::SerialsWithData:
        addSerials(*line, lineId, article);
        break;
    case clsTransacciones::SerialRanges:
        addRanges(*line, lineId);
        break;
    default:
        break;
    }
    document.TransaccionArticulos()->add(line);
}

// Links the line to its serials, reusing those the year holds and creating the others from the
// file's data.
void Builder::addSerials(clsDetArticulo& line, qint64 lineId, const ArticuloPtr& article)
{
    clsSeries& serials = m_documents.Articulos().Series();
    db::Recordset rows = fileRows(m_file,
                                  QStringLiteral("SELECT s.CodigoArticulo, s.Serie, s.Remark1, s.Remark2, s.Remark3, "
                                                 "s.Remark4, s.Remark5, s.Attrib1, s.Attrib2, s.Attrib3 FROM DetSeries d "
                                                 "JOIN Series s ON s.ID_SERIE = d.ID_SERIE WHERE d.ID_DETARTICULO = :l "
                                                 "ORDER BY d.rowid"),
                                  QStringLiteral("l"), Value(lineId));
    for (; !rows.eof(); rows.moveNext()) {
        const QString serie = text(rows, QStringLiteral("Serie"));
        SeriePtr found;
        // The search uses the code of the year's article, not the file's spelling. A result of
        // zero or less means no such serial.
        if (const qint32 id = serials.FIND_ID(article->CodigoArticulo(), serie); id > 0)
            found = serials.Item(id);
        // Also covers an id that was found but whose Item came back null; the serial is then
        // created as well.
        if (!found) {
            auto made = std::make_shared<clsSerie>();
            made->setSerie(serie);
            // The file's serial names its own article, which is looked up in the year; the line's
            // article stands in when that code is not there.
            auto owner = m_documents.Articulos().Item(text(rows, QStringLiteral("CodigoArticulo")));
            made->setCodigoArticulo(owner ? owner : article);
            // The loop number completes the column name, giving Remark1 to Remark5. A null in one
            // of them stops the document, while an empty remark is kept.
            for (int i = 1; i <= 5; ++i)
                made->setRemark(i, text(rows, QStringLiteral("Remark%1").arg(i)));
            for (int i = 1; i <= 3; ++i)
                made->setAttrib(i, small(rows, QStringLiteral("Attrib%1").arg(i)));
            // Added before the link is made, since the link must refer to the serial that the
            // collection returns.
            found = serials.add(made);
        }
        auto link = std::make_shared<clsDetSerie>();
        link->setID_SERIE(found);
        line.ArticuloSeries()->add(link);
    }
}

// Needs the line's quantity to be set already, because a line without stored ranges derives its
// range from it.
void Builder::addRanges(clsDetArticulo& line, qint64 lineId)
{
    db::Recordset rows = fileRows(m_file,
                                  QStringLiteral("SELECT SerieInicial, SerieFinal FROM DetRangoSeries "
                                                 "WHERE ID_DETARTICULO = :l ORDER BY rowid"),
                                  QStringLiteral("l"), Value(lineId));
    // No stored range means the units are numbered from 1 up to the quantity: a line of 12 gets
    // the range 1 to 12.
    if (rows.eof()) {
        auto range = std::make_shared<clsDetRangoSerie>();
        range->setSerieInicial(QStringLiteral("1"));
        range->setSerieFinal(quantityText(line.Cantidad()));
        line.ArticuloRangoSeries()->add(range);
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        auto range = std::make_shared<clsDetRangoSerie>();
        range->setSerieInicial(text(rows, QStringLiteral("SerieInicial")));
        range->setSerieFinal(text(rows, QStringLiteral("SerieFinal")));
        line.ArticuloRangoSeries()->add(range);
    }
}

// Ties a payment to the document it pays. That document must be in the year by now, so when both
// come in the same file the paid one has to be copied first.
void Builder::addApplication(clsTransaccion& document, const db::Recordset& row)
{
    auto application = std::make_shared<clsDetDocumento>();
    // Numero holds the paid document's control key, not a document number.
    const QString paidControl = text(row, QStringLiteral("Numero"));
    auto paid = m_documents.Item(paidControl);
    // Thrown directly instead of through refuse(), whose text would quote the value looked up,
    // here an internal control key.
    if (!paid)
        throw Refused{QStringLiteral("el documento cobrado no existe en doc# ") + m_numero.trimmed()};
    application->setNumero(paid);
    application->setCONTROL(text(row, QStringLiteral("Control")));
    application->setFecha(date(row, QStringLiteral("Fecha")));
    application->setSaldo(amount(row, QStringLiteral("SaldoAnterior")));
    application->setValor(amount(row, QStringLiteral("ValorTotal")));
    document.TransaccionDocumentos()->add(application);
}

}  // namespace

QString quantityText(const Currency& quantity)
{
    return quantity.toString();
}

// There are three results: a document with an empty message; no document with a message, for a
// code the year lacks; and no document with an empty message, for an error that went to the log.
// Callers must test the document, not the message, to know whether it succeeded.
Validation ValidarTransaccion(db::Connection& file, const db::Recordset& row, clsTransacciones& documents,
                              ValidationMemo& memo)
{
    try {
        return {Builder(file, row, documents, memo).build(), QString()};
    } catch (const Refused& refused) {
        return {nullptr, refused.message};
    } catch (const NvError& error) {
        // A full disk is no fault of the document: the run stops there, as when the add finds it.
        if (!files::noRoomPaths(error).isEmpty())
            throw;
        // The row shows no message of its own; the log says why the document was refused.
        NvError logged = error;
        // The number is read again from the row because the Builder, with its own copy, is gone by
        // now. textOr keeps a null number, which may be the very cause of the error, from failing
        // a second time here.
        logged.setDescription(error.description() + QStringLiteral(" (") + error.source() + QStringLiteral(") en doc# ") +
                              row.field(QStringLiteral("Numero")).textOr().trimmed());
        errorReporter()->report(logged, Procedure, true);
        return {nullptr, QString()};
    } catch (const std::exception& error) {
        // Other standard exceptions carry no error number, so 0 is reported. The document is given
        // up like any other failed one, and the caller can go on with the next.
        errorReporter()->reportError(0, QString::fromLocal8Bit(error.what()), Procedure, Procedure, true);
        return {nullptr, QString()};
    }
}

}  // namespace nv
