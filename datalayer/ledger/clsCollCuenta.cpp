/*
 * Keeps the chart of accounts of a year file: reads, lists, adds, changes and removes accounts,
 * and turns table rows into clsItemCuenta objects and back. connect must succeed first, since the
 * other methods get their connection or year from it. Writes go through WritePath: rights and role
 * are checked, then the work runs in a transaction together with WriteEffects, which carries the
 * event to emit and, where an item was touched, the way to restore it. An item remembers the
 * column values it was read with, and Update and Remove compare them with the stored row to notice
 * another workstation's change. One long-lived recordset, m_rows, serves appends and the count,
 * while the other reads run their own statements.
 */
#include "datalayer/ledger/clsCollCuenta.h"

#include "datalayer/ledger/LedgerBalances.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/frame/SeenRow.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "runtime/Numbers.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"

#include <limits>

namespace nv {

namespace {

const QString Table = QStringLiteral("Catalogo");
const QString Role = QStringLiteral("Catalogo");
const QString TitleWithPostings = QStringLiteral("Cuenta tiene movimientos, no puede ser de titulo");
// The columns writeRow assigns but the audit.
const QStringList WrittenColumns = {QStringLiteral("CodigoCuenta"), QStringLiteral("NombreCuenta"),
                                    QStringLiteral("TipoCuenta"),   QStringLiteral("TipoMovimiento"),
                                    QStringLiteral("Concepto"),     QStringLiteral("ParentCuenta")};
constexpr qint16 TitleAccount = 1;

}  // namespace

// A new item starts with an empty type object, so TipoCuenta() is not null until someone sets it
// so.
clsItemCuenta::clsItemCuenta() : m_tipoCuenta(std::make_shared<clsItemTipoCuenta>()) {}

void clsItemCuenta::setCodigoCuenta(const QString& value)
{
    m_codigoCuenta = accountCode(value);
}

void clsItemCuenta::setNombreCuenta(const QString& value)
{
    m_nombreCuenta = value.isEmpty() ? QString(50, QLatin1Char(' ')) : value;
}

void clsItemCuenta::setTipoMovimiento(const QString& value)
{
    // The value is parsed as 32 bits and then checked, so 32768 raises Overflow instead of
    // wrapping to -32768 in the cast.
    const qint32 number = toInt32Strict(value);
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        throw NvError::runtime(rt::Overflow);
    m_tipoMovimiento = static_cast<qint16>(number);
}

void clsItemCuenta::setConcepto(const QString& value)
{
    m_concepto = value.isEmpty() ? QStringLiteral(" ") : value;
}

const ItemSchema& clsItemCuenta::schema() const
{
    // The item holds a type object, not a code, so the schema reads the code through this
    // function; an item without a type gives an empty text.
    static const auto typeCode = [](const DataItem& item) {
        const auto& type = static_cast<const clsItemCuenta&>(item).m_tipoCuenta;
        return Value(type ? type->TipoCuenta() : QString());
    };
    // Built once and shared by all items; it holds member pointers and no values of a particular
    // item.
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsItemCuenta"))
            .key(QStringLiteral("CodigoCuenta"), &clsItemCuenta::m_codigoCuenta)
            .nameField(QStringLiteral("NombreCuenta"), &clsItemCuenta::m_nombreCuenta)
            .field(QStringLiteral("TipoMovimiento"), &clsItemCuenta::m_tipoMovimiento)
            .field(QStringLiteral("ParentCuenta"), &clsItemCuenta::m_parentCuenta)
            .field(QStringLiteral("Concepto"), &clsItemCuenta::m_concepto)
            .add(FieldBinding{QStringLiteral("TipoCuenta"), {}, FieldBinding::Role::Reference, typeCode, {}});
    return s;
}

clsCollCuenta::clsCollCuenta(QObject* parent)
    : QObject(parent), m_tipos(std::make_unique<clsCollTipoCuenta>()), m_rows(std::make_unique<db::Recordset>())
{
}

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs their full definitions.
clsCollCuenta::~clsCollCuenta() = default;

// Throws ObjectNotSet before connect has succeeded, since the year is reached through the journal.
YearContext& clsCollCuenta::yearContext()
{
    if (!m_partidas)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsCollCuenta"));
    return m_partidas->yearContext();
}

db::Connection& clsCollCuenta::connection() const
{
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsCollCuenta"));
    return *m_connection;
}

// Sets the journal and the connection before connecting the types, which receive this object and
// may ask it for either. A failure, thrown or answered as false by the types, clears both again,
// so a later call starts afresh; once connected, further calls return true and ignore their
// argument.
bool clsCollCuenta::connect(clsPartidas& journal)
{
    if (m_connected)
        return true;
    try {
        m_partidas = &journal;
        m_connection = journal.yearContext().yearConnection();
        // Called only for its check: a year without an open connection throws here, inside the
        // try, and is reported like other failures.
        connection();
        if (m_tipos->connect(*this)) {
            openRecordset();
            m_connected = true;
            return true;
        }
    } catch (const NvError& e) {
        errorReporter()->report(e, QStringLiteral("clsCollCuenta.connect"), true);
    }
    m_connection.reset();
    m_partidas = nullptr;
    m_status = StatusObjectEnum::SOProcessCancel;
    return false;
}

// Opens m_rows anew under the current filter. The filter contributes twice: its condition goes
// into the SQL text and its values are bound afterwards, so both must come from the same m_filter.
void clsCollCuenta::openRecordset()
{
    if (m_rows->isOpen())
        m_rows->close();
    QString sql = QStringLiteral("SELECT * FROM Catalogo");
    if (!m_filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_filter.sql(db::Catalogue(connection()).fieldNames(Table));
    db::Command select(connection(), sql);
    m_filter.bind(select);
    m_rows->openKeyset(select);
}

// Fills the fields of the row the recordset stands on; the caller positions it or calls addNew
// first, and calls update afterwards to store it. The item must have a type, which add and Update
// check beforehand. User and DateEdit come from the session and today's date, not from the item.
void clsCollCuenta::writeRow(db::Recordset& row, const clsItemCuenta& item)
{
    row.setField(QStringLiteral("CodigoCuenta"), Value(item.CodigoCuenta()));
    row.setField(QStringLiteral("NombreCuenta"), Value(item.NombreCuenta()));
    row.setField(QStringLiteral("TipoCuenta"), Value(item.TipoCuenta()->TipoCuenta()));
    row.setField(QStringLiteral("TipoMovimiento"), Value(item.TipoMovimiento().toInt()));
    row.setField(QStringLiteral("Concepto"), Value(item.Concepto()));
    row.setField(QStringLiteral("ParentCuenta"), Value(item.ParentCuenta()));
    row.setField(QStringLiteral("User"), Value(loggedUserCode(yearContext())));
    row.setField(QStringLiteral("DateEdit"), Value(QDate::currentDate()));
}

// Compares the nature with that of one account sharing the code's first character: for "1101", any
// account beginning with "1". One row is enough because the whole group is meant to share a
// nature. With no such account, or no nature stored for its type, there is nothing to contradict
// and the answer is true.
bool clsCollCuenta::natureFits(const QString& code, qint16 nature)
{
    // Accounts of the first level are never compared.
    const QString bare = code.trimmed();
    if (bare.size() <= 1)
        return true;
    db::Command select(connection(),
                       QStringLiteral("SELECT t.Naturaleza FROM Catalogo c JOIN Tipos t ON t.TipoCuenta = "
                                      "c.TipoCuenta WHERE substr(c.CodigoCuenta, 1, 1) = :first "
                                      "COLLATE NVTEXT LIMIT 1"));
    select.bind(QStringLiteral("first"), Value(bare.left(1)));
    const db::Recordset rows = staticRows(select);
    if (rows.eof())
        return true;
    const Value stored = rows.field(0);
    return stored.isNull() || stored.toInt32() == nature;
}

// Looks for another account whose code begins with this one, so "1101" makes "11" a parent. The
// blanks must be trimmed first: the stored form of "11" fills all 12 characters and would match
// nothing but itself. The account's own row, which also begins with the prefix, is excluded by its
// full stored code.
bool clsCollCuenta::hasSubAccounts(const QString& code)
{
    const QString bare = code.trimmed();
    db::Command select(connection(), QStringLiteral("SELECT 1 FROM Catalogo WHERE substr(CodigoCuenta, 1, :length) = "
                                                    ":prefix COLLATE NVTEXT AND CodigoCuenta <> :code LIMIT 1"));
    select.bind(QStringLiteral("length"), Value(static_cast<int>(bare.size())))
        .bind(QStringLiteral("prefix"), Value(bare))
        .bind(QStringLiteral("code"), Value(accountCode(code)));
    return !staticRows(select).eof();
}

// Checks come before the transaction; inside it the account row and its balance rows are written
// together, so neither is stored without the other. The item passed in is the one returned, now
// with the new row's bookmark.
clsCollCuenta::ItemPtr clsCollCuenta::add(const ItemPtr& xItem)
{
    WritePath write(m_status, QStringLiteral("clsCollCuenta.add"));
    write.run([&] {
        YearContext& year = yearContext();
        write.checkRight(year, RoleAction::Add);
        write.checkRole(year, RoleAction::Add, Role);
        if (!xItem || !xItem->TipoCuenta())
            throw NvError::runtime(rt::ObjectNotSet);
        if (!natureFits(xItem->CodigoCuenta(), xItem->TipoCuenta()->Naturaleza()))
            write.reject(dataerr::IncompatibleNature);
        // The old bookmark is captured now, before the insert replaces it. If the transaction
        // rolls back, the item gets it back and m_rows, which outlives this call, drops the row
        // that was never stored.
        WriteEffects effects{this, [this, xItem] { Q_EMIT NewItem(xItem); },
                             [this, xItem, previous = xItem->Bookmark(), source = write.source()] {
                                 xItem->setBookmark(previous);
                                 forgetRolledBackRows(*m_rows, source);
                             }};
        write.transact(connection(), effects, [&] {
            // Appends through the shared m_rows rather than a local recordset, which is how Count
            // comes to include the new account.
            m_rows->addNew();
            writeRow(*m_rows, *xItem);
            m_rows->update();
            // Taken after update, once the recordset has a stored row to point to.
            xItem->setBookmark(Value(m_rows->bookmark()));
            // Its twelve months, with what is posted under its code (a new title account above posted ones).
            ledgerbalances::writeAccountMonths(connection(), year.workingYear(), xItem->CodigoCuenta());
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return xItem;
}

// Rewrites the stored row after three refusals are ruled out: a nature that doesn't fit, a title
// account with postings, and a row changed since the item was read.
bool clsCollCuenta::Update(const ItemPtr& xItem)
{
    WritePath write(m_status, QStringLiteral("clsCollCuenta.update"));
    write.run([&] {
        YearContext& year = yearContext();
        write.checkRight(year, RoleAction::Update);
        write.checkRole(year, RoleAction::Update, Role);
        if (!xItem || !xItem->TipoCuenta())
            throw NvError::runtime(rt::ObjectNotSet);
        if (!natureFits(xItem->CodigoCuenta(), xItem->TipoCuenta()->Naturaleza()))
            write.reject(dataerr::IncompatibleNature);
        db::Command select(connection(), QStringLiteral("SELECT * FROM Catalogo WHERE CodigoCuenta = :code"));
        // The item's present code selects the row, so changing the code on an item does not rename
        // its account: it addresses whichever account has the new code, or is refused as
        // RecordNotFound.
        select.bind(QStringLiteral("code"), Value(xItem->CodigoCuenta()));
        db::Recordset row;
        row.openKeyset(select);
        if (row.eof())
            write.reject(dataerr::RecordNotFound);
        // The snapshot is renewed inside the transaction, before the commit, so a rollback must
        // put the earlier one back; otherwise the next Update would compare against values that
        // were never stored.
        WriteEffects effects{this, [this, xItem] { Q_EMIT ChangeItem(xItem); },
                             [xItem, seen = xItem->seenRow()] { xItem->setSeenRow(seen); }};
        write.transact(connection(), effects, [&] {
            // Inside the transaction, so no line can be posted to the account between the test and the write.
            if (xItem->TipoMovimiento().toInt() == TitleAccount && !RecordIsEmpty(xItem->CodigoCuenta())) {
                m_status = StatusObjectEnum::SONormal;
                write.reject(dataerr::IncompatibleNature, TitleWithPostings);
            }
            // Only the WrittenColumns are compared. A save elsewhere that altered nothing but User
            // and DateEdit is therefore no conflict.
            if (changedSinceSeen(xItem->seenRow(), rowValues(row, WrittenColumns))) {
                m_status = StatusObjectEnum::SONormal;
                write.reject(dataerr::ChangedElsewhere);
            }
            writeRow(row, *xItem);
            row.update();
            // Without the new snapshot, a second Update of the same item would take its own first
            // write for someone else's change.
            xItem->setSeenRow(rowValues(row, WrittenColumns));
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return true;
}

qint16 clsCollCuenta::Remove(const QString& xItem)
{
    // A bare code carries no earlier reading, so the empty list turns off the comparison with the
    // stored row.
    return removeAccount(xItem, {});
}

qint16 clsCollCuenta::Remove(const ItemPtr& xItem)
{
    if (!xItem)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsCollCuenta.remove"));
    return removeAccount(xItem->CodigoCuenta(), xItem->seenRow());
}

// Shared by both Remove overloads. The stored form of the code is used for the tests and deletes,
// while the event carries the text as the caller gave it.
qint16 clsCollCuenta::removeAccount(const QString& xItem, const QList<Value>& seen)
{
    WritePath write(m_status, QStringLiteral("clsCollCuenta.remove"));
    write.run([&] {
        YearContext& year = yearContext();
        write.checkRight(year, RoleAction::Remove);
        write.checkRole(year, RoleAction::Remove, Role);
        const QString code = accountCode(xItem);
        // No undo step is given, because a removal changes no item or recordset in memory.
        WriteEffects effects{this, [this, xItem] { Q_EMIT RemoveItem(xItem); }, {}};
        write.transact(connection(), effects, [&] {
            // The guards run inside the transaction: no line can be posted to the account before it goes.
            if (!seen.isEmpty()) {
                db::Command select(connection(), QStringLiteral("SELECT * FROM Catalogo WHERE CodigoCuenta = :code"));
                select.bind(QStringLiteral("code"), Value(code));
                const db::Recordset row = staticRows(select);
                // A row that is already gone has nothing to compare and passes this test.
                if (!row.eof() && changedSinceSeen(seen, rowValues(row, WrittenColumns))) {
                    m_status = StatusObjectEnum::SONormal;
                    write.reject(dataerr::ChangedElsewhere);
                }
            }
            // Either condition alone blocks the removal: journal lines on the account itself, or
            // accounts below it. While "1101" exists, "11" cannot go even with no lines of its
            // own.
            if (!RecordIsEmpty(code) || hasSubAccounts(code)) {
                m_status = StatusObjectEnum::SONormal;
                write.reject(dataerr::RecordRelated);
            }
            // Balances and account go in the same transaction. The table name is put into the text
            // because SQL cannot bind one as a parameter; the code is bound.
            for (const QString& table : {QStringLiteral("Saldos"), QStringLiteral("Catalogo")}) {
                db::Command remove(connection(),
                                   QStringLiteral("DELETE FROM %1 WHERE CodigoCuenta = :code").arg(table));
                remove.bind(QStringLiteral("code"), Value(code));
                remove.execute();
            }
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return 1;
}

// Builds a new item at each call, so two calls for one code give separate objects. A database or
// conversion error is reported and then answered with null, which the caller cannot tell from an
// unknown account.
clsCollCuenta::ItemPtr clsCollCuenta::Item(const QString& xItem)
{
    // A text longer than any code names no account: an answer, not a failure to log.
    if (!fitsAccountCode(xItem))
        return nullptr;
    try {
        db::Command select(connection(), QStringLiteral("SELECT * FROM Catalogo WHERE CodigoCuenta = :code"));
        select.bind(QStringLiteral("code"), Value(accountCode(xItem)));
        const db::Recordset row = staticRows(select);
        if (row.eof())
            return nullptr;
        auto item = std::make_shared<clsItemCuenta>();
        // The snapshot takes the raw column values, before the setters below normalise them, so it
        // can be compared directly with a later reading of the row.
        item->setSeenRow(rowValues(row, WrittenColumns));
        // Skips null columns, leaving what the constructor set: TipoMovimiento, for instance,
        // stays 0. Other values go through the item's setters and get their rules, so an empty
        // name becomes 50 blanks.
        const auto text = [&row](const char16_t* column, auto setter) {
            if (const Value v = row.field(QString::fromUtf16(column)); !v.isNull())
                setter(v.toString());
        };
        text(u"CodigoCuenta", [&](const QString& v) { item->setCodigoCuenta(v); });
        text(u"NombreCuenta", [&](const QString& v) { item->setNombreCuenta(v); });
        text(u"ParentCuenta", [&](const QString& v) { item->setParentCuenta(v); });
        // Text that is no number, or one outside 16 bits, throws here and makes the whole read
        // answer null.
        text(u"TipoMovimiento", [&](const QString& v) { item->setTipoMovimiento(v); });
        text(u"Concepto", [&](const QString& v) { item->setConcepto(v); });
        text(u"User", [&](const QString& v) { item->setUser(v); });
        if (const Value v = row.field(QStringLiteral("DateEdit")); !v.isNull())
            item->setDateEdit(v.toDate());
        // The type comes from the year's types in memory.
        item->setTipoCuenta(nullptr);
        const QString type = row.field(QStringLiteral("TipoCuenta")).textOr();
        // Codes are matched without regard to case, and the item shares the collection's type
        // object instead of getting a copy.
        for (const auto& t : *m_tipos)
            if (QString::compare(t->TipoCuenta(), type, Qt::CaseInsensitive) == 0)
                item->setTipoCuenta(t);
        return item;
    } catch (const NvError& e) {
        errorReporter()->report(e, QStringLiteral("clsCollCuenta"), true);
        return nullptr;
    }
}

qint32 clsCollCuenta::Count() const
{
    return static_cast<qint32>(m_rows->recordCount());
}

void clsCollCuenta::Filter(const ListFilter& xfilter)
{
    // A condition on an unknown column is refused before anything changes.
    xfilter.sql(db::Catalogue(connection()).fieldNames(Table));
    // Stored only after the check above has passed, so a refused condition leaves the earlier
    // filter and the open rows as they were.
    m_filter = xfilter;
    openRecordset();
}

// Runs its own ordered statement instead of handing out m_rows, so the caller can move through the
// result without disturbing the recordset add writes to.
db::Recordset clsCollCuenta::GetRecordSet() const
{
    QString sql = QStringLiteral("SELECT CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento FROM Catalogo");
    if (!m_filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_filter.sql(db::Catalogue(connection()).fieldNames(Table));
    db::Command select(connection(), sql + QStringLiteral(" ORDER BY CodigoCuenta"));
    m_filter.bind(select);
    return staticRows(select);
}

// Tests for journal lines in Detalles, not for the account: a code missing from the chart also
// answers true if no line uses it. Update and removeAccount call it inside their transactions.
bool clsCollCuenta::RecordIsEmpty(const QString& xItem)
{
    db::Command select(connection(), QStringLiteral("SELECT 1 FROM Detalles WHERE CodigoCuenta = :code LIMIT 1"));
    select.bind(QStringLiteral("code"), Value(accountCode(xItem)));
    return staticRows(select).eof();
}

// Stops at the first match, as only existence matters; accountPattern prepares the text for LIKE.
bool clsCollCuenta::Find(const QString& xItem)
{
    db::Command select(connection(), QStringLiteral("SELECT 1 FROM Catalogo WHERE CodigoCuenta LIKE :pattern LIMIT 1"));
    select.bind(QStringLiteral("pattern"), Value(accountPattern(xItem)));
    return !staticRows(select).eof();
}

// Both the normalised code and the month must match a row. The 0 for a missing row looks the same
// as a stored balance of 0.
Currency clsCollCuenta::Saldos(qint16 xMes, const QString& xCuenta)
{
    db::Command select(connection(),
                       QStringLiteral("SELECT SaldoActual FROM Saldos WHERE CodigoCuenta = :code AND Mes = :mes"));
    select.bind(QStringLiteral("code"), Value(accountCode(xCuenta))).bind(QStringLiteral("mes"), Value(int(xMes)));
    const db::Recordset rows = staticRows(select);
    return rows.eof() ? Currency() : rows.field(0).toCurrency();
}

void clsCollCuenta::Refresh()
{
    // Runs the recordset's existing statement again, so the current filter stays in force.
    m_rows->requery();
    m_tipos->Refresh();
}

}  // namespace nv
