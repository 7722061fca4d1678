// The writes and reads of whole bundles of documents.
#include "datalayer/documents/clsTMTransacciones.h"

#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/ShownVersion.h"
#include "datalayer/frame/WritePath.h"
#include "library/clsLibraryString.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"

namespace nv {

namespace {

const QString AddSource = QStringLiteral("clsTMTRANSACCIONes.add");
const QString UpdateSource = QStringLiteral("clsTMTRANSACCIONes.Update");
const QString RemoveSource = QStringLiteral("clsTMTRANSACCIONes.remove");
const QString VoidSource = QStringLiteral("clsTMTRANSACCIONes.Anular");
const QString ItemSource = QStringLiteral("clsTMTRANSACCIONes.item");

// A document without a type gives an empty code, so its key has nothing between the C and the I.
QString typeCodeOf(const clsTransaccion& doc)
{
    return doc.Codigo() ? doc.Codigo()->Codigo() : QString();
}

// "<bundle>C<type>I<n>", its last 20 characters right-aligned in 20.
QString bundleKey(qint32 bundle, const QString& type, qint32 running)
{
    // Bundle 12, type "02" and number 3 give "12C02I3", with 13 blanks before it. A longer key
    // loses characters at its front, so the running number at the end survives.
    const QString key = QString::number(bundle) + QLatin1Char('C') + type + QLatin1Char('I') + QString::number(running);
    return clsLibraryString::padl(key.right(20), 20);
}

// A key counts as taken when either a document or a bundle link carries it. The one bound value
// serves both halves of the query.
bool keyTaken(db::Connection& connection, const QString& key)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, QStringLiteral("SELECT 1 FROM Transaccion WHERE CONTROL = :k "
                                                           "UNION ALL SELECT 1 FROM DetTMTransaccion WHERE CONTROL = :k"))
                        .bind(QStringLiteral("k"), db::FieldType::Text, Value(key), 20));
    return !rows.eof();
}

bool hasLinks(db::Connection& connection, qint32 bundle)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, QStringLiteral("SELECT 1 FROM DetTMTransaccion WHERE ID_TM = :id LIMIT 1"))
                        .bind(QStringLiteral("id"), Value(bundle)));
    return !rows.eof();
}

// The running number after the highest one the bundle's stored keys carry.
qint32 nextRunning(db::Connection& connection, qint32 bundle)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, QStringLiteral("SELECT CONTROL FROM DetTMTransaccion WHERE ID_TM = :id"))
                        .bind(QStringLiteral("id"), Value(bundle)));
    // Numbers are compared as integers: keys ending in I3 and I10 give 11, whereas text order
    // would put I3 last. A bundle without links starts at 1.
    qint32 highest = 0;
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = rows.field(0).textOr().trimmed();
        const auto at = key.lastIndexOf(QLatin1Char('I'));
        highest = std::max(highest, at < 0 ? 0 : key.mid(at + 1).toInt());
    }
    return highest + 1;
}

// Lets a command built and bound within one expression be passed straight in; the temporary lives
// until that expression ends.
qint64 executed(db::Command& command)
{
    return command.execute();
}

}  // namespace

// Raises ObjectNotSet both when no year is connected and when the year has no connection. The
// local shared pointer ends with the call, so the reference is good only while another owner keeps
// the connection alive.
db::Connection& clsTMTransacciones::connection() const
{
    const std::shared_ptr<db::Connection> connection = m_year ? m_year->yearConnection() : nullptr;
    if (!connection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTMTransacciones"));
    return *connection;
}

clsTransacciones& clsTMTransacciones::documents() const
{
    if (!m_year)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTMTransacciones"));
    return clsTransacciones::of(*m_year);
}

// Takes a snapshot of the ids, bookmarks and keys, and returns a function that puts them back. A
// rollback undoes the rows but not the objects in memory: an entry left with a new id would be
// taken for a stored one on the next try. It must therefore be called before the write changes
// anything.
std::function<void()> clsTMTransacciones::restorer(const TMTransaccionPtr& bundle) const
{
    struct Entry {
        DetTMTransaccionPtr entry;
        qint32 id;
        Value bookmark;
        QString idTm;
        QString control;
    };
    QList<Entry> entries;
    for (const DetTMTransaccionPtr& entry : *bundle->DetTransacciones())
        entries.append({entry, entry->ID(), entry->Bookmark(), entry->ID_TM(),
                        entry->CONTROL() ? entry->CONTROL()->CONTROL() : QString()});
    // Everything is captured by value, and the shared pointers keep the bundle and its entries
    // alive until the function is released.
    return [bundle, id = bundle->ID(), bookmark = bundle->Bookmark(), entries] {
        bundle->setID(id);
        bundle->setBookmark(bookmark);
        for (const Entry& e : entries) {
            e.entry->setID(e.id);
            e.entry->setBookmark(e.bookmark);
            e.entry->setID_TM(e.idTm);
            if (e.entry->CONTROL())
                e.entry->CONTROL()->setCONTROL(e.control);
        }
    };
}

// Inserts or updates the one header row. For an update `id` says which row; for an insert it is
// filled with the new row's id.
void clsTMTransacciones::writeHeader(const clsTMTransaccion& bundle, WritePath& path, bool isNew, qint32& id)
{
    const QString code = bundle.Codigotm() ? bundle.Codigotm()->Codigotm() : QString();
    db::Command write(connection(), isNew ? QStringLiteral("INSERT INTO TMTransaccion (Codigotm, \"User\", DateEdit) "
                                                           "VALUES (:code, :user, :date)")
                                          : QStringLiteral("UPDATE TMTransaccion SET Codigotm = :code, \"User\" = "
                                                           ":user, DateEdit = :date WHERE ID = :id"));
    // The stamp is the logged-on user and today's date; the User and DateEdit held by the bundle
    // object are not written.
    write.bind(QStringLiteral("code"), db::FieldType::Text, Value(code), 2)
        .bind(QStringLiteral("user"), db::FieldType::Text, Value(loggedUserCode(*m_year)), 10)
        .bind(QStringLiteral("date"), db::FieldType::Date, Value(QDate::currentDate()));
    if (!isNew)
        write.bind(QStringLiteral("id"), Value(id));
    // An update that touches no row means the bundle is no longer stored, so the whole write is
    // given up.
    if (write.execute() != 1)
        path.abandon(dataerr::RecordNotFound);
    if (isNew)
        id = static_cast<qint32>(write.lastInsertId());
}

// Gives a new document its key, stores it and links it to the bundle. The entry must have a
// document, and the bundle its id, since the id is part of the key.
void clsTMTransacciones::addDocument(clsTMTransaccion& bundle, clsDetTMTransaccion& entry, qint32& running)
{
    const TransaccionPtr& doc = entry.CONTROL();
    QString key;
    // Tries numbers until one is free. If 1 is taken and 2 is free, the key ends in I2 and
    // `running` is left at 3 for the next document.
    do
        key = bundleKey(bundle.ID(), typeCodeOf(*doc), running++);
    while (keyTaken(connection(), key));
    // Set before the document is stored, so the document and its link row below carry the same
    // key.
    doc->setCONTROL(key);
    documents().add(doc);
    entry.setID_TM(QString::number(bundle.ID()));
    db::Command link(connection(), QStringLiteral("INSERT INTO DetTMTransaccion (ID_TM, CONTROL) VALUES (:tm, :c)"));
    link.bind(QStringLiteral("tm"), Value(bundle.ID())).bind(QStringLiteral("c"), db::FieldType::Text, Value(key), 20);
    link.execute();
    // An id other than 0 marks the entry as stored: a later Update then updates its document
    // instead of adding it again.
    entry.setID(static_cast<qint32>(link.lastInsertId()));
    entry.setBookmark(Value(link.lastInsertId()));
}

TMTransaccionPtr clsTMTransacciones::add(const TMTransaccionPtr& xItem)
{
    WritePath path(m_status, AddSource);
    return path.run([&] {
        path.checkRight(*m_year, RoleAction::Add);
        // A bundle whose id already has links is stored already; adding it again would link its
        // documents twice.
        if (hasLinks(connection(), xItem->ID()))
            path.reject(dataerr::DuplicateDetailKeys);
        // The signal is handed over instead of being emitted here, so that it can follow the
        // outcome of the transaction. The restorer takes its snapshot at this point, before any id
        // changes.
        WriteEffects effects{this, [this, xItem] { Q_EMIT NewItem(xItem); }, restorer(xItem)};
        path.transact(connection(), effects, [&] {
            qint32 id = 0;
            // The header goes first because its id becomes part of every document key and link
            // row.
            writeHeader(*xItem, path, true, id);
            xItem->setID(id);
            xItem->setBookmark(Value(qint64(id)));
            qint32 running = 1;
            // Entries that already have an id, are marked for deletion or have no document are
            // passed over.
            for (const DetTMTransaccionPtr& entry : *xItem->DetTransacciones())
                if (entry->ID() == 0 && !entry->TAG_FOR_DELETE() && entry->CONTROL())
                    addDocument(*xItem, *entry, running);
        });
        m_status = StatusObjectEnum::SONormal;
        return xItem;
    });
}

TMTransaccionPtr clsTMTransacciones::Paste(const TMTransaccionPtr&)
{
    throw dataError(dataerr::NotImplemented, QStringLiteral("clsTMTransacciones.paste"));
}

// Brings the stored bundle in line with the one in memory: marked entries are deleted, stored ones
// updated and new ones added, all in one transaction with the header. Failures are raised, so the
// only value returned is true.
bool clsTMTransacciones::Update(const TMTransaccionPtr& pItem)
{
    WritePath path(m_status, UpdateSource);
    return path.run([&] {
        path.checkRight(*m_year, RoleAction::Update);
        WriteEffects effects{this, [this, pItem] { Q_EMIT ChangeItem(pItem); }, restorer(pItem)};
        path.transact(connection(), effects, [&] {
            // Read before any link is deleted, so the number of an entry removed in this same
            // update is not given out again: if the highest is 3 and that entry goes, the next one
            // still gets 4.
            qint32 running = nextRunning(connection(), pItem->ID());
            // An entry that is both new and marked for deletion matches none of the branches; it
            // was never stored, so there is nothing to do.
            for (const DetTMTransaccionPtr& entry : *pItem->DetTransacciones()) {
                if (entry->ID() != 0 && entry->TAG_FOR_DELETE()) {
                    // Matching on the bundle as well keeps an entry that belongs to another bundle
                    // from being deleted through this one.
                    if (executed(db::Command(connection(), QStringLiteral("DELETE FROM DetTMTransaccion WHERE ID = :id "
                                                                          "AND ID_TM = :tm"))
                                     .bind(QStringLiteral("id"), Value(entry->ID()))
                                     .bind(QStringLiteral("tm"), Value(pItem->ID()))) != 1)
                        path.abandon(dataerr::RecordNotFound);
                    if (entry->CONTROL())
                        documents().Remove(entry->CONTROL());
                } else if (entry->ID() != 0 && entry->CONTROL()) {
                    documents().Update(entry->CONTROL());
                } else if (!entry->TAG_FOR_DELETE() && entry->CONTROL()) {
                    // `running` is passed by reference, so several new entries get successive
                    // numbers.
                    addDocument(*pItem, *entry, running);
                }
            }
            qint32 id = pItem->ID();
            // Written even when only entries changed, so that the header shows who last edited the
            // bundle and when.
            writeHeader(*pItem, path, false, id);
            pItem->setBookmark(Value(qint64(id)));
        });
        m_status = StatusObjectEnum::SONormal;
        return true;
    });
}

// Names the rows that make up a bundle, the header and its links, for the check that the stored
// bundle is still the one the user was shown.
db::RecordSource clsTMTransacciones::records()
{
    return {QStringLiteral("TMTransaccion"), QStringLiteral("ID"),
            {{QStringLiteral("DetTMTransaccion"), QStringLiteral("ID_TM")}}};
}

// Deletes the bundle with all its documents. A null bundle returns 0 without touching the year;
// success returns 1, and failures are raised.
qint16 clsTMTransacciones::Remove(const TMTransaccionPtr& pItem)
{
    if (!pItem)
        return 0;
    WritePath path(m_status, RemoveSource);
    return path.run([&]() -> qint16 {
        path.checkRight(*m_year, RoleAction::Remove);
        WriteEffects effects{this, [this, pItem] { Q_EMIT RemoveItem(pItem); }, {}};
        path.transact(connection(), effects, [&] {
            // Must come before the deletions, which change the very rows it looks at.
            refuseUnlessAsShown(path, connection(), records(), QString::number(pItem->ID()), pItem->shownVersion());
            // The documents are removed through their own collection, not by SQL here, so that its
            // handling of a removal applies to each.
            for (const DetTMTransaccionPtr& entry : *pItem->DetTransacciones())
                if (entry->CONTROL())
                    documents().Remove(entry->CONTROL());
            // The number of links deleted is not checked, since a bundle may have none; the header
            // below must be exactly one row.
            executed(db::Command(connection(), QStringLiteral("DELETE FROM DetTMTransaccion WHERE ID_TM = :id"))
                         .bind(QStringLiteral("id"), Value(pItem->ID())));
            if (executed(db::Command(connection(), QStringLiteral("DELETE FROM TMTransaccion WHERE ID = :id"))
                             .bind(QStringLiteral("id"), Value(pItem->ID()))) != 1)
                path.abandon(dataerr::RecordNotFound);
        });
        m_status = StatusObjectEnum::SONormal;
        return 1;
    });
}

// Voids the first document and keeps it linked to the bundle, while the other documents are
// removed along with their links. The header row stays.
qint16 clsTMTransacciones::Anular(const TMTransaccionPtr& pItem)
{
    if (!pItem)
        return 0;
    WritePath path(m_status, VoidSource);
    return path.run([&]() -> qint16 {
        path.checkRight(*m_year, RoleAction::Remove);
        // The event carries the bundle as voided, its invoice on the voided account, not as it was.
        auto voided = std::make_shared<TMTransaccionPtr>();
        // The signal is prepared before the voided bundle exists, so it holds a shared slot that
        // is filled at the end of the transaction. While the slot is empty it falls back to the
        // bundle passed in.
        WriteEffects effects{this, [this, pItem, voided] { Q_EMIT ChangeItem(*voided ? *voided : pItem); }, {}};
        path.transact(connection(), effects, [&] {
            refuseUnlessAsShown(path, connection(), records(), QString::number(pItem->ID()), pItem->shownVersion());
            // Positions start at 1, and the first entry is the invoice; the loop below therefore
            // starts at 2.
            const auto first = pItem->DetTransacciones()->Item(1);
            if (!first || !first->CONTROL())
                throw NvError::runtime(rt::ObjectNotSet, VoidSource);
            documents().Anular(first->CONTROL());
            for (qint32 i = 2; i <= pItem->DetTransacciones()->Count(); ++i)
                if (const auto entry = pItem->DetTransacciones()->Item(i); entry->CONTROL())
                    documents().Remove(entry->CONTROL());
            // The lowest link id belongs to the first entry, because Item loads the links in id
            // order. Of links 41, 42 and 43, only 41 stays.
            executed(db::Command(connection(), QStringLiteral("DELETE FROM DetTMTransaccion WHERE ID_TM = :id AND ID > "
                                                              "(SELECT MIN(ID) FROM DetTMTransaccion WHERE ID_TM = :id)"))
                         .bind(QStringLiteral("id"), Value(pItem->ID())));
            *voided = Item(pItem->ID());
        });
        m_status = StatusObjectEnum::SONormal;
        return 1;
    });
}

// Loads a bundle with its type and documents. An unknown id returns null and is not an error; a
// failure is reported and raised again under this method's name.
TMTransaccionPtr clsTMTransacciones::Item(qint32 xItem)
{
    try {
        // The bundle and its documents are read under one lock of the year file.
        const db::ReadScope together(connection());
        db::Recordset header;
        header.openStatic(db::Command(connection(), QStringLiteral("SELECT * FROM TMTransaccion WHERE ID = :id"))
                              .bind(QStringLiteral("id"), Value(xItem)));
        if (header.eof())
            return nullptr;
        auto bundle = std::make_shared<clsTMTransaccion>();
        bundle->setBookmark(Value(qint64(xItem)));
        // A type code that is not found leaves the bundle without a type instead of failing the
        // read.
        if (const auto type = TipoTms().Item(header.field(QStringLiteral("Codigotm")).textOr()))
            bundle->setCodigotm(type);
        bundle->setID(xItem);
        bundle->setUser(header.field(QStringLiteral("User")).textOr());
        if (!header.field(QStringLiteral("DateEdit")).isNull())
            bundle->setDateEdit(header.field(QStringLiteral("DateEdit")).toDate());
        db::Recordset links;
        // The order by id puts the invoice back at position 1, where Anular expects it.
        links.openStatic(db::Command(connection(), QStringLiteral("SELECT ID, CONTROL FROM DetTMTransaccion "
                                                                  "WHERE ID_TM = :id ORDER BY ID"))
                             .bind(QStringLiteral("id"), Value(xItem)));
        // The keys and the entries are filled side by side, so the same index in both means the
        // same link.
        QStringList controls;
        std::vector<DetTMTransaccionPtr> entries;
        for (; !links.eof(); links.moveNext()) {
            auto entry = std::make_shared<clsDetTMTransaccion>();
            entry->setBookmark(links.field(0));
            entry->setID(links.field(0).toInt32());
            entry->setID_TM(QString::number(xItem));
            entries.push_back(entry);
            controls << links.field(1).textOr();
        }
        // The invoice and its charges are read together, not one by one.
        const QList<TransaccionPtr> read = documents().Items(controls);
        for (size_t i = 0; i < entries.size(); ++i) {
            // Relies on Items giving one element for each key, in the order of the keys.
            entries[i]->setCONTROL(read.at(qsizetype(i)));
            bundle->DetTransacciones()->add(entries[i]);
        }
        return bundle;
    } catch (const NvError& error) {
        errorReporter()->report(error, ItemSource, true);
        throw NvError(error.number(), error.description(), ItemSource);
    }
}

// Counts bundles, not documents, and only those that match the collection's own filter.
int clsTMTransacciones::Count()
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM TMTransaccion");
    if (!m_filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_filter.sql(db::Catalogue(connection()).fieldNames(u"TMTransaccion"_qs));
    // The filter's conditions are already in the SQL text; their values can be bound only once the
    // command exists.
    db::Command count(connection(), sql);
    m_filter.bind(count);
    db::Recordset rows;
    rows.openStatic(count);
    // COUNT(*) gives one row even for an empty table, so there is no need to test for the end.
    return rows.field(0).toInt32();
}

// Lists one row per linked document: a bundle with an invoice and two charges gives three. A
// document whose account is not found is still listed, but a bundle without a known type is not.
// It uses the filter passed in, not the collection's own.
std::unique_ptr<db::Recordset> clsTMTransacciones::GetRecordSet(const ListFilter& xfilter, const QStringList& columns)
{
    const QString listed =
        QStringLiteral("SELECT tm.ID, tm.Codigotm, t.*, tt.hwnd, tt.Descripcion AS NombreTipotm, "
                       "c.Nombre AS nombrecuenta, d.ID AS LinkID FROM DetTMTransaccion d "
                       "JOIN TMTransaccion tm ON tm.ID = d.ID_TM JOIN Transaccion t ON t.CONTROL = d.CONTROL "
                       "LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta JOIN TipoTM tt ON tt.Codigotm = tm.Codigotm");
    // `columns` are names of this program's own listings, never outside text.
    QString sql = QStringLiteral("SELECT %1 FROM (%2)")
                      .arg(columns.isEmpty() ? QStringLiteral("*") : columns.join(QStringLiteral(", ")), listed);
    // The listing is wrapped as a subquery so that a filter can name its aliases, such as
    // nombrecuenta; the valid names are therefore taken from the listing's result columns, not
    // from a table.
    if (!xfilter.isEmpty()) {
        QStringList names;
        for (const db::ResultColumn& column : db::Catalogue(connection()).resultColumns(listed))
            names << column.name;
        sql += QStringLiteral(" WHERE ") + xfilter.sql(names);
    }
    // LinkID comes from the inner listing, so the order holds even when `columns` leaves it out.
    db::Command select(connection(), sql + QStringLiteral(" ORDER BY LinkID"));
    xfilter.bind(select);
    auto rows = std::make_unique<db::Recordset>();
    rows->openStatic(select);
    return rows;
}

}  // namespace nv
