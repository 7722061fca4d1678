/*
 * Reads, saves and deletes accounts with their branches in the tables Cuentas and Sucursales, and
 * moves their balances. connect has to succeed first, because it obtains the connection and the
 * three catalogs that turn stored codes into items. Add, update and delete follow one path: rights
 * are checked, the work runs in a transaction, and the signal goes out through settleAfterCommit.
 * Update and delete also compare the row with what the caller last saw. Balances stay out of that
 * path: Transaction adds an amount to the stored figure, so saving an account and posting to it do
 * not overwrite each other.
 */
#include "datalayer/parties/clsCuentaClientes.h"

#include "datalayer/frame/ConnectOnce.h"
#include "datalayer/frame/SeenRow.h"
#include "datalayer/frame/WritePath.h"
#include "library/clsLibraryString.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/LockRetry.h"

#include <QMetaMethod>
#include <QSet>

namespace nv {

namespace {

const QString Table = QStringLiteral("Cuentas");
// Same text as Table but used for another purpose: this one names the role whose permission is
// checked before a write, while Table names the table whose columns a filter may use.
const QString Role = QStringLiteral("Cuentas");
// In SQLite, SELECT * does not include the rowid, so the queries ask for it separately. The alias
// gives it a name that readers can fetch without mixing it up with a column of the table.
const QString RowId = QStringLiteral("NvRowId");

// The columns the row writer assigns, in its order; the balances are moved by Transaction only.
const QStringList WrittenColumns = {
    QStringLiteral("Cuenta"),          QStringLiteral("Nombre"),          QStringLiteral("NombreComercial"),
    QStringLiteral("Nit"),             QStringLiteral("Giro"),            QStringLiteral("Direccion"),
    QStringLiteral("Municipio"),       QStringLiteral("Departamento"),    QStringLiteral("Telefono1"),
    QStringLiteral("Telefono2"),       QStringLiteral("TazaCero"),        QStringLiteral("Exento"),
    QStringLiteral("CuentaCliente"),   QStringLiteral("CuentaProveedor"), QStringLiteral("CuentaCliente2"),
    QStringLiteral("CuentaProveedor2"), QStringLiteral("LimiteCliente"),  QStringLiteral("LimiteProveedor"),
    QStringLiteral("Contacto"),        QStringLiteral("Descuento"),       QStringLiteral("ListaPrecios"),
    QStringLiteral("Vendedor"),        QStringLiteral("TipoCuenta"),      QStringLiteral("Clasificacion"),
    QStringLiteral("Zona"),            QStringLiteral("NRC"),             QStringLiteral("PrefArtref"),
};

// Names the place for error reports: source("add") gives clsCuentaClientes.add.
QString source(const char* method)
{
    return QStringLiteral("clsCuentaClientes.") + QLatin1String(method);
}

// Finds the field that belongs to a column, ignoring case. It links WrittenColumns to the
// account's schema, so both have to list the same names.
const FieldBinding& bindingOf(const ItemSchema& schema, const QString& column)
{
    for (const FieldBinding& f : schema.fields())
        if (QString::compare(f.column, column, Qt::CaseInsensitive) == 0)
            return f;
    // Reached when a written column has no field in the schema. The column goes into the error so
    // that the mismatch can be found.
    throw NvError::runtime(rt::InvalidArgument, column);
}

// Number 7 becomes 007. The leading zeros make text order agree with number order, which
// getCorrelatSucursal depends on when it sorts by SubCuenta.
QString branchCode(qint64 number)
{
    return clsLibraryString::padl(QString::number(number), 3, QStringLiteral("0"));
}

// The branch's state before a write, given back when the write is rolled back.
struct BranchSnapshot {
    // A shared pointer, so the branch is still there to be restored even if it has left the
    // account's collection by the time of the rollback.
    SucursalPtr branch;
    Value bookmark;
    QString cuenta;
    QString subCuenta;
};

}  // namespace

// This parent is the Qt owner. The data parent, which supplies the year, comes later through
// connect and is held apart in m_parent.
clsCuentaClientes::clsCuentaClientes(QObject* parent) : QObject(parent) {}

clsCuentaClientes::~clsCuentaClientes() = default;

// Answers with the parent's context, so rights and the logged user are those of the year this
// object is connected to. The error names connect because that call is what sets the parent.
YearContext& clsCuentaClientes::yearContext()
{
    if (!m_parent)
        throw NvError::runtime(rt::ObjectNotSet, source("connect"));
    return m_parent->yearContext();
}

db::Connection& clsCuentaClientes::connection() const
{
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsCuentaClientes"));
    return *m_connection;
}

// The catalog exists once connect has built it and is dropped again when connecting fails, so this
// throws in place of following a null pointer. Zonas does the same.
clsTipoCuentaClientes& clsCuentaClientes::TipoCuentaClientes() const
{
    if (!m_tipos)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsCuentaClientes"));
    return *m_tipos;
}

clsZonas& clsCuentaClientes::Zonas() const
{
    if (!m_zonas)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsCuentaClientes"));
    return *m_zonas;
}

// The first lambda builds the catalogs and the second takes them back. The salesperson catalog is
// borrowed, not owned: it is kept as a plain pointer and must outlive this object.
bool clsCuentaClientes::connect(DataParent& parent, clsVendedores* vendedores)
{
    return connectOnce(
        {m_parent, m_connection, m_connected, m_status}, parent, source("connect"),
        [this, vendedores] {
            // Called for its throw alone: without a connection the build stops here, before a
            // catalog is created.
            connection();
            m_tipos = std::make_unique<clsTipoCuentaClientes>();
            m_zonas = std::make_unique<clsZonas>();
            // Evaluated from left to right, so without a salesperson catalog neither of the other
            // two tries to connect, and the zones do not connect when the types have failed.
            if (!(vendedores && m_tipos->connect(*this) && m_zonas->connect(*this)))
                return false;
            m_vendedores = vendedores;
            // The number is not used. Running the query makes a Cuentas table that cannot be read
            // show up while connecting and not at the first use.
            Count();
            return true;
        },
        [this] {
            m_tipos.reset();
            m_zonas.reset();
            m_vendedores = nullptr;
        });
}

// Stores the account and its branches as new rows and returns the same object. Bookmarks already
// on the branches are ignored, so branches read from another account are inserted again and their
// old rows stay untouched.
CuentaClientePtr clsCuentaClientes::add(const CuentaClientePtr& xItem)
{
    WritePath write(m_status, source("add"));
    write.run([&] {
        write.checkRight(yearContext(), RoleAction::Add);
        write.checkRole(yearContext(), RoleAction::Add, Role);
        if (!xItem)
            throw NvError::runtime(rt::ObjectNotSet);
        // The account row and its branches are one unit: nothing is kept unless commit is reached,
        // so a branch that fails takes the account with it.
        db::Transaction tx(connection());
        m_status = StatusObjectEnum::SOProcessing;
        writeRecord(*xItem, 0);
        writeBranches(*xItem, true);
        tx.commit();
        m_status = StatusObjectEnum::SONormal;
    });
    // Listeners may read the table when they hear the signal, so it must not go out for a row that
    // can still be rolled back. The pointer is captured by value, which keeps the account alive
    // until then.
    settleAfterCommit(connection(), write.source(), {this, [this, xItem] { Q_EMIT NewItem(xItem); }, {}});
    return xItem;
}

// Returns false for a null account and true after a save; a missing row or a change made elsewhere
// ends in an error, not in false.
bool clsCuentaClientes::Update(const CuentaClientePtr& xItem)
{
    if (!xItem)
        return false;
    WritePath write(m_status, source("update"));
    write.run([&] {
        write.checkRight(yearContext(), RoleAction::Update);
        write.checkRole(yearContext(), RoleAction::Update, Role);
        db::Transaction tx(connection());
        const std::optional<qint64> row = rowIdOf(xItem->Cuenta());
        if (!row)
            write.reject(dataerr::RecordNotFound);
        // Guards against lost changes. Two windows read the same account and the first saves a new
        // phone; the second still holds the old values as seen, so its save is refused. Balances
        // are not among the compared columns, so a posting made in between does not block the
        // save.
        if (changedSinceSeen(xItem->seenRow(), storedValues(*row)))
            write.reject(dataerr::ChangedElsewhere);
        m_status = StatusObjectEnum::SOProcessing;
        writeRecord(*xItem, *row);
        writeBranches(*xItem, false);
        // Read back while the transaction is still open, so these are the values as the table
        // holds them after this write and before another writer can change them.
        QList<Value> written = storedValues(*row);
        tx.commit();
        // Set after the commit: if the commit fails, the account must keep the earlier values for
        // its next comparison.
        xItem->setSeenRow(std::move(written));
        m_status = StatusObjectEnum::SONormal;
    });
    settleAfterCommit(connection(), write.source(), {this, [this, xItem] { Q_EMIT ChangeItem(xItem); }, {}});
    return true;
}

// With just a code there is no earlier read to compare with, so the list of seen values is empty.
qint16 clsCuentaClientes::Remove(const QString& xItem)
{
    return removeAccount(xItem, {});
}

// Hands over the values seen at reading, so a row changed since then is not deleted. A null
// account throws here, whereas Update answers false.
qint16 clsCuentaClientes::Remove(const CuentaClientePtr& xItem)
{
    if (!xItem)
        throw NvError::runtime(rt::ObjectNotSet, source("remove"));
    return removeAccount(xItem->Cuenta(), xItem->seenRow());
}

// Returns the number of rows deleted from Cuentas; the branch rows are not counted.
qint16 clsCuentaClientes::removeAccount(const QString& xItem, const QList<Value>& seen)
{
    WritePath write(m_status, source("remove"));
    // Lives outside the lambda because the signal needs the account after its row is gone.
    CuentaClientePtr removed;
    const qint64 deleted = write.run([&] {
        write.checkRight(yearContext(), RoleAction::Remove);
        write.checkRole(yearContext(), RoleAction::Remove, Role);
        // The checks and the delete in one transaction: no document can come to name the account in between.
        db::Transaction tx(connection());
        // One read serves two ends: its seen values are the current side of the comparison below,
        // and the complete account, branches included, is what RemoveItem carries.
        removed = Item(xItem);
        if (!removed)
            write.reject(dataerr::RecordNotFound);
        if (changedSinceSeen(seen, removed->seenRow()))
            write.reject(dataerr::ChangedElsewhere);
        if (!RecordIsEmpty(xItem))
            write.reject(dataerr::RecordRelated);
        m_status = StatusObjectEnum::SOProcessing;
        // Branches go before the account they name, so no statement leaves a branch without its
        // account.
        db::Command(connection(), QStringLiteral("DELETE FROM Sucursales WHERE Cuenta = :code"))
            .bind(QStringLiteral("code"), Value(xItem))
            .execute();
        const qint64 rows = db::Command(connection(), QStringLiteral("DELETE FROM Cuentas WHERE Cuenta = :code"))
                                .bind(QStringLiteral("code"), Value(xItem))
                                .execute();
        tx.commit();
        m_status = StatusObjectEnum::SONormal;
        return rows;
    });
    settleAfterCommit(connection(), write.source(), {this, [this, removed] { Q_EMIT RemoveItem(removed); }, {}});
    return static_cast<qint16>(deleted);
}

// Each call builds a new object, or returns null for an unknown code. Two calls with one code give
// two accounts, and a change to one does not show in the other until it is saved and read again.
CuentaClientePtr clsCuentaClientes::Item(const QString& xItem)
{
    try {
        db::Command select(connection(),
                           QStringLiteral("SELECT rowid AS %1, * FROM Cuentas WHERE Cuenta = :code").arg(RowId));
        select.bind(QStringLiteral("code"), Value(xItem));
        const db::Recordset row = staticRows(select);
        if (row.eof())
            return nullptr;
        auto account = std::make_shared<clsCuentaCliente>();
        readRecord(*account, row);
        // Has to follow readRecord, which sets the code that the branch query looks for.
        readBranches(*account);
        return account;
    } catch (const NvError& e) {
        errorReporter()->report(e, source("item"), true);
        throw NvError(e.number(), e.description(), source("item"));
    }
}

bool clsCuentaClientes::Find(const QString& xString)
{
    return rowIdOf(xString).has_value();
}

bool clsCuentaClientes::RecordIsEmpty(const QString& xItem)
{
    // Documents are the only rows that name an account; its branches go with it.
    db::Command select(connection(), QStringLiteral("SELECT 1 FROM Transaccion WHERE Cuenta = :code LIMIT 1"));
    select.bind(QStringLiteral("code"), Value(xItem));
    // True when no document names the account. One row is enough to know, so LIMIT 1 keeps the
    // check short for an account with many documents.
    return staticRows(select).eof();
}

// The kept filter narrows Count; GetRecordSet and ListRows use the one passed to them.
void clsCuentaClientes::Filter(const ListFilter& xfilter)
{
    // A condition on an unknown column is refused before anything changes.
    xfilter.sql(db::Catalogue(connection()).fieldNames(Table));
    m_filter = xfilter;
}

// Starts with a blank and WHERE so that it can be appended to a query as it is. The text does not
// carry the filter's values: whoever uses it must also call m_filter.bind on the command.
QString clsCuentaClientes::filterSql() const
{
    return m_filter.isEmpty() ? QString()
                              : QStringLiteral(" WHERE ") + m_filter.sql(db::Catalogue(connection()).fieldNames(Table));
}

int clsCuentaClientes::Count()
{
    db::Command select(connection(), QStringLiteral("SELECT count(*) FROM Cuentas") + filterSql());
    m_filter.bind(select);
    return staticRows(select).field(0).toInt32();
}

// Refreshes the two catalogs this object owns. Accounts need nothing, since Item reads them from
// the table on each call.
void clsCuentaClientes::Refresh()
{
    TipoCuentaClientes().Refresh();
    Zonas().Refresh();
}

db::Recordset clsCuentaClientes::GetRecordSet(const ListFilter& xfilter)
{
    QString sql = QStringLiteral("SELECT C.Cuenta, C.Nombre, C.NRC AS nrc FROM Cuentas AS C");
    if (!xfilter.isEmpty())
        sql += QStringLiteral(" WHERE ") + xfilter.sql(db::Catalogue(connection()).fieldNames(Table));
    db::Command select(connection(), sql + QStringLiteral(" ORDER BY C.Cuenta"));
    xfilter.bind(select);
    return staticRows(select);
}

// Reads by position: 0 is the code, 1 the name, 2 the NRC. A change to the column list in
// GetRecordSet must be repeated here.
std::vector<PartyAccountRow> clsCuentaClientes::ListRows(const ListFilter& xfilter)
{
    std::vector<PartyAccountRow> list;
    for (db::Recordset rows = GetRecordSet(xfilter); !rows.eof(); rows.moveNext())
        list.push_back({rows.field(0).textOr(), rows.field(1).textOr(), rows.field(2).textOr()});
    return list;
}

// Gives the next branch code of an account: one above the last, or the lowest gap when that is not
// possible. Stored 001, 002, 005 give 006; stored 001, 003, 999 give 002, because 1000 has no
// three-digit code. The code is not reserved, so the branch must be inserted before the next one
// is asked for.
QString clsCuentaClientes::getCorrelatSucursal(const QString& xcta)
{
    db::Command select(connection(), QStringLiteral("SELECT SubCuenta FROM Sucursales WHERE Cuenta = :code "
                                                    "ORDER BY SubCuenta"));
    select.bind(QStringLiteral("code"), Value(xcta));
    QSet<QString> taken;
    QString greatest;
    for (db::Recordset rows = staticRows(select); !rows.eof(); rows.moveNext()) {
        // Rows come in ascending text order, so the value left after the loop is the last one.
        greatest = rows.field(0).textOr();
        taken.insert(greatest);
    }
    if (greatest.isEmpty())
        return branchCode(1);
    // Convert yields an amount whose raw value counts ten-thousandths: "005" is 50000, which gives
    // 5 after the division and 6 as the next number.
    const qint64 next = clsLibraryString::Convert(greatest).raw() / 10000 + 1;
    // The code can be taken when stored codes are not all padded. With 010 and 9, text order puts
    // 9 last, the next number is 10, and 010 already exists; the search below then gives 001.
    if (next <= 999 && !taken.contains(branchCode(next)))
        return branchCode(next);
    for (int n = 1; n <= 999; ++n)
        if (!taken.contains(branchCode(n)))
            return branchCode(n);
    // Reached when all codes from 001 to 999 are in use.
    throw dataError(NoFreeCode, source("getCorrelatSucursal"), QStringLiteral(" <Sucursales>"));
}

// Answers each call with error 99999 and ignores both dates, so callers get no value back.
Value clsCuentaClientes::CierreMensual(const QDate&, const QDate&)
{
    throw NvError(99999, QStringLiteral("Esta funcion en esta clase se ha deshabilitado"));
}

// Posts one movement to a balance. On the customer side a charge adds and a credit subtracts; on
// the supplier side it is the reverse. With both at 100, a charge of 25 gives 125 for the customer
// and 75 for the supplier. Returns the number of rows changed, 0 when the code is not in the
// table, or -1 when no update was tried.
qint16 clsCuentaClientes::Transaction(const CuentaClientePtr& account, const Currency& amount, TransactionEnum kind)
{
    // Trimmed first because a code set from the empty text is ten blanks, not empty.
    if (!account || account->Cuenta().trimmed().isEmpty())
        return -1;
    const QString procedure = source("Transaction");
    QString column;
    Currency change;
    switch (kind) {
    case TransactionEnum::TranCargoCliente:
        column = QStringLiteral("SaldoCliente");
        change = amount;
        break;
    case TransactionEnum::TranAbonoCliente:
        column = QStringLiteral("SaldoCliente");
        change = -amount;
        break;
    case TransactionEnum::TranCargoProveedor:
        column = QStringLiteral("SaldoProveedor");
        change = -amount;
        break;
    case TransactionEnum::TranAbonoProveedor:
        column = QStringLiteral("SaldoProveedor");
        change = amount;
        break;
    // Other kinds leave the column empty: no balance moves and the result stays -1, but a kind
    // above zero still raises ChangeItem.
    default:
        break;
    }
    qint16 result = -1;
    try {
        if (!column.isEmpty()) {
            const auto move = [&] {
                // One row by its key: a refused write changes nothing, so it needs no copy of the page to undo it.
                const QString sql = QStringLiteral("UPDATE OR FAIL Cuentas SET %1 = %1 + :amount WHERE Cuenta = :code");
                // The column name comes from the switch above, since a name cannot be bound as a
                // parameter. The sum is made by the database: if the object still shows 100 but
                // the row holds 130, a charge of 25 gives 155, and the other posting is not lost.
                db::Command update(connection(), sql.arg(db::quoteIdentifier(column)));
                update.bind(QStringLiteral("amount"), db::FieldType::Currency, Value(change))
                    .bind(QStringLiteral("code"), Value(account->Cuenta()));
                result = static_cast<qint16>(update.execute());
            };
            // The first argument tells whether the caller has a transaction open. A single update
            // can be repeated alone after a lock, but not when it is one step of a larger
            // transaction.
            runAskingOnLockOutsideTransaction(connection().transactionLevel() > 0, move, procedure,
                                              LockNumbers::Conflict);
        }
        if (static_cast<int>(kind) > 0) {
            // Captures the change and not a new total, so postings of 25 and 10 on one account in
            // the same transaction add up to 35 when they settle. The captures are copies because
            // this call may have returned by then.
            settleAfterCommit(connection(), procedure, {this, [this, account, column, change] {
                if (column == u"SaldoCliente")
                    account->setSaldoCliente(account->SaldoCliente() + change);
                else if (!column.isEmpty())
                    account->setSaldoProveedor(account->SaldoProveedor() + change);
                Q_EMIT ChangeItem(account);
            }, {}});
        }
    } catch (const NvError& e) {
        // A lock conflict goes up unreported, leaving the answer to the caller; other errors are
        // reported first. The source is extended with this procedure's name, so it shows the path
        // the error took.
        if (!db::isLockConflict(e))
            errorReporter()->report(e, procedure, true);
        throw NvError(e.number(), e.description(), e.source() + QLatin1Char('.') + procedure);
    }
    return result;
}

// Prepares the account for Transaction at the least cost. With a listener on ChangeItem the whole
// account is read, because the signal carries it, and an unknown code gives null, which
// Transaction answers with -1. Without one, an object holding just the code is enough for the
// update, and an unknown code shows as 0 rows changed.
CuentaClientePtr clsCuentaClientes::accountToMove(const QString& code)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&clsCuentaClientes::ChangeItem)))
        return Item(code);
    auto account = std::make_shared<clsCuentaCliente>();
    account->setCuenta(code);
    return account;
}

// Absence is an empty optional and not 0, because writeRecord takes 0 as the order to insert.
std::optional<qint64> clsCuentaClientes::rowIdOf(const QString& code)
{
    db::Command select(connection(), QStringLiteral("SELECT rowid FROM Cuentas WHERE Cuenta = :code"));
    select.bind(QStringLiteral("code"), Value(code));
    const db::Recordset row = staticRows(select);
    if (row.eof())
        return std::nullopt;
    return row.field(0).toInt64();
}

// Uses the same column list as readRecord, so the two lists of values match place by place when
// they are compared.
QList<Value> clsCuentaClientes::storedValues(qint64 rowId)
{
    db::Command select(connection(), QStringLiteral("SELECT * FROM Cuentas WHERE rowid = :row"));
    select.bind(QStringLiteral("row"), Value(rowId));
    return rowValues(staticRows(select), WrittenColumns);
}

void clsCuentaClientes::readRecord(clsCuentaCliente& account, const db::Recordset& row)
{
    account.setBookmark(row.field(RowId));
    // Taken from the row itself, before the setters below can fill or cut a text. The later
    // comparison is thus between stored values on both sides.
    account.setSeenRow(rowValues(row, WrittenColumns));
    for (const FieldBinding& f : account.schema().fields()) {
        const Value v = row.field(f.column);
        if (v.isNull())
            continue;  // the property keeps its value
        if (f.set)
            f.set(account, v);
    }
    if (const Value user = row.field(QStringLiteral("User")); !user.isNull())
        account.setUser(user.toString());
    if (const Value date = row.field(QStringLiteral("DateEdit")); !date.isNull())
        account.setDateEdit(date.toDate());
    // The catalogs' own items; none for a code they do not list.
    if (const Value code = row.field(QStringLiteral("Vendedor")); !code.isNull())
        account.setVendedor(m_vendedores->Item(code.toString()));
    if (const Value code = row.field(QStringLiteral("TipoCuenta")); !code.isNull())
        account.setTipoCuenta(TipoCuentaClientes().Item(code.toString()));
    if (const Value code = row.field(QStringLiteral("Zona")); !code.isNull())
        account.setZona(Zonas().Item(code.toString()));
}

// Gives the account a new collection in order of rowid, empty when there are no rows, because
// writeBranches throws on a null one.
void clsCuentaClientes::readBranches(clsCuentaCliente& account)
{
    db::Command select(connection(), QStringLiteral("SELECT rowid AS %1, Cuenta, SubCuenta, Ubicacion, Nombre, User, "
                                                    "DateEdit FROM Sucursales WHERE Cuenta = :code ORDER BY rowid")
                                         .arg(RowId));
    select.bind(QStringLiteral("code"), Value(account.Cuenta()));
    auto branches = std::make_shared<clsCuentaSucursales>();
    for (db::Recordset rows = staticRows(select); !rows.eof(); rows.moveNext()) {
        const QStringList columns{QStringLiteral("Cuenta"), QStringLiteral("SubCuenta"), QStringLiteral("Ubicacion"),
                                  QStringLiteral("Nombre"), QStringLiteral("User"), QStringLiteral("DateEdit")};
        bool complete = true;
        for (const QString& column : columns)
            complete = complete && !rows.field(column).isNull();
        if (!complete)
            break;  // a branch row with a Null ends the branches read
        auto branch = std::make_shared<clsSucursal>();
        // The rowid kept here later decides in writeBranches whether the branch is updated,
        // deleted or inserted.
        branch->setBookmark(rows.field(RowId));
        branch->setCuenta(rows.field(QStringLiteral("Cuenta")).toString());
        branch->setSubCuenta(rows.field(QStringLiteral("SubCuenta")).toString());
        branch->setUbicacion(rows.field(QStringLiteral("Ubicacion")).toString());
        branch->setNombre(rows.field(QStringLiteral("Nombre")).toString());
        branch->setUser(rows.field(QStringLiteral("User")).toString());
        branch->setDateEdit(rows.field(QStringLiteral("DateEdit")).toDate());
        branches->add(branch);
    }
    account.setSucursales(branches);
}

// Inserts when rowId is 0, otherwise updates that row. Balances are not among the columns, so an
// insert leaves them to the table's defaults and an update leaves them alone.
void clsCuentaClientes::writeRecord(const clsCuentaCliente& account, qint64 rowId)
{
    QStringList columns;
    QStringList parameters;
    for (int i = 0; i < WrittenColumns.size(); ++i) {
        columns << db::quoteIdentifier(WrittenColumns[i]);
        // Parameters are numbered by position in WrittenColumns. The binding loop further down
        // walks the same list, so p3 gets the value of the column at index 3.
        parameters << QStringLiteral(":p%1").arg(i);
    }
    columns << QStringLiteral("\"User\"") << QStringLiteral("\"DateEdit\"");
    parameters << QStringLiteral(":user") << QStringLiteral(":today");
    QString sql;
    if (rowId == 0) {
        sql = QStringLiteral("INSERT INTO Cuentas (%1) VALUES (%2)").arg(columns.join(u','), parameters.join(u','));
    } else {
        QStringList assignments;
        // Joins the two lists by index, so whatever is added to one must be added to the other at
        // the same place.
        for (int i = 0; i < columns.size(); ++i)
            assignments << columns[i] + QStringLiteral(" = ") + parameters[i];
        sql = QStringLiteral("UPDATE Cuentas SET %1 WHERE rowid = :row").arg(assignments.join(u','));
    }
    db::Command write(connection(), sql);
    const ItemSchema& schema = account.schema();
    for (int i = 0; i < WrittenColumns.size(); ++i)
        write.bind(QStringLiteral("p%1").arg(i), bindingOf(schema, WrittenColumns[i]).get(account));
    // The row is stamped with the logged user and the current date, not with those the account
    // object holds.
    write.bind(QStringLiteral("user"), Value(loggedUserCode(yearContext())))
        .bind(QStringLiteral("today"), Value(QDate::currentDate()));
    // The insert statement has no :row parameter, so it is bound for an update alone.
    if (rowId != 0)
        write.bind(QStringLiteral("row"), Value(rowId));
    write.execute();
}

// Chooses for each branch by its Bookmark, the rowid, and its SubCuenta, where an empty SubCuenta
// means delete. Bookmark 12 with 002 updates row 12; bookmark 12 with an empty code deletes it; no
// bookmark with some code inserts a row under a newly drawn code. It relies on the caller's open
// transaction to undo a partial result.
void clsCuentaClientes::writeBranches(clsCuentaCliente& account, bool allNew)
{
    if (!account.Sucursales())
        throw NvError::runtime(rt::ObjectNotSet);
    const QString code = account.Cuenta();
    const QString user = loggedUserCode(yearContext());
    const Value today(QDate::currentDate());
    std::vector<BranchSnapshot> before;
    for (const SucursalPtr& branch : *account.Sucursales())
        before.push_back({branch, branch->Bookmark(), branch->Cuenta(), branch->SubCuenta()});
    // Registered before the first write and holding its own copies, since an outer transaction may
    // roll back after this call has ended. Without it a branch would keep the Bookmark of a row
    // that no longer exists and a code that was never stored.
    connection().onRollback([before] {
        for (const BranchSnapshot& s : before) {
            s.branch->setBookmark(s.bookmark);
            s.branch->setCuenta(s.cuenta);
            s.branch->setSubCuenta(s.subCuenta);
        }
    });
    for (const SucursalPtr& branch : *account.Sucursales()) {
        const qint64 stored = allNew || branch->Bookmark().isEmpty() ? 0 : branch->Bookmark().toInt64();
        if (stored <= 0 && branch->SubCuenta().isEmpty())
            continue;  // never stored and marked for deletion
        if (stored > 0 && branch->SubCuenta().isEmpty()) {
            // The test on Cuenta keeps a bookmark that came from another account from deleting
            // that account's row.
            db::Command(connection(), QStringLiteral("DELETE FROM Sucursales WHERE rowid = :row AND Cuenta = :code"))
                .bind(QStringLiteral("row"), Value(stored))
                .bind(QStringLiteral("code"), Value(code))
                .execute();
            continue;
        }
        // A branch belongs to the account it is written with, never to another.
        branch->setCuenta(code);
        if (stored > 0) {
            db::Command rewrite(connection(),
                                QStringLiteral("UPDATE Sucursales SET SubCuenta = :sub, Ubicacion = :place, Nombre = "
                                               ":name, User = :user, DateEdit = :today WHERE rowid = :row AND Cuenta "
                                               "= :code"));
            rewrite.bind(QStringLiteral("sub"), Value(branch->SubCuenta()))
                .bind(QStringLiteral("place"), Value(branch->Ubicacion()))
                .bind(QStringLiteral("name"), Value(branch->Nombre()))
                .bind(QStringLiteral("user"), Value(user))
                .bind(QStringLiteral("today"), today)
                .bind(QStringLiteral("row"), Value(stored))
                .bind(QStringLiteral("code"), Value(code));
            if (rewrite.execute() > 0)
                continue;
            // Its row is gone or was never this account's: stored as a new branch.
        }
        // Drawn inside the loop, after the earlier branches are stored. With 001 in the table, two
        // new branches get 002 and 003; drawn beforehand, both would get 002.
        branch->setSubCuenta(getCorrelatSucursal(code));
        db::Command insert(connection(), QStringLiteral("INSERT INTO Sucursales (Cuenta, SubCuenta, Ubicacion, Nombre, "
                                                        "User, DateEdit) VALUES (:code, :sub, :place, :name, :user, "
                                                        ":today)"));
        insert.bind(QStringLiteral("code"), Value(code))
            .bind(QStringLiteral("sub"), Value(branch->SubCuenta()))
            .bind(QStringLiteral("place"), Value(branch->Ubicacion()))
            .bind(QStringLiteral("name"), Value(branch->Nombre()))
            .bind(QStringLiteral("user"), Value(user))
            .bind(QStringLiteral("today"), today);
        insert.execute();
        // Taken right after the insert, so that the next Update rewrites this row and does not
        // insert the branch again.
        branch->setBookmark(Value(insert.lastInsertId()));
    }
}

}  // namespace nv
