/*
 * Keeps the rows of one table as a keyed list of items over an open keyset, steered by the traits
 * given at construction. connect opens the keyset and loads the list; later reads and writes first
 * move the shared m_main to the item's bookmark. A write runs its checks, changes the row, and
 * leaves the list and the events to settleAfterCommit, so they follow the data and not the
 * attempt. m_status tells how the last write went, and errors carry the source names kept in the
 * traits.
 */
#include "datalayer/frame/DataCollection.h"

#include "datalayer/frame/ConnectOnce.h"
#include "datalayer/frame/SeenRow.h"

#include "library/clsLibraryString.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/frame/WriteRights.h"
#include "platform/errors/ErrorReporter.h"
#include "security/clsUser.h"

#include <QSet>
#include <optional>

namespace nv {

namespace {

void report(const NvError& error, const QString& procedure)
{
    errorReporter()->report(error, procedure, true);
}

// The digits-only codes of a key column that getCorrelat counts from.
std::optional<int> numericCode(const QString& code)
{
    const QString t = code.trimmed();
    // Nine digits at most keep the value within an int. "0007" counts as 7; "A12" and "-5" are no
    // numbers here.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return t.toInt();
}

QSet<QString> foldedCodes(const QStringList& codes)
{
    // Case is folded so that "ab" and "AB" count as the same code, as callers fold what they look
    // up too.
    QSet<QString> taken;
    for (const QString& code : codes)
        taken.insert(code.toCaseFolded());
    return taken;
}

// The highest numeric code counted plus one, or, when that is taken or out of
// range, the first free one; empty when none is free.
QString proposedNumber(const CodeRule& rule, const QStringList& codes)
{
    // The largest number the width can show: width 3 gives 1000 and then 999.
    int widest = 1;
    for (int i = 0; i < rule.width; ++i)
        widest *= 10;
    --widest;
    // With a limit, only the codes below it count, and the limit itself is the last proposal.
    const int counted = rule.limit > 0 ? std::min(rule.limit - 1, widest) : widest;
    // With width 2 and limit 90, counted is 89 and last is 90. Codes 05 and 95 propose 06, since
    // 95 is not counted; once 89 is in use the proposal is 90, and after that the search for a gap
    // starts.
    const int last = rule.limit > 0 ? std::min(rule.limit, widest) : widest;
    int highest = 0;
    for (const QString& code : codes)
        if (const std::optional<int> n = numericCode(code); n && *n <= counted)
            highest = std::max(highest, *n);
    const QSet<QString> taken = foldedCodes(codes);
    const auto codeOf = [&rule](int n) {
        return clsLibraryString::padl(QString::number(n), rule.width, QStringLiteral("0"));
    };
    if (highest < last && !taken.contains(codeOf(highest + 1)))
        return codeOf(highest + 1);
    // Starts again from 1 to reuse gaps: with width 1 and codes 1, 2 and 9, highest is already
    // last, and the answer is 3.
    for (int n = 1; n <= last; ++n)
        if (!taken.contains(codeOf(n)))
            return codeOf(n);
    return {};
}

// `codes` in text order. The sequence's code after the greatest in use, or,
// when that is taken, its first free one; empty when none is free.
QString proposedInSequence(const CodeSequence& sequence, const QStringList& codes)
{
    // Relies on the caller's order: the last code is taken as the greatest without comparing. An
    // empty table passes an empty text to the sequence.
    const QString greatest = codes.isEmpty() ? QString() : codes.last();
    const QSet<QString> taken = foldedCodes(codes);
    if (const QString next = sequence.after(greatest); !next.isEmpty() && !taken.contains(next.toCaseFolded()))
        return next;
    for (const QString& code : sequence.all())
        if (!taken.contains(code.toCaseFolded()))
            return code;
    return {};
}

}  // namespace

DataCollection::DataCollection(const CollectionTraits& traits, QObject* parent)
    : QObject(parent), m_traits(traits), m_main(std::make_unique<db::Recordset>())
{
}

DataCollection::~DataCollection() = default;

QString DataCollection::source(const char16_t* method) const
{
    // The traits may give a method its own source text; otherwise it is the class name, a dot and
    // the method.
    const QString name = QString::fromUtf16(method);
    return m_traits.sources.value(name, m_traits.className + QLatin1Char('.') + name);
}

QString DataCollection::source(const char16_t* method, const char16_t* fallback) const
{
    // The fallback is itself looked up, so "add.right" without an entry ends as whatever "add"
    // gives.
    return m_traits.sources.value(QString::fromUtf16(method), source(fallback));
}

YearContext& DataCollection::yearContext()
{
    // There is no parent before connect or after a failed one, and the error then names the class.
    if (!m_parent)
        throw NvError::runtime(rt::ObjectNotSet, m_traits.className);
    return m_parent->yearContext();
}

db::Connection& DataCollection::connection() const
{
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet, m_traits.className);
    return *m_connection;
}

std::shared_ptr<clsUser> DataCollection::loggedUser()
{
    std::shared_ptr<clsUser> user = yearContext().loggedUser();
    if (!user)
        throw NvError::runtime(rt::ObjectNotSet, m_traits.className);
    return user;
}

bool DataCollection::connect(DataParent& parent)
{
    // The braces bind references to the members, so connectOnce sets and clears them directly.
    return connectOnce({m_parent, m_connection, m_connected, m_status}, parent, source(u"connect"), [this] {
        // The result is dropped: the call is here to raise ObjectNotSet when the year gave no
        // connection, before any child is connected.
        connection();
        if (!connectChildren())
            return false;
        // The list is filled by walking the keyset, so it must be open first.
        openMain();
        loadList();
        return true;
    });
}

void DataCollection::check(RoleAction action, const QList<WriteCheck>& checks, const DataItem* item,
                           const QString& src)
{
    YearContext& year = yearContext();
    // Without an item, or with an item that has no valid date, the day and month checks pass.
    const QDate date = item ? item->writeDate() : QDate();
    // Checks run in the order the traits list them and the first refusal ends the write, so that
    // order decides which error is seen.
    for (const WriteCheck c : checks) {
        switch (c) {
        case WriteCheck::ClosedDay:
            if (date.isValid() && year.dayClosed(date))
                throw dataError(dataerr::DateClosed, src);
            break;
        case WriteCheck::ReadOnlyMonth:
            if (date.isValid() && year.monthReadOnly(date.month()))
                throw dataError(dataerr::ReadOnlyPeriod, src);
            break;
        case WriteCheck::Right:
            loggedUser();  // without a logged-in user the write fails as before
            if (!hasRight(year.loggedRights(), action)) {
                // Set before throwing, so a caller can tell a missing right from a closed day,
                // which leaves the status at SONormal.
                m_status = StatusObjectEnum::SONotRight;
                throw dataError(refusalOf(action), action == RoleAction::Add ? source(u"add.right", u"add") : src);
            }
            break;
        case WriteCheck::Role:
            // A collection without a role name skips this check.
            if (!m_traits.role.isEmpty() && year.roleRefused(action, m_traits.role)) {
                m_status = StatusObjectEnum::SONotRight;
                throw dataError(refusalOf(action), src);
            }
            break;
        }
    }
}

DataItemPtr DataCollection::addItem(const DataItemPtr& xItem)
{
    return store(xItem, false);
}

DataItemPtr DataCollection::appendItem(const DataItemPtr& named)
{
    // The item's code is replaced by a proposed one inside the write, whatever it held.
    return store(named, true);
}

DataItemPtr DataCollection::store(const DataItemPtr& item, bool proposeCode)
{
    const QString src = source(u"add");
    m_status = StatusObjectEnum::SONormal;
    if (!item)
        throw NvError::runtime(rt::ObjectNotSet, src);
    check(RoleAction::Add, m_traits.addChecks, item.get(), src);
    checkValues(*item, src);
    // Kept for the undo below, which has to give the item back the bookmark it came with.
    const Value previousBookmark = item->Bookmark();
    try {
        db::Transaction tx(connection());
        m_status = StatusObjectEnum::SOProcessing;
        try {
            // Inside the write transaction, so no other workstation takes the code meanwhile.
            if (proposeCode)
                item->schema().keyField().set(*item, Value(getCorrelat()));
            // Looked up after the proposal, so it tests the code that will be written.
            if (m_items.contains(item->keyText()))
                throw NvError::runtime(rt::DuplicateKey, src);
            m_main->addNew();
            writeRecord(*item, true);
            m_main->update();
            // Taken while m_main still stands on the new row. The item receives it only after the
            // commit, so a failed write leaves its bookmark alone.
            const qint64 bookmark = m_main->bookmark();
            addRelatedRows(*item);
            tx.commit();
            item->setBookmark(Value(bookmark));
        } catch (const NvError&) {
            // An unfinished addNew would stay pending on the shared recordset and get in the way
            // of the next move or write.
            if (m_main->isOpen() && m_main->editMode() != db::EditMode::None)
                m_main->cancelUpdate();
            throw;
        }
    } catch (const NvError& e) {
        report(e, src);
        // SOProcessing means the transaction had begun, so the keyset may hold a row that no
        // longer exists. If opening it failed, there is nothing to forget.
        if (m_status == StatusObjectEnum::SOProcessing)
            forgetRolledBackRows();
        m_status = StatusObjectEnum::SOProcessCancel;
        throw NvError(e.number(), e.description(), src);
    }
    m_status = StatusObjectEnum::SONormal;
    // The first function files the item and announces it; the second is for a rollback that comes
    // after this point. The key is copied now, so a later change of the item's code cannot file it
    // under another one.
    settleAfterCommit(connection(), src,
                      {this,
                       [this, item, key = item->keyText()] {
                           m_items.add(item, key);
                           if (m_traits.raisesEvents)
                               Q_EMIT NewItem(item);
                       },
                       [this, item, previousBookmark] {
                           item->setBookmark(previousBookmark);
                           forgetRolledBackRows();
                       }});
    return item;
}

void DataCollection::whenCommitted(const QString& src, std::function<void()> apply, std::function<void()> undo)
{
    settleAfterCommit(connection(), src, {this, std::move(apply), std::move(undo)});
}

void DataCollection::forgetRolledBackRows()
{
    // The row ids of the rolled-back rows may be given again to new rows.
    try {
        m_main->requery();
    } catch (const NvError& e) {
        // Only reported: this runs while another failure is being handled, and that one must reach
        // the caller.
        report(e, source(u"add"));
    }
}

bool DataCollection::Update(const QString& xItem)
{
    const QString src = source(u"Update");
    m_status = StatusObjectEnum::SONormal;
    // xItem is the code the list knows the item by; the item itself may already hold a new one.
    const DataItemPtr* cached = m_items.tryFind(xItem);
    check(RoleAction::Update, m_traits.changeChecks, cached ? cached->get() : nullptr, src);
    // Case is ignored, so "ab" typed as "AB" is no change of code and passes even when the key is
    // fixed.
    if (cached && !m_traits.keyChangeable && QString::compare((*cached)->keyText(), xItem, Qt::CaseInsensitive) != 0)
        throw dataError(dataerr::IncompatibleNature, src, QStringLiteral("el codigo no puede modificarse"));
    if (cached)
        checkValues(**cached, src);
    DataItemPtr item;
    try {
        // An unknown code gets this far with cached null; a lookup failing with InvalidArgument
        // leaves as RecordNotFound through raiseChangeFailure.
        item = m_items.find(xItem);
        const QString newKey = item->keyText();
        if (QString::compare(newKey, xItem, Qt::CaseInsensitive) != 0 && m_items.contains(newKey))
            throw NvError::runtime(rt::DuplicateKey, src);
        // The row is compared with what the item saw and written under one lock.
        db::Transaction tx(connection());
        const QStringList& columns = item->schema().updatedColumns();
        QList<Value> written;
        m_main->setBookmark(item->Bookmark().toInt64());
        if (changedSinceSeen(item->seenRow(), rowValues(*m_main, columns)))
            throw dataError(dataerr::ChangedElsewhere, src);
        m_status = StatusObjectEnum::SOProcessing;
        try {
            writeRecord(*item, false);
            m_main->update();
            // Read back from the row instead of the item, so the next comparison uses the values
            // as the database holds them.
            written = rowValues(*m_main, columns);
        } catch (const NvError&) {
            if (m_main->isOpen() && m_main->editMode() != db::EditMode::None)
                m_main->cancelUpdate();
            throw;
        }
        tx.commit();
        // After the commit only: values from a failed write would make the next update look like
        // someone else's change.
        item->setSeenRow(std::move(written));
    } catch (const NvError& e) {
        // Thrown while the status is still SONormal, and not reported, as it is an answer for the
        // user and no failure of the program.
        if (e.number() == dataerr::ChangedElsewhere)
            throw;  // refused before anything was written: the item keeps what was typed
        raiseChangeFailure(e, src);
    }
    m_status = StatusObjectEnum::SONormal;
    settleAfterCommit(connection(), src,
                      {this,
                       [this, item, oldKey = xItem, newKey = item->keyText()] {
                           rekey(oldKey, newKey, item);
                           if (m_traits.raisesEvents)
                               Q_EMIT ChangeItem(item);
                       },
                       // The cached item holds the values written; the row has the old ones again.
                       [this, item] { reread(item); }});
    return true;
}

void DataCollection::rekey(const QString& oldKey, const QString& newKey, const DataItemPtr& item)
{
    if (QString::compare(newKey, oldKey, Qt::CaseInsensitive) == 0)
        return;
    const int position = m_items.positionOf(oldKey);
    m_items.removeAt(position);
    // Keeps the item's place. From 3 of 5 it goes back in at 3; from 5 of 5 only 4 are left, so 0
    // is passed instead of a position beyond the end.
    m_items.add(item, newKey, position <= m_items.count() ? position : 0);
}

qint16 DataCollection::Remove(const QString& xItem)
{
    const QString src = source(u"remove");
    m_status = StatusObjectEnum::SONormal;
    const DataItemPtr* cached = m_items.tryFind(xItem);
    check(RoleAction::Remove, m_traits.changeChecks, cached ? cached->get() : nullptr, src);
    if (cached)
        checkRemoval(**cached, src);
    bool related = false;
    try {
        // Optional because a collection that asks for no transaction, with no seen row to compare,
        // deletes without one.
        std::optional<db::Transaction> tx;
        // The row is compared with what the item saw and deleted under one lock.
        if (m_traits.removeInTransaction || (cached && !(*cached)->seenRow().isEmpty()))
            tx.emplace(connection());
        // Asked after the transaction opens, when there is one, so the answer and the delete
        // belong together.
        related = !RecordIsEmpty(xItem);
        if (!related) {
            const DataItemPtr item = m_items.find(xItem);
            m_main->setBookmark(item->Bookmark().toInt64());
            if (changedSinceSeen(item->seenRow(), rowValues(*m_main, item->schema().updatedColumns())))
                throw dataError(dataerr::ChangedElsewhere, src);
            m_status = StatusObjectEnum::SOProcessing;
            // Related rows go before their owner, while the row they belong to still exists.
            removeRelatedRows(item->keyText());
            m_main->deleteCurrent();
            if (tx)
                tx->commit();
        }
    } catch (const NvError& e) {
        if (e.number() == dataerr::ChangedElsewhere)
            throw;  // refused before anything was deleted
        raiseChangeFailure(e, src);
    }
    // Thrown outside the try, so the transaction has ended with nothing written and the refusal is
    // neither reported nor turned into SOProcessCancel.
    if (related)
        throw dataError(dataerr::RecordRelated, src);
    m_status = StatusObjectEnum::SONormal;
    // A rollback brings the row back to the keyset as it was: nothing to undo.
    settleAfterCommit(connection(), src,
                      {this,
                       [this, xItem] {
                           m_items.remove(xItem);
                           if (m_traits.raisesEvents)
                               Q_EMIT RemoveItem(Value(xItem));
                       },
                       {}});
    return 1;
}

// Does not return: it logs the error, marks the write as cancelled and throws. InvalidArgument
// becomes RecordNotFound, and other errors go on unchanged.
void DataCollection::raiseChangeFailure(const NvError& error, const QString& src)
{
    report(error, src);
    m_status = StatusObjectEnum::SOProcessCancel;
    if (error.number() == rt::InvalidArgument)
        throw dataError(dataerr::RecordNotFound, src);
    throw error;
}

DataItemPtr DataCollection::itemByCode(const QString& xItem)
{
    // A code that no item has is an answer, not a failure: the log holds real failures only.
    const DataItemPtr* known = m_items.tryFind(xItem);
    if (!known)
        return nullptr;
    try {
        // The row is read again on every request, so the caller sees current values, and edits not
        // yet saved in the shared item are overwritten by the row's non-null columns.
        return reread(*known);
    } catch (const NvError& e) {
        report(e, source(u"item"));
        // The list knew the code but the row could not be reached: logged, then answered like an
        // unknown code.
        if (e.number() == rt::InvalidArgument)
            return nullptr;
        throw;
    }
}

DataItemPtr DataCollection::itemAt(int position)
{
    try {
        return reread(m_items.at(position));
    } catch (const NvError& e) {
        // Unlike itemByCode, a bad position is an error for the caller and not an empty answer.
        report(e, source(u"item"));
        throw;
    }
}

DataItemPtr DataCollection::reread(const DataItemPtr& item)
{
    // Moves the recordset all items share, so code that relies on its current row must set the
    // bookmark again afterwards.
    m_main->setBookmark(item->Bookmark().toInt64());
    readRecord(*item);
    return item;
}

bool DataCollection::Find(const QString& xString)
{
    // Asks the table and not the list, so it also finds rows the filter hides or that were added
    // since the last load. Names cannot be bound and are quoted; the code is bound.
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :code")
                            .arg(db::quoteIdentifier(m_traits.table), db::quoteIdentifier(m_traits.keyColumn));
    db::Command select(connection(), sql);
    select.bind(QStringLiteral("code"), Value(xString));
    db::Recordset rows;
    rows.openStatic(select);
    return !rows.eof();
}

bool DataCollection::RecordIsEmpty(const QString& xItem)
{
    // True means that no dependant table refers to the code; the first row found settles it as
    // false.
    for (const Dependant& d : m_traits.dependants) {
        QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :code")
                          .arg(db::quoteIdentifier(d.table), db::quoteIdentifier(d.column));
        if (!d.condition.isEmpty())
            sql += QStringLiteral(" AND (%1)").arg(d.condition);
        db::Command select(connection(), sql + QStringLiteral(" LIMIT 1"));
        select.bind(QStringLiteral("code"), Value(xItem));
        db::Recordset rows;
        rows.openStatic(select);
        if (!rows.eof())
            return false;
    }
    return true;
}

void DataCollection::Filter(const ListFilter& xfilter)
{
    // A condition on an unknown column is refused before anything changes.
    xfilter.sql(db::Catalogue(connection()).fieldNames(m_traits.table));
    // Stored before reopening, because openMain builds its query from m_filter.
    m_filter = xfilter;
    openMain();
    loadList();
}

void DataCollection::Refresh()
{
    // Runs the same query again. The list is then rebuilt with new items, so pointers taken
    // earlier are no longer the ones it holds.
    m_main->requery();
    loadList();
}

QString DataCollection::getCorrelat()
{
    try {
        const QString key = db::quoteIdentifier(m_traits.keyColumn);
        // Read from the table, so codes hidden by the filter count as taken. The text order is
        // what proposedInSequence needs to find the greatest.
        const QString sql =
            QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(key, db::quoteIdentifier(m_traits.table));
        db::Command select(connection(), sql);
        db::Recordset rows;
        rows.openStatic(select);
        QStringList codes;
        for (; !rows.eof(); rows.moveNext())
            codes << rows.field(0).textOr();
        const QString code = m_traits.codes.sequence ? proposedInSequence(*m_traits.codes.sequence, codes)
                                                   : proposedNumber(m_traits.codes, codes);
        // Thrown without a source, which the catch below fills in as for any other failure here.
        if (code.isEmpty())
            throw dataError(NoFreeCode, {}, QStringLiteral(" <%1>").arg(m_traits.table));
        return code;
    } catch (const NvError& e) {
        throw NvError(e.number(), e.description(), source(u"getcorrelat"));
    }
}

void DataCollection::openMain()
{
    if (m_main->isOpen())
        m_main->close();
    QString sql = QStringLiteral("SELECT * FROM ") + db::quoteIdentifier(m_traits.table);
    if (!m_filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_filter.sql(db::Catalogue(connection()).fieldNames(m_traits.table));
    db::Command select(connection(), sql);
    // The filter's text and its values go together: the placeholders in the SQL above are filled
    // here.
    m_filter.bind(select);
    m_main->openKeyset(select);
}

void DataCollection::loadList()
{
    // Built aside and moved in at the end, so an error halfway leaves the old list whole.
    KeyedList<DataItemPtr> loaded;
    for (; !m_main->eof(); m_main->moveNext()) {
        DataItemPtr item = createItem();
        readRecord(*item);
        loaded.add(item, item->keyText());
    }
    m_items = std::move(loaded);
}

// The empty bodies from here on are the defaults of the hooks. checkValues and checkRemoval run
// before a transaction is opened and refuse by throwing; addRelatedRows runs inside it, so an
// error there also takes back the new row.
void DataCollection::afterRead(DataItem&, const db::Recordset&) {}

void DataCollection::checkValues(const DataItem&, const QString&) const {}

void DataCollection::addRelatedRows(const DataItem&) {}

void DataCollection::checkRemoval(const DataItem&, const QString&) const {}

void DataCollection::removeRelatedRows(const QString&) {}

void DataCollection::readRecord(DataItem& item)
{
    const ItemSchema& schema = item.schema();
    item.setBookmark(Value(m_main->bookmark()));
    for (const FieldBinding& f : schema.fields()) {
        if (!f.set)
            continue;
        // A null column leaves the item's value as it is. fromRow, where a field has one, replaces
        // the ordinary setter for values coming from the database.
        if (const Value v = m_main->field(f.column); !v.isNull())
            (f.fromRow ? f.fromRow : f.set)(item, v);
    }
    if (schema.audit()) {
        if (const Value user = m_main->field(QStringLiteral("User")); !user.isNull())
            item.setUser(user.toString());
        if (const Value date = m_main->field(QStringLiteral("DateEdit")); !date.isNull())
            item.setDateEdit(date.toDate());
    }
    // Holds the columns an update writes, which Update and Remove later compare with the row.
    // Taken before afterRead, so the hook cannot alter the picture.
    item.setSeenRow(rowValues(*m_main, schema.updatedColumns()));
    afterRead(item, *m_main);
}

void DataCollection::writeRecord(const DataItem& item, bool adding)
{
    const ItemSchema& schema = item.schema();
    // Expects m_main in addNew or on the item's row, and only sets fields; the caller's update
    // stores them. Fields marked addOnly are left alone when an existing row changes.
    for (const FieldBinding& f : schema.fields())
        if (f.written && (adding || !f.addOnly))
            m_main->setField(f.column, f.get(item));
    if (schema.audit()) {
        // Stamped from the logged-in user and today's date, not from the item, whose own User and
        // DateEdit stay as they were until it is read again.
        m_main->setField(QStringLiteral("User"), Value(loggedUser()->User()));
        m_main->setField(QStringLiteral("DateEdit"), Value(QDate::currentDate()));
    }
}

}  // namespace nv
