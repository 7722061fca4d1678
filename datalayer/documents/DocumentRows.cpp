// The rows of one document: its header, article lines with their serial links
// and ranges, and its applications, read into and written from the objects.
#include "datalayer/documents/clsTransacciones.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/DocumentXml.h"
#include "datalayer/documents/InListReads.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsSeries.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowCopy.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/writes/WriteCore.h"
#include "runtime/Today.h"

#include <any>
#include <array>
#include <optional>
#include <map>

namespace nv {

namespace {

// Names under which failures are reported. GetHeader, Item and Items share ItemSource, while
// ReadSource marks a Null met in a single column, which does not stop the read.
const QString ReadSource = QStringLiteral("clsTransacciones.readrecord");
const QString ItemSource = QStringLiteral("clsTransacciones.item");
const QString HeaderSource = QStringLiteral("clsTransacciones.WriteRecord");
const QString LinesSource = QStringLiteral("clsTransacciones.WriteDetArticulos");

// Details given to refuseLine. SerialsMissing serves both an absent list and a count that differs
// from the quantity; for ranges an absent list has a text of its own, and RangeMismatch covers bad
// ends as well as a wrong total.
const QString SerialsMissing = QStringLiteral("lista de series no fue proporcionada. ");
const QString RangesMissing = QStringLiteral("lista de series no fue proporcionada correctamente. ");
const QString RangeMismatch = QStringLiteral("el rango de series no coincide con la cantidad de articulos ");

// A stored code that names something: not Null and not blank.
QString storedCode(const db::Recordset& row, const QString& column)
{
    // Trimming serves the test only: a stored " 01 " comes back with its blanks, while "   " comes
    // back as an empty string, which tells the caller to look nothing up.
    const Value stored = row.field(column);
    return stored.isNull() || stored.isEmpty() || stored.toString().trimmed().isEmpty() ? QString() : stored.toString();
}

// Reads one value of the row; a Null is reported and leaves the object's value as it was.
template <class Assign>
void readValue(const db::Recordset& row, const QString& column, Assign&& assign)
{
    // Fetched once and tested before `assign` sees it, because the callers' lambdas convert the
    // value at once.
    const Value value = row.field(column);
    if (value.isNull()) {
        // Reported, not thrown: one Null column costs the header that value only, and the columns
        // after it are still read.
        errorReporter()->report(NvError::runtime(rt::InvalidUseOfNull), ReadSource, true);
        return;
    }
    assign(value);
}

// Row id held by an object's bookmark, or 0 when it has none. The writers treat a result above 0
// as a row to rewrite or delete and 0 as a row still to be added.
qint64 storedRow(const Value& bookmark)
{
    return bookmark.isEmpty() || bookmark.isNull() ? 0 : bookmark.toInt64();
}

// A column that differs from the line's value; a Null stored value does not.
template <class T>
bool differs(const db::Recordset& row, const QString& column, const T& value)
{
    // Must be read before the row is overwritten, since afterwards the stored value and the line's
    // value are the same.
    const Value stored = row.field(column);
    if (stored.isNull())
        return false;
    // The stored value is first converted to the type of the line's value, so two typed values are
    // compared and not the form in which the column keeps them.
    T storedValue{};
    assignField(storedValue, stored);
    return storedValue != value;
}

// The column of a line's free text `i` (1-based), named once for every line written.
const QString& textCustomColumn(int i)
{
    // Built on the first call and kept for the life of the program, so the reference answered
    // stays valid. `i` is not checked: it must lie between 1 and TextCustomCount, and 1 answers
    // place 0, "TextCustom1".
    static const auto names = [] {
        std::array<QString, clsDetArticulo::TextCustomCount> all;
        for (int n = 1; n <= clsDetArticulo::TextCustomCount; ++n)
            all[size_t(n - 1)] = QStringLiteral("TextCustom%1").arg(n);
        return all;
    }();
    return names[size_t(i - 1)];
}

// The columns a line writes, in the order of lineValues().
constexpr size_t LineColumnCount = 9 + clsDetArticulo::TextCustomCount;

// Position is the only link between these names and lineValues(): a column added, dropped or moved
// here needs the same change there, and LineColumnCount must follow.
const QStringList& lineColumnNames()
{
    static const QStringList names = [] {
        // Nine fixed names at places 0 to 8. The 9 in LineColumnCount and the 8 in the index of
        // lineValues() both rest on this number.
        QStringList all{QStringLiteral("CONTROL"),     QStringLiteral("CodigoArticulo"), QStringLiteral("Bodega"),
                        QStringLiteral("Cantidad"),    QStringLiteral("PrecioCosto"),    QStringLiteral("PrecioVenta"),
                        QStringLiteral("Descuento"),   QStringLiteral("Referencia"),     QStringLiteral("Naturaleza")};
        for (int i = 1; i <= clsDetArticulo::TextCustomCount; ++i)
            all << textCustomColumn(i);
        return all;
    }();
    return names;
}

using LineValues = std::array<Value, LineColumnCount>;

// What a line stores, column by column.
LineValues lineValues(const clsDetArticulo& line, const Value& control, const clsTipoTransaccion& type)
{
    // The article is dereferenced without a test, so a line must have one before it gets here.
    const clsArticulo& article = *line.CodigoArticulo();
    // A type with IsTraslado stores the article's average cost as PrecioCosto, whatever cost the
    // line carries; the line object itself is not changed.
    LineValues values{control,
                      Value(article.CodigoArticulo()),
                      Value(docxml::required(line.Bodega()).Bodega()),
                      Value(line.Cantidad()),
                      Value(type.IsTraslado() ? article.CostoPromedio() : line.PrecioCosto()),
                      Value(line.PrecioVenta()),
                      Value(line.Descuento()),
                      Value(line.Referencia()),
                      fieldValue(line.Naturaleza())};
    // Free text 1 lands at place 9, right behind the nine fixed values, and text TextCustomCount
    // fills the last place.
    for (int i = 1; i <= clsDetArticulo::TextCustomCount; ++i)
        values[size_t(8 + i)] = Value(line.TextCustom(i));
    return values;
}

// Stores a row's values and answers its row id: a new row straight into its
// table through `insert`, else the keyset's current row, column by column.
template <class Columns, class Values>
qint64 storeRow(db::TableInsert* insert, db::Recordset& rows, const Columns& columns, const Values& values)
{
    // The count comes from the values, not from the columns, so an insert may hold further columns
    // that the caller has set itself, as writeHeader does with Saldo.
    const auto count = std::size(values);
    // `columns` is not looked at on this path; the insert already knows its columns and takes the
    // values by place.
    if (insert) {
        for (size_t i = 0; i < count; ++i)
            insert->set(int(i), values[i]);
        return insert->write();
    }
    // The caller must have put the keyset on the row to rewrite, or have begun one with addNew.
    // `columns` may hold names or field indexes, whichever the caller passes.
    for (size_t i = 0; i < count; ++i)
        rows.setField(columns[i], values[i]);
    rows.update();
    // Asked for after the update, so that a row begun with addNew answers the id it was stored
    // under.
    return rows.bookmark();
}

// Never returns, so callers can test a pointer or an optional, call this, and use the value on the
// next line without an else.
[[noreturn]] void refuseLine(const QString& detail)
{
    // A WriteRefusal and not a bare NvError, so that writeRows passes it on as a refusal instead
    // of reporting it as a failure.
    throw WriteRefusal{dataError(dataerr::RequiredValue, LinesSource, detail)};
}

// The keyset rows of `table` that belong to the document.
db::Recordset documentRows(db::Connection& connection, const QString& table, const QString& control)
{
    // Only the table name is pasted into the text; the key is bound. A document without rows gives
    // an open recordset at its end, to which writeApplications and writeArticleLines can still
    // add.
    db::Recordset rows;
    // `table` is one of this file's own table names.
    rows.openKeyset(db::Command(connection, QStringLiteral("SELECT * FROM %1 WHERE CONTROL = :control").arg(table))
                        .bind(QStringLiteral("control"), Value(control)));
    return rows;
}

// Drops a row begun with addNew or partly filled by setField whose update was never reached. A
// recordset that was never opened, as when a header is added, is left alone.
void cancelPending(db::Recordset& rows)
{
    if (rows.isOpen() && rows.editMode() != db::EditMode::None)
        rows.cancelUpdate();
}

// Runs a row writer: refusals pass as they are, other failures are reported
// under `source` and raised again with it appended to their source.
template <class Work>
void writeRows(const QString& source, db::Recordset& rows, Work&& work)
{
    // Every writer that opens a keyset of its own goes through here, with the name its failures
    // are to carry.
    WriteCore write(source, {}, WriteCore::Raise::Extended);
    try {
        // The work fills the caller's `rows`, which is declared outside the work so that it is
        // still alive when a failure gets to the handler below.
        write.run(std::forward<Work>(work));
    } catch (const NvError&) {
        cancelPending(rows);
        throw;
    }
}

// The name under which a static read carries the row id, which a keyset gives as its bookmark.
const QString RowIdColumn = QStringLiteral("NvRowId");

}  // namespace

// The catalog items a read of documents names, each code looked up once per
// read: every document of the read holds the same object for a code.
class DocumentReadMemo {
public:
    // The answer's type follows the catalog, so the same call serves accounts, warehouses, sellers
    // and the rest. The catalog must outlive the memo, which keeps its address.
    template <class Catalog>
    auto item(Catalog& catalog, const QString& code) -> decltype(catalog.Item(code))
    {
        using Ptr = decltype(catalog.Item(code));
        // The catalog's address is part of the key because codes repeat between catalogs: "01" as
        // a warehouse and "01" as a seller are two entries.
        const auto key = std::make_pair(static_cast<const void*>(&catalog), code);
        auto found = m_items.find(key);
        // Whatever the catalog answers is kept, a null pointer included, so a code it does not
        // know is also looked up once. If the lookup throws, nothing is stored.
        if (found == m_items.end())
            found = m_items.emplace(key, std::any(catalog.Item(code))).first;
        // The cast finds the type it expects because the address in the key ties each entry to the
        // catalog that produced it.
        return std::any_cast<Ptr>(found->second);
    }

private:
    // Lives as long as one read: GetHeader, Item and Items each make their own, so a later read
    // asks the catalogs again.
    std::map<std::pair<const void*, QString>, std::any> m_items;
};

// Hands the event over to be sent once the transaction commits, because a receiver must not act on
// a row that may still be rolled back. The shared pointer is copied into the hook and keeps the
// item alive until then.
template <class Line>
void clsTransacciones::announce(void (clsTransacciones::*signal)(const std::shared_ptr<Line>&),
                                const std::shared_ptr<Line>& item)
{
    settleAfterCommit(connection(), QStringLiteral("clsTransacciones"),
                      WriteEffects{this, [this, signal, item] { Q_EMIT(this->*signal)(item); }, {}});
}

// The writers change ids and bookmarks in the objects while the transaction is open. If it is
// rolled back those rows are gone, so each such change registers here how to put the former value
// back.
void clsTransacciones::restoreOnRollback(std::function<void()> restore)
{
    settleAfterCommit(connection(), QStringLiteral("clsTransacciones"), WriteEffects{this, {}, std::move(restore)});
}

// Builds the header from a row of either kind of read. The row id comes as an argument because a
// keyset gives it as its bookmark and the static read of Items as a column. Referenced objects
// come first, through the memo, then the plain columns; lines and applications are left to the
// callers.
TransaccionPtr clsTransacciones::readHeader(const db::Recordset& row, qint64 bookmark, DocumentReadMemo& memo)
{
    auto document = std::make_shared<clsTransaccion>();
    clsTransaccion& d = *document;
    // The type is looked up even for a blank code, unlike the optional references below, since
    // Item and Items choose what else to load by it.
    d.setCodigo(memo.item(TipoTransacciones(), row.field(QStringLiteral("Codigo")).textOr()));
    // The account must be set before the branch, which is searched for among the branches of that
    // account and not in a catalog of its own.
    if (const QString cuenta = storedCode(row, QStringLiteral("Cuenta")); !cuenta.isEmpty())
        d.setCuenta(memo.item(Cuentas(), cuenta));
    // The branches are those of the account read; an account the table lacks has none to offer.
    const auto& branches = docxml::required(d.Cuenta()).Sucursales();
    // With no branches the lookup is skipped and the document keeps the SubCuenta it was created
    // with.
    if (branches && branches->Count() > 0)
        d.setSubCuenta(branches->Item(row.field(QStringLiteral("SubCuenta")).textOr()));
    // From here on a blank or Null code leaves the reference as the new document has it, without a
    // report.
    if (const QString code = storedCode(row, QStringLiteral("CodigoFlujo")); !code.isEmpty())
        d.setCodigoFlujo(memo.item(Flujos(), code));
    if (const QString code = storedCode(row, QStringLiteral("CuentaEfectivo")); !code.isEmpty())
        d.setCuentaEfectivo(memo.item(Efectivos(), code));
    if (const QString code = storedCode(row, QStringLiteral("Vendedor")); !code.isEmpty())
        d.setVendedor(memo.item(Vendedores(), code));
    if (const QString code = storedCode(row, QStringLiteral("Bodega")); !code.isEmpty())
        d.setBodega(memo.item(Bodegas(), code));
    // Uses the same catalog and memo as Bodega, so a document that names one warehouse in both
    // columns holds a single object in both places.
    if (const QString code = storedCode(row, QStringLiteral("EnlaceBodega")); !code.isEmpty())
        d.setEnlaceBodega(memo.item(Bodegas(), code));
    if (const QString code = storedCode(row, QStringLiteral("FormaPago")); !code.isEmpty())
        d.setFormaPago(memo.item(FormaPagos(), code));

    // The three helpers pair a column with the setter that takes it. Text and amounts go through
    // readValue, so a Null is reported and the setter is not called; dates treat Null as an
    // ordinary value.
    const auto text = [&](const char16_t* column, void (clsTransaccion::*set)(const QString&)) {
        readValue(row, QString::fromUtf16(column), [&](const Value& v) { (d.*set)(v.toString()); });
    };
    // A date never given is stored as Null: it reads back as no date.
    const auto date = [&](const char16_t* column, void (clsTransaccion::*set)(const QDate&)) {
        // The setter is called for a Null too, with an invalid QDate, so no earlier date can
        // remain.
        const Value stored = row.field(QString::fromUtf16(column));
        (d.*set)(stored.isNull() ? QDate() : stored.toDate());
    };
    const auto amount = [&](const char16_t* column, void (clsTransaccion::*set)(const Currency&)) {
        readValue(row, QString::fromUtf16(column), [&](const Value& v) { (d.*set)(v.toCurrency()); });
    };
    text(u"CONTROL", &clsTransaccion::setCONTROL);
    text(u"Numero", &clsTransaccion::setNumero);
    date(u"Fecha", &clsTransaccion::setFecha);
    amount(u"ValorBruto", &clsTransaccion::setValorBruto);
    amount(u"ValorDescuento", &clsTransaccion::setValorDescuento);
    amount(u"ValorExento", &clsTransaccion::setValorExento);
    amount(u"ValorImpuesto", &clsTransaccion::setValorImpuesto);
    amount(u"ValorPercepcion", &clsTransaccion::setValorPercepcion);
    amount(u"ValorAjeno", &clsTransaccion::setValorAjeno);
    // The balance is set through setDocumentSaldo rather than a setter of the document; it is the
    // stored one, which writeHeader does not write back on a change.
    readValue(row, QStringLiteral("Saldo"), [&](const Value& v) { setDocumentSaldo(d, v.toCurrency()); });
    // Asked for only if the row has the column, so a table without RowVersion still reads.
    if (row.hasField(QStringLiteral("RowVersion")))
        readValue(row, QStringLiteral("RowVersion"), [&](const Value& v) { setDocumentRowVersion(d, v.toInt64()); });
    text(u"NumeroFin", &clsTransaccion::setNumeroFin);
    date(u"FechaLibro", &clsTransaccion::setFechaLibro);
    // Does not go through readValue, so a Null Concepto is not reported as a Null Nombre or
    // Referencia would be.
    d.setConcepto(row.field(QStringLiteral("Concepto")).textOr());
    text(u"Nombre", &clsTransaccion::setNombre);
    text(u"Referencia", &clsTransaccion::setReferencia);
    text(u"Estatus", &clsTransaccion::setEstatus);
    readValue(row, QStringLiteral("Tipo"), [&](const Value& v) { d.setTipo(static_cast<qint16>(v.toInt64())); });
    d.setBookmark(Value(bookmark));
    text(u"User", &clsTransaccion::setUser);
    date(u"DateEdit", &clsTransaccion::setDateEdit);
    return document;
}

// Answers null for a key that has no row. It never reads applications, and that is what ends the
// recursion when Item meets a document already being loaded.
TransaccionPtr clsTransacciones::GetHeader(const QString& xItem)
{
    try {
        const db::Recordset row = documentRows(connection(), QStringLiteral("Transaccion"), xItem);
        DocumentReadMemo memo;
        return row.eof() ? nullptr : readHeader(row, row.bookmark(), memo);
    } catch (const NvError& e) {
        errorReporter()->report(e, ItemSource, true);
        throw withMethodSource(e, ItemSource);
    }
}

// Answers null for an unknown key. Suppose A pays B and B pays A: Item(A) marks A and loads its
// applications, Item(B) marks B and loads its own, and the inner Item(A) finds A marked and
// answers a header only.
TransaccionPtr clsTransacciones::Item(const QString& xItem)
{
    // A cash document paying one that pays it back is loaded once; the
    // inner reference gets the header alone.
    if (m_loading.contains(xItem))
        return GetHeader(xItem);
    // The mark must be taken off on both ways out. Left behind, it would make every later Item of
    // this key answer the header without lines or applications.
    m_loading.insert(xItem);
    try {
        // The header, lines and applications are read under one lock of the year file.
        const db::ReadScope together(connection());
        TransaccionPtr document;
        const db::Recordset row = documentRows(connection(), QStringLiteral("Transaccion"), xItem);
        if (!row.eof()) {
            DocumentReadMemo memo;
            document = readHeader(row, row.bookmark(), memo);
            // The type's Gui decides what belongs to the document: a cash document gets its
            // applications, any other its article lines, never both.
            if (docxml::required(document->Codigo()).Gui() == CashEditor)
                loadApplications(*document);
            else
                loadArticleLines({document.get()}, memo);
        }
        m_loading.remove(xItem);
        return document;
    } catch (const NvError& e) {
        // Taken off before the error goes on, so that a failed read can be tried again in full.
        m_loading.remove(xItem);
        errorReporter()->report(e, ItemSource, true);
        throw withMethodSource(e, ItemSource);
    }
}

// Answers one place per key given, in the same order, with null where no row has the key. For {A,
// B, A} the list read fills places 0 and 1, and the last loop reads the second A on its own, so
// the two places of A hold separate objects.
QList<TransaccionPtr> clsTransacciones::Items(const QStringList& controls)
{
    // Starts with a null in every place; the loop at the end recognises by it what the list read
    // has not filled.
    QList<TransaccionPtr> documents(controls.size());
    try {
        const db::ReadScope together(connection());
        DocumentReadMemo memo;
        // The first place of each key; a key given again, or one a read under way
        // holds, is read as Item reads it, after the others.
        QHash<QString, qsizetype> places;
        // Holds just the keys that went into `places`, so no key is asked for twice in the list.
        QList<Value> keys;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            if (m_loading.contains(controls.at(i)) || places.contains(controls.at(i)))
                continue;
            places.insert(controls.at(i), i);
            keys << Value(controls.at(i));
        }
        // arg() replaces the lowest marker, %1, and leaves %2 to forEachInList for the keys. The
        // row id gets a name of its own because this read has no keyset bookmark to take it from.
        forEachInList(connection(),
                      QStringLiteral("SELECT rowid AS %1, * FROM Transaccion WHERE CONTROL IN (%2)").arg(RowIdColumn),
                      keys, [&](const db::Recordset& row) {
                          // The hash compares letter by letter, so a row whose stored key is
                          // written otherwise than the key given finds no place here and is left
                          // to the last loop.
                          const auto place = places.constFind(row.field(QStringLiteral("CONTROL")).textOr());
                          if (place != places.cend())
                              documents[*place] = readHeader(row, row.field(RowIdColumn).toInt64(), memo);
                      });
        // Plain pointers are enough: `documents` keeps the objects alive until the lines have been
        // loaded.
        QList<clsTransaccion*> withLines;
        for (const TransaccionPtr& document : std::as_const(documents)) {
            if (!document)
                continue;
            if (docxml::required(document->Codigo()).Gui() != CashEditor) {
                withLines << document.get();
                continue;
            }
            // Does for a cash document what Item does around its own load: while its applications
            // are read, a document that pays it back gets its header alone.
            m_loading.insert(document->CONTROL());
            try {
                loadApplications(*document);
            } catch (const NvError&) {
                m_loading.remove(document->CONTROL());
                throw;
            }
            m_loading.remove(document->CONTROL());
        }
        // One pass for all the documents that carry lines, with the same memo, so a warehouse
        // already read for a header is not looked up again for a line.
        loadArticleLines(withLines, memo);
        // So is a key stored in other letter case than given (or stored by none).
        for (qsizetype i = 0; i < controls.size(); ++i)
            if (!documents.at(i))
                documents[i] = Item(controls.at(i));
    } catch (const NvError& e) {
        errorReporter()->report(e, ItemSource, true);
        throw withMethodSource(e, ItemSource);
    }
    return documents;
}

// Fills the line collections of headers that have just been read. It adds and never clears, so a
// document that already had its lines would get them twice. Nothing is attached to a document
// until the lines are complete.
void clsTransacciones::loadArticleLines(const QList<clsTransaccion*>& documents, DocumentReadMemo& memo)
{
    // The lines first; their articles, warehouses, serials and ranges are then
    // read once for all the documents, not once per line.
    QHash<QString, clsTransaccion*> owners;
    QList<Value> controls;
    for (clsTransaccion* document : documents) {
        // Keyed by the CONTROL read from the header, the same text the query returns as NvOwner,
        // so an exact match finds the owner even where the line spells the key differently.
        owners.insert(document->CONTROL(), document);
        controls << Value(document->CONTROL());
    }
    // A line as first read, with its article and warehouse still as codes, so that the articles
    // can be fetched together once all codes are known.
    struct Read {
        clsTransaccion* document;
        DetArticuloPtr line;
        QString articulo;
        QString bodega;
    };
    std::vector<Read> read;
    QStringList codes;
    // A line belongs to the document whose key it matches, as the header stores it.
    forEachInList(connection(),
                  QStringLiteral("SELECT t.CONTROL AS NvOwner, l.rowid AS %1, l.* FROM Transaccion AS t JOIN "
                                 "DetArticulos AS l ON l.CONTROL = t.CONTROL WHERE t.CONTROL IN (%2) ORDER BY l.rowid")
                      .arg(RowIdColumn),
                  controls, [&](const db::Recordset& rows) {
                      auto line = std::make_shared<clsDetArticulo>();
                      line->setBookmark(Value(rows.field(RowIdColumn).toInt64()));
                      line->setCONTROL(rows.field(QStringLiteral("CONTROL")).toString());
                      line->setCantidad(rows.field(QStringLiteral("Cantidad")).toCurrency());
                      line->setReferencia(rows.field(QStringLiteral("Referencia")).textOr());
                      line->setPrecioCosto(rows.field(QStringLiteral("PrecioCosto")).toDouble());
                      line->setPrecioVenta(rows.field(QStringLiteral("PrecioVenta")).toDouble());
                      line->setDescuento(rows.field(QStringLiteral("Descuento")).toCurrency());
                      line->setNaturaleza(static_cast<qint16>(rows.field(QStringLiteral("Naturaleza")).toInt64()));
                      for (int i = 1; i <= clsDetArticulo::TextCustomCount; ++i)
                          line->setTextCustom(i, rows.field(textCustomColumn(i)).textOr());
                      line->setID_DETARTICULO(static_cast<qint32>(rows.field(QStringLiteral("ID_DETARTICULO")).toInt64()));
                      // The shared pointer kept here is what holds the line alive while `byId`
                      // refers to it by plain pointer.
                      read.push_back({owners.value(rows.field(QStringLiteral("NvOwner")).textOr()), line,
                                      rows.field(QStringLiteral("CodigoArticulo")).toString(),
                                      rows.field(QStringLiteral("Bodega")).toString()});
                      codes << read.back().articulo;
                  });
    // Without lines there can be no serials or ranges either, so the remaining queries are spared.
    if (read.empty())
        return;

    QHash<QString, ArticuloPtr> articles = Articulos().Items(codes, clsArticulos::StockRows::Skipped);
    QHash<qint32, clsDetArticulo*> byId;
    for (Read& r : read) {
        // Every line holds an article object of its own, as a one-article read gives it;
        // a code stored in other letter case than the article's is found by that read.
        ArticuloPtr article = articles.take(r.articulo);
        // take() has removed the object from the hash. With two lines of article "A1" the first
        // gets the object of the joint read and the second finds nothing and has Item read
        // another.
        r.line->setCodigoArticulo(article ? article : Articulos().Item(r.articulo));
        // Warehouses, unlike articles, are shared: lines with the same code hold the same object.
        r.line->setBodega(memo.item(Bodegas(), r.bodega));
        // Needed by the two queries below, whose rows know their line by ID_DETARTICULO only.
        byId.insert(r.line->ID_DETARTICULO(), r.line.get());
    }

    // The join limits the serials to lines of these documents, and the order puts each line's
    // serials into its collection as they were numbered. Fields are read by position: line, link
    // id, serial id.
    forEachInList(connection(),
                  QStringLiteral("SELECT s.ID_DETARTICULO, s.ID_DETSERIE, s.ID_SERIE FROM DetSeries AS s "
                                 "JOIN DetArticulos AS l ON l.ID_DETARTICULO = s.ID_DETARTICULO "
                                 "WHERE l.CONTROL IN (%1) ORDER BY s.ID_DETARTICULO, s.ID_DETSERIE"),
                  controls, [&](const db::Recordset& serials) {
                      // A row whose line is not among those just read is passed over.
                      clsDetArticulo* line = byId.value(static_cast<qint32>(serials.field(0).toInt64()));
                      if (!line)
                          return;
                      auto serial = std::make_shared<clsDetSerie>();
                      serial->setID_DETSERIE(static_cast<qint32>(serials.field(1).toInt64()));
                      // The line is given as a plain pointer, since the line itself holds the
                      // serial by shared pointer.
                      serial->setID_DETARTICULO(line);
                      serial->setID_SERIE(Articulos().Series().Item(static_cast<qint32>(serials.field(2).toInt64())));
                      line->ArticuloSeries()->add(serial);
                  });
    // Works as the serials do, with one row for a whole run. Both ends stay text here; they are
    // read as numbers only when writeRanges checks them.
    forEachInList(connection(),
                  QStringLiteral("SELECT r.ID_DETARTICULO, r.ID_DETRANGOSERIE, r.SerieInicial, r.SerieFinal "
                                 "FROM DetRangoSeries AS r JOIN DetArticulos AS l ON l.ID_DETARTICULO = "
                                 "r.ID_DETARTICULO WHERE l.CONTROL IN (%1) ORDER BY r.ID_DETARTICULO, r.ID_DETRANGOSERIE"),
                  controls, [&](const db::Recordset& ranges) {
                      clsDetArticulo* line = byId.value(static_cast<qint32>(ranges.field(0).toInt64()));
                      if (!line)
                          return;
                      auto range = std::make_shared<clsDetRangoSerie>();
                      range->setID_DETRANGO_SERIE(static_cast<qint32>(ranges.field(1).toInt64()));
                      range->setID_DETARTICULO(line);
                      range->setSerieInicial(ranges.field(2).textOr());
                      range->setSerieFinal(ranges.field(3).textOr());
                      line->ArticuloRangoSeries()->add(range);
                  });
    // Left to the end so that a failure in any query above leaves the documents without lines
    // rather than with half-filled ones. `read` is in row order, so each document gets its lines
    // in that order.
    for (const Read& r : read)
        r.document->TransaccionArticulos()->add(r.line);
}

// The caller must have marked this document in m_loading first; otherwise a document that pays it
// back would load it in full a second time.
void clsTransacciones::loadApplications(clsTransaccion& document)
{
    db::Recordset rows = documentRows(connection(), QStringLiteral("DetDocumentos"), document.CONTROL());
    for (; !rows.eof(); rows.moveNext()) {
        auto application = std::make_shared<clsDetDocumento>();
        application->setBookmark(Value(rows.bookmark()));
        application->setCONTROL(rows.field(QStringLiteral("CONTROL")).toString());
        application->setFecha(rows.field(QStringLiteral("Fecha")).toDate());
        // The column Numero holds the CONTROL of the paid document, and the object gets that
        // document itself. This is where the read turns recursive, so a chain of payments is
        // loaded to its end.
        application->setNumero(Item(rows.field(QStringLiteral("Numero")).toString()));
        // Names differ between row and object: SaldoAnterior is the application's Saldo and
        // ValorTotal its Valor. writeApplications uses the same pairs.
        application->setSaldo(rows.field(QStringLiteral("SaldoAnterior")).toCurrency());
        application->setValor(rows.field(QStringLiteral("ValorTotal")).toCurrency());
        document.TransaccionDocumentos()->add(application);
    }
}

// Writes the header row alone. Add inserts a new row; any other mode needs the row of the
// document's CONTROL to exist and rewrites it without touching Saldo.
void clsTransacciones::writeHeader(clsTransaccion& document, WriteMode mode)
{
    // The columns every write of a header sets, and what it stores in them.
    static const QStringList columns{
        QStringLiteral("Codigo"),       QStringLiteral("CONTROL"),         QStringLiteral("Numero"),
        QStringLiteral("Fecha"),        QStringLiteral("Cuenta"),          QStringLiteral("SubCuenta"),
        QStringLiteral("FormaPago"),    QStringLiteral("CodigoFlujo"),     QStringLiteral("CuentaEfectivo"),
        QStringLiteral("Vendedor"),     QStringLiteral("ValorBruto"),      QStringLiteral("ValorDescuento"),
        QStringLiteral("ValorExento"),  QStringLiteral("ValorImpuesto"),   QStringLiteral("ValorPercepcion"),
        QStringLiteral("ValorAjeno"),   QStringLiteral("FechaLibro"),      QStringLiteral("NumeroFin"),
        QStringLiteral("Bodega"),       QStringLiteral("EnlaceBodega"),    QStringLiteral("Concepto"),
        QStringLiteral("Referencia"),   QStringLiteral("Nombre"),          QStringLiteral("Estatus"),
        QStringLiteral("Tipo"),         QStringLiteral("User"),            QStringLiteral("DateEdit")};
    // Stays closed when the header is added, since the insert needs no keyset.
    db::Recordset row;
    writeRows(HeaderSource, row, [&] {
        if (mode != WriteMode::Add) {
            // Found by key and not by the document's bookmark, so a key without a row ends in
            // RecordNotFound.
            row = documentRows(connection(), QStringLiteral("Transaccion"), document.CONTROL());
            if (row.eof())
                throw dataError(dataerr::RecordNotFound, HeaderSource);
        }
        // In the order of `columns`, which are matched by place. User and DateEdit are stamped
        // with the logged user and today's date, not taken from the document. Estatus is text in
        // the object and a number in the row: "1" is stored as 1, and text that is no number as 0.
        const Value values[] = {Value(docxml::required(document.Codigo()).Codigo()),
                                Value(document.CONTROL()),
                                Value(document.Numero()),
                                fieldValue(document.Fecha()),
                                Value(docxml::required(document.Cuenta()).Cuenta()),
                                Value(docxml::required(document.SubCuenta()).SubCuenta()),
                                Value(docxml::required(document.FormaPago()).FormaPago()),
                                Value(docxml::required(document.CodigoFlujo()).Flujo()),
                                Value(docxml::required(document.CuentaEfectivo()).Efectivo()),
                                Value(docxml::required(document.Vendedor()).Vendedor()),
                                Value(document.ValorBruto()),
                                Value(document.ValorDescuento()),
                                Value(document.ValorExento()),
                                Value(document.ValorImpuesto()),
                                Value(document.ValorPercepcion()),
                                Value(document.ValorAjeno()),
                                fieldValue(document.FechaLibro()),
                                Value(document.NumeroFin()),
                                Value(docxml::required(document.Bodega()).Bodega()),
                                Value(docxml::required(document.EnlaceBodega()).Bodega()),
                                Value(document.Concepto()),
                                Value(document.Referencia()),
                                Value(document.Nombre()),
                                fieldValue(static_cast<qint16>(document.Estatus().toInt())),
                                fieldValue(document.Tipo()),
                                Value(loggedUserCode(yearContext())),
                                fieldValue(today())};
        // Guards the number of values only; two values swapped would still compile and be stored
        // in each other's column.
        static_assert(std::size(values) == 27);
        std::optional<db::TableInsert> insert;
        if (mode == WriteMode::Add) {
            // A new key has no row yet: it goes straight in. Only posting moves
            // the balance; a new document starts with none.
            static const QStringList added = columns + QStringList{QStringLiteral("Saldo")};
            insert.emplace(connection(), QStringLiteral("Transaccion"), added);
            // Saldo is the 28th column, at place 27, just behind the values that storeRow sets at
            // 0 to 26. It must be set before storeRow, which writes the row.
            insert->set(int(std::size(values)), Value(Currency()));
        }
        const qint64 rowId = storeRow(insert ? &*insert : nullptr, row, columns, values);
        // `before` is captured ahead of the new bookmark set below. The document is held by
        // reference, so it has to live until the transaction has ended.
        restoreOnRollback([&document, before = document.Bookmark()] { document.setBookmark(before); });
        document.setBookmark(Value(rowId));
    });
}

// Stores, changes or deletes the lines one by one, each followed at once by its serials or ranges.
// Objects get their new ids during the loop; the events are only collected and sent after the
// commit.
void clsTransacciones::writeArticleLines(clsTransaccion& document, WriteMode mode)
{
    using LineSignal = void (clsTransacciones::*)(const DetArticuloPtr&);
    // What a line carried before this write, put back if the transaction is rolled back.
    struct Written {
        DetArticuloPtr line;
        Value bookmark;
        qint32 id;
    };
    // A document's lines take one hook for their ids on a rollback and one for
    // their events after the commit, which come in the order the lines were written.
    auto written = std::make_shared<std::vector<Written>>();
    // Shared like `written`, because the hooks run after this method has returned and its local
    // variables are gone.
    auto events = std::make_shared<std::vector<std::pair<LineSignal, DetArticuloPtr>>>();
    // Registered before the first line is written, so a failure halfway still restores the lines
    // that already have new ids. The hook sees whatever the list holds when it runs.
    restoreOnRollback([written] {
        // Backwards, so that an object written twice ends with the values it had before the first
        // write.
        for (auto it = written->rbegin(); it != written->rend(); ++it) {
            it->line->setBookmark(it->bookmark);
            it->line->setID_DETARTICULO(it->id);
        }
    });
    db::Recordset rows;
    writeRows(LinesSource, rows, [&] {
        // A new document has no stored lines: its lines go straight in, checked as the rows' fields would be.
        std::optional<db::TableInsert> inserts;
        // Remains all zeros when the document is added, where storeRow does not use it.
        std::array<int, LineColumnCount> columns{};
        if (mode == WriteMode::Add) {
            inserts.emplace(connection(), QStringLiteral("DetArticulos"), lineColumnNames());
        } else {
            // Field positions are resolved once here instead of by name for each line and column.
            rows = documentRows(connection(), QStringLiteral("DetArticulos"), document.CONTROL());
            for (size_t i = 0; i < LineColumnCount; ++i)
                columns[i] = rows.fieldIndex(lineColumnNames().at(qsizetype(i)));
        }
        const Value control(document.CONTROL());
        const clsTipoTransaccion& type = docxml::required(document.Codigo());
        const auto& lines = docxml::required(document.TransaccionArticulos());
        written->reserve(size_t(lines.Count()));
        for (const DetArticuloPtr& line : lines) {
            // A bookmark counts only under Update. A document added with lines copied from another
            // still carries their row ids, and heeding them would aim at the other document's
            // rows.
            const qint64 bookmark = mode == WriteMode::Update ? storedRow(line->Bookmark()) : 0;
            bool changed = false;
            if (bookmark > 0) {
                // Everything up to storeRow, the comparison and the deletion included, works on
                // the row this selects.
                rows.setBookmark(bookmark);
                if (line->isRemoved()) {
                    // Serial links and ranges go before the line they point to, so none is left
                    // with an ID_DETARTICULO that no longer exists. Both tables are cleared
                    // whichever way the article uses serials now.
                    for (const char* table : {"DetSeries", "DetRangoSeries"})
                        db::Command(connection(),
                                    QStringLiteral("DELETE FROM %1 WHERE ID_DETARTICULO = :line").arg(QLatin1String(table)))
                            .bind(QStringLiteral("line"), Value(line->ID_DETARTICULO()))
                            .execute();
                    rows.deleteCurrent();
                    events->emplace_back(&clsTransacciones::RemoveDetArticulo, line);
                    continue;
                }
                // These six columns decide whether ChangeDetArticulo follows; the line is stored
                // either way. The test has to come before storeRow, which overwrites the values it
                // compares with.
                changed = differs(rows, QStringLiteral("CodigoArticulo"), line->CodigoArticulo()->CodigoArticulo()) ||
                          differs(rows, QStringLiteral("Cantidad"), line->Cantidad()) ||
                          differs(rows, QStringLiteral("Referencia"), line->Referencia()) ||
                          differs(rows, QStringLiteral("PrecioCosto"), line->PrecioCosto()) ||
                          differs(rows, QStringLiteral("PrecioVenta"), line->PrecioVenta()) ||
                          differs(rows, QStringLiteral("Descuento"), line->Descuento());
            } else {
                // A line removed before it was ever stored leaves nothing to write.
                if (line->isRemoved())
                    continue;
                // Without an insert the new row is begun in the keyset, and storeRow fills and
                // stores it.
                if (!inserts)
                    rows.addNew();
            }
            const bool isNew = bookmark == 0;
            const clsArticulo& article = *line->CodigoArticulo();
            const qint64 rowId =
                storeRow(inserts ? &*inserts : nullptr, rows, columns, lineValues(*line, control, type));
            // Keeps the former bookmark and id, so it has to stand before the two setters below.
            written->push_back({line, line->Bookmark(), line->ID_DETARTICULO()});
            line->setBookmark(Value(rowId));
            // The line's autonumber is its row id: no need to read the row back.
            line->setID_DETARTICULO(static_cast<qint32>(rowId));

            // Comes after the line has its id, because the serial and range rows store it. A type
            // without AppInventario writes neither, even for an article that uses serials.
            if (type.AppInventario() && article.UseSerial() == SerialRanges)
                writeRanges(*line, mode);
            else if (type.AppInventario() && (article.UseSerial() == Serials || article.UseSerial() == SerialsWithData))
                writeSerials(*line, mode);

            // A line added to a stored document is announced as a change, not as new. Updating a
            // document with one untouched, one added and one removed line gives no event,
            // ChangeDetArticulo and RemoveDetArticulo in turn.
            if (isNew && mode == WriteMode::Add)
                events->emplace_back(&clsTransacciones::NewDetArticulo, line);
            else if ((isNew || changed) && mode == WriteMode::Update)
                events->emplace_back(&clsTransacciones::ChangeDetArticulo, line);
        }
    });
    // Registers no hook when there is nothing to send.
    if (events->empty())
        return;
    // One hook for all the lines. It holds the event list, and through it the lines, until the
    // commit.
    settleAfterCommit(connection(), QStringLiteral("clsTransacciones"),
                      WriteEffects{this, [this, events] {
                                       // A failing receiver of one line's event leaves the others theirs.
                                       for (const auto& [signal, line] : *events) {
                                           try {
                                               Q_EMIT(this->*signal)(line);
                                           } catch (const NvError& e) {
                                               errorReporter()->report(e, QStringLiteral("clsTransacciones"), true);
                                           }
                                       }
                                   },
                                   {}});
}

// Checks the whole list before it writes the first link. The line must already have its
// ID_DETARTICULO, which each link stores.
void clsTransacciones::writeSerials(clsDetArticulo& line, WriteMode mode)
{
    const auto& serials = line.ArticuloSeries();
    if (!serials)
        refuseLine(SerialsMissing);
    // Counts the entries not tagged for deletion. With a quantity of 3, four entries of which one
    // is tagged pass. A quantity such as 2.5 equals no count and is refused.
    qint64 listed = 0;
    for (const auto& entry : *serials) {
        // Asked of tagged entries too: an entry without a serial refuses the line even if it was
        // to be deleted.
        if (!entry->ID_SERIE())
            throw WriteRefusal{dataError(dataerr::IncompleteSerials, LinesSource)};
        if (!entry->TAG_FOR_DELETE())
            ++listed;
    }
    // Posting moves every serial still listed: exactly one per unit.
    if (Currency::fromInt(listed) != line.Cantidad())
        refuseLine(SerialsMissing);

    const Value lineId(line.ID_DETARTICULO());
    for (const auto& entry : *serials) {
        // A new document never takes over the links of the rows it was copied from.
        const bool stored = mode == WriteMode::Update && entry->ID_DETSERIE() != 0;
        if (entry->TAG_FOR_DELETE()) {
            // A tagged entry that was never stored needs no statement; it is simply not written.
            if (stored)
                db::Command(connection(), QStringLiteral("DELETE FROM DetSeries WHERE ID_DETSERIE = :id"))
                    .bind(QStringLiteral("id"), Value(entry->ID_DETSERIE()))
                    .execute();
            continue;
        }
        // A serial object with id 0 has no id that a link could store.
        if (entry->ID_SERIE()->ID_SERIE() == 0)
            throw WriteRefusal{dataError(dataerr::IncompleteSerials, LinesSource)};
        const Value serieId(entry->ID_SERIE()->ID_SERIE());
        // True only if the update met exactly one row. A link whose row has gone is therefore not
        // lost: it falls through to the insert and gets a new id.
        const bool rewritten =
            stored && db::Command(connection(), QStringLiteral("UPDATE DetSeries SET ID_DETARTICULO = :line, "
                                                               "ID_SERIE = :serie WHERE ID_DETSERIE = :id"))
                              .bind(QStringLiteral("line"), lineId)
                              .bind(QStringLiteral("serie"), serieId)
                              .bind(QStringLiteral("id"), Value(entry->ID_DETSERIE()))
                              .execute() == 1;
        if (!rewritten) {
            db::Command insert(connection(), QStringLiteral("INSERT INTO DetSeries (ID_DETARTICULO, ID_SERIE) "
                                                            "VALUES (:line, :serie)"));
            insert.bind(QStringLiteral("line"), lineId).bind(QStringLiteral("serie"), serieId).execute();
            // Takes the old id before lastInsertId replaces it. The hook holds the entry by shared
            // pointer, so it may run after the line has dropped it.
            restoreOnRollback([entry, id = entry->ID_DETSERIE()] { entry->setID_DETSERIE(id); });
            entry->setID_DETSERIE(static_cast<qint32>(insert.lastInsertId()));
        }
        entry->setID_DETARTICULO(&line);
    }
}

// Stores the line's serials as runs from a first to a last number. As in writeSerials, all checks
// come before the first statement, and the line must have its id.
void clsTransacciones::writeRanges(clsDetArticulo& line, WriteMode mode)
{
    const auto& ranges = line.ArticuloRangoSeries();
    if (!ranges)
        refuseLine(RangesMissing);
    // An empty list means one run over the whole quantity: for 5 units "1" to "5" is added, which
    // counts 5 - 1 + 1 = 5 and so meets the check below. The range stays in the line's collection.
    if (ranges->Count() == 0) {
        auto all = std::make_shared<clsDetRangoSerie>();
        all->setSerieInicial(QStringLiteral("1"));
        all->setSerieFinal(line.Cantidad().toString());
        ranges->add(all);
    }
    // Every range listed is checked; together they hold one serial per unit.
    Currency total;
    for (const auto& range : *ranges) {
        if (range->TAG_FOR_DELETE())
            continue;
        // The ends are read as numbers for the count only; the rows store the text as given.
        const auto first = Currency::parse(range->SerieInicial());
        const auto last = Currency::parse(range->SerieFinal());
        // Both ends must be filled in, be numbers and not run backwards. The tests for a missing
        // number stand before the comparison, which dereferences both. Equal ends are allowed and
        // hold one serial.
        if (range->SerieInicial().trimmed().isEmpty() || range->SerieFinal().trimmed().isEmpty() || !first || !last ||
            *last < *first)
            refuseLine(RangeMismatch);
        // Both ends belong to the run, hence the 1: "101" to "110" counts 10 and not 9.
        total += *last - *first + Currency::fromInt(1);
    }
    // The runs together must give the quantity: 1 to 5 and 11 to 15 fit a line of 10 units.
    if (total != line.Cantidad())
        refuseLine(RangeMismatch);

    const Value lineId(line.ID_DETARTICULO());
    for (const auto& range : *ranges) {
        // As with serials, ids copied into a new document are ignored and its ranges are inserted
        // as new rows.
        const bool stored = mode == WriteMode::Update && range->ID_DETRANGO_SERIE() != 0;
        const Value rangeId(range->ID_DETRANGO_SERIE());
        if (range->TAG_FOR_DELETE()) {
            // Stricter than writeSerials: a stored range whose row cannot be deleted refuses the
            // line, and so does one that cannot be updated below, with no fall back to an insert.
            if (stored && db::Command(connection(), QStringLiteral("DELETE FROM DetRangoSeries WHERE ID_DETRANGOSERIE = :id"))
                                  .bind(QStringLiteral("id"), rangeId)
                                  .execute() != 1)
                refuseLine(QStringLiteral("no se pudo eliminar el registro en detrangoseries"));
            continue;
        }
        if (stored) {
            if (db::Command(connection(), QStringLiteral("UPDATE DetRangoSeries SET ID_DETARTICULO = :line, SerieInicial = "
                                                         ":first, SerieFinal = :last WHERE ID_DETRANGOSERIE = :id"))
                    .bind(QStringLiteral("line"), lineId)
                    .bind(QStringLiteral("first"), Value(range->SerieInicial()))
                    .bind(QStringLiteral("last"), Value(range->SerieFinal()))
                    .bind(QStringLiteral("id"), rangeId)
                    .execute() != 1)
                refuseLine(QStringLiteral("no se pudo actualizar el registro en detrangoseries"));
        } else {
            db::Command insert(connection(), QStringLiteral("INSERT INTO DetRangoSeries (ID_DETARTICULO, SerieInicial, "
                                                            "SerieFinal) VALUES (:line, :first, :last)"));
            insert.bind(QStringLiteral("line"), lineId)
                .bind(QStringLiteral("first"), Value(range->SerieInicial()))
                .bind(QStringLiteral("last"), Value(range->SerieFinal()));
            if (insert.execute() != 1)
                refuseLine(QStringLiteral("no se pudo adicionar el registro en detrangoseries"));
            // Keeps the id the range had, zero or copied, for a rollback; it must run before the
            // new id is set.
            restoreOnRollback([range, id = range->ID_DETRANGO_SERIE()] { range->setID_DETRANGO_SERIE(id); });
            range->setID_DETRANGO_SERIE(static_cast<qint32>(insert.lastInsertId()));
        }
        range->setID_DETARTICULO(&line);
    }
}

// Stores what a document pays of others, one row per paid document. An absent collection is not
// treated as an empty one: it goes on to docxml::required inside the writer.
void clsTransacciones::writeApplications(clsTransaccion& document, WriteMode mode)
{
    // A document that applies nothing has no rows to open.
    if (const auto& applications = document.TransaccionDocumentos(); applications && applications->Count() == 0)
        return;
    db::Recordset rows;
    // The applications' failures carry the article-line writer's name.
    writeRows(LinesSource, rows, [&] {
        rows = documentRows(connection(), QStringLiteral("DetDocumentos"), document.CONTROL());
        for (const DetDocumentoPtr& application : docxml::required(document.TransaccionDocumentos())) {
            // The same rule as for article lines: outside Update a bookmark is ignored, so copied
            // applications become new rows.
            const qint64 bookmark = mode == WriteMode::Update ? storedRow(application->Bookmark()) : 0;
            if (bookmark > 0) {
                rows.setBookmark(bookmark);
                if (application->isRemoved()) {
                    rows.deleteCurrent();
                    // Announced one by one, where the article lines collect theirs; here too the
                    // event waits for the commit.
                    announce(&clsTransacciones::RemoveDetDocumento, application);
                    continue;
                }
            } else {
                // Without the paid document there is no key to store.
                if (application->isRemoved())
                    throw NvError::runtime(rt::ObjectNotSet);
                rows.addNew();
            }
            rows.setField(QStringLiteral("CONTROL"), Value(document.CONTROL()));
            rows.setField(QStringLiteral("Fecha"), fieldValue(application->Fecha()));
            // The paid document's CONTROL goes into Numero, where loadApplications looks for it,
            // so the application must hold that document.
            rows.setField(QStringLiteral("Numero"), Value(application->Numero()->CONTROL()));
            rows.setField(QStringLiteral("SaldoAnterior"), Value(application->Saldo()));
            rows.setField(QStringLiteral("ValorTotal"), Value(application->Valor()));
            rows.update();
            // Stands between the update and the new bookmark, so the hook is registered only for a
            // stored row and still sees the old value.
            restoreOnRollback([application, before = application->Bookmark()] { application->setBookmark(before); });
            application->setBookmark(Value(rows.bookmark()));
            // Decided by the row alone: an application added to a stored document is announced as
            // new, unlike an article line, and a rewritten one as changed even if every value
            // stayed the same.
            announce(bookmark > 0 ? &clsTransacciones::ChangeDetDocumento : &clsTransacciones::NewDetDocumento,
                     application);
        }
    });
}

}  // namespace nv
