/*
 * Reads, lists, writes and deletes the rows of the Articulos table, together with each article's
 * stock rows in ControlBodegas. connect must succeed first: it provides the connection, the
 * catalogs that readRecord looks lines, brands, groups and warehouses up in, and the keyset m_main
 * that add writes through. add, Update and Remove check the user's rights, work in a transaction
 * and leave their events to whenCommitted, so listeners hear of a change only once it is settled.
 * m_status is shared by these methods, and their error handlers read it to tell a refusal from a
 * write that had begun. The update_ functions serve postings: they write a few columns directly
 * and then set the same values on the article in memory.
 */
#include "datalayer/stock/clsArticulos.h"

#include "datalayer/frame/ConnectOnce.h"
#include "datalayer/frame/SeenRow.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/frame/DataCollection.h"
#include "datalayer/frame/WriteRights.h"
#include "datalayer/frame/WriteTogether.h"
#include "datalayer/stock/clsMarcas.h"
#include "datalayer/stock/ArticleFields.h"
#include "datalayer/stock/ArticlePostingValues.h"
#include "datalayer/stock/clsArticuloBodega.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsGrupos.h"
#include "datalayer/stock/clsLineas.h"
#include "datalayer/stock/clsSeries.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "security/clsUser.h"


namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsArticulos");
const QString Role = QStringLiteral("Articulos");
const QString ReadProcedure = QStringLiteral("clsArticulos.readrecord");

// The columns Update writes: the article's own values, not what postings keep.
const QStringList& updatedColumns()
{
    // Built once, on first use. PostingOwned columns are left out so that a posting made between
    // reading and saving an article does not count as a change by someone else. readRecord, Update
    // and removeArticle all use this one list, because values seen earlier are compared with
    // current ones column by column.
    static const QStringList columns = [] {
        QStringList list;
        for (const ArticleField& f : ArticleFields::all())
            if (!f.column.isEmpty() && (f.kind == ArticleField::Kind::Plain || f.kind == ArticleField::Kind::UseSerial))
                list << f.column;
        return list << QStringLiteral("Linea") << QStringLiteral("Marca") << QStringLiteral("Grupo");
    }();
    return columns;
}

QString source(const char16_t* method)
{
    return ClassName + QLatin1Char('.') + QString::fromUtf16(method);
}

void report(const NvError& error, const QString& procedure)
{
    errorReporter()->report(error, procedure, true);
}

// Turns use before connect, or after the catalogs were dropped, into ObjectNotSet instead of a
// null dereference.
template <class T>
T& required(const std::unique_ptr<T>& member)
{
    if (!member)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return *member;
}

// The catalog columns of an article: the item's code when it holds one, else
// the code of the row it was read from, so an unknown code is kept, not blanked.
template <class Item, class Code>
Value catalogCode(const std::shared_ptr<Item>& item, Code code, const clsArticulo& articulo, const QString& column)
{
    return Value(item ? ((*item).*code)() : articulo.storedCode(column));
}

// The position in the row of each column of ArticleFields::all() (-1 for a
// value without column): found once per read, not once per row and column.
std::vector<int> columnsOf(const db::Recordset& row)
{
    // The result runs parallel to ArticleFields::all(): readRecord uses one index for both. The -1
    // entries must therefore stay; leaving them out would shift every later column.
    std::vector<int> columns;
    for (const ArticleField& f : ArticleFields::all())
        columns.push_back(f.column.isEmpty() ? -1 : row.fieldIndex(f.column));  // a missing column raises
    return columns;
}

}  // namespace

// One owner for all catalogs, so they are created and dropped together and a single null test
// covers them.
struct clsArticulos::Catalogs {
    clsLineas lineas;
    clsGrupos grupos;
    clsMarcas marcas;
    clsBodegas bodegas;
    clsSeries series;
};

// m_main exists from the start but is closed, which lets Count and openMain ask isOpen() without a
// null test.
clsArticulos::clsArticulos(QObject* parent) : QObject(parent), m_main(std::make_unique<db::Recordset>()) {}

// Defined here because Catalogs is complete only in this file, and destroying its unique_ptr needs
// the full type.
clsArticulos::~clsArticulos() = default;

YearContext& clsArticulos::yearContext()
{
    if (!m_parent)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return m_parent->yearContext();
}

db::Connection& clsArticulos::connection() const
{
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return *m_connection;
}

clsLineas& clsArticulos::Lineas() const
{
    return required(m_catalogs).lineas;
}

clsGrupos& clsArticulos::Grupos() const
{
    return required(m_catalogs).grupos;
}

clsMarcas& clsArticulos::Marcas() const
{
    return required(m_catalogs).marcas;
}

clsBodegas& clsArticulos::Bodegas() const
{
    return required(m_catalogs).bodegas;
}

clsSeries& clsArticulos::Series() const
{
    return required(m_catalogs).series;
}

// The order inside matters: the catalogs connect with this object as their parent, so the
// connection must be there before them, and m_main is opened only when all five have connected.
// The && chain stops at the first catalog that fails.
bool clsArticulos::connect(DataParent& parent)
{
    return connectOnce(
        {m_parent, m_connection, m_connected, m_status}, parent, source(u"connect"),
        [this] {
            // Called only for its test: it raises ObjectNotSet before any catalog is built when
            // there is no connection.
            connection();
            m_catalogs = std::make_unique<Catalogs>();
            Catalogs& c = *m_catalogs;
            if (!(c.lineas.connect(*this) && c.grupos.connect(*this) && c.marcas.connect(*this)
                  && c.bodegas.connect(*this) && c.series.connect(*this)))
                return false;
            // Signal joined to signal: a stock change announced by the warehouse catalog is
            // emitted again by this object. Qt drops the link when the catalogs are destroyed, so
            // a later connect does not double it.
            QObject::connect(&c.bodegas, &clsBodegas::ChangeExistencia, this, &clsArticulos::ChangeExistencia);
            openMain();
            return true;
        },
        [this] { m_catalogs.reset(); });
}

// Also serves to reopen after a new filter, hence the close. The filter is used in two steps:
// sql() gives the condition text, checked against the table's column names, and bind() then
// supplies its values to the finished command.
void clsArticulos::openMain()
{
    if (m_main->isOpen())
        m_main->close();
    QString sql = QStringLiteral("SELECT * FROM Articulos");
    if (!m_filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_filter.sql(db::Catalogue(connection()).fieldNames(u"Articulos"_qs));
    db::Command select(connection(), sql);
    m_filter.bind(select);
    m_main->openKeyset(select);
}

// Resets m_status to SONormal before anything can fail; Update and removeArticle rely on this to
// recognise a refusal made before writing. The action needs both the right itself and a role that
// is not refused for Articulos. A refusal leaves SONotRight behind.
void clsArticulos::check(RoleAction action, const QString& src)
{
    m_status = StatusObjectEnum::SONormal;
    const std::shared_ptr<clsUser> user = yearContext().loggedUser();
    if (!user)
        throw NvError::runtime(rt::ObjectNotSet, src);
    if (!hasRight(yearContext().loggedRights(), action) || yearContext().roleRefused(action, Role)) {
        m_status = StatusObjectEnum::SONotRight;
        throw dataError(refusalOf(action), src);
    }
}

// Does not return. Number and description are kept, while the source becomes the public method's
// name, so the caller sees the same error under the operation it asked for.
void clsArticulos::raiseFailure(const NvError& error, const QString& src)
{
    report(error, src);
    m_status = StatusObjectEnum::SOProcessCancel;
    throw NvError(error.number(), error.description(), src);
}

// The write may be part of a larger transaction of the caller, so success here is not yet final:
// apply waits for the commit, and undo puts objects in memory back if the work is rolled back.
void clsArticulos::whenCommitted(std::function<void()> apply, std::function<void()> undo)
{
    settleAfterCommit(connection(), ClassName, {this, std::move(apply), std::move(undo)});
}

ArticuloPtr clsArticulos::add(const ArticuloPtr& xItem)
{
    const QString src = source(u"add");
    check(RoleAction::Add, src);
    if (!xItem)
        throw NvError::runtime(rt::ObjectNotSet, src);
    // Kept for the undo below: the item already carries its new user and bookmark when an
    // enclosing transaction can still be rolled back.
    const QString previousUser = xItem->User();
    const Value previousBookmark = xItem->Bookmark();
    try {
        // The article and its stock rows share one transaction, so neither is stored without the
        // other.
        db::Transaction tx(connection());
        m_status = StatusObjectEnum::SOProcessing;
        try {
            m_main->addNew();
            writeRecord(*xItem, *m_main, true);
            m_main->update();
        } catch (const NvError&) {
            // m_main outlives this call; a half-filled new row left in edit mode would get in the
            // way of the next operation on it.
            if (m_main->isOpen() && m_main->editMode() != db::EditMode::None)
                m_main->cancelUpdate();
            throw;
        }
        // Taken while m_main still stands on the new row, but given to xItem only after the
        // commit, so a failed add leaves the item as it was.
        const qint64 bookmark = m_main->bookmark();
        // Gives the article one row of zero stock per warehouse: with three rows in Bodegas, three
        // are inserted; with none, none, and the add still succeeds.
        db::Command stock(connection(), QStringLiteral("INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) "
                                                       "SELECT :codigo, Bodega, 0 FROM Bodegas"));
        stock.bind(QStringLiteral("codigo"), Value(xItem->CodigoArticulo()));
        stock.execute();
        tx.commit();
        xItem->setUser(yearContext().loggedUser()->User());
        xItem->setBookmark(Value(bookmark));
    } catch (const NvError& e) {
        // SOProcessing means the transaction had been opened. It ended with the try block, so the
        // requery sees the table without the new row.
        if (m_status == StatusObjectEnum::SOProcessing)
            m_main->requery();  // the rolled-back row's id may be given again
        raiseFailure(e, src);
    }
    m_status = StatusObjectEnum::SONormal;
    // On a rollback m_main must be read again as well, since it still lists a row that no longer
    // exists.
    whenCommitted([this, xItem] { Q_EMIT NewItem(xItem); },
                  [this, xItem, previousUser, previousBookmark] {
                      xItem->setUser(previousUser);
                      xItem->setBookmark(previousBookmark);
                      m_main->requery();
                  });
    return xItem;
}

// Writes the article over the row with its code, provided that row is still as the article last
// saw it. A missing row raises RecordNotFound; nothing is inserted.
bool clsArticulos::Update(const ArticuloPtr& xItem)
{
    const QString src = source(u"Update");
    check(RoleAction::Update, src);
    if (!xItem)
        throw NvError::runtime(rt::ObjectNotSet, src);
    const QString previousUser = xItem->User();
    try {
        db::Recordset row;
        row.openKeyset(db::Command(connection(), QStringLiteral("SELECT * FROM Articulos WHERE CodigoArticulo = :c"))
                           .bind(QStringLiteral("c"), Value(xItem->CodigoArticulo())));
        if (row.eof())
            throw dataError(dataerr::RecordNotFound, src);
        db::Transaction tx(connection());
        // seenRow() holds the updatedColumns() values from the last read or save. If the article
        // was read with Linea "A" and someone has since stored "B", the two lists differ and the
        // save is refused instead of overwriting "B".
        if (changedSinceSeen(xItem->seenRow(), rowValues(row, updatedColumns())))
            throw dataError(dataerr::ChangedElsewhere, src);
        m_status = StatusObjectEnum::SOProcessing;
        QList<Value> written;
        try {
            writeRecord(*xItem, row, false);
            row.update();
            // Read back from the row after the update, so the next save of this same object is
            // compared with what it wrote itself. With the old list, a second Update would be
            // refused as a change made elsewhere.
            written = rowValues(row, updatedColumns());
        } catch (const NvError&) {
            if (row.editMode() != db::EditMode::None)
                row.cancelUpdate();
            throw;
        }
        tx.commit();
        xItem->setUser(yearContext().loggedUser()->User());
        xItem->setBookmark(Value(row.bookmark()));
        xItem->setSeenRow(std::move(written));
    } catch (const NvError& e) {
        // Refused before anything was written.
        if ((e.number() == dataerr::RecordNotFound || e.number() == dataerr::ChangedElsewhere)
            && m_status == StatusObjectEnum::SONormal)
            throw;
        raiseFailure(e, src);
    }
    m_status = StatusObjectEnum::SONormal;
    whenCommitted([this, xItem] { Q_EMIT ChangeItem(xItem); },
                  [xItem, previousUser] { xItem->setUser(previousUser); });
    return true;
}

bool clsArticulos::exists(const QString& sql, const QString& codigo)
{
    // The statement must have exactly the parameter :c. Only the presence of a row counts, so its
    // columns are never read.
    db::Recordset rows;
    rows.openStatic(db::Command(connection(), sql).bind(QStringLiteral("c"), Value(codigo)));
    return !rows.eof();
}

qint16 clsArticulos::Remove(const QString& codigo)
{
    // A bare code carries no earlier view of the row, and the empty list makes removeArticle skip
    // the comparison. The overload below passes the article's seenRow() and is refused if the row
    // has changed since.
    return removeArticle(codigo, {});
}

qint16 clsArticulos::Remove(const ArticuloPtr& xItem)
{
    if (!xItem)
        throw NvError::runtime(rt::ObjectNotSet, source(u"remove"));
    return removeArticle(xItem->CodigoArticulo(), xItem->seenRow());
}

qint16 clsArticulos::removeArticle(const QString& codigo, const QList<Value>& seen)
{
    const QString src = source(u"remove");
    check(RoleAction::Remove, src);
    // Loaded with its stock before the delete, because listeners of RemoveItem receive the article
    // after its rows are gone.
    const ArticuloPtr articulo = Item(codigo);
    if (!articulo)
        throw dataError(dataerr::RecordNotFound, src);
    qint64 removed = 0;
    try {
        // The checks and the deletes in one transaction: nobody adds a document line in between.
        db::Transaction tx(connection());
        if (!seen.isEmpty()) {
            db::Recordset row;
            row.openStatic(db::Command(connection(), u"SELECT * FROM Articulos WHERE CodigoArticulo = :c"_qs)
                               .bind(QStringLiteral("c"), Value(codigo)));
            // A row that has vanished meanwhile is let through here; the delete below then removes
            // 0 rows and raises RecordNotFound.
            if (!row.eof() && changedSinceSeen(seen, rowValues(row, updatedColumns())))
                throw dataError(dataerr::ChangedElsewhere, src);
        }
        // Stock carried from last year has no document behind it and would vanish.
        if (exists(u"SELECT 1 FROM DetArticulos WHERE CodigoArticulo = :c LIMIT 1"_qs, codigo)
            || exists(u"SELECT 1 FROM Series WHERE CodigoArticulo = :c LIMIT 1"_qs, codigo)
            || exists(u"SELECT 1 FROM ControlBodegas WHERE CodigoArticulo = :c AND Existencia <> 0 LIMIT 1"_qs,
                      codigo))
            throw dataError(dataerr::RecordRelated, src);
        // From here on an error counts as a failed delete, not a refusal. The stock test above
        // looks at each warehouse row, not the sum: rows of 0 and 0 let the delete pass, while 5
        // and -5 block it although they add up to 0.
        m_status = StatusObjectEnum::SOProcessing;
        db::Command(connection(), u"DELETE FROM ControlBodegas WHERE CodigoArticulo = :c"_qs)
            .bind(QStringLiteral("c"), Value(codigo))
            .execute();
        removed = db::Command(connection(), u"DELETE FROM Articulos WHERE CodigoArticulo = :c"_qs)
                      .bind(QStringLiteral("c"), Value(codigo))
                      .execute();
        // Raising before the commit also takes back the deletion of the stock rows just made.
        if (removed == 0)
            throw dataError(dataerr::RecordNotFound, src);
        tx.commit();
    } catch (const NvError& e) {
        if (m_status == StatusObjectEnum::SONormal)
            throw;  // refused before anything was deleted
        raiseFailure(e, src);
    }
    m_status = StatusObjectEnum::SONormal;
    // No undo is needed: the article was loaded only for this call and nothing on it was changed.
    whenCommitted([this, articulo] { Q_EMIT RemoveItem(articulo); });
    return static_cast<qint16>(removed);
}

// What one read of several articles finds once: the positions of the
// columns and the catalog items the rows name, by column and code.
struct clsArticulos::ReadBatch {
    // Valid only for the recordset they were found in, since another SELECT may order its columns
    // differently.
    std::vector<int> columns;
    QHash<QString, DataItemPtr> catalogItems;
};

// An unknown code gives null without a report. A failure is reported and raised again with this
// method's name appended to the source, so the path of the error stays readable.
ArticuloPtr clsArticulos::Item(const QString& codigo)
{
    try {
        db::Recordset row;
        row.openKeyset(db::Command(connection(), QStringLiteral("SELECT * FROM Articulos WHERE CodigoArticulo = :c"))
                           .bind(QStringLiteral("c"), Value(codigo)));
        if (row.eof())
            return nullptr;
        auto articulo = std::make_shared<clsArticulo>();
        ReadBatch batch{columnsOf(row), {}};
        readRecord(*articulo, row, batch);
        attachStock({articulo});
        return articulo;
    } catch (const NvError& e) {
        report(e, source(u"item"));
        throw NvError(e.number(), e.description(), e.source() + QLatin1Char('.') + source(u"item"));
    }
}

QHash<QString, ArticuloPtr> clsArticulos::Items(const QStringList& codigos, StockRows stock)
{
    // Bound parameters per statement stay well below the engine's limit.
    constexpr qsizetype Chunk = 400;
    // Keyed by the code as stored in the table. Codes without a row are simply absent, so callers
    // must test for them.
    QHash<QString, ArticuloPtr> found;
    try {
        // 900 codes take three passes of 400, 400 and 100; an empty list takes none and gives an
        // empty hash.
        for (qsizetype first = 0; first < codigos.size(); first += Chunk) {
            const QStringList part = codigos.mid(first, Chunk);
            QStringList names;
            for (qsizetype i = 0; i < part.size(); ++i)
                names << QStringLiteral(":c%1").arg(i);
            db::Command select(connection(), QStringLiteral("SELECT * FROM Articulos WHERE CodigoArticulo IN (%1)")
                                                 .arg(names.join(QLatin1Char(','))));
            for (qsizetype i = 0; i < part.size(); ++i)
                select.bind(QStringLiteral("c%1").arg(i), Value(part.at(i)));
            db::Recordset rows;
            rows.openStatic(select);
            // Without rows the columns are not looked up, as the loop below never uses them. The
            // batch lasts for one chunk, so a line shared by articles of two chunks is looked up
            // once in each.
            ReadBatch batch{rows.eof() ? std::vector<int>{} : columnsOf(rows), {}};
            QList<ArticuloPtr> read;
            for (; !rows.eof(); rows.moveNext()) {
                auto articulo = std::make_shared<clsArticulo>();
                readRecord(*articulo, rows, batch);
                read << articulo;
                found.insert(articulo->CodigoArticulo(), articulo);
            }
            // Done after the loop so that one statement serves the whole chunk. Callers that do
            // not ask for stock get articles whose warehouse list was not filled.
            if (stock == StockRows::Read)
                attachStock(read);
        }
    } catch (const NvError& e) {
        report(e, source(u"item"));
        throw NvError(e.number(), e.description(), e.source() + QLatin1Char('.') + source(u"item"));
    }
    return found;
}

void clsArticulos::readRecord(clsArticulo& articulo, const db::Recordset& row, ReadBatch& batch)
{
    const std::vector<int>& columns = batch.columns;
    const QList<ArticleField>& fields = ArticleFields::all();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const ArticleField& f = fields.at(i);
        if (f.column.isEmpty())
            continue;
        const Value v = row.field(columns.at(size_t(i)));
        // A Null leaves the value the new article started with. It is reported when that value is
        // neither a date nor Null, but the read goes on; a value that the setter rejects, in
        // contrast, ends the read.
        if (v.isNull()) {
            // A zero date is stored as Null: only other columns are worth a report.
            if (const Value current = f.get(articulo); !current.isDate() && !current.isNull())
                report(NvError::runtime(rt::InvalidUseOfNull, f.column), ReadProcedure);
            continue;
        }
        try {
            f.set(articulo, v);
        } catch (const NvError& e) {
            report(e, ReadProcedure);
            throw;
        }
    }
    articulo.SetExistencia(Currency());
    Catalogs& c = required(m_catalogs);
    // An article stored without a line, brand or group holds none; there is nothing to look up.
    const auto item = [&](auto& catalog, const QString& column) {
        // Remembered before the lookup, so that writeRecord can write the same code back when the
        // catalog has no item for it.
        const QString stored = row.field(column).textOr();
        articulo.setStoredCode(column, stored);
        using Item = typename std::remove_reference_t<decltype(catalog)>::ItemPtr::element_type;
        if (stored.isEmpty())
            return std::shared_ptr<Item>();
        // Each catalog row is read once for all the articles of one read.
        const QString key = column + QLatin1Char('\n') + stored;
        // The column is part of the key because a line and a brand may share a code. It also makes
        // the cast below sound: each column goes with one catalog, hence one item type.
        const auto met = batch.catalogItems.constFind(key);
        if (met != batch.catalogItems.cend())
            return std::static_pointer_cast<Item>(*met);
        std::shared_ptr<Item> found = catalog.Item(stored);
        // A null result is stored too, so a code missing from the catalog is searched once per
        // batch, not once per article.
        batch.catalogItems.insert(key, found);
        return found;
    };
    articulo.setLinea(item(c.lineas, u"Linea"_qs));
    articulo.setMarca(item(c.marcas, u"Marca"_qs));
    articulo.setGrupo(item(c.grupos, u"Grupo"_qs));
    articulo.setBookmark(Value(row.bookmark()));
    // The starting point for the comparison in Update and removeArticle; it has to come from the
    // same column list.
    articulo.setSeenRow(rowValues(row, updatedColumns()));
}

void clsArticulos::attachStock(const QList<ArticuloPtr>& articulos)
{
    // An empty list would produce "IN ()" with nothing to read.
    if (articulos.isEmpty())
        return;
    // One statement for all the articles (they are at most one chunk of
    // Items), each row under the code of the article it belongs to.
    QStringList names;
    for (qsizetype i = 0; i < articulos.size(); ++i)
        names << QStringLiteral(":c%1").arg(i);
    // The loop reads these columns by position: 0 Owner, 1 rowid, 2 Bodega, 3 CodigoArticulo, 4
    // Existencia. Reordering the SELECT means changing the indexes below. Owner is the code as
    // Articulos holds it, which is what the lists are keyed by.
    db::Command select(connection(),
                       QStringLiteral("SELECT a.CodigoArticulo AS Owner, s.rowid, s.Bodega, s.CodigoArticulo, "
                                      "s.Existencia FROM ControlBodegas AS s JOIN Articulos AS a ON "
                                      "a.CodigoArticulo = s.CodigoArticulo WHERE a.CodigoArticulo IN (%1) "
                                      "ORDER BY a.CodigoArticulo, s.Bodega")
                           .arg(names.join(QLatin1Char(','))));
    QHash<QString, std::shared_ptr<clsArticuloBodegas>> lists;
    for (qsizetype i = 0; i < articulos.size(); ++i) {
        select.bind(QStringLiteral("c%1").arg(i), Value(articulos.at(i)->CodigoArticulo()));
        // Each article gets its list before any row is read, so one without stock rows ends with
        // an empty list, not a null one.
        lists.insert(articulos.at(i)->CodigoArticulo(), std::make_shared<clsArticuloBodegas>());
    }
    db::Recordset rows;
    rows.openStatic(select);
    clsBodegas& bodegas = required(m_catalogs).bodegas;
    QHash<QString, std::shared_ptr<clsBodega>> met;  // each warehouse row read once
    bool refreshed = false;
    for (; !rows.eof(); rows.moveNext()) {
        const auto list = lists.value(rows.field(0).textOr());
        if (!list)
            continue;
        const QString code = rows.field(2).textOr();
        // contains() is asked because met also holds null for warehouses already searched in vain.
        std::shared_ptr<clsBodega> bodega = met.contains(code) ? met.value(code) : bodegas.Item(code);
        // At most one refresh per call. If two rows name an unknown warehouse "99", the first
        // refreshes the catalog and looks again; when it is still missing, null is remembered and
        // the second row is only reported.
        if (!bodega && !refreshed) {
            // Another workstation may have added the warehouse since we loaded ours.
            bodegas.Refresh();
            refreshed = true;
            // Later rows should take their warehouses from the refreshed catalog, not from items
            // found before it.
            met.clear();
            bodega = bodegas.Item(code);
        }
        met.insert(code, bodega);
        // The stock row is reported and left out; the article itself still loads with its other
        // warehouses.
        if (!bodega) {
            report(dataError(dataerr::RecordNotFound, ReadProcedure, QStringLiteral("Bodega ") + code), ReadProcedure);
            continue;
        }
        auto stock = std::make_shared<clsArticuloBodega>();
        stock->setBodega(bodega);
        stock->setCodigoArticulo(rows.field(3).textOr());
        stock->setExistencia(rows.field(4).toCurrency());
        stock->setBookmark(rows.field(1));
        list->add(stock);
    }
    for (const ArticuloPtr& articulo : articulos)
        articulo->setBodegas(lists.value(articulo->CodigoArticulo()));
}

// Only fills the fields of a row already in place or begun with addNew; the caller must call
// update() and handle the transaction.
void clsArticulos::writeRecord(const clsArticulo& articulo, db::Recordset& row, bool isNew)
{
    const QString login = yearContext().loggedUser()->User();
    for (const ArticleField& f : ArticleFields::all()) {
        if (f.column.isEmpty())
            continue;
        switch (f.kind) {
        case ArticleField::Kind::Plain:
            row.setField(f.column, f.get(articulo));
            break;
        case ArticleField::Kind::PostingOwned:
            // Written for a new row only. On an edit the article may hold figures read some time
            // ago, and writing them would undo what postings have stored since.
            if (isNew)
                row.setField(f.column, f.get(articulo));
            break;
        case ArticleField::Kind::UseSerial: {
            const Value stored = isNew ? Value::null() : row.field(f.column);
            const qint16 mode = articulo.UseSerial();
            // A Null in the row counts as different from every mode, 0 included.
            const bool changed = stored.isNull() || stored.toInt32() != mode;
            // Turning the mode off is held back while the article has rows in Series: stored 1 and
            // new 0 leaves the column at 1, without an error. Stored 0 and new 1 is written. The
            // query comes last in the condition, so it runs only when an existing article is
            // switched to 0.
            if (changed && (mode != 0 || isNew
                            || !exists(u"SELECT 1 FROM Series WHERE CodigoArticulo = :c LIMIT 1"_qs,
                                       articulo.CodigoArticulo())))
                row.setField(f.column, f.get(articulo));
            break;
        }
        // Not copied from the article; User and DateEdit are set after the loop from the logged-in
        // user and today's date.
        case ArticleField::Kind::Audit:
            break;
        }
    }
    row.setField(u"User"_qs, Value(login));
    row.setField(u"DateEdit"_qs, Value(QDate::currentDate()));
    row.setField(u"Linea"_qs, catalogCode(articulo.Linea(), &clsLinea::Linea, articulo, u"Linea"_qs));
    row.setField(u"Marca"_qs, catalogCode(articulo.Marca(), &clsMarca::Marca, articulo, u"Marca"_qs));
    row.setField(u"Grupo"_qs, catalogCode(articulo.Grupo(), &clsGrupo::Grupo, articulo, u"Grupo"_qs));
}

bool clsArticulos::Find(const QString& codigo)
{
    // Asks the table and not m_main, so an article hidden by the current filter is found as well.
    return exists(u"SELECT 1 FROM Articulos WHERE CodigoArticulo = :c"_qs, codigo);
}

int clsArticulos::Count() const
{
    // Counts the rows under the current filter, and gives 0 while m_main is closed.
    return m_main->isOpen() ? static_cast<int>(m_main->recordCount()) : 0;
}

void clsArticulos::Filter(const ListFilter& xfilter)
{
    // A condition on an unknown column is refused before anything changes.
    xfilter.sql(db::Catalogue(connection()).fieldNames(u"Articulos"_qs));
    // The text built above is thrown away; building it is the test, as an unknown column raises.
    // Only then is the old filter replaced, so a refused one leaves both m_filter and m_main
    // untouched.
    m_filter = xfilter;
    openMain();
}

void clsArticulos::Refresh()
{
    // Runs again with the filter it was opened with.
    m_main->requery();
    Catalogs& c = required(m_catalogs);
    c.lineas.Refresh();
    c.grupos.Refresh();
    c.marcas.Refresh();
    c.bodegas.Refresh();
}

std::unique_ptr<db::Recordset> clsArticulos::GetRecordSet(const ListFilter& xfilter)
{
    // Independent of m_main and its filter; the caller owns the result. Conditions are checked
    // against the table's names, so a filter must say ExistenciaMinima, not the alias ExiMinima.
    QString sql = QStringLiteral("SELECT CodigoArticulo, Nombre, ExistenciaMinima AS ExiMinima, Precio1, Precio2, "
                                 "Precio3, Precio4, Precio5, Linea, Grupo FROM Articulos");
    if (!xfilter.isEmpty())
        sql += QStringLiteral(" WHERE ") + xfilter.sql(db::Catalogue(connection()).fieldNames(u"Articulos"_qs));
    db::Command select(connection(), sql + QStringLiteral(" ORDER BY CodigoArticulo"));
    xfilter.bind(select);
    auto rows = std::make_unique<db::Recordset>();
    rows->openStatic(select);
    return rows;
}

// Must match the alias in the ListRows statement, since filters name the computed column by this
// text.
const QString clsArticulos::StockTotal = QStringLiteral("StockTotal");

std::vector<ArticleListRow> clsArticulos::ListRows(const ListFilter& xfilter)
{
    // The stock of every article summed once, not one query per article.
    QString sql = QStringLiteral(
        "SELECT CodigoArticulo, Nombre, ExistenciaMinima, StockTotal FROM (SELECT a.*, "
        "coalesce(s.StockTotal, 0) AS StockTotal FROM Articulos AS a LEFT JOIN (SELECT CodigoArticulo AS "
        "StockArticulo, sum(Existencia) AS StockTotal FROM ControlBodegas GROUP BY CodigoArticulo) AS s ON "
        "s.StockArticulo = a.CodigoArticulo)");
    // The inner SELECT exists for this step: a WHERE cannot use an alias of its own SELECT, but
    // here StockTotal is a column of the subquery. It is not in Articulos, so it is added to the
    // allowed names by hand.
    if (!xfilter.isEmpty()) {
        QStringList columns = db::Catalogue(connection()).fieldNames(u"Articulos"_qs);
        columns.append(StockTotal);
        sql += QStringLiteral(" WHERE ") + xfilter.sql(columns);
    }
    db::Command select(connection(), sql + QStringLiteral(" ORDER BY CodigoArticulo"));
    xfilter.bind(select);
    db::Recordset rows;
    rows.openStatic(select);
    std::vector<ArticleListRow> list;
    // A negative count would turn into a huge size_t, hence the lower bound of 0.
    list.reserve(size_t(std::max<qint64>(0, rows.recordCount())));
    // The sum arrives as a plain integer in Currency's raw units, so it goes through fromRaw. It
    // needs no Null test: coalesce gives 0 to articles without stock rows.
    for (; !rows.eof(); rows.moveNext())
        list.push_back({rows.field(0).textOr(), rows.field(1).textOr(),
                        rows.field(2).isNull() ? Currency() : rows.field(2).toCurrency(),
                        Currency::fromRaw(rows.field(3).toInt64())});
    return list;
}

Currency clsArticulos::GetExistenciaTotal(const QString& codigo)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection(), u"SELECT sum(Existencia) FROM ControlBodegas WHERE CodigoArticulo = :c"_qs)
                        .bind(QStringLiteral("c"), Value(codigo)));
    // A sum without GROUP BY returns one row even when nothing matches, so eof() is not tested;
    // the Null it then holds becomes zero.
    const Value total = rows.field(0);
    return total.isNull() ? Currency() : Currency::fromRaw(total.toInt64());
}

Currency clsArticulos::GetExistenciaBodega(const QString& codigo, const QString& bodega)
{
    db::Recordset rows;
    rows.openStatic(
        db::Command(connection(),
                    u"SELECT Existencia FROM ControlBodegas WHERE CodigoArticulo = :c AND Bodega = :b"_qs)
            .bind(QStringLiteral("c"), Value(codigo))
            .bind(QStringLiteral("b"), Value(bodega)));
    // Here a missing stock row means no result row at all, and the answer is zero too.
    return rows.eof() ? Currency() : rows.field(0).toCurrency();
}

bool clsArticulos::updateColumns(const ArticuloPtr& articulo, const QString& sql, const QDate* fecha, double valor,
                                 const char16_t* method)
{
    // The SQL must name :mValor and :mCodigoArticulo, and :mFecha exactly when fecha is given. A
    // null article raises inside the try, so that error also carries the name passed in method.
    try {
        if (!articulo)
            throw NvError::runtime(rt::ObjectNotSet);
        db::Command update(connection(), sql);
        if (fecha)
            update.bind(QStringLiteral("mFecha"), db::FieldType::Date, Value(*fecha));
        update.bind(QStringLiteral("mValor"), db::FieldType::Double, Value(valor));
        update.bind(QStringLiteral("mCodigoArticulo"), db::FieldType::Text, Value(articulo->CodigoArticulo()), 14);
        update.execute();
    } catch (const NvError& e) {
        throw NvError(e.number(), e.description(), source(method));
    }
    // Rolled back with the caller's transaction, the article gets its earlier values again.
    whenCommitted({}, [articulo, before = ArticlePostingValues(*articulo)] { before.restore(*articulo); });
    // The article still holds its old values at this point, and the undo has copied them. Callers
    // must set the new ones only after this returns: with a cost going from 10 to 12, a rollback
    // then brings back 10.
    return true;
}

// Posting writes these for every line of a document: their texts are made once.
bool clsArticulos::update_ultima_compra(const ArticuloPtr& articulo, const QDate& fecha, double costo)
{
    static const QString sql = QStringLiteral("UPDATE Articulos SET FechaUltCompra = :mFecha, ValorUltCompra = :mValor "
                                              "WHERE CodigoArticulo = :mCodigoArticulo");
    // Purchases and sales raise their errors under the same procedure name. The setters follow
    // only when the statement has succeeded, so a failure leaves the article unchanged.
    updateColumns(articulo, sql, &fecha, costo, u"update_ultima_transaccion");
    articulo->setFechaUltCom(fecha);
    articulo->setValorUltCom(costo);
    return true;
}

bool clsArticulos::update_ultima_venta(const ArticuloPtr& articulo, const QDate& fecha, double valor)
{
    static const QString sql = QStringLiteral("UPDATE Articulos SET FechaUltVenta = :mFecha, ValorUltVenta = :mValor "
                                              "WHERE CodigoArticulo = :mCodigoArticulo");
    updateColumns(articulo, sql, &fecha, valor, u"update_ultima_transaccion");
    articulo->setFechaUltVen(fecha);
    articulo->setValorUltVen(valor);
    return true;
}

bool clsArticulos::update_costo_promedio(const ArticuloPtr& articulo, double costo)
{
    static const QString sql =
        QStringLiteral("UPDATE Articulos SET CostoPromedio = :mValor WHERE CodigoArticulo = :mCodigoArticulo");
    // No date goes with the average cost, so the null pointer leaves :mFecha unbound.
    updateColumns(articulo, sql, nullptr, costo, u"update_costo_promedio");
    articulo->setCostoPromedio(costo);
    // Queued after the cost is set, so listeners find the new value on the article they receive.
    whenCommitted([this, articulo] { Q_EMIT ChangeCosto(articulo); });
    return true;
}

void clsArticulos::giveKindToKindless()
{
    db::Connection& year = connection();
    // Looks first so that no write is started when every article has a kind. coalesce makes a Null
    // Tipo count as 0, and the UPDATE repeats the same condition.
    if (staticRows(db::Command(year, QStringLiteral("SELECT 1 FROM Articulos WHERE coalesce(Tipo, 0) = 0 LIMIT 1"))).eof())
        return;
    writeTogether(yearContext(), [&] {
        db::Command(year, QStringLiteral("UPDATE Articulos SET Tipo = :tipo WHERE coalesce(Tipo, 0) = 0"))
            .bind(QStringLiteral("tipo"), Value(qint64(clsArticulo::NewTipo)))
            .execute();
    });
}

Value clsArticulos::CierreMensual(const QDate&, const QDate&)
{
    // Raises for any dates; no value is ever returned.
    throw dataError(dataerr::FunctionDisabled, {});
}

}  // namespace nv
