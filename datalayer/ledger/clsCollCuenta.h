#pragma once

#include "datalayer/frame/DataItem.h"
#include "platform/db/ListFilter.h"
#include "datalayer/frame/YearContext.h"
#include "platform/errors/DataEnums.h"

#include <QObject>
#include <memory>

namespace nv {

class clsCollTipoCuenta;
class clsItemTipoCuenta;
class clsPartidas;
namespace db {
class Connection;
class Recordset;
}  // namespace db

// One ledger account (table Catalogo). The code is kept in its stored form
// (filled with blanks to 12 characters); the type is the year's type object.
class clsItemCuenta : public DataItem {
public:
    clsItemCuenta();

    // Stored through the account-code normaliser: "" gives 12 blanks; a code
    // longer than 12 characters raises 5 and keeps the old value.
    const QString& CodigoCuenta() const { return m_codigoCuenta; }
    void setCodigoCuenta(const QString& value);
    // "" is stored as 50 blanks.
    const QString& NombreCuenta() const { return m_nombreCuenta; }
    void setNombreCuenta(const QString& value);
    // 1 title account, 2 posting account, as text ("1", "2"); a text that is
    // no number raises 13, one beyond 16 bits raises 6.
    QString TipoMovimiento() const { return QString::number(m_tipoMovimiento); }
    void setTipoMovimiento(const QString& value);
    const QString& ParentCuenta() const { return m_parentCuenta; }
    void setParentCuenta(const QString& value) { m_parentCuenta = value; }
    // "" is stored as one blank.
    const QString& Concepto() const { return m_concepto; }
    void setConcepto(const QString& value);
    // The account's type; none when the row's type is not among the year's types.
    const std::shared_ptr<clsItemTipoCuenta>& TipoCuenta() const { return m_tipoCuenta; }
    void setTipoCuenta(std::shared_ptr<clsItemTipoCuenta> value) { m_tipoCuenta = std::move(value); }

    const ItemSchema& schema() const override;

private:
    QString m_codigoCuenta;
    QString m_nombreCuenta;
    qint16 m_tipoMovimiento = 0;
    QString m_parentCuenta;
    QString m_concepto;
    std::shared_ptr<clsItemTipoCuenta> m_tipoCuenta;
};

// The chart of accounts of a working year (table Catalogo) with the twelve
// monthly balance rows of every account (table Saldos). Owned by the year's
// journal, which connects it; it owns the account types. Accounts are not
// cached: every read goes to the year file, so it sees what other
// workstations stored.
//
// Writes check the user's right, then the role request for "Catalogo", then
// the chart's rules: all accounts under one first character share one nature;
// an account with journal lines is never a title account and is never
// removed; an account with sub-accounts is never removed. Each write is one
// transaction; its event follows the commit.
class clsCollCuenta : public QObject, public DataParent {
    Q_OBJECT
public:
    using ItemPtr = std::shared_ptr<clsItemCuenta>;

    explicit clsCollCuenta(QObject* parent = nullptr);
    ~clsCollCuenta() override;

    StatusObjectEnum Status() const { return m_status; }
    // The account types of the year.
    clsCollTipoCuenta& TipoCuenta() const { return *m_tipos; }
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }
    YearContext& yearContext() override;

    // Binds the chart to the journal's year (once): connects the account types
    // and opens the accounts. A failure is reported and answers false.
    bool connect(clsPartidas& journal);
    // The journal given at connect; none before.
    clsPartidas* Partidas() const { return m_partidas; }

    // Stores a new account with its twelve zero balance rows; answers the item with its bookmark.
    ItemPtr add(const ItemPtr& xItem);
    // Rewrites the row of the item's code.
    bool Update(const ItemPtr& xItem);
    // Deletes the account and its balance rows; 1 when removed.
    qint16 Remove(const QString& xItem);
    // The same for the account as an item read earlier saw it: refused
    // (ChangedElsewhere) when another workstation wrote its row since.
    qint16 Remove(const ItemPtr& xItem);

    // The account read afresh; none when there is no such account.
    ItemPtr Item(const QString& xItem);
    // Accounts under the current filter (rows appended by add included).
    qint32 Count() const;
    // Keeps the condition and opens the accounts that meet it (all when empty).
    void Filter(const ListFilter& xfilter);
    // CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento of the accounts
    // under the current filter, by code; read-only, owned by the caller.
    db::Recordset GetRecordSet() const;
    // True when no journal line posts to the account.
    bool RecordIsEmpty(const QString& xItem);
    // True when a code matches the text as a LIKE pattern of exactly 12
    // characters ("1101" finds that account; "1%" finds "1" and "11", not "111").
    bool Find(const QString& xItem);
    // The account's balance at the end of the month; 0 without a row.
    Currency Saldos(qint16 xMes, const QString& xCuenta);
    // Reads the accounts again, then the account types.
    void Refresh();

Q_SIGNALS:
    void NewItem(const std::shared_ptr<nv::clsItemCuenta>& item);
    void ChangeItem(const std::shared_ptr<nv::clsItemCuenta>& item);
    void RemoveItem(const QString& code);

private:
    db::Connection& connection() const;
    void openRecordset();
    bool natureFits(const QString& code, qint16 nature);
    bool hasSubAccounts(const QString& code);
    void writeRow(db::Recordset& row, const clsItemCuenta& item);
    qint16 removeAccount(const QString& xItem, const QList<Value>& seen);

    clsPartidas* m_partidas = nullptr;
    std::shared_ptr<db::Connection> m_connection;
    std::unique_ptr<clsCollTipoCuenta> m_tipos;
    std::unique_ptr<db::Recordset> m_rows;
    ListFilter m_filter;
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
