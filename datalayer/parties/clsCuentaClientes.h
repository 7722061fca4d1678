#pragma once

#include "platform/db/ListFilter.h"
#include "datalayer/frame/YearContext.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "platform/errors/DataEnums.h"

#include <QObject>
#include <memory>
#include <vector>

namespace nv {

namespace db {
class Connection;
class Recordset;
}  // namespace db

// The customer and supplier accounts of a working year (table Cuentas, with
// their branches in Sucursales). It holds no account in memory: Item reads
// the row afresh each time. It owns the year's party account types and zones
// and borrows the year's salespeople.
//
// Writes check the user's right, then the role request for "Cuentas"; each
// runs in one transaction (a savepoint inside a caller's), with the account's
// branches, and leaves Status SONormal, SONotRight after a refusal, or
// SOProcessCancel after a failure, which is reported and raised again.
// Events follow the outermost commit.
// One row of the account list: code, name and NRC.
struct PartyAccountRow {
    QString cuenta;
    QString nombre;
    QString nrc;
};

class clsCuentaClientes : public QObject, public DataParent {
    Q_OBJECT
public:
    explicit clsCuentaClientes(QObject* parent = nullptr);
    ~clsCuentaClientes() override;

    StatusObjectEnum Status() const { return m_status; }
    // The owned catalogs; raise run-time error 91 before a successful connect.
    clsTipoCuentaClientes& TipoCuentaClientes() const;
    clsZonas& Zonas() const;
    // The year's connection; none before connect.
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }
    YearContext& yearContext() override;

    // Once (later calls answer true at once): keeps the parent and the
    // borrowed salespeople, connects the account types, then the zones. A
    // failure (no salespeople included) is reported, leaves Status
    // SOProcessCancel and answers false.
    bool connect(DataParent& parent, clsVendedores* vendedores);

    // Stores a new account with its branches, every branch as a new row
    // numbered from the account's greatest stored code.
    CuentaClientePtr add(const CuentaClientePtr& xItem);
    CuentaClientePtr Paste(const CuentaClientePtr& xItem) { return add(xItem); }
    // Rewrites the account's row and its branches: stored ones of this account
    // are rewritten or deleted (empty SubCuenta), the others stored as new.
    // False for no account; 0x8004020E when its code has no row.
    bool Update(const CuentaClientePtr& xItem);
    // Deletes the account with its branches; 0x8004020D while a document
    // names it, 0x8004020E when there is no such account. Answers the rows deleted.
    qint16 Remove(const QString& xItem);
    // The same for the account as an item read earlier saw it: refused
    // (ChangedElsewhere) when another workstation wrote its row since.
    qint16 Remove(const CuentaClientePtr& xItem);

    // The account read afresh with its branches, or none.
    CuentaClientePtr Item(const QString& xItem);
    bool Find(const QString& xString);
    // True when no document names the account.
    bool RecordIsEmpty(const QString& xItem);
    // The accounts that meet the condition (all when it is empty); Count counts them.
    void Filter(const ListFilter& xfilter);
    int Count();
    // Reads the account types and zones again.
    void Refresh();
    // Cuenta, Nombre and NRC of the accounts that meet the condition, by code.
    db::Recordset GetRecordSet(const ListFilter& xfilter = {});
    // The same rows, read at once.
    std::vector<PartyAccountRow> ListRows(const ListFilter& xfilter = {});
    // The code for a new branch of the account: its greatest stored code plus one, "001" for the first.
    QString getCorrelatSucursal(const QString& xcta);
    // Switched off: raises 99999.
    Value CierreMensual(const QDate& xFechaI, const QDate& xFechaF);

    // For the posting of documents, inside its transaction: moves the
    // account's receivable (kinds 1, 2) or payable (3, 4) balance by `amount`
    // in the table, and answers the rows changed; -1 for no account, a blank
    // code or another kind. The account object's balance and ChangeItem
    // follow the outermost commit.
    qint16 Transaction(const CuentaClientePtr& account, const Currency& amount, TransactionEnum kind);
    // The account a posting moves: read whole when someone receives ChangeItem,
    // else only its code, the one thing the move itself needs.
    CuentaClientePtr accountToMove(const QString& code);

Q_SIGNALS:
    void NewItem(const nv::CuentaClientePtr& item);
    void ChangeItem(const nv::CuentaClientePtr& item);
    void RemoveItem(const nv::CuentaClientePtr& item);

private:
    db::Connection& connection() const;
    void readRecord(clsCuentaCliente& account, const db::Recordset& row);
    // What the row holds in the columns the row writer assigns.
    QList<Value> storedValues(qint64 rowId);
    void readBranches(clsCuentaCliente& account);
    void writeRecord(const clsCuentaCliente& account, qint64 rowId);
    void writeBranches(clsCuentaCliente& account, bool allNew);
    qint16 removeAccount(const QString& code, const QList<Value>& seen);
    std::optional<qint64> rowIdOf(const QString& code);
    QString filterSql() const;

    DataParent* m_parent = nullptr;
    std::shared_ptr<db::Connection> m_connection;
    clsVendedores* m_vendedores = nullptr;
    std::unique_ptr<clsTipoCuentaClientes> m_tipos;
    std::unique_ptr<clsZonas> m_zonas;
    ListFilter m_filter;
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
