#pragma once

#include "datalayer/frame/KeyedCatalog.h"
#include "datalayer/frame/LedgerAccounts.h"
#include "platform/errors/DataEnums.h"
#include "runtime/Currency.h"

#include <array>

namespace nv {

// One cash box, bank account or credit card of a working year (table Efectivos).
class clsEfectivo : public DataItem, public LedgerAccounts {
public:
    const QString& Efectivo() const { return m_efectivo; }
    void setEfectivo(const QString& value) { m_efectivo = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    // The bank account number; the empty text is kept as 15 blanks.
    const QString& Cuenta() const { return m_cuenta; }
    void setCuenta(const QString& value) { m_cuenta = blankFilled(value, 15); }
    // 1 cash box, 2 bank account, 3 credit card.
    qint16 Tipo() const { return m_tipo; }
    void setTipo(const qint16& value) { m_tipo = value; }
    // Kept by the year's recalculation: read from the row, never written by the collection.
    const Currency& Saldo() const { return m_saldo; }
    // The ten document counters, Correlativo0 to Correlativo9; other numbers read empty.
    QString Correlativo(int xNumero) const;
    void setCorrelativo(int xNumero, const QString& value);

    const ItemSchema& schema() const override;

private:
    QString m_efectivo;
    QString m_nombre;
    QString m_cuenta;
    Currency m_saldo;
    qint16 m_tipo = 0;
    std::array<QString, 10> m_correlativos;
};

// The cash and bank accounts of a working year, owned by the year's document
// collection. An account some document names cannot be removed; posting never
// moves a balance.
class clsEfectivos : public KeyedCollection<clsEfectivo> {
    Q_OBJECT
public:
    explicit clsEfectivos(QObject* parent = nullptr);

    // The next number of the account counter `xNumero` (0..9): the numeric
    // greatest of that counter over every account, plus one ("9" and "10"
    // give "11"); "0" when no account holds one, empty for another number.
    // Not reserved: the caller stores the number it takes inside its own write.
    QString Correlativo(qint16 xNumero);
    // Moves the stored balance of the item's row inside the caller's
    // transaction: up by `amount` for TranAbonoCliente, down for
    // TranCargoProveedor. 1 when exactly that row changed; -1 for an item
    // without a row or another kind, and nothing is written.
    qint16 Transaction(const clsEfectivo& item, const Currency& amount, TransactionEnum kind);
};

}  // namespace nv
